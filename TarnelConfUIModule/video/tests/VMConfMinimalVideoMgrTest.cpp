// The minimal video panel: where it opens, compact mode, dragging, Escape,
// the mini toolbar coming and going with the pointer, and the active video.

#include <algorithm>

#include "MinimalVideoTestSupport.h"
#include "VCommonUI/VMUtil.h"
#include "ui/WindowConstants.h"
#include "video/render/VMConfActiveSpeakerTipView.h"
#include "video/minimal/VMConfMiniComapctTrackingView.h"
#include "video/minimal/VMConfMinimalVideoItem.h"
#include "video/minimal/VMConfSmallVideoContainer.h"

namespace confui::test {
namespace {

// Works on the panel that the meeting's window manager owns, and checks its window frame, which of
// its views show and whose video runs. Screen coordinates grow upwards, so a window's origin is
// its lower left corner and collapsing brings the top edge down. Compact state outlives hiding and
// showing the panel, while the video runs only when the panel is both shown and expanded. Pointer
// position and hover are set separately, so a test that depends on both moves the pointer first
// and then reports the hover.
class VMConfMinimalVideoMgrTest : public LiveMinimalVideoTest {
protected:
    static ui::Rect windowFrame() { return panel().minimalWindow()->frame(); }
    static ui::Rect toolbarFrame() { return strip()->frame(); }
    // A higher index lies nearer the front. A view that is not in the panel gives the number of
    // subviews, one past the last valid index.
    static size_t indexInPanel(const ui::ViewRef& view)
    {
        const auto& views = panel().minimalWindow()->contentView()->subviews();
        return static_cast<size_t>(std::find(views.begin(), views.end(), view) - views.begin());
    }
};

TEST_F(VMConfMinimalVideoMgrTest, TheMeetingWindowManagerMakesThePanel)
{
    auto made = main().minimalVideoMgr();
    ASSERT_TRUE(made);
    // The window exists before minimal mode is entered; entering it only has to show the window.
    EXPECT_TRUE(made->minimalWindow());
    EXPECT_FALSE(made->minimalWindow()->isVisible()) << "hidden until minimal mode";
}

TEST_F(VMConfMinimalVideoMgrTest, OpensNearTheTopLeftOfTheMeetingScreenSeeThroughAndFloating)
{
    auto window = panel().minimalWindow();
    // The window is the 240 x 135 video with a one-point border on each side. Its top edge is at
    // 683 + 137 = 820, which is 80 below the screen's top at 900 and matches the 80 on the left.
    EXPECT_EQ(windowFrame(), ui::Rect(80, 683, 242, 137));
    EXPECT_FALSE(window->isOpaque()) << "compact mode leaves most of the panel undrawn";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->level(), VMUtil::getFloatingWindowLevel());
    EXPECT_EQ(window->collectionBehavior(), 257u);
    EXPECT_EQ(window->styleMask(), 384u);
    EXPECT_EQ(panel().videoView()->frame(), ui::Rect(1, 1, 240, 135));
    EXPECT_EQ(toolbarFrame(), ui::Rect(0, 0, 242, 40));
    EXPECT_TRUE(panel().compactTrackingView()->isHidden());
}

TEST_F(VMConfMinimalVideoMgrTest, CollapsingShrinksToTheStripAndExpandingBringsTheVideoBack)
{
    // The users and the active one are in place before the panel shows, so it has a video to start
    // with.
    addVideoUsers();
    makeActive(kAnn);
    panel().showMinimalVideo();
    ASSERT_TRUE(panel().videoView()->isShowingActiveVideo());

    panel().toggleCompactMode();
    EXPECT_TRUE(panel().isCompactMode());
    // Only the height changes, from 137 to 40, so the top edge drops from 820 to 723 and the strip
    // stays where it was on the screen.
    EXPECT_EQ(windowFrame(), ui::Rect(80, 683, 242, 40)) << "the origin stays, the top edge comes down";
    EXPECT_TRUE(panel().videoView()->isHidden());
    EXPECT_FALSE(panel().videoView()->isShowingActiveVideo());
    EXPECT_FALSE(panel().compactTrackingView()->isHidden());
    EXPECT_EQ(panel().compactTrackingView()->frame(), ui::Rect(0, 0, 242, 40));
    EXPECT_EQ(toolbarFrame(), ui::Rect(0, 0, 242, 40));
    EXPECT_FALSE(strip()->isHidden());
    // Both views have the same frame, so with the order reversed the tracking view would cover the
    // buttons.
    EXPECT_GT(indexInPanel(strip()), indexInPanel(panel().compactTrackingView())) << "the toolbar lies on top";

    panel().toggleCompactMode();
    EXPECT_FALSE(panel().isCompactMode());
    EXPECT_EQ(windowFrame(), ui::Rect(80, 683, 242, 137));
    EXPECT_FALSE(panel().videoView()->isHidden());
    EXPECT_TRUE(panel().videoView()->isShowingActiveVideo());
    // The video was stopped by collapsing, so expanding has to find the active user again.
    EXPECT_EQ(panel().videoView()->userID(), kAnn);
    EXPECT_TRUE(panel().compactTrackingView()->isHidden());
}

TEST_F(VMConfMinimalVideoMgrTest, EnteringMinimalModeWhileCompactShowsOnlyTheStrip)
{
    addVideoUsers();
    makeActive(kAnn);
    panel().collapseVideoView();
    // The panel is hidden after it was collapsed, so showing it again tests that the compact state
    // is kept.
    panel().hideMinimalVideo();
    panel().showMinimalVideo();

    EXPECT_TRUE(panel().minimalWindow()->isVisible());
    EXPECT_EQ(windowFrame(), ui::Rect(80, 683, 242, 40));
    EXPECT_FALSE(panel().videoView()->isShowingActiveVideo());
    EXPECT_EQ(panel().videoView()->userID(), 0u) << "no video is started";
}

TEST_F(VMConfMinimalVideoMgrTest, DraggingStopsWithTheTopEdgeAtTheTopOfTheMainScreen)
{
    panel().showMinimalVideo();
    auto view = panel().minimalWindow()->contentView();
    struct Case {
        ui::Point to;
        ui::Point origin;
    } cases[] = {
        { { 300, 400 }, { 280, 380 } }, // free move
        { { 300, 1000 }, { 280, 763 } }, // held at the top: 900 - 137
        { { -500, -300 }, { -520, -320 } }, // other edges are not held
    };
    for (const auto& c : cases) {
        // Each row starts from the same place, since the drag before it moved the window.
        panel().minimalWindow()->setFrameOrigin({ 80, 683 });
        // This is 20 points right of and above the window's origin, the same spot the press below
        // reports within the window.
        movePointerTo({ 100, 703 });
        view->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 20, 20 }));
        movePointerTo(c.to);
        // The window keeps its 20-point distance to the pointer, so (300, 400) gives (280, 380).
        // With the pointer at 1000 the origin would be 980 and is held at 763.
        view->mouseDragged(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, c.to));
        EXPECT_EQ(windowFrame().origin, c.origin) << c.to.x << ", " << c.to.y;
    }
}

