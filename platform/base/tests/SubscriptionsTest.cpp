/*
 * Puts the kinds of registration that Subscriptions holds through shared lifetime checks, then
 * looks at what is particular to timers, named senders, a replaced default center and distributed
 * observations. The table from kinds() pairs a way to register an action with a way to make it
 * due, so a test body can subscribe, trigger and count calls without knowing which kind it has.
 * Timers and delayed performs become due through advance(), run-loop observers through
 * runPending(), and notifications through a post. The shared checks expect the calls to have been
 * made by the time the trigger returns.
 */
#include "base/Subscriptions.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/DistributedNotificationCenter.h"
#include "base/Singleton.h"
#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"

namespace base {
namespace {

// An object whose registrations live in its Subscriptions member and whose
// handlers use it through a raw pointer, as a controller's do: a handler
// called after the owner is gone touches freed memory, which ASan reports.
struct Owner {
    int hits { 0 };
    // Declared after hits and so destroyed before it: the counter still exists while the
    // registrations are being cancelled.
    Subscriptions subscriptions;
};

class SubscriptionsTest : public test::PlatformTest {
protected:
    // One kind of registration: how to register an action, and how to make
    // everything registered of that kind due once.
    struct Kind {
        std::string name;
        std::function<void(Subscriptions&, std::function<void()>)> subscribe;
        // Also called when the owner is gone, so it must not rely on anything the owner holds.
        std::function<void()> trigger;
    };

    // Several entries capture this to reach m_center, advance() or runLoop(), so the returned
    // table must not outlive the fixture.
    std::vector<Kind> kinds()
    {
        return {
            { "default-center notification",
              [](Subscriptions& s, std::function<void()> action) {
                  // The shared action takes no arguments, so each entry wraps it in a handler of
                  // the signature its registration wants.
                  s.observe("Ping", nullptr, [action](const Notification&) { action(); });
              },
              [] { NotificationCenter::defaultCenter()->post("Ping"); } },
            { "notification of a given center",
              [this](Subscriptions& s, std::function<void()> action) {
                  // The last argument registers with the fixture's own center instead of the
                  // default one, which is where the trigger below posts.
                  s.observe("", nullptr, [action](const Notification&) { action(); }, &m_center);
              },
              [this] { m_center.post("Anything"); } },
            { "repeating timer",
              [](Subscriptions& s, std::function<void()> action) { s.timer(0.1, true, [action](Timer&) { action(); }); },
              [this] { advance(0.1); } },
            { "delayed perform",
              [](Subscriptions& s, std::function<void()> action) { s.afterDelay(0.1, action); },
              [this] { advance(0.1); } },
            { "run-loop observer",
              [](Subscriptions& s, std::function<void()> action) {
                  s.onRunLoopActivity(RunLoop::Activity::EndOfPass, action);
              },
              [this] { runLoop().runPending(); } },
            { "other registration",
              [this](Subscriptions& s, std::function<void()> action) {
                  // The center tells observers apart by address, so a small heap allocation serves
                  // as a unique key. The cancel function holds a share of it, which keeps the
                  // address from being reused while the registration exists.
                  auto token = std::make_shared<int>();
                  m_center.addObserver(token.get(), "Other", nullptr, [action](const Notification&) { action(); });
                  // add() takes the undo step itself, so a registration made directly with a
                  // center is cancelled along with the others.
                  s.add([this, token] { m_center.removeObserver(token.get()); });
              },
              [this] { m_center.post("Other"); } },
        };
    }

