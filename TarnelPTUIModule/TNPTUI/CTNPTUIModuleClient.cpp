#include "TNPTUI/CTNPTUIModuleClient.h"

#include "MainboardMessageCodec.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppSinkWrapper.h"
#include "qorlib/Logging.h"

int CTNPTUIModuleClient::OnMessage(const char* name, void*, const Qor::QorMQ_Msg* message)
{
    return HandleMainboardMessage(name, message, [this] { OnNotifyAfterInit(); });
}

// Without a service nothing is bound and the root is not started; a missing
// pre-meeting interface still leaves the conference binding and the root.
void CTNPTUIModuleClient::OnNotifyAfterInit()
{
    Qor::IQorMessageQueueService* service = QorMQ_GetService();
    SetMQService(service);
    if (!service) {
        logging::LogAssertFailure("0");
        return;
    }
    BindPTAppAPI();
    BindConfMgrAPI();
    if (get_pt_app_sink_wrapper())
        if (auto loader = ptmanagers::loader())
            loader->initModule();
}
