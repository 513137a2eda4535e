/*
 * Creates the meeting and account objects, publishes them to the message queue service through two
 * modules, and raises events on the sinks that clients registered. registerOn makes the interfaces
 * reachable; the raise methods then carry events the other way, choosing the sink by its type.
 * Audio reports take the same route, through callbacks installed in the constructor.
 */
#include "sim/SimBusinessLayer.h"

namespace sim {

SimBusinessLayer::SimBusinessLayer()
    : SimBusinessLayer(Options {})
{
}

SimBusinessLayer::SimBusinessLayer(Options options)
    : m_options(options)
    , m_ptApp(std::make_unique<SimPTApp>(m_calls))
    , m_confApp(std::make_unique<SimConfApp>(m_calls))
{
    // The service hands out untyped pointers; the modules read them as these
    // exact interface types, so the cast is made to them and nothing else.
    m_ptAppModule.SetInterface(kPTAppClass, static_cast<ITNPTAppAPI*>(m_ptApp.get()));
    m_confAppModule.SetInterface(kConfAppClass, static_cast<IQorConfMgrAPI*>(m_confApp.get()));
    // The audio engine reports its devices to the device sink registered
    // with the conference service.
    m_confApp->audio().reports().setReporters(
        [this](uint32_t status, uint32_t param, uint32_t handle) { raiseDeviceStatusChanged(status, param, handle); },
        [this](uint32_t level, bool microphone) { raise(&IQorDeviceUIAPI::OnDeviceLevelChanged, level, 0u, microphone ? 1 : 0); });
}

SimBusinessLayer::~SimBusinessLayer()
{
    // The service holds pointers to modules that are members of this object, so they must be
    // withdrawn before it goes.
    unregister();
}

bool SimBusinessLayer::registerOn(Qor::IQorMessageQueueService& service)
{
    // Registering again first withdraws the modules from the earlier service.
    unregister();
    m_service = &service;
    bool registered = true;
    // RegisterModule stands before the && so that it runs even after an earlier failure; the
    // result is true only if every requested registration succeeded.
    if (m_options.withPTApp)
        registered = service.RegisterModule(&m_ptAppModule) && registered;
    if (m_options.withConfApp)
        registered = service.RegisterModule(&m_confAppModule) && registered;
    return registered;
}

// The service may already be gone (the host or a test fixture destroyed it
// first); only the process's live service is touched.
void SimBusinessLayer::unregister()
{
    // The stored pointer is compared before it is used. The null test is needed too, because with
    // no live service two null pointers would compare equal.
    if (m_service && m_service == QorMQ_GetService()) {
        m_service->UnregisterModule(&m_ptAppModule);
        m_service->UnregisterModule(&m_confAppModule);
    }
    m_service = nullptr;
}

template <class Sink>
static bool raiseOn(Sink* sink, const std::function<void(Sink&)>& event)
{
    // Without a sink the event is not run, and false tells the caller that nobody received it.
    if (!sink)
        return false;
    event(*sink);
    return true;
}

bool SimBusinessLayer::raisePTApp(const std::function<void(ITNPTAppSink&)>& event)
{
    return raiseOn(sink<ITNPTAppSink>(), event);
}

bool SimBusinessLayer::raiseUserService(const std::function<void(IVelaUserServiceSink&)>& event)
{
    return raiseOn(sink<IVelaUserServiceSink>(), event);
}

bool SimBusinessLayer::raiseDeviceUI(const std::function<void(IQorDeviceUIAPI&)>& event)
{
    return raiseOn(sink<IQorDeviceUIAPI>(), event);
}

bool SimBusinessLayer::raiseConfUI(const std::function<void(IQorConfUIAPI&)>& event)
{
    return raiseOn(sink<IQorConfUIAPI>(), event);
}

bool SimBusinessLayer::raisePTAppEvent(uint32_t event, uint32_t value)
{
    return raise(&ITNPTAppSink::OnPTAppEvent, event, value);
}

bool SimBusinessLayer::raiseIMEvent(uint32_t event, uintptr_t itemOrValue)
{
    // The last argument is pointer-sized, so it can carry either an item's address or a plain
    // number.
    return raise(&ITNPTAppSink::OnIMEvent, event, 0u, itemOrValue);
}

bool SimBusinessLayer::raiseSSOSitesFetched(uint32_t value)
{
    return raise(&IVelaUserServiceSink::OnSSOSitesFetched, value);
}

bool SimBusinessLayer::raiseDeviceStatusChanged(uint32_t status, uint32_t param, uint32_t handle)
{
    return raise(&IQorDeviceUIAPI::OnDeviceStatusChanged, status, param, handle);
}

bool SimBusinessLayer::raiseSoundFinished(uint32_t handle)
{
    // A handle that finishSound turns down produces no event. The report goes to the ITNPTAppSink,
    // not to the device sink used by raiseDeviceStatusChanged.
    if (!m_confApp->audio().finishSound(handle))
        return false;
    return raise(&ITNPTAppSink::OnDeviceStatusChanged, 0u, 1u, handle);
}

bool SimBusinessLayer::raiseUserEvent(uint32_t event, uint32_t value)
{
    return raise(&IQorConfUIAPI::OnUserEvent, event, value);
}

bool SimBusinessLayer::raiseRosterEvent(uint32_t event, const std::vector<QorRosterChange_s>& changes)
{
    // The sink receives the address of this local pointer, so it must not keep it after the call.
    // Three changes give a pointer to the first and a count of 3; an empty list gives a null
    // pointer and 0.
    const QorRosterChange_s* first = changes.empty() ? nullptr : changes.data();
    const auto count = static_cast<uint32_t>(changes.size());
    return raise(&IQorConfUIAPI::OnRosterEvent, event, &first, count);
}

bool SimBusinessLayer::raiseConfStatus(uint32_t event, uint32_t value)
{
    return raise(&IQorConfUIAPI::OnConfStatusEvent, event, value);
}

bool SimBusinessLayer::raiseMeetingStartupEvent(uint32_t event, uint32_t value)
{
    return raise(&IQorConfUIAPI::OnMeetingStartupEvent, event, value);
}

} // namespace sim
