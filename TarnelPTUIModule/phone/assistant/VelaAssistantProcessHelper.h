#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

namespace base {
class ChildProcess;
}
class IVelaAssistantProcessEventListener;

// Launches the assistant program from the application's private frameworks
// folder and watches it: 5 s after it ends on its own, the listener hears of
// it. An explicit stop drops the watch (and a pending notice) first, so it
// never looks like a death.
class VelaAssistantProcessHelper : public base::Object {
public:
    static constexpr const char* kAssistantName = "VelaAssistant";
    static constexpr double kStoppedNoticeDelay = 5.0;

    static std::shared_ptr<VelaAssistantProcessHelper> create();
    ~VelaAssistantProcessHelper() override;

    // Where the program is looked for.
    static std::filesystem::path assistantPath();

    bool startAssistantProcess();
    // Stops watching and asks every assistant of the user to end; YES when one
    // was signalled.
    bool stopAssistantProcess();
    void startGuarding();
    void stopGuarding();
    void taskTerminated();
    void notifyAssistantProcessStoped();
    void cleanup();

    int64_t processIdentifier() const { return m_processIdentifier; }
    void setProcessIdentifier(int64_t identifier) { m_processIdentifier = identifier; }
    IVelaAssistantProcessEventListener* eventListener() const { return m_eventListener; }
    void setEventListener(IVelaAssistantProcessEventListener* listener) { m_eventListener = listener; }

private:
    VelaAssistantProcessHelper() = default;

    std::shared_ptr<base::ChildProcess> m_launchProcessTask;
    int64_t m_processIdentifier { 0 };
    IVelaAssistantProcessEventListener* m_eventListener { nullptr };
    base::Subscriptions m_guard;
    base::Subscriptions m_pendingNotice;
};
