/*
 * Covers the queue that holds notifications back until the run loop reaches the right point: soon,
 * when idle, or at once. Tests enqueue, turn the loop by hand with `runPending` or `advance`, and
 * compare `events`, where the fixture notes each delivery from the default center. Reactions let a
 * delivery cause more work, which shows what belongs to the same pass and what waits for the next.
 * Coalescing, run loop modes, enqueuing from another thread and the lifetime of a separate queue
 * are checked the same way.
 */
#include "base/NotificationQueue.h"

#include <functional>
#include <map>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "base/Timer.h"
#include "base/test/NotificationRecorder.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

using Style = NotificationQueue::PostingStyle;
using Strings = std::vector<std::string>;

const RunLoopModes kPanelModes = { kDefaultRunLoopMode, kModalPanelRunLoopMode, kEventTrackingRunLoopMode };

class NotificationQueueTest : public test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        queue = NotificationQueue::defaultQueue();
        NotificationCenter::defaultCenter()->addObserver(this, "", nullptr, [this](const Notification& n) {
            const Value* tag = n.userInfo() ? n.userInfo()->find("tag") : nullptr;
            record(tag ? n.name() + tag->stringValue() : n.name());
            // The delivery is noted before its reaction runs, so whatever the reaction records or
            // causes comes later in `events`.
            if (auto reaction = reactions.find(n.name()); reaction != reactions.end())
                reaction->second();
        });
    }

    void record(std::string what) { events.push_back(std::move(what)); }
    // Marks the end of every pass of the main run loop in `events`.
    void markPasses()
    {
        runLoop().addObserver(RunLoop::Activity::EndOfPass, { kRunLoopCommonModes }, [this] { record("|"); });
    }
    static Notification tagged(const char* name, int tag) { return Notification(name, Value(), Dictionary { { "tag", tag } }); }
    // Runs `work` once after the delay, on the loop's clock, which the tests move with `advance`.
    // The timer is kept in `timers` so that it has an owner until the fixture goes.
    void after(double seconds, std::function<void()> work)
    {
        timers.push_back(Timer::scheduled(seconds, false, [work = std::move(work)](Timer&) { work(); }));
    }

    NotificationQueue* queue { nullptr };
    std::map<std::string, std::function<void()>> reactions;
    std::vector<std::shared_ptr<Timer>> timers;
    Strings events;
};

TEST_F(NotificationQueueTest, CoalescesAsSoonAsPossiblePostsPerMask)
{
    struct Case {
        const char* what;
        NotificationQueue::CoalesceMask mask;
        Notification second;
        Strings expected;
    };
    // On a match the notification already queued stays and the new one is dropped, so "X1" is left
    // and not "X2". Two missing senders count as equal, which lets `OnSender` merge "X" with "Y".
    // With both flags set, name and sender must both match: the address of `events` serves as a
    // different sender, and so both notifications arrive.
    const std::vector<Case> cases = {
        { "no coalescing keeps both, in order", NotificationQueue::None, tagged("X", 2), { "X1", "X2" } },
        { "by name", NotificationQueue::OnName, tagged("X", 2), { "X1" } },
        { "by sender (both nil)", NotificationQueue::OnSender, tagged("Y", 2), { "X1" } },
        { "by name and sender", NotificationQueue::OnName | NotificationQueue::OnSender, tagged("X", 2), { "X1" } },
        { "by name, other name", NotificationQueue::OnName, tagged("Y", 2), { "X1", "Y2" } },
        { "by name and sender, other sender", NotificationQueue::OnName | NotificationQueue::OnSender,
          Notification("X", Value::pointer(&events)), { "X1", "X" } },
    };
    for (const auto& c : cases) {
        events.clear();
        queue->enqueue(tagged("X", 1), Style::ASAP, c.mask, kPanelModes);
        queue->enqueue(c.second, Style::ASAP, c.mask, kPanelModes);
        EXPECT_TRUE(events.empty()) << c.what << ": nothing before the loop turns";
        runLoop().runPending();
        EXPECT_EQ(events, c.expected) << c.what;
    }
}

