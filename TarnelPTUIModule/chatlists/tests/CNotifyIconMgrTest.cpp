// The notification icon animator.
#include <gtest/gtest.h>

#include <vector>

#include "base/test/PlatformTest.h"
#include "core/NotificationRegistry.h"
#include "chatlists/CNotifyIconMgr.h"

namespace ptui::test {
namespace {

class CNotifyIconMgrTest : public base::test::PlatformTest {
protected:
    CNotifyIconMgr manager;
};

TEST_F(CNotifyIconMgrTest, OnlyConnectingWithStatusZeroStartsTheAnimation)
{
    const uint32_t zero = 0;
    const uint32_t one = 1;
    struct Case {
        const char* what;
        uint32_t id;
        const uint32_t* status;
    };
    // The ids 35 and 5 carry a status of 0, so only the id can be what keeps them from starting;
    // the first two rows use the right id and fail on the status.
    const std::vector<Case> cases = {
        { "null status", CNotifyIconMgr::kConnectingNotificationId, nullptr },
        { "status other than 0", CNotifyIconMgr::kConnectingNotificationId, &one },
        { "another id", 35, &zero },
        { "another id", 5, &zero },
    };
    // All cases share one manager, so each must leave it idle for the next check to mean anything.
    for (const auto& c : cases) {
        manager.OnNotification(c.id, const_cast<uint32_t*>(c.status), nullptr);
        EXPECT_FALSE(manager.isAnimating()) << c.what;
        EXPECT_TRUE(manager.tooltip().IsEmpty()) << c.what;
    }

    // Two frames are put in beforehand so that the empty list checked below proves the start
    // cleared them.
    manager.setFrames({ 1, 2 });
    manager.OnNotification(CNotifyIconMgr::kConnectingNotificationId, const_cast<uint32_t*>(&zero), nullptr);
    EXPECT_TRUE(manager.isAnimating());
    EXPECT_EQ(manager.tooltip().str(), "Tarnel - Connecting...");
    EXPECT_TRUE(manager.frames().empty()) << "the frame list starts empty";
}

TEST_F(CNotifyIconMgrTest, FramesAdvanceAndWrapAround)
{
    struct Case {
        uint32_t current;
        uint32_t expected;
    };
    // The next frame is found by looking up the current one: 7 gives 8, the last one, 9, wraps to
    // 7, and values not in the list, 0 and 5, begin at 7.
    const std::vector<Case> cases = { { 0, 7 }, { 7, 8 }, { 8, 9 }, { 9, 7 }, { 5, 7 } };
    for (const auto& c : cases) {
        manager.setFrames({ 7, 8, 9 });
        manager.setCurrentFrame(c.current);
        manager.OnTimer();
        EXPECT_EQ(manager.currentFrame(), c.expected) << "from " << c.current;
    }
}

TEST_F(CNotifyIconMgrTest, StartedAnimationStepsEverySixteenHundredthsAndStopsAtTheFirstTickWithoutFrames)
{
    const uint32_t connecting = 0;
    manager.StartConnectingAnimation(&connecting);
    // The frames go in after the start, since starting leaves the list empty.
    manager.setFrames({ 7, 8, 9 });

    advance(0.15);
    EXPECT_EQ(manager.currentFrame(), 0u) << "no tick before 0.16 s";
    // This completes the first 0.16 s and shows frame 7; the 0.32 s that follow hold two more
    // ticks, through 8 to 9.
    advance(0.01);
    EXPECT_EQ(manager.currentFrame(), 7u);
    advance(0.32);
    EXPECT_EQ(manager.currentFrame(), 9u);

    // The list is emptied while the timer runs: the next tick ends the animation and leaves the
    // current frame at 9.
    manager.setFrames({});
    advance(0.16);
    EXPECT_FALSE(manager.isAnimating());
    EXPECT_EQ(manager.currentFrame(), 9u);
}

TEST_F(CNotifyIconMgrTest, TimerKeepsSteppingWhileTheUserTracksAControlOrAPanelRuns)
{
    const uint32_t connecting = 0;
    manager.StartConnectingAnimation(&connecting);
    manager.setFrames({ 7, 8 });
    // The run loop is advanced in the tracking mode and then in the modal one, so a timer
    // scheduled for the default mode alone would miss both ticks.
    runLoop().advance(0.16, base::kEventTrackingRunLoopMode);
    EXPECT_EQ(manager.currentFrame(), 7u);
    runLoop().advance(0.16, base::kModalPanelRunLoopMode);
    EXPECT_EQ(manager.currentFrame(), 8u);
}

TEST_F(CNotifyIconMgrTest, RegistryHookListsNothingAndDestructionStopsTheTimer)
{
    // The count is taken as a baseline because other handlers may already be listed; registering
    // must not change it.
    const size_t listed = get_notification_registry()->count(NotificationRegistry::kHandlerId);
    {
        // The inner scope destroys this manager while its animation is still running.
        CNotifyIconMgr animating;
        const uint32_t connecting = 0;
        static_cast<INotifcationHandler&>(animating).RegisterNotificationHandler();
        EXPECT_EQ(get_notification_registry()->count(NotificationRegistry::kHandlerId), listed);
        animating.StartConnectingAnimation(&connecting);
        EXPECT_TRUE(animating.isAnimating());
    }
    advance(1.0); // a timer left behind would tick a destroyed object here
}

} // namespace
} // namespace ptui::test
