// The meeting video area and the side-by-side share and video split view:
// pane widths, the resize throttle, the divider's hover and look, and the
// size the video area gives the speaker and share views.
#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "meetingwindow/tests/MeetingWindowTestSupport.h"
#include "meetingwindow/window/VMSplitView.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

// A split view controller made as the meeting window makes it, beside the
// module's own meeting window.
class VMSplitViewOnMainViewControllerTest : public MeetingWindowTest {
protected:
    void SetUp() override
    {
        MeetingWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // This controller belongs to the test, which must therefore clean it up. The user
        // interface is set up before the split view is fetched, and the tests use that one view
        // throughout.
        controller = VMSplitViewOnMainViewController::create();
        controller->initUI();
        split = controller->splitView();
    }
    void TearDown() override
    {
        // The controller is null when SetUp stopped early. Otherwise it is cleaned up while the
        // base class's meeting window still exists.
        if (controller)
            controller->cleanUp();
        MeetingWindowTest::TearDown();
    }

    // Lays the panes out for a split view of `width` that was `oldWidth` wide,
    // the video pane `videoWidth` wide before.
    void resize(double oldWidth, double width, double videoWidth)
    {
        split->setFrame(Rect(0, 0, width, 90));
        // The video pane is the right one, so its old left edge is oldWidth - videoWidth. It is
        // placed after the split view has its new width, so that the controller starts from the
        // pane's old frame whatever the width change did to it.
        controller->videoViewSuperView()->setFrame(Rect(oldWidth - videoWidth, 0, videoWidth, 90));
        controller->resizeSubviewsWithOldSize(*split, Size(oldWidth, 90));
    }
    double videoWidth() const { return controller->videoViewSuperView()->frame().size.width; }
    double sharingWidth() const { return controller->sharingViewSuperView()->frame().size.width; }

    std::shared_ptr<VMSplitViewOnMainViewController> controller;
    std::shared_ptr<VMSplitView> split;
};

TEST_F(VMSplitViewOnMainViewControllerTest, StartsAsTwoBlackPanesWithTheirMinimums)
{
    EXPECT_TRUE(split->isVertical());
    EXPECT_EQ(split->subviews().size(), 2u);
    EXPECT_EQ(split->subviews()[0], controller->sharingViewSuperView());
    EXPECT_EQ(controller->minSharingViewWidth(), 160);
    EXPECT_EQ(controller->minVideoViewWidth(), 160);
    EXPECT_EQ(split->dividerThickness(), 6.0);
    EXPECT_EQ(sharingWidth(), 800);
    EXPECT_FALSE(controller->canCollapseSubview(*split, *controller->videoViewSuperView()));
    EXPECT_FALSE(controller->shouldCollapseSubviewForDoubleClickOnDivider(*split, *controller->videoViewSuperView(), 0));
    // The limit leaves the video pane its minimum of 160, whatever coordinate is proposed, here 0.
    EXPECT_EQ(controller->constrainMaxCoordinate(*split, 0, 0), split->bounds().size.width - 160);
    // A divider position is cut down to a whole point.
    EXPECT_EQ(controller->constrainSplitPosition(*split, 412.7, 0), 412);
    // The area that takes the mouse is wider than the line that is drawn: 6 points become 10, all
    // of the gain on the video pane's side.
    EXPECT_EQ(controller->effectiveRectForDrawnRect(*split, Rect(800, 0, 6, 90), 0), Rect(800, 0, 10, 90));
}

