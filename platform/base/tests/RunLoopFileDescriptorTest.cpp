/*
 * Checks a run loop that watches file descriptors next to its timers and posted work. The first
 * three tests use their own loop on a real clock and let a writer, a timer or another thread end
 * its wait. The last two use the fixture's loop, whose manual clock moves only when told.
 * Real-time runs end through stop(), with a deadline as a backstop.
 */
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "base/RunLoop.h"
#include "base/Timer.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

// A pipe whose read end a loop watches; both ends closed at the end.
struct WatchedPipe {
    // -1 marks an end that was never opened, so the destructor skips it if pipe() fails.
    int fds[2] { -1, -1 };
    WatchedPipe() { EXPECT_EQ(pipe(fds), 0); }
    ~WatchedPipe()
    {
        for (int fd : fds)
            if (fd >= 0)
                close(fd);
    }
    int readEnd() const { return fds[0]; }
    void write(char byte) { EXPECT_EQ(::write(fds[1], &byte, 1), 1); }
    // Blocks while the pipe is empty, so call it only when a byte is known to be there, as in a
    // callback for readable data.
    char read()
    {
        char byte = 0;
        EXPECT_EQ(::read(fds[0], &byte, 1), 1);
        return byte;
    }
};

// Real-time waits: each is bounded by a limit far beyond what it needs, and
// the test checks that the loop was stopped by the work, not by the limit.
class RunLoopFileDescriptorTest : public test::PlatformTest {
protected:
    static constexpr double kLimitSeconds = 10;

    // The deadline is on the loop's own clock, while the time spent is measured separately. Tests
    // then ask for less than half the limit, which a run ended by its deadline could not meet.
    RunLoop::RunResult runRealTime(RunLoop& loop)
    {
        auto started = std::chrono::steady_clock::now();
        auto result = loop.runMode(kDefaultRunLoopMode, loop.now() + ticksFromSeconds(kLimitSeconds));
        m_elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result;
    }
    double m_elapsed { 0 };
};

TEST_F(RunLoopFileDescriptorTest, DataOnAWatchedDescriptorRunsItsCallbackOnTheLoopsThread)
{
    RunLoop loop(std::make_shared<SteadyClock>());
    WatchedPipe pipe;
    std::string received;
    std::thread::id callbackThread;
    // Takes one byte per call. If both bytes are already in the pipe, the loop must call again for
    // the second one, as the descriptor is still readable.
    loop.addFileDescriptorSource(pipe.readEnd(), [&] {
        received += pipe.read();
        callbackThread = std::this_thread::get_id();
        if (received.size() == 2)
            loop.stop();
    });
    std::thread writer([&] {
        pipe.write('x');
        pipe.write('y');
    });
    EXPECT_EQ(runRealTime(loop), RunLoop::RunResult::Stopped);
    writer.join();
    EXPECT_EQ(received, "xy");
    // The bytes come from the writer thread, but the callback must run on the thread that runs the
    // loop.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_LT(m_elapsed, kLimitSeconds / 2);
}

TEST_F(RunLoopFileDescriptorTest, ATimerFiresWhileTheLoopWaitsOnAQuietDescriptor)
{
    RunLoop loop(std::make_shared<SteadyClock>());
    WatchedPipe pipe;
    int calls = 0;
    loop.addFileDescriptorSource(pipe.readEnd(), [&] { ++calls; });
    bool fired = false;
    // The timer is due after 50 ms; a wait on the descriptor that ignored it would last until the
    // limit.
    auto timer = Timer::create(0.05, false, [&](Timer&) {
        fired = true;
        loop.stop();
    });
    loop.addTimer(timer);
    EXPECT_EQ(runRealTime(loop), RunLoop::RunResult::Stopped);
    EXPECT_TRUE(fired);
    EXPECT_EQ(calls, 0) << "nothing was written";
    EXPECT_LT(m_elapsed, kLimitSeconds / 2);
}

TEST_F(RunLoopFileDescriptorTest, WorkPostedFromAnotherThreadWakesTheWait)
{
    RunLoop loop(std::make_shared<SteadyClock>());
    WatchedPipe pipe;
    // Nothing is ever written, so only the posted task can end this run early.
    loop.addFileDescriptorSource(pipe.readEnd(), [] { });
    std::atomic<bool> ran { false };
    std::thread poster([&] {
        loop.post([&] {
            ran = true;
            loop.stop();
        });
    });
    EXPECT_EQ(runRealTime(loop), RunLoop::RunResult::Stopped);
    poster.join();
    EXPECT_TRUE(ran);
    EXPECT_LT(m_elapsed, kLimitSeconds / 2);
}

TEST_F(RunLoopFileDescriptorTest, BufferedDataRunsTheCallbackWithoutTheDescriptorBeingReadable)
{
    WatchedPipe pipe;
    int buffered = 2, handled = 0;
    // The last argument tells the loop that data is already held in memory. Nothing is written to
    // the pipe, so this alone causes the calls: buffered goes 2, 1, 0 and the callback stops.
    runLoop().addFileDescriptorSource(pipe.readEnd(), [&] { handled++, buffered--; }, [&] { return buffered > 0; });
    runLoop().runPending();
    EXPECT_EQ(handled, 2) << "the loop keeps passing while data waits in the buffer";
    EXPECT_EQ(buffered, 0);
}

TEST_F(RunLoopFileDescriptorTest, WithTheTestClockTimeStillJumpsAndRemovedSourcesStayQuiet)
{
    WatchedPipe pipe;
    int calls = 0;
    // The byte must be read here; left in the pipe, it would keep the descriptor readable and the
    // callback would run again.
    auto id = runLoop().addFileDescriptorSource(pipe.readEnd(), [&] {
        pipe.read();
        ++calls;
    });
    EXPECT_NE(id, 0u);
    int fired = 0;
    auto timer = Timer::scheduled(0.5, true, [&](Timer&) { ++fired; });
    pipe.write('a');
    advance(2.0);
    // Due at 0.5, 1.0, 1.5 and 2.0 seconds; a timer due exactly at the end of the advance still
    // fires.
    EXPECT_EQ(fired, 4) << "the manual clock does not wait on the descriptor";
    EXPECT_EQ(calls, 1);

    runLoop().removeFileDescriptorSource(id);
    // This byte stays unread, so the descriptor is readable all through the advance and only the
    // removal keeps the count at 1.
    pipe.write('b');
    advance(1.0);
    EXPECT_EQ(calls, 1);
    timer->invalidate();
    // 0 is the id for a refused source, which is why the valid one above is checked against it.
    EXPECT_EQ(runLoop().addFileDescriptorSource(-1, [] { }), 0u) << "a bad descriptor is refused";
    EXPECT_EQ(runLoop().addFileDescriptorSource(pipe.readEnd(), nullptr), 0u) << "so is a missing callback";
}

} // namespace
} // namespace base
