// The meeting window's geometry: first-run sizes from the screen, minimum
// sizes, the views inside the main view while the window is resized, and the
// second-monitor window.
#include <gtest/gtest.h>


#include "confui/test/ConfUIModuleTestSupport.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "base/Singleton.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/View.h"
#include "business/IQorConfContext.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimMeetingRoster.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/floating/VPFloatVideoArrowButton.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/render/VMConfRenderViewInfoTipView.h"
#include "core/VPConfHelper.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

// Pins the geometry answers to exact numbers. The first tests put a window on a simulated screen
// and ask the layout manager directly; later ones bring the live meeting into a state (a share,
// others' video, full screen, gallery, side panel) and ask again. A second fixture works with real
// strip tiles, a third with no UI manager at all, and the last test checks that a reset frees the
// managers. Sizes build on each other: tile, strip, main view, then window. State set earlier in a
// test carries on to its later checks, so their order matters.
class VPConfLayoutMgrTest : public LiveMeetingTest {
protected:
};

// The video's share of the height shrinks as the screen grows: 576 of 720, 630 of 900, 738 of
// 1200. A 1600-point screen is planned as 1200, so it gets 738 too. Without a window there is no
// screen to ask, and the smallest video, 848 x 480, is the answer.
TEST_F(VPConfLayoutMgrTest, FirstRunSpeakerVideoFollowsTheScreenHeight)
{
    struct Case {
        std::optional<double> screenHeight;
        Size video;
    };
    const Case cases[] = {
        { 900, { 1120, 630 } },
        { 720, { 1024, 576 } },
        { 1600, { 1312, 738 } }, // capped at 1200 first
        { std::nullopt, { 848, 480 } },
    };
    for (const auto& c : cases) {
        ui::WindowRef window;
        if (c.screenHeight) {
            // The height is set before the window is made, so the window already belongs to a
            // screen of that size.
            useScreenHeight(*c.screenHeight);
            window = makeWindow(Rect(0, 40, 800, 600));
        }
        SCOPED_TRACE(c.screenHeight.value_or(0));
        EXPECT_EQ(layout().getActiveViewFirstRunSize(window), c.video);
    }
}

// The window exists but touches no screen, and this ends in the same fallback as a null window.
TEST_F(VPConfLayoutMgrTest, WindowOffEveryScreenPlansForTheSmallestVideo)
{
    auto window = makeWindow(Rect(5000, 5000, 800, 600));
    EXPECT_EQ(layout().getActiveViewFirstRunSize(window), Size(848, 480));
}

TEST_F(VPConfLayoutMgrTest, FirstRunAndMinimumSizesOnA900PointScreen)
{
    auto window = makeWindow(Rect(0, 40, 800, 600));

    // The main view stacks a strip of one tile plus 20 points on the speaker video: 90 + 20 + 630
    // = 740. That is also why the active view starts at 110.
    EXPECT_EQ(layout().getThumbViewFirstRunNoSharingSingleVideoSize(window), Size(160, 90)) << "computed 144 wide";
    EXPECT_EQ(layout().getMainViewFirstRunRect(window), Rect(0, 0, 1120, 740));
    EXPECT_EQ(layout().getActiveViewFirstRunRect(window), Rect(0, 110, 1120, 630)) << "under the strip";
    EXPECT_EQ(layout().getWallViewMinSingleVideoSize(window), Size(216, 121));
    EXPECT_EQ(layout().getThumbViewMinSize(window), Size(360, 201));
    EXPECT_EQ(layout().getWallViewMinSize(window), Size(228, 213));
    // The minimum must hold both layouts, so it takes the strip's greater width, 360 over 228, and
    // the gallery's greater height, 213 over 201.
    EXPECT_EQ(layout().getMainViewMinSize(window), Size(360, 213));
    EXPECT_EQ(layout().getWallViewMaxRows(), 5);
}

// Two conditions must hold for the larger grid: the machine can show it and the user turned it on.
// The last check takes back the first while the setting stays on, and the grid returns to 5 rows.
TEST_F(VPConfLayoutMgrTest, TheSevenBySevenGallerySettingRaisesTheTileToTheMinimum)
{
    auto window = makeWindow(Rect(0, 40, 800, 600));
    confApp().video().setCanShow49WallView(true);
    turnOnSetting(kGallery49Key);

    EXPECT_EQ(layout().getWallViewMinSingleVideoSize(window), Size(160, 90)) << "a 7 x 7 grid's tile is raised to the minimum";
    EXPECT_EQ(layout().getWallViewMaxRows(), 7);
    EXPECT_EQ(layout().getWallViewMaxCols(), 7);

    confApp().video().setCanShow49WallView(false);
    EXPECT_EQ(layout().getWallViewMaxRows(), 5) << "a machine too slow for it keeps the 5 x 5 grid";
}

