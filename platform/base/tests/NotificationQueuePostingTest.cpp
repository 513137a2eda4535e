/*
 * Checks that `enqueueNotificationSoon` holds a notification back until the run loop turns in the
 * default, modal panel or event tracking mode, and then posts it to the default center. The
 * fixture listens there for every name and notes name, tag and current mode in one string, such as
 * "X1@" and the mode, so order and mode are checked together.
 */
#include "base/NotificationQueuePosting.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

class NotificationQueuePostingTest : public test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        NotificationCenter::defaultCenter()->addObserver(this, "", nullptr, [this](const Notification& n) {
            const Value* tag = n.userInfo() ? n.userInfo()->find("tag") : nullptr;
            delivered.push_back(n.name() + (tag ? tag->stringValue() : "") + "@" + runLoop().currentMode());
        });
    }
    void TearDown() override
    {
        // The callback holds `this`, so it has to go before the fixture does.
        NotificationCenter::defaultCenter()->removeObserver(this);
        PlatformTest::TearDown();
    }
    static Notification tagged(const char* name, int tag) { return Notification(name, Value(), Dictionary { { "tag", tag } }); }

    std::vector<std::string> delivered;
};

TEST_F(NotificationQueuePostingTest, DeliversEveryCallInOrderAtTheEndOfThePassInEachInteractiveMode)
{
    for (const char* mode : { kDefaultRunLoopMode, kModalPanelRunLoopMode, kEventTrackingRunLoopMode }) {
        delivered.clear();
        // Two equal notifications in a row: both must arrive, which shows that nothing is
        // coalesced.
        enqueueNotificationSoon(tagged("X", 1));
        enqueueNotificationSoon(tagged("X", 1));
        enqueueNotificationSoon(tagged("Y", 2));
        EXPECT_TRUE(delivered.empty()) << mode << ": nothing before the loop turns";
        runLoop().runPending(mode);
        const std::string at = std::string("@") + mode;
        EXPECT_EQ(delivered, (std::vector<std::string> { "X1" + at, "X1" + at, "Y2" + at })) << mode;
    }
}

TEST_F(NotificationQueuePostingTest, WaitsOutsideTheInteractiveModes)
{
    enqueueNotificationSoon(Notification("X"));
    // The notification must stay queued through a pass in a foreign mode, not be dropped by it;
    // the default pass below still delivers it.
    runLoop().runPending("SomeOtherMode");
    EXPECT_TRUE(delivered.empty());
    runLoop().runPending();
    EXPECT_EQ(delivered, (std::vector<std::string> { std::string("X@") + kDefaultRunLoopMode }));
}

} // namespace
} // namespace base
