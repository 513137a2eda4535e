#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/ModuleLibrary.h"
#include "host/ModulePaths.h"
#include "host/Scenario.h"
#include "host/Transcript.h"

namespace Qor {
class IQorMessageQueueClient;
}
namespace sim {
class SimBusinessLayer;
}

namespace host {

class NotificationTracer;

// The stand-in host application. It drives the two modules as the real host
// does: it creates the message-queue service and offers the simulated business
// layer on it, loads each module library, calls InitModule and registers the
// returned client, delivers the lifecycle messages, finds the in-meeting sink
// by asking the clients for "velaus.class.IQorConfUIAPI" and hands it to the
// business layer, asks the in-meeting UI provider to create its UI, plays a
// scenario of sink events on the main run loop, and shuts down with
// notifyBeforeTerm, CleanUp, notifyClientUnregistry and TermModule. Every
// step, every business call and every notification goes to the transcript.
// Runs on the main thread.
class HostApp {
public:
    struct Options {
        ModulePaths modules;
        // A scenario file; none plays the built-in default scenario.
        std::optional<std::string> scenarioFile;
        // Where the transcript is written as it grows (may be null).
        std::ostream* out { nullptr };
    };

    static constexpr const char* kAppName = "vela-host";
    static constexpr const char* kInMeetingSinkClass = "velaus.class.IQorConfUIAPI";

    explicit HostApp(Options options);
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // Start-up, the scenario until its end, shut-down. 0 when everything went
    // as asked; 1 when a module could not be loaded or the scenario file was
    // refused (the rest still ran; the transcript says what failed).
    int run();

    const Transcript& transcript() const { return m_transcript; }
    sim::SimBusinessLayer& business() { return *m_business; }

private:
    struct LoadedModule {
        std::string label;
        std::unique_ptr<ModuleLibrary> library;
        Qor::IQorMessageQueueClient* client { nullptr };
        std::string clientName;
    };

    void startUp();
    void playScenario();
    void shutDown();

    void loadModule(const std::string& label, const std::string& path);
    template <class Message>
    void deliver(LoadedModule& module, const std::string& fieldValue);
    template <class Message>
    void deliverToAll(const std::string& fieldValue);
    void findInMeetingSink();
    void createInMeetingUI();
    void cleanUpUI(LoadedModule& module);
    void unloadModule(LoadedModule& module);
    Scenario loadScenario();
    void error(const std::string& text);

    Options m_options;
    Transcript m_transcript;
    std::unique_ptr<sim::SimBusinessLayer> m_business;
    std::unique_ptr<NotificationTracer> m_tracer;
    std::vector<LoadedModule> m_modules;
    // The module whose client answered the in-meeting sink.
    std::optional<size_t> m_inMeetingModule;
    bool m_failed { false };
};

} // namespace host
