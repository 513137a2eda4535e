/*
 * Checks the main operation queue: operations run one per run loop pass in the order added, and
 * cancelled or already finished ones are passed over. Adding only queues work; nothing runs until
 * the test drives the loop with runPending or advance. An operation also lets go of its block's
 * captures once it has run.
 */
#include "base/OperationQueue.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Dispatch.h"

#include "base/test/PlatformTest.h"

namespace base {
namespace {

class OperationQueueTest : public test::PlatformTest { };

// Work posted to the main queue after the operations runs between them.
TEST_F(OperationQueueTest, TheMainQueueRunsOneOperationPerPassInOrder)
{
    std::vector<std::string> ran;
    auto* queue = OperationQueue::mainQueue();
    ASSERT_NE(queue, nullptr);
    for (const char* name : { "a", "b", "c" })
        queue->addOperationWithBlock([&ran, name] { ran.emplace_back(name); });
    // Posted after all three operations, yet it runs second: the queue hands the loop one
    // operation at a time, so "b" gets in line only after "a" has had its turn, behind "other".
    dispatch::mainAsync([&ran] { ran.emplace_back("other"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs while it is added";
    EXPECT_EQ(queue->operationCount(), 3u);
    runLoop().runPending();
    EXPECT_EQ(ran, (std::vector<std::string> { "a", "other", "b", "c" }));
    EXPECT_EQ(queue->operationCount(), 0u);
}

TEST_F(OperationQueueTest, ACancelledOperationFinishesWithoutRunning)
{
    std::vector<int> ran;
    auto* queue = OperationQueue::mainQueue();
    auto first = BlockOperation::create([&] { ran.push_back(1); });
    auto second = BlockOperation::create([&] { ran.push_back(2); });
    queue->addOperation(first);
    queue->addOperation(second);
    // Cancelling happens while the operation is still queued. It must still reach the finished
    // state, and must not hold up the second one.
    first->cancel();
    advance(0.1);
    EXPECT_EQ(ran, std::vector<int> { 2 });
    EXPECT_TRUE(first->isFinished());
    EXPECT_TRUE(second->isFinished());
}

TEST_F(OperationQueueTest, CancellingAllLeavesNothingToRun)
{
    int ran = 0;
    auto* queue = OperationQueue::mainQueue();
    for (int i = 0; i < 5; ++i)
        queue->addOperationWithBlock([&] {
            ++ran;
            OperationQueue::mainQueue()->cancelAllOperations();
        });
    advance(1.0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(queue->operationCount(), 0u);
}

TEST_F(OperationQueueTest, AnOperationRunsOnceAndReleasesWhatItsBlockHeld)
{
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    int ran = 0;
    auto operation = BlockOperation::create([&ran, held] { ran += *held; });
    // The block's copy is now the sole owner. As the test still holds the operation, the pointer
    // can expire only if the operation drops its block after running.
    held = nullptr;
    auto* queue = OperationQueue::mainQueue();
    queue->addOperation(operation);
    // Neither the duplicate nor the null adds a run: a second run would make the sum 14.
    queue->addOperation(operation);
    queue->addOperation(nullptr);
    advance(0.1);
    EXPECT_EQ(ran, 7);
    EXPECT_TRUE(watch.expired());
    queue->addOperation(operation);
    advance(0.1);
    EXPECT_EQ(ran, 7) << "a finished operation is not run again";
}

} // namespace
} // namespace base
