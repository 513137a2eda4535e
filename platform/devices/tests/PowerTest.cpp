/*
 * Exercises power assertions and power notices against a fake backend, then checks the logind
 * backend's mappings and how it behaves with and without a system bus. Assertions are checked from
 * two sides: the list of held records and the holds the fake reports. Notices travel the other
 * way: the fake sends an event, which waits until the run loop runs and then reaches subscribers
 * or the workspace's notification centre. The tests therefore send, run the loop and compare
 * afterwards.
 */
#include <gtest/gtest.h>

#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"
#include "devices/PowerAssertion.h"
#include "devices/PowerNotices.h"
#include "devices/test/FakePowerBackend.h"
#include "linux/LogindPowerBackend.h"
#include "ui/Workspace.h"

namespace devices {
namespace {

using test::FakePowerBackend;

class PowerTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        // The fake has to be in place before a test body makes its first assertion or
        // subscription, since those static calls take no backend argument.
        PlatformTest::SetUp();
        PowerBackend::setBackendForTesting(m_backend);
    }

    // Takes a display assertion at level on and returns its id. A refused request is recorded by
    // EXPECT_EQ but does not stop the test, so callers that depend on the id check it or the held
    // list themselves.
    PowerAssertionID keepDisplayAwake()
    {
        PowerAssertionID id = kPowerAssertionNull;
        EXPECT_EQ(PowerAssertion::createWithName(kPowerAssertionTypeNoDisplaySleep, kPowerAssertionLevelOn, "Keeping the screen on", &id),
                  kIOReturnSuccess);
        return id;
    }

    // The fixture keeps its own reference so that a test can steer and inspect the same object the
    // static calls use. GoogleTest builds a new fixture for each test, so every test starts with a
    // fresh fake.
    std::shared_ptr<FakePowerBackend> m_backend { std::make_shared<FakePowerBackend>() };
};

TEST_F(PowerTest, CreateTwiceReleaseOnceLeavesOneHeld)
{
    PowerAssertionID first = keepDisplayAwake();
    PowerAssertionID second = keepDisplayAwake();
    EXPECT_NE(first, kPowerAssertionNull);
    EXPECT_NE(second, kPowerAssertionNull);
    // Two requests with the same type, level and name are still separate assertions: they are not
    // merged, and each needs its own release.
    EXPECT_NE(first, second);

    EXPECT_EQ(PowerAssertion::release(first), kIOReturnSuccess);

    auto held = PowerAssertion::held();
    // ASSERT stops the test here if the size is wrong, because indexing held[0] in an empty list
    // would be undefined.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].id, second);
    EXPECT_EQ(held[0].type, kPowerAssertionTypeNoDisplaySleep);
    EXPECT_EQ(held[0].name, "Keeping the screen on");
    EXPECT_TRUE(held[0].enforced);
    // The backend's view must agree with the records: one entry for the type remains, so releasing
    // the first assertion did not drop the hold the second one needs.
    EXPECT_EQ(m_backend->heldTypes(), (std::vector<std::string> { kPowerAssertionTypeNoDisplaySleep }));
}

TEST_F(PowerTest, ReleasingNothingOrTwiceChangesNothing)
{
    PowerAssertionID id = keepDisplayAwake();
    EXPECT_EQ(PowerAssertion::release(kPowerAssertionNull), kIOReturnBadArgument);
    // No assertion has this id, since only one was made. It is refused just like the null id, and
    // the next check shows that the real one is still held.
    EXPECT_EQ(PowerAssertion::release(id + 100), kIOReturnBadArgument);
    EXPECT_EQ(PowerAssertion::held().size(), 1u);

    EXPECT_EQ(PowerAssertion::release(id), kIOReturnSuccess);
    // An id is good for one release. The second attempt gets the same error as an id that never
    // existed.
    EXPECT_EQ(PowerAssertion::release(id), kIOReturnBadArgument);
    EXPECT_TRUE(PowerAssertion::held().empty());
    EXPECT_TRUE(m_backend->heldTypes().empty());
}

