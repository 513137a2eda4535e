// The meeting's mouse monitor: from the meeting's readiness to its end, mouse
// events of this application and of others go through the session's routing
// to the parts of the meeting that react to them (the participant menu, the
// side panel's edge, a received share's status bar); the application still
// receives its own.
#include <gtest/gtest.h>

#include <string>

#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelDraggingView.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::EventType;

// Simulated meeting in which a second participant joins. The meeting is not made ready in SetUp,
// since one test looks at the monitor before that point; the others call makeReady() first.
class VMEventMonitorMgrTest : public MeetingTest {
protected:
    static constexpr uint32_t kOther = kLocalUserId + 1;

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (!HasFatalFailure())
            makeLocalUser(confApp());
    }
    // The meeting gets ready and another participant, sending video, joins.
    void makeReady()
    {
        // The other participant joins a meeting that is already ready, and the second of simulated
        // time lets the meeting take them in.
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kOther, sim::SimMeetingRoster::participantName(0), true, false));
        advance(1.0);
    }
    // An event another application received, at a point of the screen.
    void elsewhere(EventType type, ui::Point at = ui::Point(5, 5))
    {
        // The event goes in as one the system delivered to another application. The default point
        // is for events whose place does not matter to the test.
        app().receiveEventForOtherApplication(ui::Event::mouseEvent(type, at));
    }

    // The other participant's menu, as a click on their tile opens it.
    void openParticipantMenu()
    {
        // The menu opens only after its delay, so the clock is moved by exactly that before the
        // check.
        auto* menu = VPMenuWindowController::sharedMenuWindowController();
        ASSERT_NE(menu, nullptr);
        menu->setUserId(kOther);
        menu->postMenuEvent(ui::Point(700, 500));
        advance(VPMenuWindowController::kShowDelay);
        ASSERT_TRUE(participantMenuShowing());
    }
    static bool participantMenuShowing()
    {
        // Without a controller or a menu the answer is false, so a test can ask before a menu has
        // ever been opened.
        auto* menu = VPMenuWindowController::sharedMenuWindowController();
        return menu && menu->userMenu() && menu->userMenu()->isShowing();
    }

    // The side panel shown beside the video, and a point on its left edge in
    // the meeting window's coordinates (where the routing reads an event).
    ui::Point showSidePanelAndFindItsEdge()
    {
        // These checks are EXPECTs with an early return, because the ASSERT macros cannot be used
        // in a function that returns a value. On failure the caller gets the point 0, 0.
        auto main = managers::mainUIMgr();
        EXPECT_NE(main, nullptr);
        if (!main)
            return {};
        main->showSidePanel();
        advance(0.5);
        auto panel = main->sidePanelMgr() ? main->sidePanelMgr()->getSidePanelView() : nullptr;
        EXPECT_NE(panel, nullptr) << "the side panel has a view";
        if (!panel || !panel->superview())
            return {};
        const ui::Rect frame = panel->frame();
        // The point lies halfway up the panel's left side; converting to no view gives window
        // coordinates. A panel at 500, 0 that is 400 high gives 500, 200 in its parent before the
        // conversion.
        return panel->superview()->convertPointToView(ui::Point(frame.origin.x, frame.origin.y + frame.size.height / 2), nullptr);
    }
    static bool sidePanelDragging()
    {
        // A drag in progress is seen by its dragging view being attached to a parent.
        auto main = managers::mainUIMgr();
        auto panel = main ? main->sidePanelMgr() : nullptr;
        return panel && panel->getDraggingView() && panel->getDraggingView()->superview();
    }
    static bool resizeCursorShows()
    {
        auto cursor = ui::Cursor::currentCursor();
        return cursor && cursor->kind() == ui::Cursor::Kind::ResizeLeftRight;
    }

    // A participant's share received in the meeting window, its status bar
    // put away.
    std::shared_ptr<VMFitBar> receiveShareWithStatusBarAway()
    {
        // The share comes from the other participant, who must have joined, so makeReady() has to
        // come first.
        EXPECT_TRUE(confApp().share().participantStartsSharing(kOther));
        advance(1.0);
        auto bars = managers::fitbarMgr();
        auto bar = bars ? bars->getFitBar(managers::confWindow()) : nullptr;
        EXPECT_NE(bar, nullptr) << "the meeting window has a status bar for the share";
        if (bar && bar->fitWindow())
            bar->fitWindow()->hideAsChildWnd(true); // put away though the toolbar shows
        return bar;
    }
};

