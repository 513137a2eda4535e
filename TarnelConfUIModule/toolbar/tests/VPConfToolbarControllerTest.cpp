// The toolbar controller: when the toolbar shows and hides, its fades, the
// routing of the session's events to the parts of the meeting window that
// act on them (the participants' context menu, the strip's and the
// toolbar's menus, the edge of the docked panel, the remote control) and
// its clean-up.
#include "ToolbarTipsTestSupport.h"

#include <string>
#include <vector>

#include "VCommonUI/VMProductBuildMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorShareAPI.h"
#include "business/IQorVideoAPI.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimShare.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "ui/Application.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/SystemInfo.h"
#include "ui/View.h"

namespace confui::test {

// The toolbar of a ready meeting whose window is 800 x 600 at (100, 100):
// where the pointer rests, and the system version the controller follows.
class MeetingToolbarTest : public ToolbarTipsTest {
public:
    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;
    using ToolbarActionTest::chat;
    using ToolbarActionTest::qa;
    using ToolbarActionTest::window;
    using ToolbarTipsTest::tips;

protected:
    void TearDown() override
    {
        // The edition is set through a static call and outlives the fixture, so it is put back
        // here even when a test ends early.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        ToolbarTipsTest::TearDown();
    }
    // Only the minor part of version 10.minor.0 changes; the tests below use 12 and 14 as the
    // boundaries for fading and for listening to the session.
    static void setSystemMinorVersion(int64_t minor) { ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, minor, 0 }); }
    // A mouse move of the session to a point of the screen.
    static void moveMouseTo(ui::Point onScreen)
    {
        // Two deliveries: the application's event places the pointer, and the direct call gives
        // the move to the controller even when it has no event monitor installed.
        ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
        controller().receiveEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
    }
    // The middle of a view, on the screen.
    static ui::Point middleOf(const ui::ViewRef& view)
    {
        const ui::Rect bounds = view->bounds();
        const ui::Point inWindow = view->convertPointToView({ bounds.size.width / 2, bounds.size.height / 2 }, nullptr);
        return view->window()->convertPointToScreen(inWindow);
    }
    // Over the video, away from the toolbar and the top bar.
    static ui::Point overTheVideo() { return middleOf(controller().view()->superview()); }
    static ui::Point overTheToolbar() { return middleOf(controller().view()); }
    // Beside the meeting window.
    ui::Point outside() const
    {
        // For the 800 x 600 window at (100, 100) this is (1000, 400): 100 points past the right
        // edge, at half height.
        const ui::Rect frame = window->frame();
        return { frame.origin.x + frame.size.width + 100, frame.origin.y + frame.size.height / 2 };
    }
    // A rectangle on the screen over the middle of the video, where tips and
    // the caption options may point.
    static ui::Rect anchorOverTheVideo()
    {
        const ui::Point centre = overTheVideo();
        return { centre.x, centre.y, 40, 40 };
    }
};

using VPConfToolbarControllerTest = MeetingToolbarTest;

using ToolbarTickerTest = MeetingToolbarTest;