TEST_F(VMSplitViewOnMainViewControllerTest, PanesKeepTheirShareOfTheWidthAndTheirMinimums)
{
    struct Case {
        const char* name;
        double oldWidth, width, videoBefore;
        int minVideo;
        double video, sharing;
    };
    // The divider takes 6 points. At 300 the minimums do not fit (160 + 160 + 6 = 326), so each
    // pane gets 294 / 2 = 147. From 1000 to 2000 the video goes from 400 to 800, leaving 1194.
    // From 1000 to 500 a video pane of 900 would be 450 and leave 44 for sharing, so sharing gets
    // 160 and the video 334. A video pane of 100 is raised to its minimum of 160 or 300, leaving
    // 834 or 694.
    const Case cases[] = {
        { "too narrow for both: an even split", 400, 300, 200, 160, 147, 147 },
        { "twice as wide: twice the video pane", 1000, 2000, 400, 160, 800, 1194 },
        { "the share pane keeps exactly its minimum", 1000, 500, 900, 160, 334, 160 },
        { "the video pane keeps its minimum", 1000, 1000, 100, 160, 160, 834 },
        { "a larger video minimum", 1000, 1000, 100, 300, 300, 694 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->setMinVideoViewWidth(c.minVideo);
        resize(c.oldWidth, c.width, c.videoBefore);
        EXPECT_EQ(videoWidth(), c.video);
        EXPECT_EQ(sharingWidth(), c.sharing);
        // The video pane must end at the right edge. With the two widths above this also leaves
        // exactly 6 points between the panes.
        EXPECT_EQ(controller->videoViewSuperView()->frame().origin.x, c.width - c.video);
    }
}

TEST_F(VMSplitViewOnMainViewControllerTest, LiveResizingWaitsOutTheRestOfAFifthOfASecond)
{
    double now = 100;
    std::vector<double> sleeps;
    // The sleep is only written down and does not move `now`, so the test runs without waiting and
    // moves the time itself.
    controller->setThrottleClock([&] { return now; }, [&](double seconds) { sleeps.push_back(seconds); });

    controller->splitViewDidResizeSubviews(*split);
    EXPECT_TRUE(sleeps.empty()) << "the first call never waits";
    now += 0.05;
    controller->splitViewDidResizeSubviews(*split);
    ASSERT_EQ(sleeps.size(), 1u);
    // 0.05 seconds have passed since the first call and 0.07 are waited, which makes the gap up to
    // 0.12 seconds.
    EXPECT_NEAR(sleeps[0], 0.07, 1e-9);
    now += 0.13;
    controller->splitViewDidResizeSubviews(*split);
    // 0.13 seconds after the second call is more than 0.12, so there is nothing left to wait for.
    EXPECT_EQ(sleeps.size(), 1u);
}

TEST_F(VMSplitViewOnMainViewControllerTest, TheDividerStripReachesTenPointsIntoTheVideoPane)
{
    // The sharing pane starts 800 wide, so the strip's right edge is at 810 and belongs to it,
    // while 810.1 is outside. On the left 799.9 still counts and 799.8 does not.
    const double left = sharingWidth();
    EXPECT_TRUE(split->isOverDivider(left + 10));
    EXPECT_FALSE(split->isOverDivider(left + 10.1));
    EXPECT_TRUE(split->isOverDivider(left - 0.1));
    EXPECT_FALSE(split->isOverDivider(left - 0.2));
}

TEST_F(VMSplitViewOnMainViewControllerTest, MovingTheMouseOverTheDividerSetsHover)
{
    auto window = makeWindow(Rect(0, 0, 1005, 90));
    // The split view sets up its tracking once it is in a window, so it has to be added before any
    // mouse movement is sent.
    window->contentView()->addSubview(split);
    window->makeKeyAndOrderFront();
    ASSERT_FALSE(split->trackingAreas().empty()) << "tracking follows the window";
    const double left = sharingWidth();

    sendMouse(window, ui::EventType::MouseMoved, ui::Point(left + 10, 40));
    EXPECT_TRUE(split->hover());
    // Just past the strip's edge, the same limit that isOverDivider keeps, so hover is cleared by
    // moving off and not only by leaving the view.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(left + 10.1, 40));
    EXPECT_FALSE(split->hover());

    // The fixture still holds the split view, so its tracking areas can be looked at after it has
    // left the window.
    split->removeFromSuperview();
    EXPECT_TRUE(split->trackingAreas().empty());
}

TEST_F(VMSplitViewOnMainViewControllerTest, WithTheToolbarHiddenAndNoAnnotationTheDividerIsPlainBlack)
{
    // The divider's look depends on the toolbar of the running meeting, so the meeting has to be
    // ready before anything is drawn.
    makeReady();
    const Rect divider(800, 0, 6, 90);
    struct Case {
        bool toolbarHidden;
        size_t fills;
        double firstAlpha;
    };
    for (const Case c : { Case { true, 1, 1.0 }, Case { false, 3, 1.0 } }) {
        toolbarHidden(c.toolbarHidden);
        ui::GraphicsContext context;
        {
            // The context is the current one only inside this block. It records what is drawn, and
            // the record is read after the block ends.
            ui::GraphicsContext::CurrentScope scope(&context);
            split->drawDividerInRect(divider);
        }
        const auto& drawn = context.operations();
        // Has to be an ASSERT: the lines below index into the record and must not run when it is
        // shorter.
        ASSERT_EQ(drawn.size(), c.fills) << c.toolbarHidden;
        EXPECT_EQ(drawn[0].rect, divider);
        EXPECT_EQ(drawn[0].color->alphaComponent(), c.firstAlpha);
        if (c.fills == 3) {
            // The grip is two lines, each one point wide and one point in from an edge of the
            // 6-point divider: 801 and 804 within 800 to 806. They are 26 high and centred in 90:
            // (90 - 26) / 2 = 32.
            EXPECT_EQ(drawn[1].rect, Rect(801, 32, 1, 26)) << "the grip";
            EXPECT_EQ(drawn[2].rect, Rect(804, 32, 1, 26));
        }
    }
}

// The video area ----------------------------------------------------------------------------------------

// The speaker view put out of its place by hand shows whether the video
// area had the views sized again.
class MeetingVideoAreaTest : public MeetingWindowTest {
protected:
    void SetUp() override
    {
        MeetingWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        makeReady();
        // Area and speaker view are those of the running meeting's window, so changes among the
        // participants reach them as they would in use.
        area = main().mainViewController();
        speaker = main().activeVideoController();
    }
    ui::ViewRef speakerView() const { return speaker->view(); }
    void displaceSpeaker() { speakerView()->setFrame(displaced()); }
    bool speakerSizedAgain() const { return speakerView()->frame() != displaced(); }
    static Rect displaced() { return Rect(3, 3, 10, 10); }
    static bool stripShowable() { return helper().canShowThumbnailVideoList(); }

    std::shared_ptr<VPConfVideoMainViewController> area;
    std::shared_ptr<VPConfVideoActiveFrameViewController> speaker;
};

TEST_F(MeetingVideoAreaTest, TheVideoAreaResizesTheVideosOnlyWhenTheThumbnailStripComesOrGoes)
{
    using Size = VPConfVideoMainViewController;
    ASSERT_FALSE(stripShowable()) << "alone in the meeting";
    // The first update settles the state for a meeting without a strip. Only then does the next
    // one show what an update without a change does.
    area->updateMainViewContents();
    EXPECT_EQ(area->isFullSizeVideo(), Size::FullWindow);
    displaceSpeaker();
    area->updateMainViewContents();
    EXPECT_FALSE(speakerSizedAgain()) << "the strip did not come: nothing resized";

    othersSendVideo(1);
    ASSERT_TRUE(stripShowable());
    // Put out of place again so that the check below depends on the coming update and not on any
    // earlier layout.
    displaceSpeaker();
    area->updateMainViewContents();
    EXPECT_TRUE(speakerSizedAgain()) << "the strip came: the speaker view leaves room for it";
    EXPECT_EQ(area->isFullSizeVideo(), Size::LeavesRoomForThumbnails);
    displaceSpeaker();
    area->updateMainViewContents();
    EXPECT_FALSE(speakerSizedAgain()) << "the strip stays: nothing resized";

    ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), kMe + 1));
    // Nothing calls updateMainViewContents here: the leaving itself and a second of meeting time
    // have to bring the update about.
    advance(1.0);
    ASSERT_FALSE(stripShowable());
    EXPECT_EQ(area->isFullSizeVideo(), Size::FullWindow);
    EXPECT_TRUE(speakerSizedAgain()) << "the strip went: the speaker view takes the whole area";
    // The position test above only shows that something moved the view. This one shows that it got
    // the size meant for the speaker.
    EXPECT_EQ(speakerView()->frame().size, speaker->getActiveViewRect().size);
}