TEST_F(PowerTest, BadRequestsAreRefusedAndLeaveTheIdAlone)
{
    // Each row breaks one rule and keeps the other arguments valid, so a failure points to the
    // check that is missing.
    struct Case {
        const char* what;
        const char* type;
        uint32_t level;
        bool nullId;
    } cases[] = {
        { "no id to fill", kPowerAssertionTypeNoDisplaySleep, kPowerAssertionLevelOn, true },
        { "unknown type", "KeepFansQuiet", kPowerAssertionLevelOn, false },
        { "empty type", "", kPowerAssertionLevelOn, false },
        { "level between off and on", kPowerAssertionTypeNoDisplaySleep, 100, false },
    };
    for (const auto& c : cases) {
        // 77 is a marker: if a refused call wrote anything to the id, even the null id, the
        // comparison below would fail. In the row that passes a null pointer the variable is never
        // handed over, so there only the result matters.
        PowerAssertionID id = 77;
        EXPECT_EQ(PowerAssertion::createWithName(c.type, c.level, "x", c.nullId ? nullptr : &id), kIOReturnBadArgument) << c.what;
        EXPECT_EQ(id, 77u) << c.what;
    }
    EXPECT_TRUE(PowerAssertion::held().empty());
}

TEST_F(PowerTest, WithoutThePowerServiceTheAssertionIsARecord)
{
    // Must come before the assertion is created, because the fake is asked for its hold at that
    // point.
    m_backend->setGrantsHolds(false);
    PowerAssertionID id = keepDisplayAwake();
    ASSERT_EQ(PowerAssertion::held().size(), 1u);
    // Creation succeeded although the backend refused the hold. The caller sees success, and only
    // the enforced flag tells that the machine is not actually kept awake.
    EXPECT_FALSE(PowerAssertion::held()[0].enforced);
    EXPECT_EQ(PowerAssertion::release(id), kIOReturnSuccess);

    PowerAssertionID off = kPowerAssertionNull;
    EXPECT_EQ(PowerAssertion::createWithName(kPowerAssertionTypeNoIdleSleep, kPowerAssertionLevelOff, "idle", &off), kIOReturnSuccess);
    // The first assertion has been released, so index 0 is the one at level off.
    EXPECT_FALSE(PowerAssertion::held()[0].enforced) << "an assertion at level off holds nothing";
}

TEST_F(PowerTest, NoticesReachSubscribersOnTheRunLoop)
{
    std::vector<PowerEvent> first, second;
    // The handlers capture the vectors by reference, so both subscriptions have to end before this
    // test returns; b is removed midway and a near the end.
    uint64_t a = PowerNotices::subscribe([&](PowerEvent e) { first.push_back(e); });
    uint64_t b = PowerNotices::subscribe([&](PowerEvent e) { second.push_back(e); });
    EXPECT_NE(a, 0u);
    EXPECT_TRUE(m_backend->isListening());

    m_backend->send(PowerEvent::WillSleep);
    // Sending only queues the notice. Nothing may be delivered inside send itself, whatever state
    // its caller is in.
    EXPECT_TRUE(first.empty());
    // Runs the loop in the modal panel mode, so this also shows that notices get through while a
    // modal panel is up. If they waited for the default mode, the second subscriber would be gone
    // before WillSleep arrived and its list would be empty.
    runLoop().runPending(base::kModalPanelRunLoopMode);
    m_backend->send(PowerEvent::DidWake);
    // DidWake is already sent but not yet delivered. The expected list for the second subscriber
    // lacks it, so an unsubscribed handler is not called even for notices still waiting.
    PowerNotices::unsubscribe(b);
    m_backend->send(PowerEvent::WillPowerOff);
    runLoop().runPending();

    EXPECT_EQ(first, (std::vector<PowerEvent> { PowerEvent::WillSleep, PowerEvent::DidWake, PowerEvent::WillPowerOff }));
    EXPECT_EQ(second, (std::vector<PowerEvent> { PowerEvent::WillSleep }));
    PowerNotices::unsubscribe(a);
    // Listening lasts as long as there are subscribers: it was on after the first two, and
    // removing the last one turns it off.
    EXPECT_FALSE(m_backend->isListening());
    // A null handler is refused with token 0, which is why a real token is checked against 0
    // above.
    EXPECT_EQ(PowerNotices::subscribe(nullptr), 0u);
}

