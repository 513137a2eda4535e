/*
 * Exercises the background queue together with the main run loop: work posted with globalAsync
 * runs on another thread, and mainAsync brings results back. Because waitForBackgroundWork returns
 * once the posted work has run, the tests can read what the worker wrote without a lock. Results
 * handed back need a further step, a pass of the run loop. A forked child checks that the process
 * can still exit without the worker thread.
 */
#include "base/BackgroundQueue.h"

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/Dispatch.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

class BackgroundQueueTest : public test::PlatformTest { };

TEST_F(BackgroundQueueTest, WorkRunsOffTheMainThreadInOrderAndHandsItsResultBack)
{
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> ranOnWorker;
    std::vector<std::string> handedBack;
    // The name is captured by value since the loop variable is gone by the time the work runs; the
    // vectors are captured by reference and outlive the wait.
    for (const char* name : { "a", "b", "c" })
        dispatch::globalAsync([&, name] {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            EXPECT_TRUE(dispatch::isBackgroundThread());
            ranOnWorker.push_back(name);
            dispatch::mainAsync([&, name] { handedBack.push_back(name); });
        });
    dispatch::waitForBackgroundWork();
    EXPECT_EQ(ranOnWorker, (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_TRUE(handedBack.empty()) << "the hand-back waits for the main run loop";
    runLoop().runPending();
    EXPECT_EQ(handedBack, (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_FALSE(dispatch::isBackgroundThread());
}

TEST_F(BackgroundQueueTest, WaitingFromTheQueuesOwnWorkReturnsAndAFailingPieceDoesNotStopTheQueue)
{
    bool waitedInside = false;
    bool ranAfterFailure = false;
    dispatch::globalAsync([&] {
        // Waiting here for all work would include the piece that is waiting, a deadlock unless the
        // queue recognises its own thread.
        dispatch::waitForBackgroundWork();
        waitedInside = true;
    });
    dispatch::globalAsync([] { throw std::runtime_error("broken"); });
    dispatch::globalAsync(nullptr);
    dispatch::globalAsync([&] { ranAfterFailure = true; });
    dispatch::waitForBackgroundWork();
    EXPECT_TRUE(waitedInside);
    EXPECT_TRUE(ranAfterFailure);
    EXPECT_TRUE(log().contains("background work failed: broken"));
}

// A child forked once the queue's thread runs has no such thread: it must
// still be able to exit (nothing waits for the thread at exit).
TEST_F(BackgroundQueueTest, AChildForkedAfterTheQueueStartedExits)
{
    // Starts the worker before the fork, which copies just the calling thread.
    dispatch::globalAsync([] { });
    dispatch::waitForBackgroundWork();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // std::exit, unlike _exit, runs exit handlers and static destructors, where a wait for the
    // missing thread would hang.
    if (child == 0)
        std::exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace base
