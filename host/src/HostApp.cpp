#include "host/HostApp.h"

#include "base/Date.h"
#include "base/RunLoop.h"
#include "base/Subscriptions.h"
#include "base/UserDefaults.h"
#include "business/IQorConfUIAPI.h"
#include "devices/PowerNotices.h"
#include "host/AddOnService.h"
#include "host/NotificationTracer.h"
#include "host/ScenarioPlayer.h"
#include "host/WindowTracer.h"
#include "sim/SimBusinessLayer.h"
#include "net/PackageInstaller.h"
#include "sim/SimWebService.h"
#include "sim/SimWorkingDay.h"

namespace host {

namespace {

// The conference-status event that ends the meeting, with no particular reason.
constexpr uint32_t kConfStatusLeave = 1;
constexpr uint32_t kLeaveWithoutReason = 0;
// The pre-meeting module's setting that shows the code-snippet button of a chat.
constexpr const char* kShowCodeSnippetSetting = "kVPSettingShowCodeSnippet";
// Long enough for the in-meeting module's leave sequence, which it starts a
// tenth of a second after the event, and for what it queues for the
// pre-meeting module.
constexpr double kLeaveSequenceSeconds = 0.25;

} // namespace

HostApp::HostApp(Options options)
    : m_options(std::move(options))
    , m_transcript(m_options.out, m_options.verbose, m_options.keptLines)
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
    // The log only counts what no one hears: the scenario's checks listen
    // for what they need, and the transcript for every call when it has use
    // for them.
    m_business->calls().setKeptLimit(0);
    // The user's account, calendar and recordings the day plays with.
    sim::SimWorkingDay::seed(*m_business, static_cast<int64_t>(base::Date::now().timeIntervalSince1970()),
                             m_options.recordingFolder);
    if (!m_options.recordingFolder.empty())
        m_transcript.add("host", "recordings go to " + m_options.recordingFolder.string());
    offerAddOns();
    keepUserSettings();
    if (m_transcript.wantsDetails()) {
        m_business->calls().setListener([this](const sim::CallRecord& call) { m_transcript.addDetail("business", call.text()); });
        m_tracer = std::make_unique<NotificationTracer>(m_transcript);
    }
    m_windowTracer = std::make_unique<WindowTracer>(m_transcript);
    // The desktop's sleep and wake notices reach the modules on the workspace's centre.
    devices::PowerNotices::forwardToWorkspace();
    auto report = [this](const std::string& text, bool failed) { this->report(text, failed); };
    m_bringUp->startUp({ ModuleLibrary::bringUpModule("pre-meeting", m_options.modules.preMeeting, report),
                         ModuleLibrary::bringUpModule("in-meeting", m_options.modules.inMeeting, report) });
}

// The client installs an add-on into its per-user add-on folders, which
// stand in for the application's private frameworks and resources.
void HostApp::offerAddOns()
{
    AddOnService::AddOn editor;
    editor.checkCode = sim::SimWebService::kCodeSnippetAddOnPackage;
    editor.version = VELA_SCINTILLA_ADDON_VERSION;
    editor.folder = VELA_SCINTILLA_ADDON_DIR;
    editor.packageName = "Scintilla.zip";
    editor.installedAt = net::PackageInstaller::defaultRoot() / "Frameworks" / "Scintilla.framework";
    auto service = std::make_unique<AddOnService>();
    std::string problem;
    if (!service->offer(editor, *m_business, problem)) {
        m_transcript.add("host", "the code-snippet editor's add-on is not offered: " + problem);
        return;
    }
    // The server's port changes from run to run; the transcript of a run does not.
    m_transcript.add("host", "the web service offers the code-snippet editor's add-on " + editor.version + " ("
                                 + editor.packageName + ") from a loopback server, signed with this run's key");
    m_addOns = std::move(service);
}

void HostApp::keepUserSettings()
{
    base::UserDefaults::standardUserDefaults()->setBool(true, kShowCodeSnippetSetting);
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
    player.setRecordingFolder(m_options.recordingFolder);
    player.setOnStepDrawn([this](int step) {
        if (m_addOns)
            m_addOns->report(m_transcript);
        if (m_onStepDrawn)
            m_onStepDrawn(step);
    });
    auto* loop = base::RunLoop::main();
    player.play(scenario, [loop] { loop->stop(); }, m_options.speed);
    loop->run();
    if (player.failure())
        error("the scenario failed: " + *player.failure());
}

// The business layer ends a running meeting before the application quits: the
// in-meeting module then tears its meeting UI down in its leave sequence, as
// after any leave, before its TermModule comes.
void HostApp::leaveMeeting()
{
    if (!m_business->raise(&IQorConfUIAPI::OnConfStatusEvent, kConfStatusLeave, kLeaveWithoutReason))
        return;
    m_transcript.add("host", "left the meeting");
    auto* loop = base::RunLoop::main();
    base::Subscriptions wait;
    wait.afterDelay(kLeaveSequenceSeconds, [loop] { loop->stop(); });
    loop->run();
}

void HostApp::shutDown()
{
    leaveMeeting();
    m_bringUp->shutDown();
    devices::PowerNotices::stopForwardingToWorkspace();
    m_windowTracer.reset();
    m_tracer.reset();
    m_addOns.reset();
    m_business->calls().setListener({});
}

} // namespace host
