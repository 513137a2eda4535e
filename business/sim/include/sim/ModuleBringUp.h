#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class MainboardMessageKind;

namespace Qor {
class IQorMessageQueueClient;
}

namespace sim {

class SimBusinessLayer;

// Brings modules up and down in the order the host does, for the stand-in
// host (modules opened with the dynamic loader) and for module tests (a
// module's code linked in): the message-queue service is created and the
// business layer offered on it; each module in turn is initialised
// (InitModule), its client registered and told notifyClientRegistry; then
// every client is told notifyAfterInit, the client answering the in-meeting
// sink class has its sink handed to the business layer, and that client is
// asked to create its UI. Shutting down tells every client notifyBeforeTerm,
// cleans up every UI provider, takes the in-meeting sink back, and then, in
// reverse order, tells each client notifyClientUnregistry, unregisters it and
// terminates it (TermModule); the business layer leaves the service and the
// service is destroyed. Each step is reported as a line of text.
class ModuleBringUp {
public:
    using InitModuleFunction = Qor::IQorMessageQueueClient* (*)();
    using TermModuleFunction = int (*)(Qor::IQorMessageQueueClient*);

    static constexpr const char* kAppName = "vela-host";
    static constexpr const char* kInMeetingSinkClass = "velaus.class.IQorConfUIAPI";

    // One module: its entry points, given, or filled in by `load` when the
    // module's turn comes (the host opens its library then). A `load` that
    // answers false leaves the module out; it reports why itself. `unload`
    // runs once the module is terminated.
    struct Module {
        Module(std::string label, InitModuleFunction initModule = nullptr, TermModuleFunction termModule = nullptr)
            : label(std::move(label))
            , initModule(initModule)
            , termModule(termModule)
        {
        }

        std::string label;
        InitModuleFunction initModule { nullptr };
        TermModuleFunction termModule { nullptr };
        std::function<bool(Module&)> load;
        std::function<void()> unload;
    };

    // Told every step; `failed` for a step that went wrong.
    using Report = std::function<void(const std::string& text, bool failed)>;

    explicit ModuleBringUp(SimBusinessLayer& business, Report report = {});
    // Shuts down what is still up.
    ~ModuleBringUp();
    ModuleBringUp(const ModuleBringUp&) = delete;
    ModuleBringUp& operator=(const ModuleBringUp&) = delete;

    void startUp(std::vector<Module> modules);
    void shutDown();
    bool isUp() const { return m_up; }

    // The client of the module of that label; null when it is not up.
    Qor::IQorMessageQueueClient* client(std::string_view label) const;
    // The client that answered the in-meeting sink; null when none did.
    Qor::IQorMessageQueueClient* inMeetingClient() const;

private:
    struct Running {
        Module module;
        Qor::IQorMessageQueueClient* client { nullptr };
        std::string clientName;
    };

    void offerBusiness();
    void initModule(Module module);
    void deliver(Running& running, MainboardMessageKind kind, const std::string& fieldValue);
    void deliverToAll(MainboardMessageKind kind);
    void findInMeetingSink();
    void createInMeetingUI();
    void cleanUpUI(Running& running);
    void termModule(Running& running);
    void endService();
    void report(const std::string& text, bool failed = false);

    SimBusinessLayer& m_business;
    Report m_report;
    std::vector<Running> m_running;
    std::optional<size_t> m_inMeeting;
    bool m_up { false };
};

} // namespace sim