TEST_F(VMEventMonitorMgrTest, AClickInAnotherApplicationClosesTheParticipantMenu)
{
    makeReady();
    struct Case {
        EventType type;
        bool closes;
    };
    // A left press and a right release close the menu; the other three events leave it open.
    const Case cases[] = {
        { EventType::LeftMouseDown, true }, { EventType::RightMouseUp, true }, { EventType::LeftMouseUp, false },
        { EventType::MouseMoved, false },   { EventType::KeyDown, false },
    };
    for (const auto& c : cases) {
        // The menu is opened again only when the case before closed it: for the first three cases.
        // The last two find it still open.
        if (!participantMenuShowing())
            openParticipantMenu();
        elsewhere(c.type);
        EXPECT_EQ(participantMenuShowing(), !c.closes) << static_cast<int>(c.type);
    }
}

TEST_F(VMEventMonitorMgrTest, MovesAndPressesInAnotherApplicationReachTheSidePanelsEdge)
{
    makeReady();
    const ui::Point edge = showSidePanelAndFindItsEdge();
    // The cursor must not be the resize one yet, or the check after the move would say nothing.
    ASSERT_FALSE(resizeCursorShows());

    elsewhere(EventType::MouseMoved, edge);
    EXPECT_TRUE(resizeCursorShows()) << "the edge offers a resize";
    // A key event at the same point starts no drag, so it takes the press and not just any event
    // at the edge.
    elsewhere(EventType::KeyDown, edge);
    EXPECT_FALSE(sidePanelDragging());
    elsewhere(EventType::LeftMouseDown, edge);
    EXPECT_TRUE(sidePanelDragging()) << "a press on the edge starts a drag";
    elsewhere(EventType::LeftMouseUp, edge);
    EXPECT_FALSE(sidePanelDragging()) << "the release ends it";
    // The panel lies to the right of its edge, so 200 points to the left is well away from both.
    elsewhere(EventType::MouseMoved, ui::Point(edge.x - 200, edge.y));
    EXPECT_FALSE(resizeCursorShows()) << "away from the edge the cursor is restored";
}

TEST_F(VMEventMonitorMgrTest, AMoveOverAReceivedShareInAnotherApplicationShowsItsStatusBar)
{
    makeReady();
    auto bar = receiveShareWithStatusBarAway();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->isStatusWndVisible());
    const ui::Rect window = managers::confWindow()->frame();
    // The middle of the meeting window in screen coordinates, where the share is shown.
    const ui::Point inside(window.origin.x + window.size.width / 2, window.origin.y + window.size.height / 2);

    // The press is tried before the move, because once the move has shown the bar a press could no
    // longer be seen to do nothing.
    elsewhere(EventType::LeftMouseDown, inside);
    EXPECT_FALSE(bar->isStatusWndVisible()) << "a press does not";
    elsewhere(EventType::MouseMoved, inside);
    EXPECT_TRUE(bar->isStatusWndVisible());
}

TEST_F(VMEventMonitorMgrTest, AClickInThisApplicationIsRoutedAndStillReceived)
{
    // Counts the presses that reach it, to show that the routing watches a click without taking it
    // away.
    struct ClickedView final : ui::View {
        ClickedView()
            : ui::View(ui::Rect(0, 0, 400, 300))
        {
        }
        int downs { 0 };
        void mouseDown(const ui::Event&) override { ++downs; }
    };
    makeReady();
    // The view fills the window's 400 x 300 content, so the click at 20, 20 lands on it.
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    auto view = std::make_shared<ClickedView>();
    window->contentView()->addSubview(view);
    window->makeKeyAndOrderFront();
    openParticipantMenu();

    sendMouse(window, EventType::LeftMouseDown, ui::Point(20, 20));
    EXPECT_FALSE(participantMenuShowing()) << "the routing closed the menu";
    EXPECT_EQ(view->downs, 1) << "the application still received the click";
}

TEST_F(VMEventMonitorMgrTest, TheMeetingsMonitorLivesFromReadinessToItsCleanUp)
{
    auto monitor = managers::eventMonitorMgr();
    ASSERT_NE(monitor, nullptr) << "the meeting has its mouse monitor";
    // The monitor object exists from the start, but it begins watching only with readiness.
    EXPECT_FALSE(monitor->isMonitoring()) << "nothing before the meeting is ready";

    makeReady();
    EXPECT_TRUE(monitor->isMonitoring());
    monitor->cleanUp();
    EXPECT_FALSE(monitor->isMonitoring());
    // The menu is opened after the clean-up, so the click that follows would close it if anything
    // still routed events.
    openParticipantMenu();
    elsewhere(EventType::LeftMouseDown);
    EXPECT_TRUE(participantMenuShowing()) << "nothing routes the click any more";

    // This monitor is started and then released without cleanUp(), so its destruction alone has to
    // end the monitoring. The menu is still open from above and would close if the monitoring
    // outlived the object.
    auto fresh = VMEventMonitorMgr::create();
    fresh->onConfReady();
    fresh.reset();
    elsewhere(EventType::LeftMouseDown);
    EXPECT_TRUE(participantMenuShowing()) << "a monitor that goes takes its monitoring with it";
}

} // namespace
} // namespace confui::test