TEST_F(VPConfLayoutMgrTest, FirstRunLayoutOnA1200PointScreen)
{
    useScreenHeight(1200);
    auto window = makeWindow(Rect(0, 40, 800, 600));

    // Here the tile needs no raising to the minimum. The main view again adds up: 738 + 99 + 20 =
    // 857.
    EXPECT_EQ(layout().getThumbViewFirstRunNoSharingSingleVideoSize(window), Size(176, 99));
    EXPECT_EQ(layout().getMainViewFirstRunRect(window), Rect(0, 0, 1312, 857));
}

TEST_F(VPConfLayoutMgrTest, FirstRunWindowIsCentredAtTheTopOfTheVisibleFrame)
{
    auto window = makeWindow(Rect(0, 40, 800, 600));
    // 1440 x 875 visible under the 25-point menu bar.
    Rect onScreen = layout().getMainViewFirstRunRectOnScreen(window);
    EXPECT_EQ(onScreen, Rect(160, 135, 1120, 740));
    EXPECT_EQ(layout().getMainWindowFirstRunRect(window), window->frameRectForContentRect(onScreen));
    // The current rectangle is the frame the window has now; the first-run answers above did not
    // move it.
    EXPECT_EQ(layout().getMainWindowCurrentRect(window), window->frame());
}

