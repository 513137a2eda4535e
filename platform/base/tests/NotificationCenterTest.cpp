/*
 * Pins down how a notification center matches, orders and removes observers, and what happens when
 * that changes in the middle of a post. Most tests register labelled callbacks through the
 * fixture, post, and compare the labels gathered in `calls` with the expected order. Observers and
 * senders count by address only, so any distinct address can play an observer. Later tests cover
 * lifetime: block observers the center keeps alive, owners held weakly, and callbacks that post or
 * unregister themselves. The last one runs posts and registrations from several threads at once.
 */
#include "base/NotificationCenter.h"

#include <atomic>
#include <functional>
#include <latch>
#include <map>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

class Sender : public Object {
public:
    static std::shared_ptr<Sender> create() { return std::make_shared<Sender>(); }
};

class NotificationCenterTest : public test::PlatformTest {
protected:
    // Registers `label` for `name` (empty: any name) from `sender`; its deliveries land in `calls`.
    void observe(const std::string& label, const std::string& name = {}, const void* sender = nullptr)
    {
        center.addObserver(observerFor(label), name, sender, [this, label](const Notification&) { calls.push_back(label); });
    }
    // Gives each label an address of its own to serve as the observer. `try_emplace` returns the
    // existing entry for a known label, so a later `removeObserver(observerFor("later"))` names
    // the same observer that was registered.
    const void* observerFor(const std::string& label)
    {
        return &observers.try_emplace(label, 0).first->second;
    }

    NotificationCenter center;
    // Only the addresses of the values matter. A `std::map` keeps its entries in place when others
    // are added, so addresses handed out earlier stay valid.
    std::map<std::string, int> observers;
    std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, DeliversNameSenderAndUserInfoAsPosted)
{
    struct Case {
        const char* what;
        std::optional<Dictionary> userInfo;
    };
    // Absent and empty user info are separate cases because an observer can tell them apart; a
    // center that turned one into the other would fail the comparison below.
    const Case cases[] = {
        { "no user info stays absent", std::nullopt },
        { "an empty dictionary stays present", Dictionary {} },
        { "entries come through", Dictionary { { "count", 7 }, { "text", "seven" } } },
    };
    auto sender = Sender::create();
    for (const auto& c : cases) {
        std::vector<Notification> received;
        // The notifications are copied into `received`, so they can be examined after the post has
        // returned. Removing the token in each round keeps the count at one for the next case.
        auto token = center.addObserverForName("TestNotification", nullptr, [&](const Notification& n) { received.push_back(n); });
        center.post("TestNotification", sender, c.userInfo);
        center.removeObserver(token);

        ASSERT_EQ(received.size(), 1u) << c.what;
        EXPECT_EQ(received[0].name(), "TestNotification") << c.what;
        EXPECT_EQ(received[0].object().identity(), sender.get()) << c.what;
        EXPECT_EQ(received[0].userInfo(), c.userInfo) << c.what;
    }
}

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderAcrossNamedAndAnyNameObservers)
{
    // Named and any-name observers are mixed on purpose. A center that served one group and then
    // the other would give a, c, b, e for "X" instead of a, b, c, e.
    observe("a", "X");
    observe("b");
    observe("c", "X");
    observe("d", "Y");
    observe("e");

    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "a", "b", "c", "e" }));
    calls.clear();
    center.post("Y");
    EXPECT_EQ(calls, (std::vector<std::string> { "b", "d", "e" }));
}

