#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "host/ModuleLibrary.h"
#include "host/ModulePaths.h"
#include "host/Scenario.h"
#include "host/Transcript.h"
#include "sim/ModuleBringUp.h"

namespace sim {
class SimBusinessLayer;
}

namespace host {

class AddOnService;
class NotificationTracer;
class WindowTracer;

// The stand-in host application. It drives the two modules as the real host
// does: it brings them up (the message-queue service, the simulated business
// layer offered on it, each module library loaded and initialised, the
// lifecycle messages, the in-meeting sink handed to the business layer, the
// in-meeting UI created; see sim::ModuleBringUp), plays a scenario of sink
// events on the main run loop, leaves the meeting as the business layer does
// when the application quits in one, and brings the modules down again,
// unloading each library after its TermModule. Every step, every business call and every
// notification goes to the transcript; the calls and notifications are written
// out only when verbose. The call log keeps no calls (the checks hear what they
// need as it happens) and the transcript keeps only its latest lines, so a
// long or large meeting runs in flat memory. Runs on the main thread.
class HostApp {
public:
    struct Options {
        ModulePaths modules;
        // A scenario file; none plays the built-in default scenario.
        std::optional<std::string> scenarioFile;
        // Where the transcript is written as it grows (may be null).
        std::ostream* out { nullptr };
        // How many times faster than its own times the scenario plays.
        double speed { 1 };
        // Writes every notification and business call too, not only what a
        // person follows the run by.
        bool verbose { false };
        // How many of the latest transcript lines are kept for reading after
        // the run (see Transcript); 0 keeps none, and then the business calls
        // and notifications are not even described unless verbose.
        size_t keptLines { Transcript::kDefaultKeptLines };
        // Where the business layer writes the meetings' local recordings and
        // the scenario's file checks look; none: no recordings are written.
        std::filesystem::path recordingFolder;
    };

    static constexpr const char* kAppName = sim::ModuleBringUp::kAppName;
    static constexpr const char* kInMeetingSinkClass = sim::ModuleBringUp::kInMeetingSinkClass;

    explicit HostApp(Options options);
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // Start-up, the scenario until its end, shut-down. 0 when everything went
    // as asked; 1 when a module could not be loaded, the scenario file was
    // refused or one of its actions or checks failed (the rest still ran;
    // the transcript says what failed).
    int run();

    // Told the number of each step once its effects are drawn, when the
    // step's pictures are taken (a test looks at the windows then).
    void setOnStepDrawn(std::function<void(int step)> onStepDrawn) { m_onStepDrawn = std::move(onStepDrawn); }

    const Transcript& transcript() const { return m_transcript; }
    sim::SimBusinessLayer& business() { return *m_business; }

private:
    void startUp();
    void playScenario();
    void shutDown();
    // Quitting in a meeting: the conference module leaves it first.
    void leaveMeeting();

    Scenario loadScenario();
    void error(const std::string& text);
    // A step of the bring-up for the transcript.
    void report(const std::string& text, bool failed);
    // The code-snippet editor's add-on, offered by the web service.
    void offerAddOns();
    // The day's user keeps the code-snippet button in chats: the client
    // shows it only once the user turned it on.
    static void keepUserSettings();

    Options m_options;
    Transcript m_transcript;
    std::unique_ptr<sim::SimBusinessLayer> m_business;
    std::unique_ptr<sim::ModuleBringUp> m_bringUp;
    std::unique_ptr<NotificationTracer> m_tracer;
    std::unique_ptr<WindowTracer> m_windowTracer;
    std::unique_ptr<AddOnService> m_addOns;
    std::function<void(int step)> m_onStepDrawn;
    bool m_failed { false };
};

} // namespace host
