#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Notification.h"
#include "base/RunLoop.h"

namespace base {

class NotificationCenter;

// Holds notifications and posts them later from the main run loop: as soon as
// possible (at the end of the current pass of the loop) or when the loop is
// idle, only while it runs in one of the modes each was queued for. Equal
// notifications can be coalesced so that a burst is posted once.
class NotificationQueue {
public:
    // The platform's values.
    enum class PostingStyle { WhenIdle = 1, ASAP = 2, Now = 3 };
    enum Coalescing : unsigned { None = 0, OnName = 1, OnSender = 2 };
    using CoalesceMask = unsigned;

    // The queue of the main run loop, posting to the default center; null once released.
    static NotificationQueue* defaultQueue();

    // Posts to `center` (the default center when null; otherwise the caller
    // keeps it alive while this queue exists) from the main run loop.
    explicit NotificationQueue(NotificationCenter* center = nullptr);
    ~NotificationQueue();
    NotificationQueue(const NotificationQueue&) = delete;
    NotificationQueue& operator=(const NotificationQueue&) = delete;

    // A notification that matches one already queued (per the mask) is dropped;
    // with PostingStyle::Now the queued matches are dropped instead and the
    // notification is posted at once, whatever the modes.
    void enqueue(Notification notification, PostingStyle style, CoalesceMask coalesceMask = None,
                 RunLoopModes modes = { kDefaultRunLoopMode });
    // Drops every queued notification that matches (None matches nothing).
    void dequeueMatching(const Notification& notification, CoalesceMask coalesceMask);

private:
    struct Entry {
        uint64_t sequence;
        Notification notification;
        PostingStyle style;
        RunLoopModes modes;
    };

    static bool matches(const Notification& a, const Notification& b, CoalesceMask mask);
    void deliver(PostingStyle style);
    std::optional<Notification> takeNext(PostingStyle style, const std::string& mode, uint64_t before);
    void post(const Notification& notification);
    void observeModes(const RunLoopModes& modes);
    void observePendingModes();

    NotificationCenter* m_center { nullptr };
    RunLoop* m_runLoop { nullptr };
    std::vector<uint64_t> m_loopObservers;

    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    uint64_t m_nextSequence { 1 };
    // Modes outside the common ones that queued notifications named, and those
    // of them that have run-loop observers already.
    std::set<std::string> m_pendingModes;
    std::set<std::string> m_observedModes;
};

} // namespace base