TEST_F(VMConfMinimalVideoMgrTest, EscapeLeavesMinimalMode)
{
    // Entered through the window manager and not the panel, as Escape has to end the mode that the
    // manager keeps.
    main().enterMinimalViewMode();
    ASSERT_TRUE(main().isMinimalVideoMode());
    panel().minimalWindow()->cancelOperation();
    EXPECT_FALSE(main().isMinimalVideoMode());
}

TEST_F(VMConfMinimalVideoMgrTest, LeavingTheVideoHidesTheToolbarNowAndAgainTwoSecondsLater)
{
    panel().showMinimalVideo();
    EXPECT_TRUE(strip()->isHidden()) << "controls hide by themselves";
    auto video = panel().videoView();

    video->setHovered(true);
    EXPECT_FALSE(strip()->isHidden());
    video->setHovered(false);
    EXPECT_TRUE(strip()->isHidden());
    // The second hide is already pending here, so showing the toolbar by hand makes its effect
    // visible.
    panel().showMinibar(); // shown again by some other path
    advance(2.0);
    EXPECT_TRUE(strip()->isHidden()) << "the second hide";
}

TEST_F(VMConfMinimalVideoMgrTest, HoveringBackWithinTwoSecondsCancelsTheSecondHide)
{
    panel().showMinimalVideo();
    auto video = panel().videoView();
    // Leaving starts the two-second wait even though the pointer was never reported inside.
    video->setHovered(false);
    advance(1.0);
    video->setHovered(true);
    // By now three seconds have passed since the pointer left, well beyond the moment the second
    // hide was due.
    advance(2.0);
    EXPECT_FALSE(strip()->isHidden());
}

TEST_F(VMConfMinimalVideoMgrTest, InCompactModeThePointerSwitchesBetweenSpeakerAndButtons)
{
    // The name is set before the panel is told of the change, because that is when the panel reads
    // it.
    confApp().setActiveSpeakerName("Ann");
    panel().showMinimalVideo();
    panel().activeSpeakerChanged();
    // The strip covers 80 to 322 across and 683 to 723 up, so this point is outside it and
    // collapsing starts with the speaker line.
    movePointerTo({ 10, 10 });
    panel().collapseVideoView();

    auto line = panel().miniToolbar()->speakerLine();
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(line->speakerName(), "Talking: Ann");
    EXPECT_TRUE(buttonHidden(VMConfMiniVideoToolbar::kExitTag));
    // The switch button stays beside the speaker line, so the panel can still be expanded.
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kSwitchUITag));

    // Now the pointer is inside the strip, and the hover report that follows agrees with its
    // position.
    movePointerTo({ 100, 700 });
    panel().compactTrackingView()->setHovered(true);
    EXPECT_TRUE(line->isHidden());
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kExitTag));
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kAudioTag));

    movePointerTo({ 10, 10 });
    panel().compactTrackingView()->setHovered(false);
    EXPECT_FALSE(line->isHidden());

    // In the expanded panel this same report hides the toolbar at once.
    panel().videoView()->setHovered(false);
    EXPECT_FALSE(strip()->isHidden()) << "the strip stays in compact mode";
}

TEST_F(VMConfMinimalVideoMgrTest, WithoutANameTheLineSaysTalkingAlone)
{
    confApp().setActiveSpeakerName("");
    // The panel has not been shown in this test; the speaker line is kept up to date all the same.
    panel().activeSpeakerChanged();
    EXPECT_EQ(panel().miniToolbar()->speakerLine()->speakerName(), "Talking: ");
}

TEST_F(VMConfMinimalVideoMgrTest, ANewActiveSpeakerReachesTheVideoOnlyWhileItShows)
{
    addVideoUsers();
    makeActive(kAnn);
    panel().showMinimalVideo();
    EXPECT_EQ(panel().videoView()->userID(), kAnn);
    makeActive(kBob);
    panel().updateMinimalVideoUser();
    EXPECT_EQ(panel().videoView()->userID(), kBob);

    // Hiding ends the video and sets its user to 0, and the update that follows must not start it
    // again for the new speaker.
    panel().hideMinimalVideo();
    makeActive(kCid);
    panel().updateMinimalVideoUser();
    EXPECT_EQ(panel().videoView()->userID(), 0u);
    EXPECT_FALSE(panel().minimalWindow()->isVisible());
}

} // namespace
} // namespace confui::test
