#include "TNConfUI/module/CTNConfUIModuleClient.h"

#include <cstring>

#include "MainboardMessageCodec.h"
#include "QorMQInterfaceLookup.h"
#include "core/VPConfUILoader.h"

namespace {
constexpr const char* kConfAppModule = "com.velaus.module.ConfApp";
constexpr const char* kConfMgrClass = "velaus.class.IQorConfMgrAPI";
} // namespace

CTNConfUIModuleClient::~CTNConfUIModuleClient()
{
    if (g_pConfUI != static_cast<CTNConfUI*>(this))
        return;
    // A meeting still up when the module ends (no leave came first) takes its
    // UI down now: its managers ask the sink on their way out, which is gone
    // once this client is.
    VPConfUILoader::releaseMeetingUI();
    VPConfUILoader::uninitUILoader();
}

int CTNConfUIModuleClient::OnMessage(const char* name, void*, const Qor::QorMQ_Msg* message)
{
    return HandleMainboardMessage(name, message, [this] { OnNotifyAfterInit(); });
}

void* CTNConfUIModuleClient::QueryInterface(const char* className)
{
    if (!className || std::strcmp(className, kSinkClass) != 0)
        return nullptr;
    return static_cast<IQorConfUIAPI*>(this);
}

// The UI loader starts only once the conference interface is bound.
void CTNConfUIModuleClient::OnNotifyAfterInit()
{
    SetConfMgrAPI(static_cast<IQorConfMgrAPI*>(QorMQ_LookupInterface(QorMQ_GetService(), kConfAppModule, kConfMgrClass)));
    if (GetConfMgrAPI())
        VPConfUILoader::initUILoader();
}