TEST_F(NotificationCenterTest, FiltersSendersByIdentity)
{
    auto first = Sender::create();
    auto second = Sender::create();
    observe("any", "X");
    observe("first", "X", first.get());
    observe("second", "X", second.get());
    // An empty name with a sender set still filters by sender, so this one hears every name but
    // only from `first`.
    observe("first, any name", "", first.get());

    struct Case {
        const char* what;
        Value object;
        std::vector<std::string> expected;
    };
    // An observer without a sender hears every post of its name. One with a sender needs the same
    // address in the posted object, whether that came as a shared pointer or as a raw one. A
    // string value has no address to compare, so it reaches only the unfiltered observer.
    const std::vector<Case> cases = {
        { "first sender", first, { "any", "first", "first, any name" } },
        { "second sender", second, { "any", "second" } },
        { "no sender", Value(), { "any" } },
        { "a raw pointer to the first sender is the same identity", Value::pointer(first.get()), { "any", "first", "first, any name" } },
        { "a plain value has no identity", Value("first"), { "any" } },
    };
    for (const auto& c : cases) {
        calls.clear();
        center.post("X", c.object);
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

TEST_F(NotificationCenterTest, RemovesByObserverNameAndSender)
{
    auto first = Sender::create();
    auto second = Sender::create();
    using Labels = std::set<std::string>;
    // The five registrations each case starts from. A case that should remove nothing expects this
    // whole set.
    const Labels all = { "X from any", "X from first", "X from second", "Y", "any name" };
    struct Case {
        const char* what;
        std::function<void(NotificationCenter&, const void*)> remove;
        Labels expected;
    };
    const std::vector<Case> cases = {
        { "every registration", [](NotificationCenter& c, const void* o) { c.removeObserver(o); }, {} },
        { "an empty name stands for every name", [](NotificationCenter& c, const void* o) { c.removeObserver(o, ""); }, {} },
        { "one name, every sender", [](NotificationCenter& c, const void* o) { c.removeObserver(o, "X"); }, { "Y", "any name" } },
        { "one name and sender", [&](NotificationCenter& c, const void* o) { c.removeObserver(o, "X", first.get()); },
          { "X from any", "X from second", "Y", "any name" } },
        { "an unknown name", [](NotificationCenter& c, const void* o) { c.removeObserver(o, "Z"); }, all },
        { "another observer", [](NotificationCenter& c, const void* o) { c.removeObserver(static_cast<const char*>(o) + 1); }, all },
    };
    // Each case gets its own center, so removals in one do not carry over to the next. All five
    // registrations use the same observer address, which leaves name and sender as the only things
    // that can tell them apart.
    for (const auto& c : cases) {
        NotificationCenter local;
        // Two elements, so that the "another observer" case can pass the address one past the
        // first and still point at a real, different object.
        char observer[2] = {};
        Labels got;
        auto add = [&](const char* label, const char* name, const void* sender) {
            local.addObserver(observer, name, sender, [&got, label](const Notification&) { got.insert(label); });
        };
        add("X from any", "X", nullptr);
        add("X from first", "X", first.get());
        add("X from second", "X", second.get());
        add("Y", "Y", nullptr);
        add("any name", "", nullptr);
        c.remove(local, observer);

        // Together the three posts reach each of the five registrations at least once. Some are
        // reached more often: "X from any" hears both senders. The set folds repeats, so it shows
        // which registrations are left and not how many calls they got.
        local.post("X", first);
        local.post("X", second);
        local.post("Y");
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(NotificationCenterTest, RegisteringTwiceDeliversTwiceAndOneRemovalDropsBoth)
{
    // The same observer and name do not replace the earlier registration; both are kept, and the
    // single removal further down has to take out both.
    observe("twice", "X");
    observe("twice", "X");
    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "twice", "twice" }));

    center.removeObserver(observerFor("twice"), "X");
    calls.clear();
    center.post("X");
    EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalledInIt)
{
    auto blockCalls = 0;
    auto token = center.addObserverForName("X", nullptr, [&](const Notification&) { ++blockCalls; });
    // The remover runs second of four. The block observer has already run by then, "later" has
    // not, and "kept" must not be skipped although entries around it vanish while the center is
    // going through them. The remover also drops its own registration while its callback is still
    // running.
    center.addObserver(observerFor("remover"), "X", nullptr, [&](const Notification&) {
        calls.push_back("remover");
        center.removeObserver(observerFor("remover"));
        center.removeObserver(observerFor("later"));
        center.removeObserver(token);
    });
    observe("later", "X");
    observe("kept", "X");

    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "remover", "kept" }));
    EXPECT_EQ(blockCalls, 1) << "it ran before the remover";

    calls.clear();
    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "kept" }));
    EXPECT_EQ(blockCalls, 1);
}

TEST_F(NotificationCenterTest, ObserversAddedDuringAPostWaitForTheNextPost)
{
    center.addObserver(observerFor("adder"), "X", nullptr, [&](const Notification&) {
        calls.push_back("adder");
        // `observerFor` puts "added" into the map during the first post, so the second post does
        // not register it again and its list ends with a single "added".
        if (!observers.count("added"))
            observe("added", "X");
    });

    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "adder" }));
    calls.clear();
    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "adder", "added" }));
}

