/*
 * Runs blocks one at a time, in the order they were added, through dispatch::mainAsync. Adding an
 * operation posts a pass unless one is already posted, which m_scheduled records; each pass runs
 * at most one operation and then posts the next.
 */
#include "base/OperationQueue.h"

#include "base/Dispatch.h"
#include "base/Singleton.h"

namespace base {

std::shared_ptr<BlockOperation> BlockOperation::create(std::function<void()> block)
{
    return std::shared_ptr<BlockOperation>(new BlockOperation(std::move(block)));
}

void BlockOperation::start()
{
    // A second start, or one made from inside the block itself, does nothing.
    if (m_finished || m_executing)
        return;
    if (!m_cancelled && m_block) {
        m_executing = true;
        m_block();
        m_executing = false;
    }
    m_block = nullptr; // what the block holds goes as soon as it has run
    m_finished = true;
}

std::shared_ptr<OperationQueue> OperationQueue::create()
{
    return std::shared_ptr<OperationQueue>(new OperationQueue());
}

OperationQueue* OperationQueue::mainQueue()
{
    static Singleton<OperationQueue> instance([] { return create(); });
    return instance.get();
}

void OperationQueue::addOperation(const BlockOperationRef& operation)
{
    if (!operation || operation->isFinished())
        return;
    m_pending.push_back(operation);
    scheduleNext();
}

void OperationQueue::addOperationWithBlock(std::function<void()> block)
{
    addOperation(BlockOperation::create(std::move(block)));
}

void OperationQueue::cancelAllOperations()
{
    for (const auto& operation : m_pending)
        operation->cancel();
}

void OperationQueue::scheduleNext()
{
    if (m_scheduled || m_pending.empty())
        return;
    m_scheduled = true;
    // The posted pass must not keep the queue alive; if the queue has gone by then, the pass does
    // nothing.
    std::weak_ptr<OperationQueue> weak = self<OperationQueue>();
    dispatch::mainAsync([weak] {
        if (auto queue = weak.lock())
            queue->runNext();
    });
}

// One operation per pass; cancelled ones at the front are dropped on the way.
void OperationQueue::runNext()
{
    // Cleared before the operation runs, so that a block which adds to the queue can post the next
    // pass itself; the scheduleNext below then finds it posted.
    m_scheduled = false;
    while (!m_pending.empty() && m_pending.front()->isCancelled()) {
        // Starting a cancelled operation skips its block but still releases it and marks the
        // operation finished.
        m_pending.front()->start();
        m_pending.pop_front();
    }
    if (m_pending.empty())
        return;
    auto operation = m_pending.front();
    m_pending.pop_front();
    operation->start();
    scheduleNext();
}

} // namespace base
