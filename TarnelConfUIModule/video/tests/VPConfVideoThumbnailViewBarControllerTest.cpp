// The thumbnail strip's controller: the floating-window rule, embedding and
// what it passes on to the strip's videos manager, in the ready meeting with
// the strip the module made.
#include <gtest/gtest.h>

#include "LiveStripTestSupport.h"
#include "business/IQorConfMgrAPI.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "video/VPFloatVideoPanel.h"

namespace confui::test {
namespace {

// What the floating window shows, chosen on its control bar; `Left` leaves
// what the meeting chose.
enum class Shown { Left, Minimal, SmallSpeaker, List };

// Each test here sets up the meeting through the simulated conference and then asks the real
// controller. The helpers change one thing each (who is present, the share, full screen, the
// choice on the floating bar), and checkRule applies them in a fixed order before it reads the
// answer. Nothing is reset between two calls of checkRule, so a later case starts from the state
// the earlier one left.
class VPConfVideoThumbnailViewBarControllerTest : public LiveStripTest {
protected:
    // Participants join or leave until the meeting has `count` users, me
    // included; those who join send video.
    void meetingOf(uint32_t count)
    {
        othersSendVideo(count - 1);
        // Ids run on from kMe, so kMe + count is the first one too many. Going from three users to
        // two keeps kMe and kMe + 1 and sends kMe + 2 away. The loop ends at the first id without
        // a user, so it needs ids without gaps.
        for (uint32_t id = kMe + count; confApp().user(id); ++id)
            ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), id));
        advance(1.0);
    }
    void fullScreen(bool on)
    {
        // Acts only on a difference, so a case that wants the present state triggers no second
        // transition.
        if (main().isFullScreen() != on)
            on ? enterFullScreen() : exitFullScreen();
    }
    // Goes through the handlers of the floating bar's buttons instead of setting a mode directly,
    // so the floating window and the rule see the same change as after a click.
    static void show(Shown shown)
    {
        switch (shown) {
        case Shown::Left:
            break;
        case Shown::Minimal:
            floating().onFloatingToggleMinimize();
            break;
        case Shown::SmallSpeaker:
            floating().onFloatingToggleSingleSmall();
            break;
        case Shown::List:
            floating().onFloatingToggleUserList();
            break;
        }
    }
    void noVideoMeeting(bool on) { confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(on ? 1 : 0)); }

    // One row of the rule's table: `users` counts me too, and `shows` is the answer expected once
    // all the other fields are applied.
    struct Case {
        const char* name;
        uint32_t users;
        bool sending, fullScreen, projector;
        Shown type;
        bool shows;
    };
    void checkRule(const Case& c)
    {
        SCOPED_TRACE(c.name);
        meetingOf(c.users);
        // The share and full screen come before the choice on the floating bar, because the
        // meeting may itself choose what floats when they change. Made earlier, the choice could
        // be overwritten.
        userShares(c.sending);
        fullScreen(c.fullScreen);
        // Written in every case, also as 0, so that a projector row does not leak into the next
        // one.
        confApp().options().projectorMode = c.projector ? 1 : 0;
        show(c.type);
        // An EXPECT, not an ASSERT, so one wrong row is reported under its name and the remaining
        // rows still run.
        EXPECT_EQ(thumbnails().isFloatVideoShouldShow(), c.shows);
    }
};

TEST_F(VPConfVideoThumbnailViewBarControllerTest, FloatingWindowRule)
{
    // The second, third and fourth rows differ only in the choice on the bar, which shows that
    // minimizing alone turns the answer to false. The last two rows keep three users and no share,
    // and there full screen is what lets the window float.
    const Case cases[] = {
        { "sharing alone, one monitor", 1, true, false, false, Shown::Left, true },
        { "sharing with two, list shown", 2, true, false, false, Shown::List, true },
        { "sharing with two, small speaker", 2, true, false, false, Shown::SmallSpeaker, true },
        { "sharing with two, minimal", 2, true, false, false, Shown::Minimal, false },
        { "sharing on a projector", 1, true, false, true, Shown::Left, false },
        { "not sharing, windowed", 3, false, false, false, Shown::List, false },
        { "not sharing, full screen speaker", 3, false, true, false, Shown::Left, true },
    };
    for (const auto& c : cases)
        checkRule(c);
}

