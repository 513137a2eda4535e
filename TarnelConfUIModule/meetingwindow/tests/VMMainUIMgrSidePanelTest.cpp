// The meeting window manager around the side panel: the window widens when
// the panel shows so that the video keeps its size, and narrows back when it
// hides, on one 1440 x 900 screen whose visible frame is (0, 0, 1440, 877).
// The meeting is ready and its window and side panel are the module's own;
// the panel's content and the chat are journaled (DockedPanelMeeting.h).

#include <gtest/gtest.h>

#include "confui/test/DockedPanelMeeting.h"
#include "base/RunLoop.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "meetingwindow/sidepanel/VMSidePanelDraggingView.h"
#include "sim/SimMeetingRoster.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::Rect;

// The ready meeting on one 1440 x 900 screen with the menu bar.
class SidePanelWindowTest : public DockedPanelMeetingTest {
protected:
    void SetUp() override
    {
        // The screen is set before the base class brings the meeting up, so the module's windows
        // are made on it. The 23 points of the menu bar leave 900 - 23 = 877 of visible height.
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 } });
        DockedPanelMeetingTest::SetUp();
    }
    static VMMainUIMgr& main() { return meetingWindowMgr(); }
    static ui::Window& window() { return *main().mainWindow(); }
    static void place(const Rect& frame) { window().setFrame(frame, true); }
    static ui::ViewRef panelView() { return sidePanel().getSidePanelView(); }
    // The panel's width as the user left it.
    static void setPanelWidth(double width) { panelView()->setFrame(Rect(0, 0, width, 500)); }
    static double contentWidth() { return window().contentView()->frame().size.width; }
    // The width of the meeting's video area beside the panel.
    static double mainViewWidth() { return main().mainViewController()->view()->frame().size.width; }
};

using VMMainUIMgrSidePanelTest = SidePanelWindowTest;

TEST_F(VMMainUIMgrSidePanelTest, ShowingWidensTheWindowWithinTheVisibleFrameAndHidingGivesTheOldFrameBack)
{
    struct Case {
        // Each row holds the window before, the panel's width, and the frame expected once the
        // panel shows.
        const char* name;
        Rect before;
        float width;
        Rect shown;
    };
    // The new width is the old one plus the panel's, and the frame is then fitted to the 1440
    // points. Near the right edge, 700 + 320 = 1020 would end at 2020, so x becomes 1440 - 1020 =
    // 420. In the too wide row, 1300 + 320 = 1620 does not fit, so the window takes 1440 at x 0.
    const Case cases[] = {
        { "room to grow", Rect(100, 100, 800, 600), 320, Rect(100, 100, 1120, 600) },
        { "near the right edge moves left", Rect(1000, 100, 700, 600), 320, Rect(420, 100, 1020, 600) },
        { "too wide takes the visible width", Rect(100, 50, 1300, 600), 320, Rect(0, 50, 1440, 600) },
        { "a resized panel", Rect(0, 0, 900, 600), 500, Rect(0, 0, 1400, 600) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The width has to be set before the panel shows, since showing widens the window by it.
        setPanelWidth(c.width);
        place(c.before);
        main().showSidePanel();
        EXPECT_TRUE(main().isSidePanelShow());
        EXPECT_TRUE(main().shouldShowSidePanel());
        EXPECT_EQ(window().frame(), c.shown);
        EXPECT_EQ(mainViewWidth(), contentWidth() - c.width) << "the video keeps the rest";
        main().hideSidePanel();
        EXPECT_FALSE(main().isSidePanelShow());
        // The old frame is remembered, not worked out: in the too wide row, taking 320 off 1440
        // would give 1120 instead of the 1300 the window had.
        EXPECT_EQ(window().frame(), c.before) << "untouched: the exact old frame";
    }
}

TEST_F(VMMainUIMgrSidePanelTest, AWindowMovedWhileThePanelShowedOnlyNarrows)
{
    struct Case {
        const char* name;
        Rect moved;
        Rect hidden;
    };
    // A difference of up to 10 points still counts as untouched, so the first row gets the
    // remembered frame back in full. Beyond that the window keeps its present place and height and
    // only loses the panel's width: 1120 - 320 = 800 at x 111 in the second row, and 800 wide but
    // still 620 tall in the third.
    const Case cases[] = {
        { "moved 10: still untouched", Rect(110, 90, 1120, 610), Rect(100, 100, 800, 600) },
        { "moved 11 right", Rect(111, 100, 1120, 600), Rect(111, 100, 800, 600) },
        { "made 20 taller", Rect(100, 100, 1120, 620), Rect(100, 100, 800, 620) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing from this frame gives (100, 100, 1120, 600), the frame the moved ones are
        // measured against.
        place(Rect(100, 100, 800, 600));
        main().showSidePanel();
        place(c.moved);
        main().hideSidePanel();
        EXPECT_EQ(window().frame(), c.hidden);
    }
}

// With another participant on video the strip of videos shows in the window.
TEST_F(VMMainUIMgrSidePanelTest, AFrameThatCannotGrowStillMakesRoomForThePanel)
{
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kLocalUserId + 1, "Rita Recorder", true, false));
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kLocalUserId + 1, true));
    // Gives the strip time to appear after the video starts, which the assertions below depend on.
    base::RunLoop::main()->advance(1.0);
    auto strip = managers::thumbnailController();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isThumbVideoOnMainWindow());
    // The window already spans the screen, so the panel's 320 points can only come out of the
    // video area, which goes from 1440 to 1120.
    place(Rect(0, 100, 1440, 600));
    main().showSidePanel();
    EXPECT_EQ(window().frame(), Rect(0, 100, 1440, 600));
    EXPECT_EQ(mainViewWidth(), contentWidth() - 320) << "the video area narrows for the panel";
    EXPECT_LE(strip->getThumbViewCurrentRect().maxX(), contentWidth() - 320) << "and the strip in it";
    main().hideSidePanel();
    // Hiding has to lay the content out again even though the window's frame never changed.
    EXPECT_EQ(mainViewWidth(), contentWidth());
}

