/*
 * Gives each test its own folders, log capture, singletons and a main run loop on a manual clock,
 * and takes them down afterwards. SetUp() redirects the environment before it resets the
 * singletons, so those created later see the test's folders. Log lines arrive through a sink that
 * shares a mutex with the query methods, so other threads may log while a test reads.
 */
#include "base/test/PlatformTest.h"

#include <cstdlib>
#include <stdexcept>

#include "base/BackgroundQueue.h"
#include "base/Singleton.h"

namespace base::test {

void LogCapture::install()
{
    // The sink holds `this`, so uninstall() must run before the capture is destroyed.
    Log::setSink([this](LogLevel level, std::string_view category, std::string_view message) {
        std::lock_guard lock(m_mutex);
        m_lines.push_back({ level, std::string(category), std::string(message) });
    });
}

void LogCapture::uninstall() { Log::setSink(nullptr); }

std::vector<LogCapture::Line> LogCapture::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

size_t LogCapture::count(std::string_view text) const
{
    std::lock_guard lock(m_mutex);
    size_t n = 0;
    // Counts matching messages, not occurrences: one message holding the text twice adds 1.
    for (const auto& line : m_lines)
        if (line.message.find(text) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::clear()
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

static std::filesystem::path makeTempDir()
{
    // mkdtemp replaces the XXXXXX in place, so `pattern` then holds the name of the created
    // folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "vela-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

void PlatformTest::SetUp()
{
    m_tempDir = makeTempDir();
    for (auto [name, sub] : { std::pair { "XDG_CONFIG_HOME", "config" }, { "XDG_DATA_HOME", "data" }, { "XDG_RUNTIME_DIR", "runtime" } }) {
        auto dir = m_tempDir / sub;
        std::filesystem::create_directories(dir);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        setenv(name, dir.c_str(), 1);
    }
    // No session bus but one the test starts: nothing reaches the desktop of
    // whoever runs the tests.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    Log::setMinimumLevel(LogLevel::Debug);
    m_log.install();
    SingletonRegistry::resetAll();
    m_clock = std::make_shared<ManualClock>();
    RunLoop::resetMainForTesting(m_clock);
}

void PlatformTest::TearDown()
{
    // Work a test left on the background queue finishes before the state it may touch goes.
    dispatch::waitForBackgroundWork();
    // The singletons go while the sink is still installed, so what they log on the way out is
    // captured.
    SingletonRegistry::resetAll();
    RunLoop::resetMainForTesting(std::make_shared<ManualClock>());
    m_log.uninstall();
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(m_tempDir, ignored);
}

} // namespace base::test