TEST_F(VPConfLayoutMgrTest, ThumbnailTileWhileResizing)
{
    struct Case {
        const char* what;
        Size content;
        Size tile;
    };
    // The comparison is with the first-run 1120 x 740, a ratio of about 1.51. 1400 x 900 is wider
    // at 1.56, 1400 x 1000 taller at 1.4. Growth must exceed one point in both directions: 1121 x
    // 741 is exactly one larger, and 1600 x 700 is lower than 740, so both keep the 160 x 90 tile.
    const Case cases[] = {
        { "larger, relatively wider: from the first-run proportions", { 1400, 900 }, { 184, 104 } },
        { "larger, relatively taller: from the whole width", { 1400, 1000 }, { 190, 107 } },
        { "not more than a point larger", { 1121, 741 }, { 160, 90 } },
        { "larger in one direction only", { 1600, 700 }, { 160, 90 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = meetingWindow(c.content.width, c.content.height);
        EXPECT_EQ(layout().getThumbViewResizingSingleVideoSize(window), c.tile);
        // The strip spans the window and is 20 points higher than its tile, for example 104 + 20 =
        // 124.
        EXPECT_EQ(layout().getThumbViewResizingRect(window), Rect(0, 0, c.content.width, c.tile.height + 20));
    }
}

TEST_F(VPConfLayoutMgrTest, AReceivedShareKeepsTheFirstRunThumbnailTile)
{
    makeReady();
    receiveShare();
    ASSERT_TRUE(main().isRecievingSharing());
    // Without the share this size would give 184 x 104 tiles and a 124-point strip, so the smaller
    // numbers come from the share alone.
    auto window = meetingWindow(1400, 900);
    EXPECT_EQ(layout().getThumbViewResizingSingleVideoSize(window), Size(160, 90));
    EXPECT_EQ(layout().getThumbViewResizingRect(window), Rect(0, 0, 1400, 110));
}

TEST_F(VPConfLayoutMgrTest, SmallerWindowKeepsTheFirstRunTileAndCountsWholeTiles)
{
    useScreenHeight(1200);
    auto window = meetingWindow(1000, 700);

    EXPECT_EQ(layout().getThumbViewResizingSingleVideoSize(window), Size(176, 99));
    // Integer division drops the part tile: 804 / 180 gives 4. The 180 is the 176-point tile with
    // 4 points between tiles.
    EXPECT_EQ(layout().getThumbViewMaxNumberOfVideo(window), (1000 - 196) / 180);
}

// The toolbar sits at the bottom, 740 - 53 = 687, and the top bar ends 2 points before the main
// view's right edge, 1000 - 430 - 2 = 568. Opening the panel widens the window, so these stay put.
// Resizing with the panel open takes the change from the main view, and the top bar follows its
// edge.
TEST_F(VPConfLayoutMgrTest, ToolbarAndTopBarFollowTheMainViewAndTheSidePanel)
{
    auto window = meetingWindow(1000, 740);
    EXPECT_EQ(layout().getMainViewResizingRect(window), Rect(0, 0, 1000, 740));
    EXPECT_EQ(layout().getToolbarViewResizingRect(window), Rect(0, 687, 1000, 53));
    EXPECT_EQ(layout().getTopbarViewResizingRect(window), Rect(568, 3, 430, 36));

    main().showSidePanel();
    const double panel = VMSidePanelMgr::kDefaultWidth;
    ASSERT_EQ(contentSize(window), Size(1000 + panel, 740)) << "the window grows by the panel";
    EXPECT_EQ(layout().getMainViewResizingRect(window), Rect(0, 0, 1000, 740));
    EXPECT_EQ(layout().getToolbarViewResizingRect(window), Rect(0, 687, 1000, 53));
    EXPECT_EQ(layout().getTopbarViewResizingRect(window), Rect(568, 3, 430, 36));
    EXPECT_EQ(layout().getToolbarViewFirstRunRect(window), Rect(0, 687, 1120, 53)) << "first run ignores the panel";

    window->setFrame(window->frameRectForContentRect(Rect(0, 40, 1400, 740)), false);
    EXPECT_EQ(layout().getMainViewResizingRect(window), Rect(0, 0, 1400 - panel, 740)) << "a resize leaves the panel its width";
    EXPECT_EQ(layout().getTopbarViewResizingRect(window), Rect(1400 - panel - 432, 3, 430, 36));
}

// The open side panel's default width is added to the height as well as to
// the width, as the window has always done.
TEST_F(VPConfLayoutMgrTest, OpenSidePanelGrowsTheWindowMinimumInBothDirections)
{
    auto window = meetingWindow(1000, 740);
    // The minimum is a frame size: the smallest main view, 360 x 213, with the window's decoration
    // added.
    Size closed = layout().getMainWindowMinSize(window);
    EXPECT_EQ(closed, window->frameRectForContentRect(Rect(0, 0, 360, 213)).size);

    main().showSidePanel();
    const double panel = VMSidePanelMgr::kDefaultWidth;
    EXPECT_EQ(layout().getMainWindowMinSize(window), Size(closed.width + panel, closed.height + panel));
    // Hiding the panel must bring back exactly the first value; the panel's share is added at the
    // time of asking and leaves nothing behind.
    main().hideSidePanel();
    EXPECT_EQ(layout().getMainWindowMinSize(window), closed);
}

// The bar counts only while it must stay attached, and then the wider of bar and smallest main
// view wins: 500 over 360. The height stays 213. The bar is looked up by window, so a window of
// its own keeps the plain minimum.
TEST_F(VPConfLayoutMgrTest, AttachedSharingStatusWindowRaisesTheMinimum)
{
    makeReady();
    receiveShare();
    auto window = meetingWindow(1600, 740);
    auto bar = managers::fitbarMgr()->getFitBar(window);
    ASSERT_NE(bar, nullptr) << "the received share has its status bar";
    auto status = bar->fitWindow();
    ASSERT_NE(status, nullptr);

    status->setNeedAttachShareWnd(false);
    EXPECT_EQ(layout().getMainViewMinSize(window), Size(360, 213)) << "a bar that need not stay attached";
    status->setNeedAttachShareWnd(true);
    EXPECT_EQ(layout().getMainViewMinSize(window), Size(360, 213)) << "the bar fits in the smallest main view";
    // A longer text makes the bar wider than the smallest main view.
    status->setFrame(Rect(status->frame().origin, Size(500, status->frame().size.height)), false);
    EXPECT_EQ(layout().getMainViewMinSize(window), Size(500, 213));
    EXPECT_EQ(layout().getMainViewMinSize(makeWindow()), Size(360, 213)) << "another window has no bar";
}

// The picture is 16:9. Without a strip it covers the view: 1600 wide makes it 900 high, (600 -
// 900) / 2 = -150. With a strip it fits inside: 450 high makes it 800 wide, (1000 - 800) / 2 =
// 100. In the tall view it is 450 high and, as y counts upward, 600 - 450 = 150 puts it at the
// top.
TEST_F(VPConfLayoutMgrTest, ActiveVideoInItsView)
{
    struct Case {
        const char* what;
        Rect view;
        Rect video;
    };
    const auto expectCases = [this](std::initializer_list<Case> cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(layout().getActiveViewVideoRectInActiveView(c.view, nullptr), c.video);
        }
    };
    makeReady();
    expectCases({
        { "no strip, wide view: overflows above and below", { 0, 0, 1600, 600 }, { 0, -150, 1600, 900 } },
        { "no strip, tall view: fills it", { 0, 0, 800, 600 }, { 0, 0, 800, 600 } },
    });
    othersSendVideo(1);
    ASSERT_TRUE(helper().canShowThumbnailVideoList()) << "another participant's video makes the strip";
    expectCases({
        { "strip, wide view: centred across", { 0, 0, 1000, 450 }, { 100, 0, 800, 450 } },
        { "strip, tall view: at the top, under the strip", { 0, 0, 800, 600 }, { 0, 150, 800, 450 } },
    });
    enterFullScreen();
    // The view's own origin of (10, 10) is dropped: the answer is relative to the view, so it
    // starts at 0.
    expectCases({ { "full screen: fills it", { 10, 10, 1000, 450 }, { 0, 0, 1000, 450 } } });
    // The active view counts upward and the main view downward, so y is turned round: 600 - (150 +
    // 450) = 0 points above the picture, plus the view's 110.
    EXPECT_EQ(layout().getActiveViewVideoRectInMainView(Rect(0, 150, 800, 450), Rect(0, 110, 800, 600)), Rect(0, 110, 800, 450))
        << "the top of the picture at the top of the flipped view";
}

// The strip takes 124 points from the top and the toolbar 53 from the bottom: 900 - 124 - 53 =
// 723. The sharing view leaves the toolbar's room before the meeting is ready, the speaker view
// only after it.
TEST_F(VPConfLayoutMgrTest, SpeakerViewLeavesRoomForTheStripAndForControlsSetToAlwaysShow)
{
    auto window = meetingWindow(1400, 900);
    EXPECT_EQ(layout().getActiveViewResizingRect(window), Rect(0, 0, 1400, 900));

    othersSendVideo(1);
    turnOnSetting(kControlsAlwaysShownKey);
    EXPECT_EQ(layout().getActiveViewResizingRect(window), Rect(0, 124, 1400, 776)) << "the toolbar only once ready";
    EXPECT_EQ(layout().getSharingViewResizingRect(window), Rect(0, 124, 1400, 723));
    makeReady();
    window = meetingWindow(1400, 900);
    EXPECT_EQ(layout().getActiveViewResizingRect(window), Rect(0, 124, 1400, 723));

    // In full screen the strip no longer takes room, so the view starts at 0 again, but the
    // toolbar set to always show still costs its 53 points.
    enterFullScreen();
    const Size screen = contentSize(window);
    EXPECT_EQ(layout().getActiveViewResizingRect(window), Rect(0, 0, screen.width, screen.height - 53));
}

TEST_F(VPConfLayoutMgrTest, IndicatorContainerSpansTheVisiblePictureOrSitsInTheTopCorner)
{
    makeReady();
    auto window = meetingWindow(1600, 600);
    // The width is read afresh at each call, because the top bar can change between the states
    // compared here.
    const auto topBar = [] { return managers::toolbarController()->getTopViewRect().size.width; };
    ASSERT_GT(topBar(), 0) << "the top bar shows";
    // No strip: the 16:9 picture overflows the wide view above and below.
    EXPECT_EQ(layout().getButtonsContainerViewResizingRect(window), Rect(0, 3, 1600 - 10 - topBar(), 36));

    // The strip leaves 600 - 110 = 490 points, in which a 16:9 picture is 871 wide and starts at
    // (1600 - 871) / 2, cut to 364. The container follows that left edge, not the window's.
    othersSendVideo(1);
    window = meetingWindow(1600, 600);
    // Under the strip's room the 871-wide picture is centred in the view.
    EXPECT_EQ(layout().getButtonsContainerViewResizingRect(window), Rect(364, 3, 871 - 10 - topBar(), 36))
        << "over the visible picture, beside the top bar";

    enterGallery();
    window = meetingWindow(1600, 600);
    EXPECT_EQ(layout().getButtonsContainerViewResizingRect(window), Rect(3, 3, 1600 - 10 - topBar(), 36)) << "the gallery's corner";
}

TEST_F(VPConfLayoutMgrTest, GalleryMarginsAre100OnlyForOneOtherVideoInALargeWindow)
{
    struct Case {
        const char* what;
        Size content;
        double margin;
    };
    makeReady();
    othersSendVideo(1);
    // Larger means more than the first-run 1120 x 740 and at least as wide in proportion. 1200 x
    // 900 exceeds it in both directions but has a ratio of only 1.33, so it stays at 40.
    const Case oneOther[] = {
        { "one other, larger window", { 1400, 900 }, 100 },
        { "one other, relatively taller window", { 1200, 900 }, 40 },
        { "one other, smaller window", { 1000, 700 }, 40 },
    };
    for (const auto& c : oneOther) {
        SCOPED_TRACE(c.what);
        auto window = meetingWindow(c.content.width, c.content.height);
        EXPECT_EQ(layout().getWallViewResizingTopBottomMargin(window), Size(c.margin, c.margin));
    }

    enterFullScreen();
    auto window = managers::confWindow();
    EXPECT_EQ(layout().getWallViewResizingTopBottomMargin(window), Size(80, 80)) << "one other, full screen";
    EXPECT_EQ(layout().getWallViewTopBottomMargin(), Size(80, 80)) << "full screen, one other video user";
    othersSendVideo(2);
    EXPECT_EQ(layout().getWallViewTopBottomMargin(), Size(40, 40)) << "two others";
    exitFullScreen();
    // The same 1400 x 900 gave 100 with one other participant, so the 40 here is due to the second
    // one.
    window = meetingWindow(1400, 900);
    EXPECT_EQ(layout().getWallViewResizingTopBottomMargin(window), Size(40, 40)) << "two others";
}

TEST_F(VPConfLayoutMgrTest, GalleryMarginsBesideAShareAre40)
{
    makeReady();
    othersSendVideo(1);
    receiveShare();
    ASSERT_TRUE(main().isShowSharingWithSplitView()) << "a received share shows beside the videos";
    // One other video at 1400 x 900 would have margins of 100; the split view beside the share
    // brings them down to 40.
    auto window = meetingWindow(1400, 900);
    EXPECT_EQ(layout().getWallViewResizingTopBottomMargin(window), Size(40, 40));
}

TEST_F(VPConfLayoutMgrTest, GalleryAreaLeavesControlsSetToAlwaysShowAndTakesItsSplitPart)
{
    auto window = meetingWindow(1600, 740);
    turnOnSetting(kControlsAlwaysShownKey);
    // The gallery leaves the toolbar its 53 points, 740 - 53 = 687, even before the meeting is
    // ready, unlike the speaker view.
    EXPECT_EQ(layout().getWallViewResizingRect(window), Rect(0, 0, 1600, 687));

    makeReady();
    othersSendVideo(1);
    receiveShare();
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    window = meetingWindow(1600, 740);
    // The expected part is worked out by the main UI from the area already without the toolbar, so
    // the test fixes the order: first take off the toolbar, then split.
    const Rect split = main().getWallViewInSplitModeRectWithRect(Rect(0, 0, 1600, 687));
    EXPECT_LT(split.size.width, 1600) << "the videos take their part beside the share";
    EXPECT_EQ(layout().getWallViewResizingRect(window), split);
}

// The second window always shows the whole picture in these cases: 700 high gives 1244 wide with
// 178 at the left, and 800 wide gives 450 high with 75 below. The main window's speaker view would
// instead let the picture overflow when it has no strip.
TEST_F(VPConfLayoutMgrTest, WithTheSecondMonitorSettingTheSecondWindowLetterboxesItsVideo)
{
    makeReadyOnTwoScreens();
    auto window = managers::auxWindow();
    window->setFrame(window->frameRectForContentRect(Rect(1440, 40, 1600, 700)), false);
    EXPECT_EQ(layout().getAuxViewResizingRect(window), Rect(0, 0, 1600, 700));
    EXPECT_EQ(layout().getAuxActiveViewVideoRectInActiveView(Rect(0, 0, 1600, 700), window), Rect(178, 0, 1244, 700));
    EXPECT_EQ(layout().getAuxActiveViewVideoRectInActiveView(Rect(0, 0, 800, 600), window), Rect(0, 75, 800, 450));
    EXPECT_EQ(layout().getAuxViewMinSize(window), layout().getMainViewMinSize(window));

    othersSendVideo(1);
    EXPECT_EQ(layout().getAuxActiveViewResizingRect(window), Rect(0, 0, 1600, 700)) << "no strip unless sharing";
    // Another participant's video is not enough for a strip here; the user's own share brings it,
    // and it takes 110 of the 700 points.
    sendShare();
    EXPECT_EQ(layout().getAuxActiveViewResizingRect(window), Rect(0, 110, 1600, 590)) << "the strip while the user shares";
}

// The superview cuts 40 points off the tile's left, so the strip starts at 40 and is 160 - 40 =
// 120 wide. The flag moves it to the tile's other end, 90 - 20 = 70. In the second position only
// 400 - 300 = 100 points show across, and the lowest 30 are cut off, so it is raised to 30.
TEST_F(VPConfLayoutMgrTest, InformationStripCoversOnlyTheVisiblePartOfATile)
{
    auto superview = ui::View::create(Rect(0, 0, 400, 300));
    auto tile = ui::View::create(Rect(-40, 10, 160, 90));
    superview->addSubview(tile);

    EXPECT_EQ(layout().getVideoViewInfoTipViewRect(tile.get(), false), Rect(40, 0, 120, 20));
    EXPECT_EQ(layout().getVideoViewInfoTipViewRect(tile.get(), true), Rect(40, 70, 120, 20));

    tile->setFrame(Rect(300, -30, 160, 90));
    EXPECT_EQ(layout().getVideoViewInfoTipViewRect(tile.get(), false), Rect(0, 30, 100, 20)) << "past the right and bottom";
}

} // namespace
} // namespace confui::test