TEST_F(NotificationQueueTest, PostsQueuedByObserversAtTheNextPassInOrder)
{
    markPasses();
    // "C" was queued before the loop turned and belongs to the same pass as "A". The two "B"
    // notifications are queued during that pass, so they come after its "|" mark, and the one
    // `runPending` call goes on for a second pass to deliver them.
    reactions["A"] = [&] {
        queue->enqueue(tagged("B", 1), Style::ASAP);
        queue->enqueue(tagged("B", 2), Style::ASAP);
    };
    queue->enqueue(Notification("A"), Style::ASAP);
    queue->enqueue(Notification("C"), Style::ASAP);
    runLoop().runPending();
    EXPECT_EQ(events, (Strings { "A", "C", "|", "B1", "B2", "|" }));
}

TEST_F(NotificationQueueTest, ModalPanelRunDeliversOnlyWhatWasQueuedForItsMode)
{
    reactions["panel"] = [&] { record("panel in " + runLoop().currentMode()); };
    reactions["default"] = [&] { record("default in " + runLoop().currentMode()); };
    // The timer opens a nested modal run, as a panel would. "default" is queued first but without
    // the modal mode, so it is passed over while the nested run delivers "panel", and it arrives
    // only when the outer loop is back in the default mode. The nested run lasts from 0.1 to 0.6
    // seconds, well within the one second advanced below.
    after(0.1, [&] {
        queue->enqueue(Notification("default"), Style::ASAP);
        queue->enqueue(Notification("panel"), Style::ASAP, NotificationQueue::None, kPanelModes);
        runLoop().runMode(kModalPanelRunLoopMode, runLoop().now() + ticksFromSeconds(0.5));
        record("panel closed");
    });
    advance(1.0);
    EXPECT_EQ(events, (Strings { "panel", "panel in " + std::string(kModalPanelRunLoopMode), "panel closed", "default",
                                 "default in " + std::string(kDefaultRunLoopMode) }));
}

TEST_F(NotificationQueueTest, CommonModesReachEveryCommonMode)
{
    // Only the common modes entry is given, and each concrete mode has to be reached through it.
    for (const char* mode : { kModalPanelRunLoopMode, kEventTrackingRunLoopMode }) {
        events.clear();
        queue->enqueue(Notification("X"), Style::ASAP, NotificationQueue::None, { kRunLoopCommonModes });
        runLoop().runPending(mode);
        EXPECT_EQ(events, (Strings { "X" })) << mode;
    }
}

TEST_F(NotificationQueueTest, ServesModesOutsideTheCommonOnes)
{
    // No other part of the test mentions this mode, so the queue itself has to see to it that
    // passes in it are served, for both posting styles.
    queue->enqueue(Notification("X"), Style::ASAP, NotificationQueue::None, { "CustomMode" });
    runLoop().runPending("CustomMode");
    EXPECT_EQ(events, (Strings { "X" }));

    queue->enqueue(Notification("Y"), Style::WhenIdle, NotificationQueue::None, { "CustomMode" });
    runLoop().runPending();
    EXPECT_EQ(events, (Strings { "X" }));
    runLoop().runPending("CustomMode");
    EXPECT_EQ(events, (Strings { "X", "Y" }));
}

TEST_F(NotificationQueueTest, PostsWhenIdleOnlyOnceTheLoopHasNothingToDo)
{
    // The idle notification is queued first and still comes last. Both timers are due at the same
    // moment, so the loop has the second one to run before it gets to "soon", and only after that
    // is it idle.
    after(0.1, [&] {
        queue->enqueue(Notification("idle"), Style::WhenIdle);
        queue->enqueue(Notification("soon"), Style::ASAP);
    });
    after(0.1, [&] { record("second timer"); });
    advance(0.2);
    EXPECT_EQ(events, (Strings { "second timer", "soon", "idle" }));

    // Work posted in a chain keeps the loop busy for three passes.
    events.clear();
    queue->enqueue(Notification("idle"), Style::WhenIdle);
    // Each task posts the next, so there is always one more waiting until `left` reaches 1. The
    // lambdas refer to `chain` by reference, which works because `runPending` returns only after
    // the last of them has run.
    std::function<void(int)> chain = [&](int left) {
        record("task");
        if (left > 1)
            runLoop().post([&, left] { chain(left - 1); });
    };
    runLoop().post([&] { chain(3); });
    runLoop().runPending();
    EXPECT_EQ(events, (Strings { "task", "task", "task", "idle" }));
}

TEST_F(NotificationQueueTest, PostsAsSoonAsPossibleWhenEnqueuedByAnIdleObserver)
{
    // The loop was about to stop for lack of work when this is queued; the same `runPending` call
    // has to take one more turn for it.
    reactions["idle"] = [&] { queue->enqueue(Notification("soon"), Style::ASAP); };
    queue->enqueue(Notification("idle"), Style::WhenIdle);
    runLoop().runPending();
    EXPECT_EQ(events, (Strings { "idle", "soon" }));
}