TEST_F(VMMainUIMgrSidePanelTest, InFullScreenThePanelTakesNoWidthAndTheFrameStays)
{
    place(Rect(100, 100, 800, 600));
    // The state is set directly, without a transition, so a change of frame could only come from
    // showing the panel.
    main().setIsFullScreen(true);
    main().showSidePanel();
    EXPECT_TRUE(main().isSidePanelShow());
    // The two questions differ: isSidePanelShow tells that the panel is up, while
    // shouldShowSidePanel tells whether the layout sets width aside for it.
    EXPECT_FALSE(main().shouldShowSidePanel()) << "the layout keeps the full width in full screen";
    EXPECT_EQ(window().frame(), Rect(100, 100, 800, 600));
    main().hideSidePanel();
    main().setIsFullScreen(false);
}

// A section docked when full screen began comes back as the window leaves
// full screen: the window got its widened frame back and does not widen
// again.
TEST_F(VMMainUIMgrSidePanelTest, ThePanelComingBackAfterFullScreenDoesNotWidenTheWindowAgain)
{
    place(Rect(100, 100, 800, 600));
    main().openParticipantPanel();
    ASSERT_TRUE(main().isSidePanelShow());
    const Rect widened = window().frame();
    ASSERT_EQ(widened, Rect(100, 100, 1120, 600));
    main().toggleFullScreen();
    // Entering and leaving full screen both finish on the run loop, so each toggle is followed by
    // a second of its time.
    base::RunLoop::main()->advance(1.0);
    ASSERT_TRUE(main().isFullScreen());
    EXPECT_FALSE(main().isSidePanelShow()) << "full screen closed the docked list";
    main().toggleFullScreen();
    base::RunLoop::main()->advance(1.0);
    ASSERT_FALSE(main().isFullScreen());
    EXPECT_TRUE(content->isParticipantViewInSidePanel()) << "the list came back docked";
    EXPECT_TRUE(main().isSidePanelShow());
    // Widening a second time would ask for 1120 + 320 = 1440 and push the window to x 0, so an
    // equal frame shows that it did not happen.
    EXPECT_EQ(window().frame(), widened);
}

