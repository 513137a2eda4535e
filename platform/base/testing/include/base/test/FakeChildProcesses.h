#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ChildProcess.h"

namespace base::test {

// Child processes that only pretend to run: a launch is recorded and given a
// made-up process id, and the test ends a process when it likes; its watcher
// hears of the end on the main run loop, as with real processes. A process
// sent SIGTERM or SIGKILL ends with that signal. The command name of a fake
// process is its program's file name.
class FakeChildProcesses final : public ChildProcessBackend {
public:
    struct Launch {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        pid_t pid { 0 };
    };

    // Makes one and puts it in the system backend's place until the platform
    // state is reset.
    static std::shared_ptr<FakeChildProcesses> install();

    std::optional<pid_t> spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;
    void watchEnd(pid_t pid, std::function<void(int status)> ended) override;
    bool signal(pid_t pid, int number) override;
    std::vector<pid_t> processesNamed(const std::string& name) override;

    // Ends a running process as if it exited with `exitCode`.
    void exit(pid_t pid, int exitCode = 0);
    // Every launch, in order.
    const std::vector<Launch>& launches() const { return m_launches; }
    pid_t lastPid() const { return m_launches.empty() ? 0 : m_launches.back().pid; }
    bool isRunning(pid_t pid) const;
    std::vector<pid_t> running() const;
    // The signals sent to the process, in order.
    std::vector<int> signalsOf(pid_t pid) const;
    // Launches fail while set.
    void setLaunchesFail(bool fail) { m_launchesFail = fail; }

private:
    struct Process {
        std::string commandName;
        bool running { true };
        std::vector<int> signals;
        std::function<void(int)> ended;
    };
    void end(pid_t pid, int status);

    std::vector<Launch> m_launches;
    std::map<pid_t, Process> m_processes;
    pid_t m_nextPid { 41000 };
    bool m_launchesFail { false };
};

} // namespace base::test
