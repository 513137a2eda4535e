// The floating video manager of the ready meeting: hiding and restoring,
// gallery view and the split view, the control bar, the recording layout's
// blocks and its requests to read the layout again. Which type it shows in
// each meeting: VMFloatingVideoMgrTypesTest.
#include <memory>
#include <optional>
#include <vector>

#include "FloatingVideoTestSupport.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "sim/SimMeetingRoster.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace confui::test {
namespace {

TEST_F(LiveFloatingVideoMgrTest, TheBarSetsTheWindowModeAndTheTypeDirectly)
{
    struct Case {
        void (VMFloatingVideoMgr::*toggle)();
        int32_t mode, type;
    } cases[] = {
        { &VMFloatingVideoMgr::onFloatingToggleSingleLarge, 2, 3 },
        { &VMFloatingVideoMgr::onFloatingToggleMinimize, 0, 1 },
        { &VMFloatingVideoMgr::onFloatingToggleSingleSmall, 1, 2 },
        { &VMFloatingVideoMgr::onFloatingToggleSingle, 1, 2 },
        { &VMFloatingVideoMgr::onFloatingToggleUserList, 3, 4 },
    };
    // Alone in the meeting floating video is not wanted: the bar still switches.
    for (const auto& c : cases) {
        (floating().*c.toggle)();
        EXPECT_EQ(window().displayingMode(), c.mode);
        EXPECT_EQ(floating().displayingVideoType(), c.type);
    }
}

TEST_F(LiveFloatingVideoMgrTest, TheBarsArrowsTurnTheStripsPages)
{
    othersSendVideo(9);
    ASSERT_TRUE(strip().setMaxCountPerPage(4));
    const auto first = strip().getDisplayingUserIDs();
    floating().onFloatingToggleRight();
    EXPECT_FALSE(strip().isFirstPage());
    EXPECT_NE(strip().getDisplayingUserIDs(), first);
    floating().onFloatingToggleLeft();
    EXPECT_TRUE(strip().isFirstPage());
    EXPECT_EQ(strip().getDisplayingUserIDs(), first);
}

TEST_F(LiveFloatingVideoMgrTest, TheStripsVideosManagerMakesItWithItsWindow)
{
    auto other = VPUserListVideosMgr::create();
    other->createVideos();
    auto made = other->floatingVideoMgr();
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->floatingVideoWindow());
    EXPECT_EQ(made->userList(), other->userList());
    EXPECT_EQ(made->videoMgr(), other);
    EXPECT_EQ(made->floatingVideoWindow()->manager().get(), static_cast<VPUserListVideosMgrProtocol*>(other.get()));
    EXPECT_EQ(other->getControlBarDelegate(), made) << "the window's bar reaches the manager";
    EXPECT_EQ(made->floatingVideoWindow()->frame(), layout().getFloatingViewRect());

    other->cleanUp();
    EXPECT_FALSE(made->floatingVideoWindow());
    EXPECT_FALSE(made->userList());
}

// Two of us with video while I share.
TEST_F(LiveFloatingVideoMgrTest, HidingKeepsTheTypeAndEachShowOrHideAsksForTheRecordingLayout)
{
    othersSendVideo(1);
    sendShare();
    EXPECT_TRUE(asksForLayout([] { floating().showWindowType(3, false); }));
    EXPECT_TRUE(asksForLayout([] { floating().hideCurrentWindow(); }));
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(floating().isInFloatingModeNow());
    EXPECT_EQ(floating().displayingVideoType(), 3);

    EXPECT_TRUE(asksForLayout([] { floating().recoverCurrentWindow(); }));
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(window().displayingMode(), 2);
}

TEST_F(LiveFloatingVideoMgrTest, AnotherTypeHidesTheFirstOneBeforeShowing)
{
    othersSendVideo(1);
    sendShare();
    floating().showWindowType(2, false);
    ASSERT_TRUE(windowShown());
    EXPECT_TRUE(asksForLayout([] { floating().showWindowType(1, true); }));
    EXPECT_EQ(floating().displayingVideoType(), 1);
    EXPECT_EQ(window().displayingMode(), 0);
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(window().frame().origin, layout().getFloatingActiveSpeakerViewRect().origin) << "at its first place";
}

TEST_F(LiveFloatingVideoMgrTest, ShareStartAndStopBringTheWindowAndTakeItAway)
{
    othersSendVideo(2);
    sendShare();
    EXPECT_TRUE(asksForLayout([] { floating().switch2Sharing(true, true); }));
    EXPECT_EQ(floating().displayingVideoType(), 4);
    EXPECT_TRUE(windowShown());

    confApp().share().setShareStatus(0);
    EXPECT_TRUE(asksForLayout([] { floating().onSharingStopped(true); }));
    EXPECT_FALSE(windowShown());
}