// The thumbnail strip in the meeting the module brought up: its tiles from
// the start, and what the layout answers beside it.
namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

// Tests in this fixture need real tiles, so a simulated roster joins first and the thumbnail
// controller fills the strip from it. The helpers look the controller up at each call and keep no
// state of their own.
class VPConfLayoutMgrStripTest : public LiveMeetingTest {
protected:
    // The user joins a meeting of `others` participants (two of each three
    // sending video), which then gets ready, as the conference tells it.
    void joinAndGetReady(uint32_t others)
    {
        // A failed ASSERT here leaves only this helper; the calling test runs on and fails at its
        // own checks.
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, others));
        advance(1.0);
        makeReady();
    }
    // Null means there is no controller or no videos manager. Tests that use the panel therefore
    // assert it before touching it.
    static std::shared_ptr<VPFloatVideoPanel> strip()
    {
        auto thumbnails = managers::thumbnailController();
        EXPECT_NE(thumbnails, nullptr) << "the meeting has no thumbnail strip";
        return thumbnails && thumbnails->videosMgr() ? thumbnails->videosMgr()->userList() : nullptr;
    }
    static bool embedded() { return managers::thumbnailController()->isEmbed2MainWnd(); }
};

// The strip shows the meeting's videos as soon as the meeting is ready, at
// the window's first size and after the user makes the window larger.
TEST_F(VPConfLayoutMgrStripTest, TheStripShowsTheMeetingsTilesFromTheStartAndAfterAResize)
{
    joinAndGetReady(8);
    auto panel = strip();
    ASSERT_NE(panel, nullptr);
    // The window's first content size is read once, before the loop resizes anything, so the first
    // pass really runs at the opening size.
    for (const Size content : { contentSize(managers::confWindow()), Size(1400, 900) }) {
        SCOPED_TRACE(content.width);
        auto window = meetingWindow(content.width, content.height);
        advance(1.0);
        EXPECT_TRUE(embedded()) << "the strip is in the meeting window";
        EXPECT_FALSE(panel->isHidden());
        EXPECT_EQ(panel->frame(), layout().getThumbViewResizingRect(window));
        const auto shown = managers::thumbnailController()->videosMgr()->getDisplayingUserIDs();
        ASSERT_FALSE(shown.empty());
        // The sizes must match before the loop below indexes both lists; hence an ASSERT, which
        // stops the test rather than reading past the end.
        ASSERT_EQ(panel->videoViews().size(), shown.size()) << "a tile for each video of the page";
        for (size_t index = 0; index < shown.size(); ++index)
            EXPECT_EQ(panel->videoViews()[index]->userID(), shown[index]);
        const double lastRight = layout().getThumbViewLastVideoRightX();
        EXPECT_GT(lastRight, panel->videoViews().front()->frame().maxX());
        EXPECT_LT(lastRight, content.width) << "the row fits in the window";
    }
}