TEST_F(NotificationCenterTest, ObserversMayPostAndReleaseRegistrationsWithoutDeadlock)
{
    // An object that unregisters itself when its last owner, a registration's
    // callback, is released: the release happens inside removeObserver.
    struct SelfRemover {
        // A reference, because the destructor has to reach the same center that is releasing it.
        NotificationCenter& center;
        ~SelfRemover() { center.removeObserver(this); }
    };
    // The temporary used for the copy is destroyed here and calls `removeObserver` too, with an
    // address nobody registered, which has no effect.
    auto remover = std::make_shared<SelfRemover>(SelfRemover { center });
    center.addObserver(remover.get(), "Y", nullptr, [](const Notification&) { });
    int owner = 0;
    // This callback does nothing but hold a copy of `remover`. After the reset below it is the
    // last owner, so the object lives exactly as long as this registration.
    center.addObserver(&owner, "Z", nullptr, [remover](const Notification&) { });
    remover.reset();

    observe("x", "X");
    // Posts "Y" from inside the delivery of "X". The inner post finishes before the outer one goes
    // on, which is why "y" comes between "x" and "x again".
    center.addObserver(observerFor("poster"), "X", nullptr, [&](const Notification&) { center.post("Y"); });
    observe("y", "Y");
    observe("x again", "X");

    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "x", "y", "x again" }));

    // Releases the callback, which destroys the remover, whose destructor calls `removeObserver`
    // again on the same center. If the center released callbacks while holding a non-recursive
    // lock, this line would hang.
    center.removeObserver(&owner);
    calls.clear();
    center.post("Y");
    EXPECT_EQ(calls, (std::vector<std::string> { "y" })) << "the self-remover is gone";
}

TEST_F(NotificationCenterTest, KeepsABlockObserverAliveUntilItIsRemoved)
{
    int calls = 0;
    auto token = center.addObserverForName("X", nullptr, [&](const Notification&) { ++calls; });
    std::weak_ptr<NotificationObserver> weak = token;
    // From here on the center holds the only reference, so the call counted below shows that it
    // really owns the observer.
    token.reset();
    center.post("X");
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(weak.expired());

    // The temporary from `lock()` keeps the observer alive until the end of this statement. When
    // it goes, no owner is left, and that is what the next check looks for.
    center.removeObserver(weak.lock().get());
    EXPECT_TRUE(weak.expired());
    center.post("X");
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationCenterTest, AWeakOwnersRegistrationEndsWithTheOwner)
{
    // The callback uses the owner through a raw pointer, as a member function's
    // `this` would be: a call after the owner's death is a use after free.
    struct Owner {
        int calls { 0 };
    };
    auto owner = std::make_shared<Owner>();
    // Tells whether the callback still exists. The lambda holds a copy, and once the local pointer
    // is reset that copy is the only one, so the weak pointer expires exactly when the center
    // destroys the callback.
    auto sentinel = std::make_shared<int>();
    std::weak_ptr<int> callbackAlive = sentinel;
    center.addObserver(owner, "X", nullptr, [raw = owner.get(), sentinel](const Notification&) { ++raw->calls; });
    sentinel.reset();
    observe("plain", "X");

    center.post("X");
    EXPECT_EQ(owner->calls, 1);

    // The raw pointer in the lambda now dangles, so the next post has to notice the dead owner
    // before calling.
    owner.reset();
    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "plain", "plain" })) << "others still get it";
    EXPECT_TRUE(callbackAlive.expired()) << "the dead owner's registration was dropped by the post";
}

TEST_F(NotificationCenterTest, AWeakOwnerIsKeptAliveWhileItsCallbackRunsAndRemovedByItsAddress)
{
    struct Owner {
        std::vector<std::string> seen;
    };
    auto owner = std::make_shared<Owner>();
    std::weak_ptr<Owner> weak = owner;
    // The callback resets the only outside reference and then goes on using `raw`. That is valid
    // only because the center holds a strong reference for the length of the call. `calls` takes a
    // copy of the string, so it can be compared after the owner is gone.
    center.addObserver(weak, "X", nullptr, [&, raw = owner.get()](const Notification& n) {
        owner.reset(); // the last outside reference goes during the call
        raw->seen.push_back(n.name());
        calls.push_back(raw->seen.back());
    });
    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "X" }));
    EXPECT_TRUE(weak.expired()) << "released once the callback returned";

    auto second = std::make_shared<Owner>();
    center.addObserver(second, "Y", nullptr, [&](const Notification&) { calls.push_back("Y"); });
    // An owner registered through a smart pointer is removed by its plain address, like any other
    // observer.
    center.removeObserver(second.get());
    center.post("Y");
    EXPECT_EQ(calls, (std::vector<std::string> { "X" }));

    // An empty weak pointer has no address to register under, so the call is turned down with a
    // log line and the post below reaches nobody new.
    center.addObserver(std::weak_ptr<Owner>(), "Y", nullptr, [&](const Notification&) { calls.push_back("dead"); });
    EXPECT_TRUE(log().contains("without a live owner"));
    center.post("Y");
    EXPECT_EQ(calls, (std::vector<std::string> { "X" }));
}