// A share sent in a meeting without video by two participants, the meeting
// window not in full screen: the talking line is due, and stays when hidden.
TEST_F(LiveFloatingVideoMgrTest, TheTalkingLineStaysWhenHidden)
{
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(1));
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 1, sim::SimMeetingRoster::participantName(1), false, false));
    advance(1.0);
    sendShare();
    floating().showWindowType(4, true);
    ASSERT_EQ(floating().displayingVideoType(), 5);

    EXPECT_FALSE(asksForLayout([] { floating().hideCurrentWindow(); })) << "only the show asked";
    EXPECT_TRUE(windowShown());
    EXPECT_TRUE(floating().isFloatingVideoVisible());
}

TEST_F(LiveFloatingVideoMgrTest, LeavingFullScreenHidesUnlessFloatingIsStillWanted)
{
    othersSendVideo(1);
    enterFullScreen();
    floating().windowDidEnterFullScreen();
    ASSERT_TRUE(windowShown());
    exitFullScreen();
    floating().windowDidExitFullScreen();
    EXPECT_FALSE(windowShown());

    sendShare();
    floating().windowDidExitFullScreen();
    EXPECT_TRUE(windowShown()) << "still sending";
}

TEST_F(LiveFloatingVideoMgrTest, PinningWhileTheStripFloatsShowsTheSmallSingleVideo)
{
    othersSendVideo(2);
    sendShare();
    strip().switch2Sharing(true, 1);
    ASSERT_EQ(floating().displayingVideoType(), 4);

    managers::pinVideoMgr()->pinToFocusWnd(kMe + 2);
    EXPECT_EQ(floating().displayingVideoType(), 2);
    EXPECT_EQ(window().displayingMode(), 1);
    EXPECT_TRUE(windowShown());
}

// Three of us with video while I share; then the meeting turns into one
// without video, which calls for the talking line, and back.
TEST_F(LiveFloatingVideoMgrTest, RestoringAfterNothingOrTheTalkingLineShowsTheList)
{
    othersSendVideo(2);
    sendShare();
    floating().recoverCurrentWindow();
    EXPECT_EQ(floating().displayingVideoType(), 4) << "after nothing";

    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(1));
    floating().recoverCurrentWindow();
    ASSERT_EQ(floating().displayingVideoType(), 5);
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(0));
    floating().recoverCurrentWindow();
    EXPECT_EQ(floating().displayingVideoType(), 4) << "after the talking line";
    EXPECT_EQ(window().displayingMode(), 3);
}

// ---- Hiding for the split view and gallery -------------------------------------------------------------------

// Two others with video share while the meeting window is in full screen,
// the user having turned showing the share beside the videos off: the strip
// floats until the user turns it on again from the share's menu.
TEST_F(LiveFloatingVideoMgrTest, WithSideBySideOffTurningItOnHidesTheWindow)
{
    turnOffSideBySide();
    othersSendVideo(2);
    enterFullScreen();
    receiveShare();
    ASSERT_TRUE(windowShown());
    ASSERT_EQ(floating().displayingVideoType(), 4);

    helper().setShouldSharingWithSplitView(true);
    main().switchSplitViewFromMenu();
    advance(1.0);
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(floating().isInFloatingModeNow());

    // Floating asked for again while the split view shows, as a share event asks.
    floating().startFloatingVideos();
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(strip().userList()->isHidden()) << "the strip stops showing";
}

TEST_F(LiveFloatingVideoMgrTest, GalleryHidesTheWindowAndLeavingGalleryBringsThePreviousTypeBack)
{
    othersSendVideo(2);
    enterFullScreen();
    floating().showWindowType(3, false);
    ASSERT_TRUE(windowShown());

    EXPECT_TRUE(asksForLayout([this] { enterGallery(); }));
    EXPECT_FALSE(windowShown());

    EXPECT_TRUE(asksForLayout([this] {
        main().exitWallViewMode();
        advance(1.0);
    }));
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(floating().displayingVideoType(), 3);
    EXPECT_EQ(window().displayingMode(), 2);

    // The manager's own restore, with the window hidden as gallery hides it.
    floating().hideCurrentWindow();
    EXPECT_TRUE(asksForLayout([] { floating().onSwitch2WallView(false); }));
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(floating().displayingVideoType(), 3);
}

// ---- Recording blocks -----------------------------------------------------------------------------------------

// The floating window's video measured from the top of the 900-high screen.
std::vector<VMRecordBlockInfo> singleVideoBlock(const VPFloatVideoPListWindow& window, uint32_t userId)
{
    ui::Rect rect = window.getVideoFrame();
    rect.origin.y = 900 - rect.size.height - rect.origin.y;
    return { { rect, static_cast<int32_t>(userId) } };
}