// A strip asked to show before the meeting named its active video starts
// once the conference names one; one that is hidden stays empty.
TEST_F(VPConfLayoutMgrStripTest, AStripShownBeforeTheActiveVideoIsKnownStartsWithIt)
{
    makeReady();
    othersSendVideo(3);
    // The participants' ids follow the user's own, so kMe + 1 to kMe + 3 send video. No active
    // speaker has been named yet, which is the state this test needs.
    for (uint32_t index = 0; index < 3; ++index)
        ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe + 1 + index, true));
    advance(1.0);
    auto panel = strip();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isHidden()) << "the strip shows once others send video";
    EXPECT_TRUE(panel->videoViews().empty()) << "no active video yet";

    ASSERT_TRUE(sim::SimMeetingRoster::activeSpeaker(layer(), kMe + 2));
    advance(1.0);
    EXPECT_EQ(panel->videoViews().size(), managers::thumbnailController()->videosMgr()->getDisplayingUserIDs().size());
    EXPECT_FALSE(panel->videoViews().empty());
    EXPECT_TRUE(embedded());

    panel->hideVideos(true);
    // Naming another speaker is what filled the strip a moment ago; after hideVideos the same
    // event must leave it empty.
    ASSERT_TRUE(sim::SimMeetingRoster::activeSpeaker(layer(), kMe + 3));
    advance(1.0);
    EXPECT_TRUE(panel->videoViews().empty()) << "a hidden strip stays paused";
}

