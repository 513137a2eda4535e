/*
 * Simulates child processes in memory: launches, signals and ends are recorded, and no process is
 * created. install() puts the fake behind ChildProcess; a launch adds a running entry, and a test
 * ends it through exit() or a terminating signal. Both routes meet in end(), which posts the
 * watcher's callback to the main run loop, so that loop must run before the callback is seen.
 */
#include "base/test/FakeChildProcesses.h"

#include <sys/wait.h>

#include <csignal>

#include "base/RunLoop.h"

namespace base::test {

std::shared_ptr<FakeChildProcesses> FakeChildProcesses::install()
{
    auto fake = std::make_shared<FakeChildProcesses>();
    ChildProcess::setBackendForTesting(fake);
    return fake;
}

std::optional<pid_t> FakeChildProcesses::spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    if (m_launchesFail)
        return std::nullopt;
    const pid_t pid = m_nextPid++;
    m_launches.push_back({ program, arguments, pid });
    // Linux keeps 15 characters of a command name, so "notification-daemon" has to be looked up as
    // "notification-da".
    m_processes[pid].commandName = program.filename().string().substr(0, 15);
    return pid;
}

void FakeChildProcesses::watchEnd(pid_t pid, std::function<void(int status)> ended)
{
    if (auto it = m_processes.find(pid); it != m_processes.end())
        it->second.ended = std::move(ended);
}

bool FakeChildProcesses::signal(pid_t pid, int number)
{
    auto it = m_processes.find(pid);
    if (it == m_processes.end() || !it->second.running)
        return false;
    it->second.signals.push_back(number);
    if (number == SIGTERM || number == SIGKILL)
        end(pid, number); // a wait status of "ended by signal `number`"
    return true;
}

std::vector<pid_t> FakeChildProcesses::processesNamed(const std::string& name)
{
    std::vector<pid_t> found;
    for (const auto& [pid, process] : m_processes)
        if (process.running && process.commandName == name)
            found.push_back(pid);
    return found;
}

// Exit code 3 becomes 3 << 8 = 768, the wait status from which WEXITSTATUS gives back 3.
void FakeChildProcesses::exit(pid_t pid, int exitCode) { end(pid, (exitCode & 0xff) << 8); }

void FakeChildProcesses::end(pid_t pid, int status)
{
    auto it = m_processes.find(pid);
    if (it == m_processes.end() || !it->second.running)
        return;
    // Cleared first, so a second end of the same pid returns above and the callback is posted at
    // most once.
    it->second.running = false;
    if (auto ended = std::move(it->second.ended))
        RunLoop::main()->post([ended = std::move(ended), status] { ended(status); });
}

bool FakeChildProcesses::isRunning(pid_t pid) const
{
    auto it = m_processes.find(pid);
    return it != m_processes.end() && it->second.running;
}

std::vector<pid_t> FakeChildProcesses::running() const
{
    std::vector<pid_t> result;
    for (const auto& [pid, process] : m_processes)
        if (process.running)
            result.push_back(pid);
    return result;
}

std::vector<int> FakeChildProcesses::signalsOf(pid_t pid) const
{
    // Ended processes stay in the map, so their signals can still be read.
    auto it = m_processes.find(pid);
    return it == m_processes.end() ? std::vector<int> {} : it->second.signals;
}

} // namespace base::test