// I share while others join and one of them speaks.
TEST_F(LiveFloatingVideoMgrTest, RecordingBlocksOfEachType)
{
    using Blocks = std::optional<std::vector<VMRecordBlockInfo>>;
    // The single video of two users is the active speaker's (user 1 stands
    // for it); with more, the floating single video's.
    constexpr uint32_t kActiveSpeakersVideo = 1;
    const uint32_t speaker = kMe + 2;
    sendScreenShare();
    floating().hideCurrentWindow();
    window().setFrame(ui::Rect(100, 500, 244, 169), false);
    struct Case {
        const char* what;
        uint32_t others;
        int32_t type;
        bool hideAfter;
        // Whose single video the one block shows; none: no blocks (nil).
        std::optional<uint32_t> singleVideoOf;
    } cases[] = {
        { "minimal", 1, 1, false, std::nullopt },
        { "two users: the active speaker", 1, 2, false, kActiveSpeakersVideo },
        { "three users: the floating single video", 2, 3, false, speaker },
        { "hidden single video", 2, 2, true, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        othersSendVideo(c.others);
        speaks(kMe + c.others);
        floating().showWindowType(c.type, false);
        ASSERT_EQ(floating().displayingVideoType(), c.type);
        if (c.hideAfter)
            floating().hideCurrentWindow();
        const Blocks expected = c.singleVideoOf ? Blocks(singleVideoBlock(window(), *c.singleVideoOf)) : std::nullopt;
        EXPECT_EQ(floating().recordingBlocks(), expected);
        EXPECT_EQ(floating().getVideosArrayForRecording(), expected.value_or(std::vector<VMRecordBlockInfo> {}));
    }
}

TEST_F(LiveFloatingVideoMgrTest, NothingShownYetAndTheTalkingLineHaveNoBlocks)
{
    EXPECT_EQ(floating().recordingBlocks(), std::vector<VMRecordBlockInfo> {}) << "nothing shown yet";

    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(1));
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 1, sim::SimMeetingRoster::participantName(0), false, false));
    advance(1.0);
    sendScreenShare();
    floating().showWindowType(4, false);
    ASSERT_EQ(floating().displayingVideoType(), 5);
    EXPECT_EQ(floating().recordingBlocks(), std::vector<VMRecordBlockInfo> {}) << "the talking line";
}

TEST_F(LiveFloatingVideoMgrTest, ListBlocksAreTheStripsTilesMeasuredFromTheTopOfTheScreen)
{
    othersSendVideo(2);
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, true));
    sendScreenShare();
    speaks(kMe + 1);
    ASSERT_EQ(floating().displayingVideoType(), 4);
    ASSERT_TRUE(floating().isUserListFloating());
    window().setFrame(ui::Rect(500, 300, 760, 160), false);
    advance(1.0);

    // The list stands in a column under the window's 30-point bar, which
    // fits the column: 244 x 443 with its bottom at 50; its tiles are 137
    // apart, the first at the top; the screen is 900 high.
    ASSERT_EQ(window().frame(), ui::Rect(500, 50, 244, 443));
    const auto& tiles = strip().userList()->videoViews();
    ASSERT_EQ(tiles.size(), 3u);
    const std::vector<VMRecordBlockInfo> expected {
        { ui::Rect(500, 437, 244, 139), static_cast<int32_t>(tiles[0]->userID()) },
        { ui::Rect(500, 574, 244, 139), static_cast<int32_t>(tiles[1]->userID()) },
        { ui::Rect(500, 711, 244, 139), static_cast<int32_t>(tiles[2]->userID()) },
    };
    EXPECT_EQ(floating().recordingBlocks(), expected);

    floating().hideCurrentWindow();
    EXPECT_FALSE(floating().recordingBlocks()) << "a hidden list has none";
}

TEST_F(LiveFloatingVideoMgrTest, WithVideosTheSharingOnlyUpdateShowsTheList)
{
    othersSendVideo(2);
    sendScreenShare();
    floating().hideCurrentWindow();
    EXPECT_TRUE(asksForLayout([] { floating().onSharingOnlyVideoUpdated(); }));
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(floating().displayingVideoType(), 4);
    EXPECT_EQ(window().displayingMode(), 3);
}

// ---- The share-only meeting -----------------------------------------------------------------------------------

// A client started only to share: the meeting shows no videos.
class ShareOnlyFloatingVideoMgrTest : public LiveFloatingVideoMgrTest {
protected:
    void readyMeeting() override
    {
        makeShareOnlyMeeting();
        LiveFloatingVideoMgrTest::readyMeeting();
    }
};

TEST_F(ShareOnlyFloatingVideoMgrTest, WithoutVideosTheMinimalTypeShowsAndHidesAtOnceWhileSharing)
{
    othersSendVideo(1);
    sendScreenShare();
    floating().hideCurrentWindow();
    EXPECT_TRUE(asksForLayout([] { floating().onSharingOnlyVideoUpdated(); }));
    EXPECT_EQ(floating().displayingVideoType(), 1);
    EXPECT_TRUE(floating().isFloatingVideoVisible()) << "kept as the show set it";
    EXPECT_FALSE(windowShown());
}

} // namespace
} // namespace confui::test