TEST_F(ToolbarTickerTest, AStillPointerHidesTheToolbarOnTheTicker)
{
    struct Case {
        const char* what;
        ui::Point (*where)();
        // An open question makes the controller refuse to hide; it is closed when this second is
        // over. 0 means that there is none.
        int refusedUntil;
        // The second at which the toolbar is first seen hidden, or -1 if it is still up after 15.
        int hiddenAt;
    };
    // The first try comes at 3 s and a refused one is repeated 4 s later, so tries fall at 3, 7
    // and 11 s. A question closed at 5 s lets the try at 7 s through; one closed at 8 s has
    // already refused that try, and 11 s is next.
    const Case cases[] = {
        { "over the video: hidden after 3 s", overTheVideo, 0, 3 },
        { "refused until 5 s: tried again at 7 s", overTheVideo, 5, 7 },
        { "refused until 8 s: tried again at 11 s", overTheVideo, 8, 11 },
        { "resting over the toolbar: no countdown", overTheToolbar, 0, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qa->openQuestions = c.refusedUntil > 0 ? 1 : 0;
        moveMouseTo(c.where());
        ASSERT_TRUE(toolbarShows());
        const int hidden = [&] {
            // Time goes in steps of one second to catch the moment of hiding. The question is
            // closed after the step, so a try in that same second would still meet it.
            for (int second = 1; second <= 15; ++second) {
                advance(1.0);
                if (second == c.refusedUntil)
                    qa->openQuestions = 0;
                if (!toolbarShows())
                    return second;
            }
            return -1;
        }();
        EXPECT_EQ(hidden, c.hiddenAt);
        // The count must be stopped as well, or what is left of it would run into the next case.
        controller().stopTimer();
        controller().hideToolbar();
    }
}

TEST_F(ToolbarTickerTest, ANewDelayRestartsTheCount)
{
    moveMouseTo(overTheVideo());
    advance(2.0);
    // The count starts again at 2 s. The toolbar is still up at 4.9 s, past the 3 s of the first
    // count, and gone at 5.1 s.
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    advance(2.9);
    EXPECT_TRUE(toolbarShows());
    advance(0.2);
    EXPECT_FALSE(toolbarShows()) << "hidden 3 s after the tip, at 5 s";

    moveMouseTo(overTheVideo());
    controller().showToolbar(VPConfToolbarController::kNeverHide);
    advance(30);
    EXPECT_TRUE(toolbarShows()) << "delay 0 never hides";
}

TEST_F(ToolbarTickerTest, LeavingTheVideoHidesAfterOneAndAHalfSeconds)
{
    moveMouseTo(overTheVideo());
    // With the ticker stopped, only the hide that follows leaving the video can act, so the 3 s
    // countdown cannot blur the 1.5 s limit.
    controller().stopTimer();
    moveMouseTo(outside());
    advance(1.0);
    // Over the toolbar no countdown runs, so still being up 5 s later shows that the hide begun
    // outside was dropped, not just delayed.
    moveMouseTo(overTheToolbar());
    advance(5.0);
    EXPECT_TRUE(toolbarShows()) << "coming back within 1.5 s cancels the hide";

    moveMouseTo(outside());
    advance(1.4);
    EXPECT_TRUE(toolbarShows());
    advance(0.2);
    EXPECT_FALSE(toolbarShows());
}

TEST_F(VPConfToolbarControllerTest, WhatKeepsTheToolbarUp)
{
    struct Case {
        const char* what;
        void (*arrange)(VPConfToolbarControllerTest&);
    };
    const Case cases[] = {
        { "unread chat, chat closed", [](VPConfToolbarControllerTest& t) { t.chat->unreadCount = 1; } },
        { "an open question", [](VPConfToolbarControllerTest& t) { t.qa->openQuestions = 1; } },
        { "the caption options", [](VPConfToolbarControllerTest&) { captions().showCCOptionWindow(anchorOverTheVideo()); } },
        { "a tip window", [](VPConfToolbarControllerTest& t) { t.tips().showInviteTip(anchorOverTheVideo(), t.window, true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller().showToolbar(VPConfToolbarController::kHideDelay);
        ASSERT_TRUE(toolbarShows());
        c.arrange(*this);
        controller().hideToolbar();
        EXPECT_TRUE(toolbarShows());
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::SDK);
        controller().hideToolbar();
        EXPECT_FALSE(toolbarShows()) << "the SDK edition hides regardless";
        // The edition goes back first, then each of the four reasons is removed, whichever was
        // set; one left over would keep the toolbar up in the next case for the wrong reason.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        chat->unreadCount = 0;
        qa->openQuestions = 0;
        captions().closeCCOptionWindow();
        tips().hideAllTips();
    }
    // An unread count alone held the toolbar above. Marking the chat as showing is the only
    // difference here, and it lets the toolbar hide.
    chat->unreadCount = 1;
    chat->showing = true;
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    controller().hideToolbar();
    EXPECT_FALSE(toolbarShows()) << "unread chat with the chat open does not keep it";
}

TEST_F(VPConfToolbarControllerTest, InTheWaitingRoomTheToolbarNeverShows)
{
    controller().hideToolbar();
    ASSERT_FALSE(toolbarShows());
    // This answer of the session puts the user in the waiting room; neither a mouse move nor a
    // direct call may show the toolbar while it holds.
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    moveMouseTo(overTheVideo());
    advance(1.0);
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    EXPECT_FALSE(toolbarShows());
    EXPECT_EQ(controller().timeTicket(), 0) << "only the count is reset";
}

TEST_F(VPConfToolbarControllerTest, BeforeVersion14TheControllerListensToTheSession)
{
    for (int64_t minor : { 13, 14 }) {
        SCOPED_TRACE(minor);
        setSystemMinorVersion(minor);
        // A monitor from set-up or the previous round is removed first; otherwise the check for 14
        // could find an old one.
        controller().removeEventMonitor();
        controller().hideToolbar();
        controller().onConfReady();
        EXPECT_EQ(controller().isEventMonitorInstalled(), minor < 14);
    }
    setSystemMinorVersion(13);
    controller().removeEventMonitor();
    controller().onConfReady();
    controller().hideToolbar();
    ASSERT_FALSE(toolbarShows());
    // Sent through the application alone. moveMouseTo() would also call the controller directly
    // and so prove nothing about its monitor.
    ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(ui::EventType::MouseMoved, overTheVideo()));
    EXPECT_TRUE(toolbarShows()) << "a mouse move of another application reached the controller";
    EXPECT_TRUE(controller().isTickerRunning());
}

TEST_F(VPConfToolbarControllerTest, BeforeVersion12TheToolbarFades)
{
    controller().hideToolbar();
    ASSERT_FALSE(toolbarShows());
    setSystemMinorVersion(11);
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    EXPECT_TRUE(toolbarShows());
    EXPECT_TRUE(controller().isFading());
    EXPECT_TRUE(controller().topbar()->isHidden()) << "the top bar waits for the end of the fade";
    advance(0.35);
    EXPECT_FALSE(controller().isFading());
    EXPECT_FALSE(controller().topbar()->isHidden());

    // The first fade-out has run 0.1 s when the second is asked for, and 0.35 s at the check. Had
    // the second call started over, only 0.25 s of it would have passed.
    controller().hideToolbar();
    ASSERT_TRUE(controller().isFading());
    advance(0.1);
    controller().fadeoutToolbar();
    advance(0.25);
    EXPECT_FALSE(toolbarShows()) << "the second fade-out was ignored: the first ended on time";
    EXPECT_TRUE(controller().topbar()->isHidden());

    controller().showToolbar(VPConfToolbarController::kHideDelay);
    advance(0.1);
    // Entering full screen drops the running fade-in instead of finishing it. Showing the top bar
    // is one of the end steps, so it is still hidden a second later.
    controller().windowDidEnterFullScreen();
    EXPECT_FALSE(controller().isFading());
    advance(1.0);
    EXPECT_TRUE(controller().topbar()->isHidden()) << "a fade released by full screen skips its end steps";
}

TEST_F(VPConfToolbarControllerTest, FromVersion12ShowingAndHidingAreImmediate)
{
    // 12 is the first version without a fade, so the results are checked with no time advanced.
    setSystemMinorVersion(12);
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    EXPECT_FALSE(controller().isFading());
    EXPECT_FALSE(controller().topbar()->isHidden());
    controller().hideToolbar();
    EXPECT_FALSE(toolbarShows());
    EXPECT_TRUE(controller().topbar()->isHidden());
}

TEST_F(VPConfToolbarControllerTest, CleanUpRunsOnceAndLeavesNothingPending)
{
    // The meeting window at the screen's origin, so that a click of another
    // application lands where the meeting window sees it, with the participants
    // panel docked, and the controller alone listening to the session.
    window->setFrame(ui::Rect(0, 0, 800, 600), true);
    managers::mainUIMgr()->openParticipantPanel();
    if (auto monitor = managers::eventMonitorMgr())
        monitor->removeEventMonitor();
    // Version 11 lies below both boundaries: the controller installs its monitor and its fades
    // take time, so clean-up can have both to undo.
    setSystemMinorVersion(11);
    controller().removeEventMonitor();
    controller().onConfReady();
    ASSERT_TRUE(controller().isEventMonitorInstalled());
    auto panel = managers::sidePanelMgr()->getSidePanelView();
    // A point on the panel's left edge at half height, taken from content view to window to
    // screen, because events of other applications are given screen positions here.
    const ui::Rect frame = panel->frame();
    const ui::Point edge = window->convertPointToScreen(
        window->contentView()->convertPointToView({ frame.origin.x, frame.origin.y + frame.size.height / 2 }, nullptr));
    auto clickElsewhere = [&edge](ui::EventType type) {
        ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(type, edge));
    };
    clickElsewhere(ui::EventType::LeftMouseDown);
    ASSERT_TRUE(managers::mainUIMgr()->isDraggingSidePanel()) << "the controller hands a click on the panel's edge to the window";
    // The drag is ended again, so that the last check could only see one started by a new click.
    clickElsewhere(ui::EventType::LeftMouseUp);
    ASSERT_FALSE(managers::mainUIMgr()->isDraggingSidePanel());

    // Coming over the video starts the ticker, and leaving it starts the 1.5 s hide; both are
    // pending when clean-up runs.
    moveMouseTo(overTheVideo());
    moveMouseTo(outside());
    // Clean-up lets the tips manager go with the meeting.
    allowMissingManager("tipsMgr");
    // The second call finds the views already gone and has to cope with that.
    controller().cleanUp();
    controller().cleanUp();
    EXPECT_FALSE(controller().isTickerRunning());
    EXPECT_FALSE(controller().isFading());
    EXPECT_FALSE(controller().isEventMonitorInstalled());
    EXPECT_EQ(controller().view(), nullptr);
    EXPECT_EQ(controller().topbar(), nullptr);
    EXPECT_EQ(controller().buttonContainer(), nullptr);
    // Ten seconds outlast the 3 s and the 1.5 s delays, so a timer left behind would fire here on
    // a controller without views.
    advance(10);
    clickElsewhere(ui::EventType::LeftMouseDown);
    EXPECT_FALSE(managers::mainUIMgr()->isDraggingSidePanel()) << "no monitor left";
}

// The follow-ups of the fades and of the minimal view. The log outlives the
// test body: the controller's clean-up may still reach the watched operation.
namespace {

using FadeStepLog = std::vector<std::string>;
using SharedFadeStepLog = std::shared_ptr<FadeStepLog>;

// The speaker view's controller, writing when the camera pad is asked to
// follow it (the pad itself is not built yet).
struct FadeStepsActiveVideo final : VPConfVideoActiveFrameViewController {
    explicit FadeStepsActiveVideo(SharedFadeStepLog log) : log(std::move(log)) { }
    // The base version is not called; the log keeps just the fact and the number of the calls.
    void updateRemoteCameraController() override { log->push_back("active.updateRemoteCameraController"); }
    SharedFadeStepLog log;
};

} // namespace

class ToolbarFadeStepsTest : public MeetingToolbarTest {
protected:
    // How often the meeting window's videos asked whom the speaker view shows.
    size_t videoRedraws() { return calls().count(&IQorVideoAPI::GetActiveVideoUser); }
};

TEST_F(ToolbarFadeStepsTest, BothFadeEndsRedrawTheVideosAndMoveTheCameraPad)
{
    auto log = std::make_shared<FadeStepLog>();
    m_ui->swap(&VPConfUIMgr::getActiveVideoMgr, std::shared_ptr<VPConfVideoActiveFrameViewController>(std::make_shared<FadeStepsActiveVideo>(log)));
    // The whole log is compared with this single entry, so a second call during one fade fails as
    // well as a missing one.
    const FadeStepLog afterEachFade { "active.updateRemoteCameraController" };
    // From version 12 a hide is immediate, so the loop starts with no fade running.
    setSystemMinorVersion(12);
    controller().hideToolbar();
    ASSERT_FALSE(toolbarShows());
    for (int version : { 11, 12 }) {
        SCOPED_TRACE(version);
        setSystemMinorVersion(version);
        log->clear();
        // Taken just before each change, since the videos may have asked earlier. Only a growth is
        // required, so the test does not depend on how many views ask.
        size_t redraws = videoRedraws();
        controller().showToolbar(VPConfToolbarController::kHideDelay);
        // One second is longer than a fade, which is over after 0.35 s at the latest.
        advance(1.0);
        ASSERT_TRUE(toolbarShows());
        EXPECT_GT(videoRedraws(), redraws) << "the videos drew again at the end of the fade-in";
        EXPECT_EQ(*log, afterEachFade) << "at the end of the fade-in";

        log->clear();
        redraws = videoRedraws();
        controller().hideToolbar();
        advance(1.0);
        ASSERT_FALSE(toolbarShows());
        EXPECT_GT(videoRedraws(), redraws) << "the videos drew again at the end of the fade-out";
        EXPECT_EQ(*log, afterEachFade) << "at the end of the fade-out";
    }
}

TEST_F(ToolbarFadeStepsTest, TheMinimalViewClosesTheShareSelections)
{
    share().showSelectShareWindow();
    ASSERT_TRUE(share().isSelectShareWindowShowing());

    controller().onSwitchMinimalVideoMode(true);

    EXPECT_FALSE(share().isSelectShareWindowShowing());
}

// A ready meeting with Ann, the participants panel in its default place
// beside the video, and the participants' context menu, the strip's
// no-video menu and a toolbar menu open.
class ToolbarEventRoutingTest : public ToolbarActionTest {
protected:
    static constexpr uint32_t kAnn = 2;
    void SetUp() override
    {
        ToolbarActionTest::SetUp();
        if (HasFatalFailure())
            return;
        participant(kAnn).info().screenName = "Ann";
        managers::mainUIMgr()->openParticipantPanel();
        ASSERT_TRUE(managers::mainUIMgr()->isSidePanelShow()) << "the panel docks beside the video";
        openMenus();
    }
    void TearDown() override
    {
        // The pointer leaves the panel's edge: the cursor goes back.
        if (window)
            route(ui::EventType::MouseMoved, overTheVideo());
        ToolbarActionTest::TearDown();
    }
    void openMenus()
    {
        auto* context = VPMenuWindowController::sharedMenuWindowController();
        // The user is set before the menu is asked for, and the menu comes only after a delay, so
        // the clock is moved on by that much.
        context->setUserId(kAnn);
        context->postMenuEvent({ 300, 300 });
        advance(VPMenuWindowController::kShowDelay);
        strip().showNoVideoUserCountButton();
        strip().onClickNoVideoUserCount();
        if (!toolbarMenuShows())
            openMenu(&VPConfToolbarView::setShareMenu, "share");
        // These assertions end only this helper, but a fatal failure during SetUp() makes gtest
        // skip the test body, so a test that runs starts with three open menus.
        ASSERT_TRUE(contextMenuShows());
        ASSERT_TRUE(stripMenuShows());
        ASSERT_TRUE(toolbarMenuShows());
    }
    static VPConfButtonContainer& strip() { return *managers::toolbarController()->buttonContainer(); }
    static bool showing(const std::shared_ptr<VMMenu>& menu) { return menu && menu->isShowing(); }
    static bool contextMenuShows() { return showing(VPMenuWindowController::sharedMenuWindowController()->userMenu()); }
    static bool stripMenuShows() { return showing(strip().noVideoUserMenu()); }
    bool toolbarMenuShows() const { return showing(toolbar->shareMenu()); }
    static bool draggingPanel() { return managers::mainUIMgr()->isDraggingSidePanel(); }

    // The left edge of the docked panel, in the meeting window.
    ui::Point panelEdge() const
    {
        auto panel = managers::sidePanelMgr()->getSidePanelView();
        const ui::Rect frame = panel->frame();
        return window->contentView()->convertPointToView({ frame.origin.x, frame.origin.y + frame.size.height / 2 }, nullptr);
    }
    // The middle of the video, in the meeting window.
    ui::Point overTheVideo() const
    {
        // A quarter of the width instead of half keeps the point clear of the panel docked at the
        // side.
        const ui::Rect bounds = window->contentView()->bounds();
        return window->contentView()->convertPointToView({ bounds.size.width / 4, bounds.size.height / 2 }, nullptr);
    }
    // The session's event of that type at a point of the meeting window, the
    // pointer there.
    void route(ui::EventType type, ui::Point inWindow)
    {
        // The pointer is placed in screen coordinates, while a mouse event carries window
        // coordinates and the window's number. The key event is built without a position, so for
        // it only the pointer tells where it happened.
        const ui::Point onScreen = window->convertPointToScreen(inWindow);
        ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
        auto event = type == ui::EventType::KeyDown ? ui::Event::keyEvent(type, 0, "a")
                                                    : ui::Event::mouseEvent(type, inWindow, window->windowNumber());
        // Called directly, so the routing is tested without relying on an installed monitor.
        VPConfToolbarController::routeSessionEvent(*event);
    }
};

TEST_F(ToolbarEventRoutingTest, AClickAwayClosesEveryMenuAndOnThePanelsEdgeStartsItsDrag)
{
    // One press must do both jobs: closing the three menus may not use up the click, or the
    // panel's drag would not start.
    route(ui::EventType::LeftMouseDown, panelEdge());
    EXPECT_FALSE(contextMenuShows()) << "the participants' context menu";
    EXPECT_FALSE(stripMenuShows()) << "the strip's menu";
    EXPECT_FALSE(toolbarMenuShows()) << "the toolbar's menu";
    EXPECT_TRUE(draggingPanel()) << "the meeting window drags the panel's edge";
    route(ui::EventType::LeftMouseUp, panelEdge());
    EXPECT_FALSE(draggingPanel());
}

TEST_F(ToolbarEventRoutingTest, KeysAndMovesLeaveTheMenusOpen)
{
    route(ui::EventType::KeyDown, panelEdge());
    route(ui::EventType::MouseMoved, panelEdge());
    EXPECT_TRUE(contextMenuShows());
    EXPECT_TRUE(stripMenuShows());
    EXPECT_TRUE(toolbarMenuShows());
    EXPECT_FALSE(draggingPanel());
    EXPECT_EQ(ui::Cursor::currentCursor()->kind(), ui::Cursor::Kind::ResizeLeftRight) << "the meeting window offers to resize the panel";
    route(ui::EventType::MouseMoved, overTheVideo());
    EXPECT_NE(ui::Cursor::currentCursor()->kind(), ui::Cursor::Kind::ResizeLeftRight);
}

TEST_F(ToolbarEventRoutingTest, AMoveOverTheVideoBringsTheToolbarUp)
{
    // A click away closes the menus that keep the toolbar up.
    route(ui::EventType::LeftMouseDown, overTheVideo());
    route(ui::EventType::LeftMouseUp, overTheVideo());
    // After the click no menu holds the toolbar, so it can be hidden, and its return is due to the
    // move alone.
    managers::toolbarController()->hideToolbar();
    ASSERT_TRUE(managers::toolbarController()->isToolbarHidden());
    route(ui::EventType::MouseMoved, overTheVideo());
    EXPECT_FALSE(managers::toolbarController()->isToolbarHidden());
}

TEST_F(ToolbarEventRoutingTest, WhileSomeoneControlsTheSentShareAClickTakesItBack)
{
    struct Case {
        const char* what;
        int32_t shareStatus;
        ui::EventType type;
        size_t grabs;
    };
    const Case cases[] = {
        { "not sharing", 0, ui::EventType::LeftMouseDown, 0 },
        { "sending, a key", 2, ui::EventType::KeyDown, 0 },
        { "sending, a click", 2, ui::EventType::LeftMouseDown, 1 },
    };
    // Someone is in control in each of the three cases, so only the share status and the kind of
    // event decide: it takes status 2 and a mouse press together.
    confApp().share().answers().set(&IQorShareAPI::IsSomeoneControlling, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().share().setShareStatus(c.shareStatus);
        const size_t before = calls().count(&IQorShareAPI::GrabRemoteControl);
        route(c.type, overTheVideo());
        // This check must be fatal: with no call recorded, last() below would have nothing to
        // read.
        ASSERT_EQ(calls().count(&IQorShareAPI::GrabRemoteControl), before + c.grabs);
        if (c.grabs) {
            EXPECT_EQ(calls().last(&IQorShareAPI::GrabRemoteControl).arguments, std::make_tuple(kMe, kMe, 1)) << "the own share, grabbed back";
        }
    }
}

} // namespace confui::test
