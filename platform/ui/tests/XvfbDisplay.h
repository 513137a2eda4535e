#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace ui::test {

// A virtual X server for the tests of the on-screen window system: Xvfb on a
// display number of its own choosing (-displayfd), ended when this goes.
// Every wait is bounded, so a server that never comes up fails the start.
class XvfbDisplay {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // Null, with the reason in `why`, when Xvfb is not installed or did not start.
    static std::unique_ptr<XvfbDisplay> start(std::string& why)
    {
        auto program = findProgram("Xvfb");
        if (program.empty()) {
            why = "Xvfb is not installed (Debian package xvfb)";
            return nullptr;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe for Xvfb's display number";
            return nullptr;
        }
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
            execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                  "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        auto display = std::unique_ptr<XvfbDisplay>(new XvfbDisplay(pid));
        display->m_name = readDisplayNumber(fds[0], why);
        close(fds[0]);
        return display->m_name.empty() ? nullptr : std::move(display);
    }

    ~XvfbDisplay()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        // Bounded: the server gets two seconds to end, then is killed.
        for (int i = 0; i < 200; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                return;
            poll(nullptr, 0, 10);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    // ":N"
    const std::string& name() const { return m_name; }

private:
    explicit XvfbDisplay(pid_t pid)
        : m_pid(pid)
    {
    }

    static std::string findProgram(const std::string& name)
    {
        const char* path = std::getenv("PATH");
        std::stringstream folders(path ? path : "/usr/bin:/bin");
        std::string folder;
        while (std::getline(folders, folder, ':'))
            if (!folder.empty() && access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0)
                return (std::filesystem::path(folder) / name).string();
        return {};
    }

    // The number Xvfb writes once it accepts connections, within ten seconds.
    static std::string readDisplayNumber(int fd, std::string& why)
    {
        std::string number;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready { fd, POLLIN, 0 };
            if (poll(&ready, 1, 100) <= 0)
                continue;
            char c = 0;
            if (read(fd, &c, 1) != 1)
                break;
            if (c == '\n')
                return number.empty() ? std::string() : ":" + number;
            number += c;
        }
        why = "Xvfb did not start within ten seconds";
        return {};
    }

    pid_t m_pid { -1 };
    std::string m_name;
};

} // namespace ui::test
