#include "host/HostApp.h"

#include "base/Notification.h"
#include "base/RunLoop.h"
#include "devices/PowerNotices.h"
#include "host/NotificationTracer.h"
#include "host/ScenarioPlayer.h"
#include "host/WindowTracer.h"
#include "sim/SimBusinessLayer.h"

namespace host {

HostApp::HostApp(Options options)
    : m_options(std::move(options))
    , m_transcript(m_options.out)
    , m_business(std::make_unique<sim::SimBusinessLayer>())
    , m_bringUp(std::make_unique<sim::ModuleBringUp>(
          *m_business, [this](const std::string& text, bool failed) { report(text, failed); }))
{
}

HostApp::~HostApp() = default;

int HostApp::run()
{
    startUp();
    playScenario();
    shutDown();
    m_transcript.flush();
    return m_failed ? 1 : 0;
}

void HostApp::error(const std::string& text)
{
    m_failed = true;
    m_transcript.add("host", "error: " + text);
}

void HostApp::report(const std::string& text, bool failed)
{
    if (failed)
        error(text);
    else
        m_transcript.add("host", text);
}

void HostApp::startUp()
{
    m_business->calls().setListener([this](const sim::CallRecord& call) { m_transcript.add("business", call.text()); });
    m_tracer = std::make_unique<NotificationTracer>(m_transcript);
    m_windowTracer = std::make_unique<WindowTracer>(m_transcript);
    m_subscriptions.observe(kConfReadyNotification, nullptr, [this](const base::Notification&) { m_meetingOpen = true; });
    m_subscriptions.observe(kConferenceEndedNotification, nullptr,
                            [this](const base::Notification&) { m_meetingOpen = false; });
    // The desktop's sleep and wake notices reach the modules on the workspace's centre.
    devices::PowerNotices::forwardToWorkspace();
    auto report = [this](const std::string& text, bool failed) { this->report(text, failed); };
    m_bringUp->startUp({ ModuleLibrary::bringUpModule("pre-meeting", m_options.modules.preMeeting, report),
                         ModuleLibrary::bringUpModule("in-meeting", m_options.modules.inMeeting, report) });
}

Scenario HostApp::loadScenario()
{
    if (!m_options.scenarioFile)
        return ScenarioReader::builtInDefault();
    auto result = ScenarioReader::readFile(*m_options.scenarioFile);
    if (result.scenario)
        return *result.scenario;
    error("scenario refused: " + result.error + "; playing no events");
    return { "none", {}, 0 };
}

void HostApp::playScenario()
{
    const Scenario scenario = loadScenario();
    ScenarioPlayer player(m_transcript, *m_business);
    auto* loop = base::RunLoop::main();
    player.play(scenario, [loop] { loop->stop(); }, m_options.speed);
    loop->run();
    if (player.failure())
        error("the scenario failed: " + *player.failure());
}

// A meeting the scenario left running ends as the business layer ends it
// when the application quits: the in-meeting module hears that the
// conference ended and takes its meeting window down while the platform is
// still whole, before the modules go.
void HostApp::endMeetingLeftRunning()
{
    if (!m_meetingOpen)
        return;
    m_transcript.add("host", "the meeting is still on: the conference ends before the modules go");
    constexpr uint32_t kConferenceEnded = 1;
    m_business->raiseConfStatus(kConferenceEnded, 0);
    // The module leaves in steps a few tenths of a second apart.
    auto* loop = base::RunLoop::main();
    loop->runMode(base::kDefaultRunLoopMode, loop->now() + base::ticksFromSeconds(kMeetingEndSeconds));
}

void HostApp::shutDown()
{
    endMeetingLeftRunning();
    m_bringUp->shutDown();
    devices::PowerNotices::stopForwardingToWorkspace();
    m_subscriptions.cancelAll();
    m_windowTracer.reset();
    m_tracer.reset();
    m_business->calls().setListener({});
}

} // namespace host