    // Outlives the owners created in the test bodies, whose cancelling calls removeObserver() on
    // it.
    NotificationCenter m_center;
};

TEST_F(SubscriptionsTest, NothingRunsForAnOwnerThatIsGone)
{
    for (const auto& kind : kinds()) {
        auto owner = std::make_unique<Owner>();
        Owner* raw = owner.get();
        kind.subscribe(owner->subscriptions, [raw] { ++raw->hits; });
        kind.trigger();
        EXPECT_EQ(owner->hits, 1) << kind.name << " runs while its owner lives";

        // No expectation follows, because hits can no longer be read: a handler that still ran
        // would write through raw into freed memory. Triggering twice also covers a registration
        // that would come due again.
        owner.reset();
        kind.trigger();
        kind.trigger();
    }
}

// The first handler ends the registrations from inside its own call, while the center or run loop
// is still going through its list. Delivery therefore has to cope with entries vanishing under it,
// including the one being run.
TEST_F(SubscriptionsTest, AHandlerMayCancelOrDestroyItsOwnerWhileItIsCalled)
{
    enum class Ending { CancelAll, DestroyOwner };
    for (const auto& kind : kinds()) {
        for (Ending ending : { Ending::CancelAll, Ending::DestroyOwner }) {
            std::string what = kind.name + (ending == Ending::CancelAll ? ", cancelAll" : ", destroying the owner");
            auto owner = std::make_unique<Owner>();
            Owner* raw = owner.get();
            // Kept outside Owner so that it can still be read after the owner has been destroyed.
            int secondCalls = 0;
            kind.subscribe(raw->subscriptions, [&, raw] {
                ++raw->hits;
                if (ending == Ending::CancelAll)
                    raw->subscriptions.cancelAll();
                else
                    owner.reset();
            });
            // Due in the same round as the first, but cancelled by it.
            kind.subscribe(raw->subscriptions, [&] { ++secondCalls; });

            kind.trigger();
            EXPECT_EQ(secondCalls, 0) << what;
            // A second round shows that the cancelling holds beyond the delivery in which it
            // happened, which matters for the kinds that repeat.
            kind.trigger();
            EXPECT_EQ(secondCalls, 0) << what;
            // In the DestroyOwner case the handler has reset the pointer, so the count is read
            // only after cancelAll().
            if (owner) {
                EXPECT_EQ(owner->hits, 1) << what;
                EXPECT_TRUE(owner->subscriptions.empty()) << what;
            }
        }
    }
}

TEST_F(SubscriptionsTest, RegistersAgainAfterCancelAllAndCancelsTwiceHarmlessly)
{
    for (const auto& kind : kinds()) {
        Owner owner;
        EXPECT_TRUE(owner.subscriptions.empty()) << kind.name;
        kind.subscribe(owner.subscriptions, [&] { ++owner.hits; });
        EXPECT_FALSE(owner.subscriptions.empty()) << kind.name;
        owner.subscriptions.cancelAll();
        // The second call meets an empty set and must leave it usable, as the new subscription
        // further down shows.
        owner.subscriptions.cancelAll();
        EXPECT_TRUE(owner.subscriptions.empty()) << kind.name;
        kind.trigger();
        EXPECT_EQ(owner.hits, 0) << kind.name;

        kind.subscribe(owner.subscriptions, [&] { ++owner.hits; });
        kind.trigger();
        // Exactly one call means that the new registration works and the cancelled one did not
        // come back with it.
        EXPECT_EQ(owner.hits, 1) << kind.name;
    }
}

TEST_F(SubscriptionsTest, TimersThatEndedAreForgottenAndMayBeEndedEarlyByTheirCaller)
{
    Owner owner;
    // All hundred share one delay, so a single advance() makes them due together.
    for (int i = 0; i < 100; ++i)
        owner.subscriptions.afterDelay(0.01, [&] { ++owner.hits; });
    advance(0.01);
    EXPECT_EQ(owner.hits, 100);
    EXPECT_TRUE(owner.subscriptions.empty()) << "performs that ran are not held any more";

    auto timer = owner.subscriptions.timer(1.0, true, [&](Timer&) { ++owner.hits; }, { kRunLoopCommonModes });
    // No time passes between creating the timer and this call, so the step from 100 to 101 comes
    // from fire() alone.
    timer->fire();
    EXPECT_EQ(owner.hits, 101);
    // The caller ends the timer through its own handle, without cancelAll(), and the subscriptions
    // must still notice that it is gone.
    timer->invalidate();
    EXPECT_TRUE(owner.subscriptions.empty());
    // Two intervals go by here; a timer still alive would bring the count to 103.
    advance(2.0);
    EXPECT_EQ(owner.hits, 101);
}

TEST_F(SubscriptionsTest, ObservesOnlyTheGivenNameAndSender)
{
    Owner owner;
    int sender = 0;
    int other = 0;
    std::vector<std::string> seen;
    owner.subscriptions.observe("Named", &sender, [&](const Notification& n) { seen.push_back(n.name()); });
    auto* center = NotificationCenter::defaultCenter();
    // The first post has the right name but the wrong sender, the second the reverse. The third
    // matches in both, so one entry is expected.
    center->post(Notification("Named", Value::pointer(&other)));
    center->post(Notification("Other", Value::pointer(&sender)));
    center->post(Notification("Named", Value::pointer(&sender)));
    EXPECT_EQ(seen, (std::vector<std::string> { "Named" }));
}

TEST_F(SubscriptionsTest, OutlivesAReplacedDefaultCenter)
{
    auto owner = std::make_unique<Owner>();
    owner->subscriptions.observe("Ping", nullptr, [raw = owner.get()](const Notification&) { ++raw->hits; });
    SingletonRegistry::resetAll();
    NotificationCenter::defaultCenter()->post("Ping");
    EXPECT_EQ(owner->hits, 0) << "the new center knows nothing of the old registration";
    // Part of the test: this cancels a registration whose center has been replaced in the
    // meantime, and must do so without harm.
    owner.reset();
}

TEST_F(SubscriptionsTest, DistributedObservationsEndWithTheirOwner)
{
    auto* center = DistributedNotificationCenter::defaultCenter();
    ASSERT_NE(center, nullptr);
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> senders;
    owner->subscriptions.observeDistributed("Hello", "", [&](const Notification& n) {
        // An object that is not a string is recorded as empty text, so it shows up as a failed
        // comparison instead of a null dereference.
        senders.push_back(n.object().string() ? *n.object().string() : std::string());
    });
    EXPECT_TRUE(center->isListening());
    ASSERT_TRUE(center->postNotification("Hello", "peer"));
    // Delivery is not immediate, so the run loop is run until the handler has recorded something
    // or the limit is reached.
    ASSERT_TRUE(test::runUntil([&] { return !senders.empty(); }, 10));
    EXPECT_EQ(senders, (std::vector<std::string> { "peer" }));

    owner.reset();
    EXPECT_FALSE(center->isListening()) << "the only observer is gone, so is the socket";
}

// A scripted run adds one delayed perform per step and keeps them all pending:
// ten times the timers take about ten times as long to add (not a hundred),
// and they still fire in order, after which none is kept.
TEST_F(SubscriptionsTest, AddingATimerCostsTheSameHoweverManyArePending)
{
    // Only the length of the string counts: it stands for the number of timers to add.
    const auto input = [](size_t copies) { return std::string(copies, 't'); };
    const double ratio = test::timeRatioOfTenfoldInput(input, [](std::string_view timers) {
        // Created anew in each run, so no timers carry over; the measured time also includes
        // cancelling them at the end of the scope.
        Subscriptions pending;
        for (size_t i = 0; i < timers.size(); ++i)
            pending.afterDelay(1.0 + static_cast<double>(i), [] {});
    }, 2000);
    // Linear cost gives a ratio near 10 and quadratic cost one near 100, so 30 leaves room for
    // noise and still tells them apart.
    EXPECT_LT(ratio, 30) << "ten times the pending timers took " << ratio << " times as long to add";

    auto owner = std::make_unique<Owner>();
    std::vector<int> fired;
    for (int i = 0; i < 1000; ++i)
        owner->subscriptions.afterDelay(0.001 * i, [&fired, i] { fired.push_back(i); });
    // The delays run from 0 to 0.999, so this one step covers all thousand.
    advance(1.0);
    ASSERT_EQ(fired.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(fired.begin(), fired.end()));
    owner->subscriptions.afterDelay(5, [] {});
    advance(5);
    EXPECT_TRUE(owner->subscriptions.empty()) << "spent timers are forgotten";
}

} // namespace
} // namespace base