TEST_F(MeetingVideoAreaTest, AUserLeavingUpdatesTheVideoArea)
{
    using Size = VPConfVideoMainViewController;
    othersSendVideo(1);
    // The area is reached through the notification and not by a direct call. This is the same
    // notice that must have no effect after cleanUp at the end.
    base::NotificationCenter::defaultCenter()->post("Noti_MainWindow_Layout_Changed");
    ASSERT_EQ(area->isFullSizeVideo(), Size::LeavesRoomForThumbnails);
    displaceSpeaker();
    // The user is taken out before the notice is posted, so that the area finds the strip gone
    // when it looks again.
    confApp().removeUser(kMe + 1);
    base::NotificationCenter::defaultCenter()->post("Noti_User_Left");
    EXPECT_EQ(area->isFullSizeVideo(), Size::FullWindow);
    EXPECT_TRUE(speakerSizedAgain());

    // The main view's video manager and its camera helper go with it.
    allowMissingManager("confVideoMgr");
    allowMissingManager("cameraRemoteController");
    area->cleanUp();
    // This video and the notice after it made the area leave room at the start of the test. After
    // cleanUp it stays at FullWindow, the state it had before.
    othersSendVideo(1);
    base::NotificationCenter::defaultCenter()->post("Noti_MainWindow_Layout_Changed");
    EXPECT_EQ(area->isFullSizeVideo(), Size::FullWindow) << "no longer observed";
}

} // namespace
} // namespace confui::test