// In full screen the strip floats; while the pointer is over its window the
// page arrow lies over the last tile, whose name moves out from under it.
TEST_F(VPConfLayoutMgrStripTest, AFloatingTilesNameMovesOutFromUnderThePageArrow)
{
    // Twelve others give eight videos, enough for the list to have a next page and so an arrow at
    // its foot.
    joinAndGetReady(12);
    enterFullScreen();
    advance(1.0);
    auto panel = strip();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(managers::thumbnailController()->isUserListFloating());
    ASSERT_GE(panel->videoViews().size(), 2u);
    // The frame is read anew at each call, while the stored rectangle is a copy from before the
    // pointer came, so the two can be compared.
    const auto nameStrip = [&panel](size_t index) { return panel->videoViews().at(index)->videoItem()->infoView()->frame(); };
    const auto last = panel->videoViews().size() - 1;
    const Rect before = nameStrip(last);
    ASSERT_TRUE(panel->isVerticalUserList()) << "the list stands at the screen's side";

    panel->setFocused(true);
    ASSERT_FALSE(panel->floatingRightArrow()->isHidden()) << "a next page";
    const double arrow = panel->floatingRightArrow()->frame().size.height;
    Rect raised = before;
    // The y axis counts upward here, so adding the arrow's height lifts the name clear of it. On
    // the first page there is no arrow back, and the first tile's name stays.
    raised.origin.y += arrow;
    EXPECT_EQ(nameStrip(last), raised) << "just above the arrow at the list's foot";
    EXPECT_EQ(nameStrip(0), before) << "the first tile lies under no arrow on the first page";

    panel->setFocused(false);
    EXPECT_EQ(nameStrip(last), before) << "the arrow gone, the name goes back";
}