TEST_F(NotificationCenterTest, RejectsIncompleteRegistrationsAndNamelessPosts)
{
    // A valid observer beside the bad ones, so the single "any" after the post shows that the
    // center works and only the incomplete registrations were left out.
    observe("any");
    int observer = 0;
    center.addObserver(nullptr, "X", nullptr, [&](const Notification&) { calls.push_back("null observer"); });
    center.addObserver(&observer, "X", nullptr, nullptr);
    EXPECT_EQ(center.addObserverForName("X", nullptr, nullptr), nullptr);
    // One line each for the null observer, the null callback and the null block.
    EXPECT_EQ(log().count("ignored"), 3u);

    center.post("X");
    EXPECT_EQ(calls, (std::vector<std::string> { "any" }));

    calls.clear();
    center.post("");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log().contains("without a name"));
    // Neither address was ever registered; removing such an observer, or null, only has to return.
    center.removeObserver(&observer);
    center.removeObserver(nullptr);
}

TEST_F(NotificationCenterTest, DefaultCenterIsOneObjectAndFreshInEveryTest)
{
    // Hides the fixture's own `center`, so the rest of the test works on the shared one.
    auto* center = NotificationCenter::defaultCenter();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center, NotificationCenter::defaultCenter());
    int calls = 0;
    int observer = 0;
    center->addObserver(&observer, "X", nullptr, [&](const Notification&) { ++calls; });
    center->post("X");
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationCenterTest, SurvivesPostsFromManyThreadsWhileObserversComeAndGo)
{
    constexpr int kThreads = 8;
    constexpr int kPosts = 500;
    std::atomic<int> steady { 0 };
    std::atomic<int> transient { 0 };
    int steadyObserver = 0;
    center.addObserver(&steadyObserver, "X", nullptr, [&](const Notification&) { ++steady; });

    // Eight posters and two churners all wait here, so that posting and registering overlap from
    // the first round.
    std::latch start(kThreads + 2);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // Odd rounds post "X" and even ones "Y". With 500 rounds each thread posts "X" 250
            // times, and eight threads make the 2000 the steady observer must count.
            for (int i = 0; i < kPosts; ++i)
                center.post(i % 2 ? "X" : "Y", Value(), Dictionary { { "thread", t } });
        });
    for (int churner = 0; churner < 2; ++churner)
        threads.emplace_back([&, churner] {
            start.arrive_and_wait();
            int mine[4] = {};
            for (int i = 0; i < kPosts; ++i) {
                // Four addresses are reused in turn and removed only every third round, so
                // registrations pile up on one address. `mine[1]` is added in rounds 1 and 5 and
                // cleared in round 9, where one removal has to drop all three.
                const void* observer = &mine[i % 4];
                center.addObserver(observer, churner ? "X" : "", nullptr, [&](const Notification&) { ++transient; });
                auto token = center.addObserverForName("Y", nullptr, [&](const Notification&) { ++transient; });
                center.removeObserver(token);
                if (i % 3 == 0)
                    center.removeObserver(observer);
            }
            // Takes out what the last rounds left behind, before the array holding the addresses
            // goes.
            for (auto& observer : mine)
                center.removeObserver(&observer);
        });
    for (auto& thread : threads)
        thread.join();

    // Read before the extra posts below, because the steady observer is still registered and would
    // count the "X" among them.
    EXPECT_EQ(steady.load(), kThreads * kPosts / 2);
    // Drops the calls counted while the threads ran, so anything but zero after the two posts
    // means a registration was left behind.
    transient = 0;
    center.post("X");
    center.post("Y");
    EXPECT_EQ(transient.load(), 0) << "every transient observer was removed";
}

} // namespace
} // namespace base
