/*
 * Checks the small runtime layer of the phone's device host: locks and threads, clocks, the trace
 * log and muting audio devices by name. The thread and clock tests use real threads and real time,
 * but the deadline and NTP conversions are also fed fixed values. The log tests point HOME at a
 * temporary folder, and the audio tests replace the system backend with a fake one. Much of what
 * is checked is the return value on failure, which differs from function to function.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"
#include "devices/AudioBackend.h"
#include "devices/AudioDevices.h"
#include "devices/test/FakeAudioBackend.h"
#include "phone/vvhost/CLocalTrace.h"
#include "phone/vvhost/VVAudioDevice.h"
#include "phone/vvhost/VVClock.h"
#include "phone/vvhost/VVThread.h"

namespace {

using devices::AudioScope;

TEST(VVThreadTest, ATimedSleepWithoutAWakerAnswersFalseAndTheLockIsRecursive)
{
    VV::CCriticalSection lock;
    VV::CConditionVariable wakeUp;
    lock.lock();
    lock.lock();
    // Two locks and one unlock leave the lock held once, as SleepCS needs. It gives the lock back
    // held when it returns, hence the second unlock at the end.
    lock.unlock();
    EXPECT_FALSE(wakeUp.SleepCS(lock, 0)) << "nobody woke it before the deadline";
    lock.unlock();
}

TEST(VVThreadTest, AnEndlessSleepAnswersTrueOnceWoken)
{
    VV::CCriticalSection lock;
    VV::CConditionVariable wakeUp;
    std::atomic<bool> sleeping { false };
    bool answer = false;
    lock.lock();
    std::thread waker([&] {
        while (!sleeping)
            std::this_thread::yield();
        // Taking the lock waits until the sleeper released it in SleepCS.
        std::lock_guard guard(lock);
        wakeUp.Wake();
    });
    // Set while this thread holds the lock, so the waker cannot get past its guard until SleepCS
    // has released it. The wake-up can therefore not come before the sleep and be lost.
    sleeping = true;
    answer = wakeUp.SleepCS(lock, VV::kSleepInfinite);
    lock.unlock();
    waker.join();
    EXPECT_TRUE(answer);
}

TEST(VVThreadTest, TheDeadlineCarriesNanosecondsIntoSeconds)
{
    struct Case {
        timespec now;
        uint32_t milliseconds;
        timespec deadline;
    };
    // In the first row 1500 ms adds 1 s and 500000000 ns; 600000000 + 500000000 passes one second,
    // so 100000000 ns stay and the seconds become 12. The last row is 4294967294 ms, which splits
    // into 4294967 s and 294 ms and would overflow 32 bits if turned into nanoseconds as a whole.
    const Case cases[] = {
        { { 10, 600000000 }, 1500, { 12, 100000000 } },
        { { 10, 999999999 }, 1, { 11, 999999 } },
        { { 0, 0 }, 0, { 0, 0 } },
        { { 5, 0 }, 0xFFFFFFFEu, { 5 + 4294967, 294000000 } },
    };
    for (const auto& c : cases) {
        const timespec deadline = VV::DeadlineAfter(c.now, c.milliseconds);
        EXPECT_EQ(deadline.tv_sec, c.deadline.tv_sec) << c.milliseconds;
        EXPECT_EQ(deadline.tv_nsec, c.deadline.tv_nsec) << c.milliseconds;
    }
}

TEST(VVThreadTest, AThreadRunsItsFunctionAndIsJoinedOnClose)
{
    VV::CSimpleThread thread;
    EXPECT_FALSE(thread.IsCreated());
    // A plain int is enough: the second Create joins the first thread before starting another, and
    // Close joins that one, so no two threads touch it at once and the final read sees both
    // increments.
    int runs = 0;
    ASSERT_TRUE(thread.Create([](void* argument) { ++*static_cast<int*>(argument); }, &runs, "worker"));
    EXPECT_TRUE(thread.IsCreated());
    ASSERT_TRUE(thread.Create([](void* argument) { ++*static_cast<int*>(argument); }, &runs, "worker"))
        << "a second start joins the first";
    thread.Close();
    EXPECT_FALSE(thread.IsCreated());
    EXPECT_EQ(runs, 2);
    // Without a function there is nothing to run, so Create refuses.
    EXPECT_FALSE(thread.Create(nullptr, nullptr, "none"));
}

TEST(VVClockTest, NTPTimeCountsFrom1900WithTheFractionInUnitsOfTwoToTheMinus32)
{
    // 500000 microseconds are half a second, and half of 2^32 is 0x80000000. The upper word is the
    // 2208988800 seconds from 1900 to 1970, so Unix time zero does not map to zero.
    const uint64_t half = VV::NTPTimeFromUnix(0, 500000);
    EXPECT_EQ(half >> 32, 0x83AA7E80u);
    EXPECT_EQ(half & 0xFFFFFFFFu, 0x80000000u);
    EXPECT_EQ(VV::NTPTimeFromUnix(1, 0), (0x83AA7E81ULL << 32));
    const uint64_t now = VV::GetCurrentNTPTime();
    EXPECT_GT(now >> 32, 0x83AA7E80u + 1700000000u) << "after 2023";
}

TEST(VVClockTest, TickSourcesCountMillisecondsWithOrWithoutInit)
{
    VV::CLRTickTime low;
    VV::CHRTickTime high;
    EXPECT_TRUE(high.Init());
    const uint32_t first = low.MillisecondTimestamp();
    const uint32_t second = high.MillisecondTimestamp();
    // The subtraction is unsigned, so a second reading below the first would wrap to a huge number
    // and fail. This checks the order as well as the distance.
    EXPECT_LE(second - first, 1000u) << "both read one monotonic clock";
    EXPECT_GE(low.MillisecondTimestamp(), first);
}

class CLocalTraceTest : public base::test::PlatformTest {
protected:
    std::filesystem::path logFile() const { return tempDir() / "home/Library/Logs/vvhost.log"; }
    std::string readLog() const
    {
        std::ifstream in(logFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void makeLogFolder() { std::filesystem::create_directories(logFile().parent_path()); }
};

TEST_F(CLocalTraceTest, ALineHoldsTimeLevelTextAndMessageSeparatedByTabs)
{
    makeLogFolder();
    // The log path follows HOME, so this redirection keeps the test out of the user's own log.
    base::test::ScopedEnvironment home("HOME", (tempDir() / "home").string());
    struct Case {
        int level;
        std::string text;
    };
    // Levels without a name give a single space, not an empty text, and the line keeps its three
    // columns. The 7 passed to write below does not appear in the line.
    const Case cases[] = { { 1, "[DEBUG]" }, { 2, "[INFO]" }, { 3, " " }, { 4, "[WARNING]" }, { 8, "[ERROR]" }, { 9, " " }, { 0, " " } };
    CLocalTrace trace;
    std::string expected;
    for (const auto& c : cases) {
        trace.write(7, c.level, "message");
        expected += "\t" + c.text + "\tmessage\n";
    }
    const std::string log = readLog();
    ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 7);
    // Each line starts with "YYYY-MM-DD hh:mm:ss" on a 12-hour clock.
    size_t at = 0;
    // The time is not compared, since it changes from run to run: the first 19 characters are
    // skipped, and only the hour at positions 11 and 12 is checked to be at most 12.
    for (const auto& c : cases) {
        const size_t end = log.find('\n', at);
        const std::string line = log.substr(at, end - at);
        ASSERT_GE(line.size(), 19u);
        EXPECT_EQ(line.substr(19), "\t" + c.text + "\tmessage") << c.level;
        EXPECT_LE(std::stoi(line.substr(11, 2)), 12);
        at = end + 1;
    }
}

TEST_F(CLocalTraceTest, AnOverlongMessageIsCutToOneLineAndAnOverlongHomeWritesNothing)
{
    makeLogFolder();
    {
        base::test::ScopedEnvironment home("HOME", (tempDir() / "home").string());
        CLocalTrace().write(0, 2, std::string(3000, 'x').c_str());
    }
    const std::string log = readLog();
    // The limit includes the line break: of the 3000 characters 2046 remain, followed by the
    // newline, so the next entry still starts on its own line.
    EXPECT_EQ(log.size(), 2047u);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_EQ(log.back(), '\n');

    // One folder name of 240 characters is still valid for the file system, while the whole log
    // path becomes too long for the trace. The log folder is created so that its absence cannot
    // explain the missing file.
    const std::string longHome = (tempDir() / std::string(240, 'h')).string();
    std::filesystem::create_directories(longHome + "/Library/Logs");
    base::test::ScopedEnvironment home("HOME", longHome);
    EXPECT_TRUE(CLocalTrace::logPath().empty());
    CLocalTrace().write(0, 2, "lost");
    EXPECT_FALSE(std::filesystem::exists(longHome + "/Library/Logs/vvhost.log"));
    // With HOME unset there is no path to build, and write must simply return.
    base::test::ScopedEnvironment noHome("HOME", nullptr);
    CLocalTrace().write(0, 2, "lost");
}

class VVAudioDeviceTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        devices::AudioBackend::setBackendForTesting(m_audio);
    }
    bool inputMuted(devices::AudioDeviceID id)
    {
        // Starts as false, so a failed read counts as not muted here. AudioDeviceIsMute answers
        // the other way round and reports a missing device as muted.
        bool muted = false;
        devices::AudioDevices::shared()->getMute(id, AudioScope::Input, muted);
        return muted;
    }

    std::shared_ptr<devices::test::FakeAudioBackend> m_audio { std::make_shared<devices::test::FakeAudioBackend>() };
};

TEST_F(VVAudioDeviceTest, MutingByNameSetsTheFirstMatchingDevicesInputMute)
{
    const auto speaker = m_audio->addDevice("Revolabs FLX UC 500", "revolabs", true, true);
    // Muting writes only where the device says its input mute can be set, so the fake has to allow
    // it first.
    m_audio->setMuteSettable(speaker, AudioScope::Input, true);
    // Part of the device's name is enough for a match, but upper and lower case must agree.
    EXPECT_TRUE(VV::MuteAudioDevice("Revolabs", true));
    EXPECT_TRUE(inputMuted(speaker));
    EXPECT_TRUE(VV::AudioDeviceIsMute("Revolabs"));
    EXPECT_TRUE(VV::MuteAudioDevice("Revolabs", false));
    EXPECT_FALSE(VV::AudioDeviceIsMute("Revolabs"));
    EXPECT_FALSE(VV::MuteAudioDevice("revolabs", true)) << "names compare case-sensitively";
    EXPECT_TRUE(VV::AudioDeviceIsMute("revolabs")) << "no device reads as muted";
}

TEST_F(VVAudioDeviceTest, ANameNoDeviceCarriesAnswersFalseAndChangesNothing)
{
    const auto speaker = m_audio->addDevice("Desk Microphone", "desk", true, false);
    m_audio->setMuteSettable(speaker, AudioScope::Input, true);
    EXPECT_FALSE(VV::MuteAudioDevice("Revolabs", true));
    EXPECT_FALSE(inputMuted(speaker));
    EXPECT_FALSE(VV::MuteAudioDevice(nullptr, true));
    uint32_t id = 77;
    // 0 means the list was read, not that a device was found. A caller can tell a miss only by the
    // id it passed in, which keeps its old value.
    EXPECT_EQ(VV::GetAudioDeviceIDByName("Revolabs", &id), 0);
    EXPECT_EQ(id, 77u) << "no match leaves the id alone";
    EXPECT_EQ(VV::MuteAudioDeviceByID(0, true), 1);
}

TEST_F(VVAudioDeviceTest, AnEmptyListOrAMuteThatCannotBeSetIsNoSuccessfulWrite)
{
    uint32_t id = 0;
    EXPECT_EQ(VV::GetAudioDeviceIDByName("Revolabs", &id), 1) << "no devices at all";
    EXPECT_TRUE(VV::AudioDeviceIsMute("Revolabs"));
    const auto fixed = m_audio->addDevice("Revolabs", "fixed", true, false);
    m_audio->setMuteSettable(fixed, AudioScope::Input, false);
    // 0 reports no error, even though nothing was muted; a write that fails gives 1, as below. The
    // result alone does not prove that the device is muted now.
    EXPECT_EQ(VV::MuteAudioDeviceByID(fixed, true), 0) << "not settable: nothing written";
    EXPECT_FALSE(inputMuted(fixed));
    m_audio->setMuteSettable(fixed, AudioScope::Input, true);
    m_audio->setFailure(devices::kAudioHardwareUnspecifiedError);
    EXPECT_EQ(VV::MuteAudioDeviceByID(fixed, true), 1);
    EXPECT_FALSE(VV::MuteAudioDevice("Revolabs", true));
}

} // namespace
