// The toolbar controller: when the toolbar shows and hides, its fades, the
// routing of the session's events and its clean-up.
#include "confui/test/ToolbarStandIns.h"

#include <string>
#include <vector>

#include "confui/test/ModuleFactory.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "ui/Application.h"
#include "ui/View.h"

namespace confui::test {

void ToolbarInWindow::setUpScene(sim::SimConfApp& app)
{
    TileMeeting::setUpScene(app);
    uiMgr().chat = m_chat;
    uiMgr().qa = m_qa;
    m_captions = moduleFactory()->createClosedCaptionMgr();
    uiMgr().captions = m_captions;
    m_controller = VPConfToolbarController::create();
    uiMgr().main->toolbar = m_controller;
    m_window = ui::Window::create(ui::Rect(100, 100, 800, 600), ui::WindowStyle::Titled);
    auto content = m_window->contentView();
    m_controller->view()->setFrame(ui::Rect(0, 0, 800, 40));
    content->addSubview(m_controller->view());
    m_controller->topbar()->setFrame(ui::Rect(368, 560, 430, 36));
    content->addSubview(m_controller->topbar());
    m_window->orderFront();
}

// The parts of the meeting window that the session's events are routed to,
// noting in the journal when one receives an event: the routing tests are
// about the order in which one event reaches several parts, which what each
// part does with it cannot show.
struct ToolbarRemoteControl final : VMRemoteControlMgr {
    ToolbarJournal* journal { nullptr };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("remote control"); }
};

struct ToolbarFitBarMgr final : VMFitBarMgr {
    ToolbarJournal* journal { nullptr };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("floating toolbar"); }
};

struct ToolbarContextMenu final : VPMenuWindowController {
    ToolbarJournal* journal { nullptr };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("context menu"); }
};

struct ToolbarStrip final : VPConfButtonContainer {
    ToolbarStrip() : VPConfButtonContainer(ui::Rect(0, 0, 10, 10)) { }
    ToolbarJournal* journal { nullptr };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("strip"); }
};

struct ToolbarTestView final : VPConfToolbarView {
    ToolbarTestView(const std::shared_ptr<VPConfToolbarController>& controller, const ui::Rect& frame)
        : VPConfToolbarView(controller, frame)
    {
    }
    ToolbarJournal* journal { nullptr };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("toolbar view"); }
    void relayoutUI() override { }
};

class ToolbarRoutingTest : public ToolbarControllerTest {
protected:
    // The strip and the participants' context menu note the events they receive.
    void noteStripAndContextMenu()
    {
        m_strip->journal = &m_journal;
        m_controller->setButtonContainer(m_strip);
        m_menu->journal = &m_journal;
        VPMenuWindowController::setSharedMenuWindowController(m_menu);
    }
    std::shared_ptr<ToolbarStrip> m_strip = std::make_shared<ToolbarStrip>();
    std::shared_ptr<ToolbarContextMenu> m_menu = std::make_shared<ToolbarContextMenu>();
};

namespace {

constexpr ui::Point kOverVideo { 400, 300 };
constexpr ui::Point kOverToolbar { 400, 20 };
constexpr ui::Point kOutside { 900, 300 };

} // namespace

using VPConfToolbarControllerTest = ToolbarControllerTest;

using ToolbarTickerTest = ToolbarControllerTest;

