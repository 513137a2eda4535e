#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"

namespace base::test {

// Collects what is written to the platform log while it is installed.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string category;
        std::string message;
    };

    void install();
    void uninstall();

    std::vector<Line> lines() const;
    // True when a line's message contains `text`.
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};

// The fixture every test starts from: singletons reset, a fresh main run loop
// on a manual clock, the user's configuration and data folders pointed into a
// fresh temporary folder (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR), no
// session bus address (DBUS_SESSION_BUS_ADDRESS), and the log captured.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ManualClock& clock() { return *m_clock; }
    RunLoop& runLoop() { return *RunLoop::main(); }
    // Runs the main run loop for `seconds` of manual time.
    void advance(double seconds) { runLoop().advance(seconds); }
    const std::filesystem::path& tempDir() const { return m_tempDir; }
    LogCapture& log() { return m_log; }

private:
    std::shared_ptr<ManualClock> m_clock;
    std::filesystem::path m_tempDir;
    LogCapture m_log;
};

} // namespace base::test