TEST_F(NotificationQueueTest, PostNowAndDequeueDropQueuedMatches)
{
    // `atOnce` is compared before the loop turns and `afterPass` after it. `events` is not cleared
    // in between, so the second list starts with the first.
    struct Case {
        const char* what;
        std::function<void(NotificationQueue&)> act;
        Strings atOnce;
        Strings afterPass;
    };
    // Posting now with coalescing works the other way round from the queued styles: the new "X2"
    // goes out and the waiting "X1" is dropped. Without a mask "X1" still follows later. Dequeuing
    // "Z" by sender empties the queue, since no notification here has a sender, and an empty mask
    // matches nothing.
    const std::vector<Case> cases = {
        { "now, coalesced by name", [](NotificationQueue& q) { q.enqueue(tagged("X", 2), Style::Now, NotificationQueue::OnName); },
          { "X2" }, { "X2", "Y" } },
        { "now, no coalescing", [](NotificationQueue& q) { q.enqueue(tagged("X", 2), Style::Now); }, { "X2" }, { "X2", "X1", "Y" } },
        { "now ignores the modes", [](NotificationQueue& q) { q.enqueue(tagged("X", 2), Style::Now, NotificationQueue::None, { "Elsewhere" }); },
          { "X2" }, { "X2", "X1", "Y" } },
        { "dequeue by sender (nil)", [](NotificationQueue& q) { q.dequeueMatching(Notification("Z"), NotificationQueue::OnSender); }, {}, {} },
        { "dequeue by name", [](NotificationQueue& q) { q.dequeueMatching(Notification("Y"), NotificationQueue::OnName); }, {}, { "X1" } },
        { "dequeue with no mask", [](NotificationQueue& q) { q.dequeueMatching(Notification("Y"), NotificationQueue::None); }, {},
          { "X1", "Y" } },
    };
    for (const auto& c : cases) {
        events.clear();
        // One entry of each queued style, so a dequeue has to look through both. "X1" comes before
        // "Y" because "Y" waits for idle.
        queue->enqueue(tagged("X", 1), Style::ASAP);
        queue->enqueue(Notification("Y"), Style::WhenIdle);
        c.act(*queue);
        EXPECT_EQ(events, c.atOnce) << c.what;
        runLoop().runPending();
        EXPECT_EQ(events, c.afterPass) << c.what;
    }
}

TEST_F(NotificationQueueTest, RejectsIncompleteNotificationsWithALoggedError)
{
    // An empty name, an empty list of modes and a style outside the enumeration are each refused
    // with one log line.
    queue->enqueue(Notification(""), Style::ASAP);
    queue->enqueue(Notification("X"), Style::ASAP, NotificationQueue::None, {});
    queue->enqueue(Notification("X"), static_cast<Style>(7));
    runLoop().runPending();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log().count("ignored"), 3u);
}

TEST_F(NotificationQueueTest, DeliversOnTheMainThreadWhatAnotherThreadQueued)
{
    std::thread::id deliveredOn;
    reactions["X"] = [&] { deliveredOn = std::this_thread::get_id(); };
    // Joined before the loop turns, so the notification is certain to be queued by then and the
    // other thread has ended before `events` is read.
    std::thread([&] { queue->enqueue(Notification("X"), Style::ASAP); }).join();
    runLoop().runPending();
    EXPECT_EQ(events, (Strings { "X" }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(NotificationQueueTest, OwnQueuePostsToItsCenterAndStopsWithItsLifetime)
{
    // Declared first and so destroyed last, after the recorder and the queue that point to it.
    NotificationCenter center;
    test::NotificationRecorder received({}, nullptr, &center);
    auto own = std::make_unique<NotificationQueue>(&center);
    own->enqueue(Notification("X"), Style::ASAP);
    runLoop().runPending();
    // The queue is destroyed with this one still waiting. The next pass must neither deliver it
    // nor touch the freed queue.
    own->enqueue(Notification("dropped with the queue"), Style::ASAP);
    own.reset();
    runLoop().runPending();
    EXPECT_EQ(received.names(), (Strings { "X" }));
    EXPECT_TRUE(events.empty()) << "nothing reached the default center";
}

} // namespace
} // namespace base