// Beside the embedded strip the indicator container spans the visible
// picture under it; in the gallery, with the top bar hidden, it takes the
// top corner less 10 points.
TEST_F(VPConfLayoutMgrStripTest, IndicatorContainerBesideTheEmbeddedStripOrInTheCornerWithoutTheTopBar)
{
    joinAndGetReady(8);
    auto window = meetingWindow(1600, 600);
    advance(1.0);
    // Both conditions are checked first, because the container's place below the strip holds only
    // while the strip is inside the window. There it takes the picture's full 871 points, with
    // nothing taken off for the top bar.
    ASSERT_TRUE(embedded());
    ASSERT_TRUE(managers::uiMgr()->isThumbViewInWindow());
    // Under the strip's 110 points the 871-wide picture is centred; the
    // container sits 5 below the picture's top.
    EXPECT_EQ(layout().getButtonsContainerViewResizingRect(window), Rect(364, 115, 871, 36));

    enterGallery();
    managers::toolbarController()->hideToolbar();
    advance(1.0);
    // With an empty top bar nothing but the 10 points comes off the width: 1600 - 10 = 1590.
    ASSERT_EQ(managers::toolbarController()->getTopViewRect(), Rect()) << "the top bar hides with the toolbar";
    EXPECT_EQ(layout().getButtonsContainerViewResizingRect(window), Rect(3, 3, 1590, 36)) << "hidden top bar";
}

// The layout switch buttons show their texts only with room beside the
// strip's last tile.
TEST_F(VPConfLayoutMgrStripTest, SwitchButtonTextsNeedTheirRoomBesideTheStrip)
{
    joinAndGetReady(8);
    struct Case {
        double width;
        double room;
        bool galleryText;
    };
    // The row of tiles is centred between its arrows: in the narrower window
    // six tiles leave only the right arrow's 64 points.
    for (const Case& c : { Case { 1600, 304, true }, Case { 1120, 64, false } }) {
        SCOPED_TRACE(c.width);
        auto window = meetingWindow(c.width, 740);
        advance(1.0);
        const Rect main = managers::mainUIMgr()->getMainViewCurrentRect();
        // The room is measured from the last tile's right edge to the main view's. 304 points are
        // enough for the gallery button's text, 64 are not.
        EXPECT_EQ(main.maxX() - layout().getThumbViewLastVideoRightX(), c.room);
        EXPECT_EQ(layout().shouldShowTextForSwitchToGalleryButton(window), c.galleryText);
        EXPECT_TRUE(layout().shouldShowTextForSwitchToActiveSpeakerButton(window)) << "no button for users without video";
    }
}

// While the user shares the meeting's own windows too, the second window
// keeps its whole height for the video: the strip floats.
TEST_F(VPConfLayoutMgrStripTest, SecondWindowShowsNoStripWhileTheMeetingsOwnWindowsAreShared)
{
    makeReadyOnTwoScreens();
    auto window = managers::auxWindow();
    window->setFrame(window->frameRectForContentRect(Rect(1440, 40, 1600, 700)), false);
    othersSendVideo(1);
    // Both the conference's permission and the user's setting are in place before the share
    // starts; the ASSERT below confirms that the share hub sees them together.
    confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
    turnOnSetting("VelaEnableShareVelaWindows");
    sendShare();
    // The share hub hears from the conference that the user's share started.
    managers::shareMgr()->startSendingShare();
    advance(1.0);
    ASSERT_TRUE(managers::shareMgr()->isEnableShareVelaWindows());
    // The same window with an ordinary share gives its strip 110 points and starts at 110; here
    // the video has all 700.
    EXPECT_EQ(layout().getAuxActiveViewResizingRect(window), Rect(0, 0, 1600, 700));
}

} // namespace
} // namespace confui::test

namespace confui::test {
namespace {

// No UI manager, no query helper, no window: every answer is built on zeros.
class VPConfLayoutMgrWithoutSourcesTest : public MeetingTest {
protected:
    // The base fixture brings up a meeting with a UI manager, which has to be taken down again.
    // The local reference ends with the if, so it does not keep the manager alive past
    // uninitUIMgr.
    void SetUp() override
    {
        MeetingTest::SetUp();
        // The meeting's own UI manager (and its window) goes first.
        if (auto started = managers::uiMgr())
            started->cleanUp();
        VPConfUIMgr::uninitUIMgr();
    }

