#include "base/NotificationQueue.h"

#include <algorithm>

#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "base/Singleton.h"

namespace base {

namespace {
constexpr const char* kQueueLog = "notifications";

bool isCommonMode(const std::string& mode) { return modesInclude({ kRunLoopCommonModes }, mode); }
} // namespace

NotificationQueue* NotificationQueue::defaultQueue()
{
    static Singleton<NotificationQueue> instance([] { return std::make_shared<NotificationQueue>(); });
    return instance.get();
}

NotificationQueue::NotificationQueue(NotificationCenter* center)
    : m_center(center)
    , m_runLoop(RunLoop::main())
{
    observeModes({ kRunLoopCommonModes });
}

NotificationQueue::~NotificationQueue()
{
    // A test may have replaced the main run loop already; the old one is gone
    // with its observers.
    if (RunLoop::main() != m_runLoop)
        return;
    for (uint64_t id : m_loopObservers)
        m_runLoop->removeObserver(id);
}

void NotificationQueue::observeModes(const RunLoopModes& modes)
{
    m_loopObservers.push_back(m_runLoop->addObserver(RunLoop::Activity::EndOfPass, modes, [this] { deliver(PostingStyle::ASAP); }));
    m_loopObservers.push_back(m_runLoop->addObserver(RunLoop::Activity::BeforeWaiting, modes, [this] { deliver(PostingStyle::WhenIdle); }));
}

// Run-loop observers are added on the loop's thread only: a mode named from
// another thread gets its observers at the next delivery in a common mode.
void NotificationQueue::observePendingModes()
{
    std::set<std::string> modes;
    {
        std::lock_guard lock(m_mutex);
        modes.swap(m_pendingModes);
        m_observedModes.insert(modes.begin(), modes.end());
    }
    for (const auto& mode : modes)
        observeModes({ mode });
}

void NotificationQueue::enqueue(Notification notification, PostingStyle style, CoalesceMask coalesceMask, RunLoopModes modes)
{
    if (notification.name().empty() || modes.empty()) {
        Log::error(kQueueLog, "enqueue of a notification without a name or without run-loop modes ignored");
        return;
    }
    if (style == PostingStyle::Now) {
        dequeueMatching(notification, coalesceMask);
        post(notification);
        return;
    }
    if (style != PostingStyle::ASAP && style != PostingStyle::WhenIdle) {
        Log::error(kQueueLog, "enqueue of \"" + notification.name() + "\" with an unknown posting style ignored");
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        bool coalesced = std::any_of(m_entries.begin(), m_entries.end(),
                                     [&](const Entry& e) { return matches(e.notification, notification, coalesceMask); });
        if (coalesced)
            return;
        for (const auto& mode : modes)
            if (!isCommonMode(mode) && !m_observedModes.count(mode))
                m_pendingModes.insert(mode);
        m_entries.push_back(Entry { m_nextSequence++, std::move(notification), style, std::move(modes) });
    }
    if (RunLoop::isMainThread())
        observePendingModes();
    // The loop may be about to wait (or waiting, for a caller on another
    // thread) with nothing else to do: an empty task makes it run one more
    // pass, whose end delivers.
    if (style == PostingStyle::ASAP || !RunLoop::isMainThread())
        m_runLoop->post([] { });
}

void NotificationQueue::dequeueMatching(const Notification& notification, CoalesceMask coalesceMask)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_entries, [&](const Entry& e) { return matches(e.notification, notification, coalesceMask); });
}

bool NotificationQueue::matches(const Notification& a, const Notification& b, CoalesceMask mask)
{
    if ((mask & (OnName | OnSender)) == None)
        return false;
    if ((mask & OnName) && a.name() != b.name())
        return false;
    return !(mask & OnSender) || a.object().identity() == b.object().identity();
}

// Posts, in queue order, the notifications of this style allowed in the
// current mode that were queued before delivery began; those queued by the
// observers wait for the next pass. One is taken at a time, so that a nested
// run started by an observer can deliver the rest.
void NotificationQueue::deliver(PostingStyle style)
{
    observePendingModes();
    const std::string mode = m_runLoop->currentMode();
    uint64_t before = 0;
    {
        std::lock_guard lock(m_mutex);
        before = m_nextSequence;
    }
    while (auto notification = takeNext(style, mode, before))
        post(*notification);
}

std::optional<Notification> NotificationQueue::takeNext(PostingStyle style, const std::string& mode, uint64_t before)
{
    std::lock_guard lock(m_mutex);
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.sequence < before && e.style == style && modesInclude(e.modes, mode);
    });
    if (found == m_entries.end())
        return std::nullopt;
    Notification notification = std::move(found->notification);
    m_entries.erase(found);
    return notification;
}

void NotificationQueue::post(const Notification& notification)
{
    if (auto* center = m_center ? m_center : NotificationCenter::defaultCenter())
        center->post(notification);
}

} // namespace base