TEST_F(ToolbarTickerTest, AStillPointerHidesTheToolbarOnTheTicker)
{
    struct Case {
        const char* what;
        ui::Point where;
        int refusedUntil;
        int hiddenAt;
    };
    const Case cases[] = {
        { "over the video: hidden after 3 s", kOverVideo, 0, 3 },
        { "refused until 5 s: tried again at 7 s", kOverVideo, 5, 7 },
        { "refused until 8 s: tried again at 11 s", kOverVideo, 8, 11 },
        { "resting over the toolbar: no countdown", kOverToolbar, 0, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_qa->openQuestions = c.refusedUntil > 0 ? 1 : 0;
        moveMouseTo(c.where);
        ASSERT_TRUE(toolbarShows());
        const int hidden = [&] {
            for (int second = 1; second <= 15; ++second) {
                advance(1.0);
                if (second == c.refusedUntil)
                    m_qa->openQuestions = 0;
                if (!toolbarShows())
                    return second;
            }
            return -1;
        }();
        EXPECT_EQ(hidden, c.hiddenAt);
        controller().stopTimer();
        controller().hideToolbar();
    }
}

TEST_F(ToolbarTickerTest, ANewDelayRestartsTheCount)
{
    moveMouseTo(kOverVideo);
    advance(2.0);
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    advance(2.9);
    EXPECT_TRUE(toolbarShows());
    advance(0.2);
    EXPECT_FALSE(toolbarShows()) << "hidden 3 s after the tip, at 5 s";

    moveMouseTo(kOverVideo);
    controller().showToolbar(VPConfToolbarController::kNeverHide);
    advance(30);
    EXPECT_TRUE(toolbarShows()) << "delay 0 never hides";
}

TEST_F(ToolbarTickerTest, LeavingTheVideoHidesAfterOneAndAHalfSeconds)
{
    moveMouseTo(kOverVideo);
    controller().stopTimer();
    moveMouseTo(kOutside);
    advance(1.0);
    moveMouseTo(kOverToolbar);
    advance(5.0);
    EXPECT_TRUE(toolbarShows()) << "coming back within 1.5 s cancels the hide";

    moveMouseTo(kOutside);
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
        { "unread chat, chat closed", [](VPConfToolbarControllerTest& t) { t.m_chat->unreadCount = 1; } },
        { "an open question", [](VPConfToolbarControllerTest& t) { t.m_qa->openQuestions = 1; } },
        { "the caption options", [](VPConfToolbarControllerTest& t) { t.m_captions->showCCOptionWindow(t.anchorOverTheVideo()); } },
        { "a tip window", [](VPConfToolbarControllerTest& t) { t.tips().showInviteTip(t.anchorOverTheVideo(), t.m_window, true); } },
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
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        m_chat->unreadCount = 0;
        m_qa->openQuestions = 0;
        m_captions->closeCCOptionWindow();
        tips().hideAllTips();
    }
    m_chat->unreadCount = 1;
    m_chat->showing = true;
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    controller().hideToolbar();
    EXPECT_FALSE(toolbarShows()) << "unread chat with the chat open does not keep it";
}

TEST_F(VPConfToolbarControllerTest, InTheWaitingRoomTheToolbarNeverShows)
{
    uiMgr().waitingRoom->localUserWaits = true;
    moveMouseTo(kOverVideo);
    advance(1.0);
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    EXPECT_FALSE(toolbarShows());
    EXPECT_EQ(controller().timeTicket(), 0) << "only the count is reset";
}

TEST_F(ToolbarRoutingTest, EventsReachTheirPartsInOrder)
{
    noteStripAndContextMenu();
    uiMgr().main->events = &m_journal;
    uiMgr().share->events = &m_journal;
    struct Case {
        const char* what;
        ui::EventType type;
        bool sending;
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        { "left mouse down", ui::EventType::LeftMouseDown, false, { "context menu", "strip", "main" } },
        { "mouse moved", ui::EventType::MouseMoved, false, { "main", "share" } },
        { "key down", ui::EventType::KeyDown, false, {} },
        { "key down while sending", ui::EventType::KeyDown, true, { "remote control", "floating toolbar" } },
    };
    auto remote = std::make_shared<ToolbarRemoteControl>();
    remote->journal = &m_journal;
    auto fit = std::make_shared<ToolbarFitBarMgr>();
    fit->journal = &m_journal;
    uiMgr().share->remote = remote;
    uiMgr().fitBar = fit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().share().setShareStatus(c.sending ? 2 : 0);
        m_journal.clear();
        auto event = c.type == ui::EventType::KeyDown ? ui::Event::keyEvent(c.type, 0, "a") : ui::Event::mouseEvent(c.type, ui::Point { 1, 1 });
        VPConfToolbarController::routeSessionEvent(*event);
        EXPECT_EQ(m_journal, c.reached);
    }
}

TEST_F(ToolbarRoutingTest, TheToolbarViewGetsClicksAfterTheStrip)
{
    noteStripAndContextMenu();
    auto recording = std::make_shared<ToolbarTestView>(m_controller, ui::Rect(0, 0, 800, 40));
    recording->journal = &m_journal;
    m_controller->setView(recording);
    uiMgr().main->events = &m_journal;
    VPConfToolbarController::routeSessionEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point { 1, 1 }));
    EXPECT_EQ(m_journal, (std::vector<std::string> { "context menu", "strip", "toolbar view", "main" }));
}