    // Made directly and not through a UI manager, so it is not the layout manager that
    // managers::layoutMgr() would find.
    std::shared_ptr<VPConfLayoutMgr> layout = VPConfLayoutMgr::create();
};

TEST_F(VPConfLayoutMgrWithoutSourcesTest, EveryAnswerIsBuiltOnZeros)
{
    using WindowRect = ui::Rect (VPConfLayoutMgr::*)(const ui::WindowRef&) const;
    // These methods share one signature, so a table of member pointers can run them through the
    // same check with a null window. Answers that keep fixed sizes without any source follow
    // separately.
    const WindowRect zeroRects[] = {
        &VPConfLayoutMgr::getMainWindowFirstRunRect, &VPConfLayoutMgr::getMainWindowCurrentRect,
        &VPConfLayoutMgr::getMainViewResizingRect, &VPConfLayoutMgr::getMainViewCurrentRect,
        &VPConfLayoutMgr::getToolbarViewCurrentRect, &VPConfLayoutMgr::getTopbarViewCurrentRect,
        &VPConfLayoutMgr::getButtonsContainerViewCurrentRect, &VPConfLayoutMgr::getThumbViewCurrentRect,
        &VPConfLayoutMgr::getActiveViewCurrentRect, &VPConfLayoutMgr::getSharingViewCurrentRect,
        &VPConfLayoutMgr::getWallViewFirstRunRect, &VPConfLayoutMgr::getWallViewResizingRect,
        &VPConfLayoutMgr::getWallViewCurrentRect, &VPConfLayoutMgr::getInfoViewResizingRect,
        &VPConfLayoutMgr::getInfoViewCurrentRect, &VPConfLayoutMgr::getQuickStartViewCurrentRect,
        &VPConfLayoutMgr::getAuxWindowFirstRunRect, &VPConfLayoutMgr::getAuxWindowCurrentRect,
        &VPConfLayoutMgr::getAuxViewResizingRect, &VPConfLayoutMgr::getAuxViewCurrentRect,
        &VPConfLayoutMgr::getAuxActiveViewResizingRect, &VPConfLayoutMgr::getAuxSharingViewResizingRect,
    };
    for (auto op : zeroRects)
        EXPECT_EQ((layout.get()->*op)(nullptr), ui::Rect());

    EXPECT_EQ(layout->getActiveViewFirstRunSize(nullptr), ui::Size(848, 480));
    // The smallest video with the smallest tile's strip above it: 480 + 90 + 20 = 590.
    EXPECT_EQ(layout->getMainViewFirstRunRect(nullptr), ui::Rect(0, 0, 848, 590));
    EXPECT_EQ(layout->getMainWindowMinSize(nullptr), ui::Size());
    EXPECT_EQ(layout->getThumbViewCurrentSingleVideoSize(nullptr), ui::Size());
    EXPECT_EQ(layout->getThumbViewMaxNumberOfVideo(nullptr), 0) << "no room, no tile";
    EXPECT_EQ(layout->getThumbViewLastVideoRightX(), 0);
    EXPECT_EQ(layout->getWallViewMaxCols(), 5);
    EXPECT_EQ(layout->getActiveViewRect(), ui::Rect()) << "no base content size without a layout manager in place";
    EXPECT_EQ(layout->getMainWindowScreenRect(), ui::Rect());
    // The offsets are applied to a zero screen: 0 - 38 - 244 = -282 and 0 - 50 - 169 = -219, the
    // same as for a window off every screen.
    EXPECT_EQ(layout->getFloatingViewRect(), ui::Rect(-282, -219, 244, 169));
    EXPECT_EQ(layout->getUserListRect(), ui::Rect(0, 0, 0, 110));
    // The 10 points come off a width of zero and the result is not raised to 0, so callers can
    // receive a negative width.
    EXPECT_EQ(layout->getButtonsContainerViewResizingRect(nullptr), ui::Rect(0, 3, -10, 36));
    EXPECT_FALSE(layout->shouldShowTextForSwitchToGalleryButton(nullptr));
    EXPECT_FALSE(layout->shouldShowTextForSwitchToActiveSpeakerButton(nullptr));
    EXPECT_EQ(layout->getVideoViewInfoTipViewRect(nullptr, false), ui::Rect(0, 0, 0, 20));
}

} // namespace
} // namespace confui::test

namespace confui::test {
namespace {

using LayoutSourcesResetTest = ConfUIModuleTest;

TEST_F(LayoutSourcesResetTest, ResetDropsTheUIManagerItsLayoutManagerAndTheQueryHelper)
{
    // The UI manager made as the module makes it, with its layout manager.
    VPConfUIMgr::initUIMgr();
    auto uiMgr = managers::uiMgr();
    ASSERT_NE(uiMgr, nullptr);
    uiMgr->createLayoutMgr();
    VPConfHelper::setSharedInstance(VPConfHelper::create());
    ASSERT_EQ(managers::layoutMgr(), uiMgr->layoutMgr());
    // Weak references watch the two objects without keeping them alive, so expired() shows whether
    // the reset really freed them.
    std::weak_ptr<VPConfLayoutMgr> layoutMgr = uiMgr->layoutMgr();
    std::weak_ptr<VPConfHelper> helper = VPConfHelper::sharedConfHelper()->self<VPConfHelper>();
    // The test's own strong reference has to go before the reset; otherwise the UI manager, and
    // the layout manager it holds, would survive it.
    uiMgr.reset();

    base::SingletonRegistry::resetAll();

    EXPECT_EQ(managers::uiMgr(), nullptr);
    EXPECT_EQ(managers::layoutMgr(), nullptr);
    EXPECT_EQ(managers::confWindow(), nullptr);
    EXPECT_TRUE(layoutMgr.expired());
    EXPECT_TRUE(helper.expired());
    // Asking for the shared helper creates one when there is none, so this cannot show that the
    // old one is gone; the weak reference above does that.
    ASSERT_NE(VPConfHelper::sharedConfHelper(), nullptr) << "the next use makes a fresh query helper";
}

} // namespace
} // namespace confui::test
