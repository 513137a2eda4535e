#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "base/Object.h"

namespace base {

// One piece of work that an operation queue runs once. It can be cancelled
// while it waits: a cancelled operation is finished without running.
class BlockOperation : public Object {
public:
    static std::shared_ptr<BlockOperation> create(std::function<void()> block);

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    bool isExecuting() const { return m_executing; }
    bool isFinished() const { return m_finished; }

    // Runs the block unless cancelled; then the operation is finished.
    void start();

protected:
    explicit BlockOperation(std::function<void()> block) : m_block(std::move(block)) { }

private:
    std::function<void()> m_block;
    bool m_cancelled { false };
    bool m_executing { false };
    bool m_finished { false };
};

using BlockOperationRef = std::shared_ptr<BlockOperation>;

// A queue of operations run in the order they were added, one at a time.
// The main queue runs them on the main thread, one per pass of the main run
// loop, so that work queued in a burst leaves the run loop free between its
// pieces (events, timers and drawing come in between). Main thread only.
class OperationQueue : public Object {
public:
    static std::shared_ptr<OperationQueue> create();
    // The queue served by the main run loop.
    static OperationQueue* mainQueue();

    void addOperation(const BlockOperationRef& operation);
    void addOperationWithBlock(std::function<void()> block);
    void cancelAllOperations();
    // Operations added and not yet finished.
    size_t operationCount() const { return m_pending.size(); }

protected:
    OperationQueue() = default;

private:
    void scheduleNext();
    void runNext();

    std::deque<BlockOperationRef> m_pending;
    bool m_scheduled { false };
};

} // namespace base
