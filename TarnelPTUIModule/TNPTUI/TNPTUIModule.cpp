#include "TNPTUI/TNPTUIModule.h"

#include "TNPTUI/CTNPTUIModuleClient.h"
#include "core/VPLoader.h"
#include "core/VPPTAppSinkWrapper.h"
#include "chatlists/CNotifyIconMgr.h"
#include "qorlib/Logging.h"

Qor::IQorMessageQueueClient* InitModule()
{
    auto* client = new CTNPTUIModuleClient();
    CTNPTUI* sink = client;
    // A second client replaces the first in the pointer.
    QOR_LOG_ASSERT(!g_pPTUI);
    g_pPTUI = sink;

    auto* iconManager = new CNotifyIconMgr();
    sink->SetNotifyIconMgr(iconManager);
    static_cast<INotifcationHandler*>(iconManager)->RegisterNotificationHandler();
    sink->RegisterNotificationHandler();

    if (get_pt_app_sink_wrapper())
        VPLoader::initPTLoader();
    return client;
}

// The root goes with the last client: nothing of the module may outlive its
// library once the host unloads it.
int TermModule(Qor::IQorMessageQueueClient* client)
{
    delete client;
    if (!g_pPTUI)
        VPLoader::setSharedInstance(nullptr);
    return -1;
}