TEST_F(PowerTest, ForwardedNoticesArePostedOnceOnTheWorkspaceCentre)
{
    // The recorder watches the workspace's own centre, and is created before forwarding starts so
    // that no posting is missed.
    base::test::NotificationRecorder posted({ ui::kWorkspaceWillSleepNotification, ui::kWorkspaceDidWakeNotification }, nullptr,
                                            &ui::Workspace::sharedWorkspace()->notificationCenter());

    const uint64_t token = PowerNotices::forwardToWorkspace();
    EXPECT_NE(token, 0u);
    EXPECT_EQ(PowerNotices::forwardToWorkspace(), token) << "a second call keeps the one forwarding";
    m_backend->send(PowerEvent::WillSleep);
    m_backend->send(PowerEvent::DidWake);
    runLoop().runPending();
    // Exactly one posting per event, in the order sent. A second forwarding from the repeated call
    // would double each name.
    EXPECT_EQ(posted.names(), (std::vector<std::string> { ui::kWorkspaceWillSleepNotification, ui::kWorkspaceDidWakeNotification }));

    // One stop is enough although forwarding was requested twice: the calls are not counted.
    PowerNotices::stopForwardingToWorkspace();
    EXPECT_FALSE(m_backend->isListening());
    m_backend->send(PowerEvent::WillSleep);
    runLoop().runPending();
    EXPECT_EQ(posted.count(), 2u);
}

// A store's unsaved settings are on disk when the workspace's observers hear
// of a sleep or power-off, before the write queued for the end of the pass;
// waking writes nothing.
TEST_F(PowerTest, ForwardedSleepAndPowerOffWriteTheUnsavedDefaultsFirst)
{
    auto store = base::UserDefaults::create(tempDir() / "store" / "defaults.json");
    PowerNotices::forwardToWorkspace();
    std::vector<std::pair<std::string, int64_t>> heard;
    auto& center = ui::Workspace::sharedWorkspace()->notificationCenter();
    for (const char* name : { ui::kWorkspaceWillSleepNotification, ui::kWorkspaceDidWakeNotification,
                              ui::kWorkspaceWillPowerOffNotification })
        center.addObserver(this, name, nullptr, [&](const base::Notification& n) {
            // Opens a second store on the same path, so the number recorded is what the file holds
            // at the moment of the notice, not the unsaved value in the first store.
            heard.emplace_back(n.name(), base::UserDefaults::create(store->path())->integerForKey("step"));
        });

    int64_t step = 0;
    // Each pass changes the setting after the event is sent but before it is delivered. Sleep
    // finds step 1 already written; waking still reads 1 although step is 2, because that write
    // comes later in the pass; power-off forces 3 out and reads 3.
    for (PowerEvent event : { PowerEvent::WillSleep, PowerEvent::DidWake, PowerEvent::WillPowerOff }) {
        m_backend->send(event);
        store->setInteger(++step, "step");
        runLoop().runPending();
    }
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int64_t>> { { ui::kWorkspaceWillSleepNotification, 1 },
                                                                     { ui::kWorkspaceDidWakeNotification, 1 },
                                                                     { ui::kWorkspaceWillPowerOffNotification, 3 } }));
    // The observers capture local variables, so they must be removed before the test returns.
    center.removeObserver(this);
    PowerNotices::stopForwardingToWorkspace();
}

