#include "TNPTUI/CTNPTUI.h"

#include "QorMQInterfaceLookup.h"
#include "base/Singleton.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNPTAppAPI.h"
#include "core/NotificationRegistry.h"
#include "chatlists/CNotifyIconMgr.h"
#include "qorlib/Logging.h"

CTNPTUI* g_pPTUI = nullptr;

namespace {
// The pointer names a sink the host owns, so a reset of the process state
// between tests forgets it rather than deleting it.
[[maybe_unused]] const bool g_resetRegistered = [] {
    base::SingletonRegistry::add([] { g_pPTUI = nullptr; });
    return true;
}();

// The log source of the module's own assertions.
constexpr const char* kLogSource = "TNPTUI";
constexpr const char* kPTAppModule = "com.velaus.module.PTApp";
constexpr const char* kPTAppClass = "velaus.class.ITNPTAppAPI";
constexpr const char* kConfAppModule = "com.velaus.module.ConfApp";
constexpr const char* kConfMgrClass = "velaus.class.IQorConfMgrAPI";
} // namespace

CTNPTUI* get_ptui()
{
    QOR_LOG_ASSERT_SOURCE(g_pPTUI, kLogSource);
    return g_pPTUI;
}

CTNPTUI::CTNPTUI() = default;

// The handler part leaves the registry after this body, in its own destructor.
CTNPTUI::~CTNPTUI()
{
    if (g_pPTUI == this)
        UnregisterSinks();
    SetNotifyIconMgr(nullptr);
    m_pConfMgrAPI = nullptr;
    // A second InitModule may have put its own sink in g_pPTUI: destroying
    // this older one must not leave the live one unreachable.
    if (g_pPTUI == this)
        g_pPTUI = nullptr;
    m_pCalendarSink = nullptr;
}

void CTNPTUI::SetNotifyIconMgr(CNotifyIconMgr* manager)
{
    if (manager == m_pNotifyIconMgr)
        return;
    delete m_pNotifyIconMgr;
    m_pNotifyIconMgr = manager;
}

void CTNPTUI::DispatchToHandlers(uint32_t id, int32_t value)
{
    int32_t stored = value;
    notification_registry_dispatch(get_notification_registry(), id, &stored);
}

void CTNPTUI::NotifyHandlers_Id1(int32_t value) { DispatchToHandlers(1, value); }
void CTNPTUI::NotifyHandlers_Id6(int32_t value) { DispatchToHandlers(6, value); }
void CTNPTUI::NotifyHandlers_Id9(int32_t value) { DispatchToHandlers(9, value); }
void CTNPTUI::NotifyHandlers_Id14(int32_t value) { DispatchToHandlers(14, value); }
void CTNPTUI::NotifyHandlers_Id7(int32_t value) { DispatchToHandlers(7, value); }
void CTNPTUI::NotifyHandlers_Id11(int32_t value) { DispatchToHandlers(11, value); }
void CTNPTUI::NotifyHandlers_Id12(int32_t value) { DispatchToHandlers(12, value); }

void CTNPTUI::RegisterNotificationHandler()
{
    notification_registry_add(get_notification_registry(), static_cast<INotifcationHandler*>(this));
}

void CTNPTUI::OnNotification(uint32_t, void*, void*) { }

void CTNPTUI::BindPTAppAPI()
{
    m_pPTAppAPI = static_cast<ITNPTAppAPI*>(QorMQ_LookupInterface(m_pMQService, kPTAppModule, kPTAppClass));
    if (!m_pPTAppAPI)
        return;
    m_pPTAppAPI->RegisterSink(static_cast<ITNPTAppSink*>(this));
    m_pPTAppAPI->accountOperations()->RegisterUserServiceSink(static_cast<IVelaUserServiceSink*>(this));
}

// The business layer may outlive the module: it must not keep calling parts
// of a sink that is gone. An interface is asked only while the service it came
// from still answers it, since the host may end the business layer first.
void CTNPTUI::UnregisterSinks()
{
    if (!m_pMQService || m_pMQService != QorMQ_GetService())
        return;
    if (m_pPTAppAPI && QorMQ_LookupInterface(m_pMQService, kPTAppModule, kPTAppClass) == m_pPTAppAPI) {
        m_pPTAppAPI->RegisterSink(nullptr);
        m_pPTAppAPI->accountOperations()->RegisterUserServiceSink(nullptr);
    }
    if (m_pConfMgrAPI && QorMQ_LookupInterface(m_pMQService, kConfAppModule, kConfMgrClass) == m_pConfMgrAPI)
        m_pConfMgrAPI->RegisterDeviceUISink(nullptr);
    m_pPTAppAPI = nullptr;
}

void CTNPTUI::UnbindConfMgrAPI()
{
    if (!m_pMQService || !m_pConfMgrAPI)
        return;
    m_pConfMgrAPI->RegisterDeviceUISink(nullptr);
    m_pConfMgrAPI = nullptr;
}

void CTNPTUI::BindConfMgrAPI()
{
    // The host may have ended the service the pointer was kept from.
    if (!m_pMQService || m_pMQService != QorMQ_GetService())
        return;
    m_pConfMgrAPI = static_cast<IQorConfMgrAPI*>(QorMQ_LookupInterface(m_pMQService, kConfAppModule, kConfMgrClass));
    if (m_pConfMgrAPI)
        m_pConfMgrAPI->RegisterDeviceUISink(static_cast<IQorDeviceUIAPI*>(this));
}
