#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "business/ConfUIRecords.h"
#include "business/IQorConfUIAPI.h"
#include "business/IQorDeviceUIAPI.h"
#include "business/ITNPTAppSink.h"
#include "business/IVelaMessengerUI.h"
#include "business/IVelaUserServiceSink.h"
#include "business/MessengerServiceSinks.h"
#include "qorlib/CQorMessageQueueModule.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/CallLog.h"
#include "sim/Operation.h"
#include "sim/SimConfApp.h"
#include "sim/SimPTApp.h"

namespace sim {

// The business layer as the modules find it on the message-queue service:
// "com.velaus.module.PTApp" answering "velaus.class.ITNPTAppAPI" and
// "com.velaus.module.ConfApp" answering "velaus.class.IQorConfMgrAPI". Both
// simulated interfaces always exist (a test sets their state either way);
// options leave their modules off the service. It raises events on the sinks
// the modules registered with it. The host and the tests use this one object.
class SimBusinessLayer {
public:
    static constexpr const char* kPTAppModule = "com.velaus.module.PTApp";
    static constexpr const char* kPTAppClass = "velaus.class.ITNPTAppAPI";
    static constexpr const char* kConfAppModule = "com.velaus.module.ConfApp";
    static constexpr const char* kConfAppClass = "velaus.class.IQorConfMgrAPI";

    struct Options {
        bool withPTApp { true };
        bool withConfApp { true };
    };

    SimBusinessLayer();
    explicit SimBusinessLayer(Options options);
    // Unregisters its modules from the service, if that service still exists.
    ~SimBusinessLayer();
    SimBusinessLayer(const SimBusinessLayer&) = delete;
    SimBusinessLayer& operator=(const SimBusinessLayer&) = delete;

    // Registers the modules the options keep on the process's service. False
    // when one of them could not be registered (its name is taken).
    bool registerOn(Qor::IQorMessageQueueService& service);
    void unregister();

    CallLog& calls() { return m_calls; }
    SimPTApp& ptApp() { return *m_ptApp; }
    SimConfApp& confApp() { return *m_confApp; }
    // The interfaces exactly as the modules receive them through the service.
    ITNPTAppAPI* ptAppAPI() { return m_ptApp.get(); }
    IQorConfMgrAPI* confMgrAPI() { return m_confApp.get(); }

    // The in-meeting sink (see SimConfApp::setConfUISink).
    void setConfUISink(IQorConfUIAPI* sink) { m_confApp->setConfUISink(sink); }

    // Raising an event calls the sink the module registered; each answers
    // false, calling nothing, when there is no such sink.
    //
    // Calls a sink operation with the arguments. The sink is the one of the
    // operation's table, or the one named where a sink answers a table it
    // shares (the in-meeting sink's first table is the device-status table):
    //     raise(&ITNPTAppSink::OnPTAppEvent, event, value);
    //     raise<IQorConfUIAPI>(&IQorDeviceUIAPI::OnDeviceStatusChanged, status, param, handle);
    template <class Sink = void, class M, class... Args>
    bool raise(M operation, Args&&... args)
    {
        using Target = std::conditional_t<std::is_void_v<Sink>, TableOf<M>, Sink>;
        Target* target = sink<Target>();
        if (!target)
            return false;
        (target->*operation)(std::forward<Args>(args)...);
        return true;
    }
    // The sink of that kind the module registered (null when none).
    template <class Sink>
    Sink* sink() const
    {
        if constexpr (std::is_same_v<Sink, ITNPTAppSink>)
            return m_ptApp->sink();
        else if constexpr (std::is_same_v<Sink, IVelaUserServiceSink>)
            return m_ptApp->userServiceSink();
        else if constexpr (std::is_same_v<Sink, IQorDeviceUIAPI>)
            return m_confApp->deviceUISink();
        else if constexpr (std::is_same_v<Sink, IQorConfUIAPI>)
            return m_confApp->confUISink();
        else if constexpr (std::is_same_v<Sink, IQorShareEventSink>)
            return m_confApp->share().eventSink();
        else if constexpr (std::is_same_v<Sink, IVelaPollUI>)
            return m_confApp->poll().pollUI();
        else if constexpr (std::is_same_v<Sink, IVelaQAUI>)
            return m_confApp->qaComponent().eventSink();
        else if constexpr (std::is_same_v<Sink, ns_vela_messager::IVelaMessengerUI>)
            return m_ptApp->messenger().uiSink();
        else if constexpr (std::is_same_v<Sink, ns_vela_messager::IVelaPublicRoomSearchSink>)
            return m_ptApp->messenger().publicRoomSearchSink();
        else if constexpr (std::is_same_v<Sink, ns_im_crawler::CrawlerUICallback>)
            return m_ptApp->linkCrawler().sink();
        else if constexpr (std::is_same_v<Sink, ns_vela_messager::AsynReadGroupMemberUICallback>)
            return m_ptApp->groupMemberReader().sink();
        else if constexpr (std::is_same_v<Sink, ns_unsupport_message::UnsupportMessageUICallBack>)
            return m_ptApp->unsupportMessageHelper().sink();
        else
            static_assert(sizeof(Sink) == 0, "the modules register no sink of this kind");
    }
    bool raisePTApp(const std::function<void(ITNPTAppSink&)>& event);
    bool raiseUserService(const std::function<void(IVelaUserServiceSink&)>& event);
    bool raiseDeviceUI(const std::function<void(IQorDeviceUIAPI&)>& event);
    bool raiseConfUI(const std::function<void(IQorConfUIAPI&)>& event);

    // The common events, by name.
    bool raisePTAppEvent(uint32_t event, uint32_t value);
    bool raiseIMEvent(uint32_t event, uintptr_t itemOrValue);
    bool raiseSSOSitesFetched(uint32_t value);
    bool raiseDeviceStatusChanged(uint32_t status, uint32_t param, uint32_t handle);
    // A sound of the conference audio played to its end: it stops playing
    // and the pre-meeting sink hears device status 0 with parameter 1 and its
    // handle. False when no such sound plays or there is no sink.
    bool raiseSoundFinished(uint32_t handle);
    bool raiseUserEvent(uint32_t event, uint32_t value);
    // The list is handed over as the conference module does: the address of a
    // pointer to the first element (a null pointer for an empty list).
    bool raiseRosterEvent(uint32_t event, const std::vector<QorRosterChange_s>& changes);
    bool raiseConfStatus(uint32_t event, uint32_t value);
    bool raiseMeetingStartupEvent(uint32_t event, uint32_t value);

private:
    const Options m_options;
    CallLog m_calls;
    std::unique_ptr<SimPTApp> m_ptApp;
    std::unique_ptr<SimConfApp> m_confApp;
    Qor::CQorMessageQueueModule m_ptAppModule { kPTAppModule };
    Qor::CQorMessageQueueModule m_confAppModule { kConfAppModule };
    Qor::IQorMessageQueueService* m_service { nullptr };
};

} // namespace sim
