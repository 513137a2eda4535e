#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/RunLoop.h"
#include "base/test/PlatformTest.h"
#include "transcode/testing/SampleRecording.h"

namespace transcode::test {

// The converter's bundle in the build tree; the media bundle lies beside it.
inline std::filesystem::path builtMainBundle() { return TRANSCODE_TEST_MAIN_BUNDLE; }

// Runs the main run loop until `done` holds. Time moves on the manual clock
// as the loop needs it (timers fire at their own dates, nothing sleeps); work
// that a worker thread posts wakes the loop. A watchdog stops the loop after
// `limit` of real time, so that a broken conversion fails its test instead of
// hanging it. True when `done` was reached.
inline bool runMainLoopUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60))
{
    base::RunLoop* loop = base::RunLoop::main();
    std::mutex mutex;
    std::condition_variable finished;
    bool over = false;
    bool expired = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, limit, [&] { return over; })) {
            expired = true;
            loop->stop();
        }
    });
    uint64_t observer = loop->addObserver(base::RunLoop::Activity::EndOfPass, { base::kRunLoopCommonModes }, [&] {
        if (done())
            loop->stop();
    });
    while (!done()) {
        {
            std::lock_guard lock(mutex);
            if (expired)
                break;
        }
        loop->runMode(base::kDefaultRunLoopMode, base::kDistantFuture);
    }
    loop->removeObserver(observer);
    {
        std::lock_guard lock(mutex);
        over = true;
    }
    finished.notify_all();
    watchdog.join();
    return done();
}

// A recording folder "<name>/" in `parent` holding a sample recording "meeting.vela".
inline std::filesystem::path makeRecordingFolder(const std::filesystem::path& parent, const std::string& name,
                                                 const testing::SampleOptions& options = {})
{
    auto folder = parent / name;
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(testing::writeSampleRecording(folder / "meeting.vela", options, &error)) << error;
    return folder;
}

// The folder path as the converter hands it to the media bundle: with a trailing "/".
inline std::string folderArgument(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        m_had = std::getenv(name) != nullptr;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::string m_old;
    bool m_had { false };
};

} // namespace transcode::test