TEST_F(VPConfToolbarControllerTest, BeforeVersion14TheControllerListensToTheSession)
{
    for (int64_t minor : { 13, 14 }) {
        SCOPED_TRACE(minor);
        setSystemMinorVersion(minor);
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
    const ui::Point onScreen = m_window->convertPointToScreen(kOverVideo);
    ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
    EXPECT_TRUE(toolbarShows()) << "a mouse move of another application reached the controller";
    EXPECT_TRUE(controller().isTickerRunning());
}

TEST_F(VPConfToolbarControllerTest, BeforeVersion12TheToolbarFades)
{
    setSystemMinorVersion(11);
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    EXPECT_TRUE(toolbarShows());
    EXPECT_TRUE(controller().isFading());
    EXPECT_TRUE(controller().topbar()->isHidden()) << "the top bar waits for the end of the fade";
    advance(0.35);
    EXPECT_FALSE(controller().isFading());
    EXPECT_FALSE(controller().topbar()->isHidden());

    controller().hideToolbar();
    ASSERT_TRUE(controller().isFading());
    advance(0.1);
    controller().fadeoutToolbar();
    advance(0.25);
    EXPECT_FALSE(toolbarShows()) << "the second fade-out was ignored: the first ended on time";
    EXPECT_TRUE(controller().topbar()->isHidden());

    controller().showToolbar(VPConfToolbarController::kHideDelay);
    advance(0.1);
    controller().windowDidEnterFullScreen();
    EXPECT_FALSE(controller().isFading());
    advance(1.0);
    EXPECT_TRUE(controller().topbar()->isHidden()) << "a fade released by full screen skips its end steps";
}

TEST_F(VPConfToolbarControllerTest, FromVersion12ShowingAndHidingAreImmediate)
{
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
    setSystemMinorVersion(11);
    controller().onConfReady();
    moveMouseTo(kOverVideo);
    moveMouseTo(kOutside);
    controller().cleanUp();
    controller().cleanUp();
    EXPECT_FALSE(controller().isTickerRunning());
    EXPECT_FALSE(controller().isFading());
    EXPECT_FALSE(controller().isEventMonitorInstalled());
    EXPECT_EQ(controller().view(), nullptr);
    EXPECT_EQ(controller().topbar(), nullptr);
    EXPECT_EQ(controller().buttonContainer(), nullptr);
    advance(10);
    uiMgr().main->events = &m_journal;
    ui::Application::sharedApplication()->receiveEventForOtherApplication(
        ui::Event::mouseEvent(ui::EventType::LeftMouseDown, m_window->convertPointToScreen(kOverVideo)));
    EXPECT_TRUE(m_journal.empty()) << "no monitor left";
}

// The follow-ups of the fades and of the minimal view. The log outlives the
// test body: the controller's clean-up may still reach the watched operations.
namespace {

using FadeStepLog = std::vector<std::string>;
using SharedFadeStepLog = std::shared_ptr<FadeStepLog>;

// The speaker view's controller, writing when the camera pad is asked to follow it.
struct FadeStepsActiveVideo final : VPConfVideoActiveFrameViewController {
    explicit FadeStepsActiveVideo(SharedFadeStepLog log) : log(std::move(log)) { }
    void updateRemoteCameraController() override { log->push_back("active.updateRemoteCameraController"); }
    SharedFadeStepLog log;
};

} // namespace

using ToolbarFadeStepsTest = ToolbarControllerTest;

TEST_F(ToolbarFadeStepsTest, BothFadeEndsRedrawTheVideosAndMoveTheCameraPad)
{
    auto log = std::make_shared<FadeStepLog>();
    uiStandIn().watch(&VPConfUIMgr::forceUpdateAllVideos, [log] { log->push_back("uiMgr.forceUpdateAllVideos"); });
    uiStandIn().swap(&VPConfUIMgr::getActiveVideoMgr,
                     std::shared_ptr<VPConfVideoActiveFrameViewController>(std::make_shared<FadeStepsActiveVideo>(log)));
    const FadeStepLog afterEachFade { "uiMgr.forceUpdateAllVideos", "active.updateRemoteCameraController" };
    for (int version : { 11, 12 }) {
        SCOPED_TRACE(version);
        setSystemMinorVersion(version);
        log->clear();
        controller().showToolbar(VPConfToolbarController::kHideDelay);
        advance(1.0);
        ASSERT_TRUE(toolbarShows());
        EXPECT_EQ(*log, afterEachFade) << "at the end of the fade-in";

        log->clear();
        controller().hideToolbar();
        advance(1.0);
        ASSERT_FALSE(toolbarShows());
        EXPECT_EQ(*log, afterEachFade) << "at the end of the fade-out";
    }
}

TEST_F(ToolbarFadeStepsTest, TheMinimalViewClosesTheShareSelections)
{
    auto share = moduleFactory()->createShareMgr();
    uiStandIn().swap(&VPConfUIMgr::shareMgr, share);
    share->showSelectShareWindow();
    ASSERT_TRUE(share->isSelectShareWindowShowing());

    controller().onSwitchMinimalVideoMode(true);

    EXPECT_FALSE(share->isSelectShareWindowShowing());
}

} // namespace confui::test