TEST_F(VMMainUIMgrSidePanelTest, ShowingTwiceOrHidingWhatIsHiddenDoesNothing)
{
    place(Rect(100, 100, 800, 600));
    // Nothing has been shown yet, so there is no width to take back; narrowing anyway would leave
    // 480 points.
    main().hideSidePanel();
    EXPECT_EQ(window().frame(), Rect(100, 100, 800, 600));
    main().showSidePanel();
    main().showSidePanel();
    EXPECT_EQ(window().frame(), Rect(100, 100, 1120, 600)) << "widened once";
    EXPECT_EQ(panelView()->superview(), window().contentView());
}

// The panel shown at the default width in a window whose content is 800 wide:
// the panel spans x 800 .. 1120 of the widened content.
class VMMainUIMgrSidePanelDragTest : public SidePanelWindowTest {
protected:
    void SetUp() override
    {
        SidePanelWindowTest::SetUp();
        // The base set-up may have stopped at a fatal assertion, and the steps below need the
        // meeting it makes.
        if (HasFatalFailure())
            return;
        // Another participant on video: the strip of videos shows in the window.
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kLocalUserId + 1, "Rita Recorder", true, false));
        ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kLocalUserId + 1, true));
        base::RunLoop::main()->advance(1.0);
        window().setFrame(Rect(100, 100, 800, 600), true);
        main().showSidePanel();
        // Kept as the reference for the mouse positions and expected frames; it stays as it is
        // when the panel itself is resized.
        panelFrame = panelView()->frame();
    }
    // Hands the event straight to the manager, so its effect can be checked at once. The default y
    // lies within the panel's height, leaving x to decide.
    static void send(ui::EventType type, double x, double y = 300) { main().receiveCGEvent(*ui::Event::mouseEvent(type, { x, y })); }
    double panelX() const { return panelFrame.origin.x; }
    static ui::ViewRef dragging() { return sidePanel().getDraggingView(); }

    Rect panelFrame;
};