TEST(PowerNoticeNamesTest, EventsHaveTheWorkspaceNames)
{
    // The names are spelled out here, so a change to either the constants or the mapping shows up.
    EXPECT_STREQ(PowerNotices::notificationName(PowerEvent::WillSleep), "NSWorkspaceWillSleepNotification");
    EXPECT_STREQ(PowerNotices::notificationName(PowerEvent::DidWake), "NSWorkspaceDidWakeNotification");
    EXPECT_STREQ(PowerNotices::notificationName(PowerEvent::WillPowerOff), "NSWorkspaceWillPowerOffNotification");
}

TEST(LogindPowerBackendTest, TypesAndSignalsMapToTheManagersWords)
{
    // Two assertion types share the word "idle", while preventing idle sleep maps to "sleep".
    EXPECT_STREQ(LogindPowerBackend::inhibitWhat(kPowerAssertionTypeNoDisplaySleep), "idle");
    EXPECT_STREQ(LogindPowerBackend::inhibitWhat(kPowerAssertionTypePreventUserIdleDisplaySleep), "idle");
    EXPECT_STREQ(LogindPowerBackend::inhibitWhat(kPowerAssertionTypeNoIdleSleep), "sleep");
    // The flag is true before the event and false after it, so one signal yields both WillSleep
    // and DidWake.
    EXPECT_EQ(LogindPowerBackend::eventForSignal("PrepareForSleep", true), PowerEvent::WillSleep);
    EXPECT_EQ(LogindPowerBackend::eventForSignal("PrepareForSleep", false), PowerEvent::DidWake);
    EXPECT_EQ(LogindPowerBackend::eventForSignal("PrepareForShutdown", true), PowerEvent::WillPowerOff);
    // A shutdown signal with false has no matching event, and neither has an unrelated signal, so
    // both give an empty optional.
    EXPECT_FALSE(LogindPowerBackend::eventForSignal("PrepareForShutdown", false).has_value());
    EXPECT_FALSE(LogindPowerBackend::eventForSignal("SessionNew", true).has_value());
}

// The machine's login manager, when a system bus runs; without one the
// assertion is still granted as a record.
class LogindPowerTest : public base::test::PlatformTest { };

TEST_F(LogindPowerTest, AssertionWorksWithOrWithoutTheLoginManager)
{
    PowerAssertionID id = kPowerAssertionNull;
    ASSERT_EQ(PowerAssertion::createWithName(kPowerAssertionTypeNoDisplaySleep, kPowerAssertionLevelOn, "test", &id), kIOReturnSuccess);
    // The list is copied before the release, so the enforced flag can still be read afterwards.
    auto held = PowerAssertion::held();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(PowerAssertion::release(id), kIOReturnSuccess);
    // The checks above hold either way; the skip only reports that no real hold was exercised on
    // this machine.
    if (!held[0].enforced)
        GTEST_SKIP() << "no login manager answers on a system bus here";
}

// The bus address names a socket nobody listens on: the backend says so,
// watches nothing, holds nothing, and tries again for each new handler.
TEST_F(LogindPowerTest, WithoutASystemBusNothingIsWatchedOrHeld)
{
    // Set before the backend is built and restored after it is destroyed, since locals are
    // destroyed in reverse order.
    base::test::ScopedEnvironment address("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + (tempDir() / "no-bus").string());
    constexpr const char* kNotWatched = "no system bus: sleep and power-off notices are not watched";
    LogindPowerBackend backend;
    backend.setEventHandler([](PowerEvent) { });
    EXPECT_EQ(log().count(kNotWatched), 1u);
    // Clearing the handler logs nothing: the count goes from 1 to 2 only through the handler set
    // after it.
    backend.setEventHandler(nullptr);
    backend.setEventHandler([](PowerEvent) { });
    EXPECT_EQ(log().count(kNotWatched), 2u);

    EXPECT_EQ(backend.acquire(kPowerAssertionTypeNoDisplaySleep, "test"), nullptr);
    // The shorter prefix matches both earlier messages and the one from acquire, hence 3.
    EXPECT_EQ(log().count("no system bus: "), 3u) << "the hold is refused for the same reason";
}

} // namespace
} // namespace devices