TEST_F(VPConfVideoThumbnailViewBarControllerTest, ATalkingLineLeftFromAMeetingWithoutVideoDoesNotFloat)
{
    meetingOf(2);
    // Set before the share and the floating start, because the window picks its type then and has
    // to pick the talking line.
    noVideoMeeting(true);
    userShares(true);
    floating().startFloatingVideos();
    ASSERT_EQ(floating().displayingVideoType(), kVMFloatingVideoTypeTalking);
    // The answer goes back before the check. A meeting without video never floats, so leaving it
    // on would give false for that reason and prove nothing about the talking line.
    noVideoMeeting(false);
    EXPECT_FALSE(thumbnails().isFloatVideoShouldShow()) << "the talking line shows no speaker and no list";
    floating().onFloatingToggleUserList();
    EXPECT_TRUE(thumbnails().isFloatVideoShouldShow());
}

class VPConfVideoThumbnailViewBarControllerTwoScreensTest : public VPConfVideoThumbnailViewBarControllerTest {
protected:
    // Replaces only the step that makes the meeting ready, so the second screen is there from the
    // start and the helpers and checkRule work unchanged.
    void readyMeeting() override { makeReadyOnTwoScreens(); }
};

TEST_F(VPConfVideoThumbnailViewBarControllerTwoScreensTest, FloatingWindowRule)
{
    // The first row is true on one monitor and false here: with two screens and a share, two users
    // are not enough and three are.
    const Case cases[] = {
        { "sharing, dual, two", 2, true, false, false, Shown::List, false },
        { "sharing, dual, three", 3, true, false, false, Shown::Left, true },
        { "not sharing, full screen speaker, dual, two", 2, false, true, false, Shown::Left, false },
    };
    for (const auto& c : cases)
        checkRule(c);
}

TEST_F(VPConfVideoThumbnailViewBarControllerTest, WaitingRoomAndMeetingsWithoutVideoNeverFloat)
{
    userShares(true);
    EXPECT_TRUE(thumbnails().isFloatVideoShouldShow());
    ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(layer(), true));
    advance(1.0);
    ASSERT_TRUE(managers::uiMgr()->isInSilentMode());
    EXPECT_FALSE(thumbnails().isFloatVideoShouldShow());
    ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(layer(), false));
    advance(1.0);
    EXPECT_FALSE(VPConfHelper::sharedConfHelper()->isSendingSharing()) << "the waiting room ended the share";
    // Needed again because the waiting room ended the first share. Without it the next check would
    // fail for lack of a share, not because of the waiting room.
    userShares(true);
    EXPECT_TRUE(thumbnails().isFloatVideoShouldShow());
    // Only this answer changes while the share goes on, so the false that follows comes from it
    // alone.
    noVideoMeeting(true);
    EXPECT_FALSE(thumbnails().isFloatVideoShouldShow());
}

TEST_F(VPConfVideoThumbnailViewBarControllerTest, StripWithoutAFrameIsNotEmbedded)
{
    meetingWindow(1000, 700);
    auto strip = thumbnails().stripView();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->window(), managers::confWindow()) << "the strip lives in the meeting window";
    strip->setFrame(ui::Rect(0, 0, 880, 110));
    strip->setHidden(false);
    EXPECT_TRUE(thumbnails().isEmbed2MainWnd());
    EXPECT_TRUE(thumbnails().isListLayout());
    // The strip stays in the window and is not hidden. Only its frame becomes empty, and that is
    // enough for it to count as embedded in neither window.
    strip->setFrame(ui::Rect());
    EXPECT_FALSE(thumbnails().isEmbed2MainWnd());
    EXPECT_FALSE(thumbnails().isEmbed2AuxWnd());
}

TEST_F(VPConfVideoThumbnailViewBarControllerTest, PassesCallsOnAndTearsTheStripDown)
{
    auto controller = managers::thumbnailController();
    ASSERT_NE(controller, nullptr);
    // Fetched before cleanUp, after which the controller returns null here. The local is how the
    // test can still look at the manager once it has been let go.
    auto videos = controller->videosMgr();
    ASSERT_NE(videos, nullptr);
    auto strip = controller->stripView();
    ASSERT_NE(strip, nullptr) << "the videos manager made its strip when the controller was made";
    EXPECT_EQ(strip->superview(), managers::mainViewController()->view());

    othersSendVideo(2);
    controller->updateVideoUsers();
    // Me and the two others, so my own id is among the total.
    EXPECT_EQ(videos->getTotalUsersIDs().size(), 3u);
    controller->onSwitch2WallView(true);
    EXPECT_TRUE(strip->isHidden()) << "the gallery hides the strip";

    controller->cleanUp();
    EXPECT_EQ(strip->superview(), nullptr);
    EXPECT_EQ(controller->videosMgr(), nullptr);
    // Asked of the manager held since before the clean-up: it has given up its strip and its
    // floating manager too, not merely been dropped by the controller.
    EXPECT_EQ(videos->userList(), nullptr);
    EXPECT_EQ(videos->floatingVideoMgr(), nullptr);
}

} // namespace
} // namespace confui::test