TEST_F(VMMainUIMgrSidePanelDragTest, ADragStartsOnlyInTheStripAroundThePanelsLeftEdge)
{
    ASSERT_EQ(panelFrame, Rect(800, 0, 320, window().contentView()->frame().size.height));
    struct Case {
        const char* name;
        ui::EventType type;
        double x;
        bool starts;
    };
    // With the edge at 800, the strip takes in 790 but not 789 on the left, and 809 but not 810 on
    // the right. Only the left button starts a drag there.
    const Case cases[] = {
        { "left down 10 left of the edge", ui::EventType::LeftMouseDown, panelX() - 10, true },
        { "left down 9 inside", ui::EventType::LeftMouseDown, panelX() + 9, true },
        { "left down 10 inside", ui::EventType::LeftMouseDown, panelX() + 10, false },
        { "left down 11 left", ui::EventType::LeftMouseDown, panelX() - 11, false },
        { "right down on the edge", ui::EventType::RightMouseDown, panelX(), false },
        { "other down on the edge", ui::EventType::OtherMouseDown, panelX(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        send(c.type, c.x);
        EXPECT_EQ(main().isDraggingSidePanel(), c.starts);
        // The dragging view is in the window's content only while a drag is under way.
        EXPECT_EQ(dragging()->superview() == window().contentView(), c.starts);
        // Ends the drag if one started, so the next row begins without it.
        send(ui::EventType::LeftMouseUp, c.x);
    }
}

TEST_F(VMMainUIMgrSidePanelDragTest, DraggingMovesOnlyTheIndicatorWithinTheLimitsAndReleaseGivesThePanelItsFrame)
{
    const Rect windowFrame = window().frame();
    const double contentWidth = window().contentView()->frame().size.width;
    send(ui::EventType::LeftMouseDown, panelX());
    struct Step {
        double x;
        double width;
    };
    // The width follows the movement since the previous event, not the distance from where the
    // drag began. From 1200, where it is held at 300, moving back to 1180 adds 20 and gives 320.
    // Measured from the start at 800, that position would still be at the minimum.
    const Step steps[] = {
        { panelX() - 40.5, 361 }, // 40.5 wider, rounded up to whole points
        { panelX() - 300, 500 },  // held at the maximum
        { panelX() + 400, 300 },  // held at the minimum
        { panelX() + 380, 320 },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.x);
        send(ui::EventType::LeftMouseDragged, step.x);
        // The indicator stays against the right edge of the 1120 wide content, so a width of 361
        // puts its left edge at 759.
        EXPECT_EQ(dragging()->frame(), Rect(contentWidth - step.width, 0, step.width, panelFrame.size.height));
        EXPECT_EQ(panelView()->frame(), panelFrame) << "the panel waits for the release";
        EXPECT_EQ(mainViewWidth(), contentWidth - 320) << "and so does the video area";
        EXPECT_EQ(window().frame(), windowFrame);
    }
    // 40 points left of the last step at 1180, so the width goes from 320 to 360.
    send(ui::EventType::LeftMouseDragged, panelX() + 340);
    const Rect released = dragging()->frame();
    EXPECT_EQ(released.size.width, 360);
    // The release position is not used: the pointer is at 0 here, yet the panel takes the 360 of
    // the last drag event and not the maximum.
    send(ui::EventType::LeftMouseUp, 0);
    EXPECT_FALSE(main().isDraggingSidePanel());
    EXPECT_EQ(panelView()->frame(), released);
    EXPECT_FALSE(dragging()->superview());
    EXPECT_EQ(mainViewWidth(), contentWidth - 360) << "the meeting relaid out for the wider panel";
    EXPECT_LE(managers::thumbnailController()->getThumbViewCurrentRect().maxX(), contentWidth - 360) << "the strip too";
    EXPECT_EQ(window().frame(), windowFrame);

    send(ui::EventType::LeftMouseDragged, 0);
    send(ui::EventType::LeftMouseUp, 0);
    // The earlier release ended the drag, so movement without a new press must leave the panel
    // alone.
    EXPECT_EQ(panelView()->frame(), released) << "no drag under way: nothing moves";
    EXPECT_FALSE(dragging()->superview());
}

TEST_F(VMMainUIMgrSidePanelDragTest, TheResizeCursorShowsOverTheStripOnly)
{
    const auto before = ui::Cursor::currentCursor()->kind();
    send(ui::EventType::MouseMoved, panelX() + 5);
    EXPECT_EQ(ui::Cursor::currentCursor()->kind(), ui::Cursor::Kind::ResizeLeftRight);
    send(ui::EventType::MouseMoved, panelX() - 5); // pushed once only
    // Leaving the strip pops one cursor. Had the second move inside it pushed another, the resize
    // cursor would still be current here.
    send(ui::EventType::MouseMoved, panelX() + 50);
    EXPECT_EQ(ui::Cursor::currentCursor()->kind(), before);

    // Enters the strip again, so that a cursor is pushed when the clean-up begins.
    send(ui::EventType::MouseMoved, panelX());
    // The meeting window manager is cleaned up as at the meeting's end; its
    // controllers go with it.
    allowMissingManager("toolbarController");
    main().cleanup();
    EXPECT_EQ(ui::Cursor::currentCursor()->kind(), before) << "a cursor still pushed is popped at clean-up";
}

TEST_F(VMMainUIMgrSidePanelDragTest, NothingHappensWhileThePanelIsHidden)
{
    main().hideSidePanel();
    // A press at this very spot starts a drag while the panel shows, so the hidden panel is what
    // makes the difference.
    send(ui::EventType::LeftMouseDown, panelX());
    EXPECT_FALSE(main().isDraggingSidePanel());
}

} // namespace
} // namespace confui::test
