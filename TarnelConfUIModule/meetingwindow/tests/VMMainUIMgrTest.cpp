// The meeting window manager: what it creates and in which order, what the
// window shows, showing and hiding the window, fronting it, clean-up, and the
// moves, sizes and system monitor of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MainWindowStandIns.h"
#include "core/VPConfEventHandler.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "meetingwindow/window/VMSplitView.h"
#include "ui/Button.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

using VMMainUIMgrTest = MainWindowTest;

TEST_F(VMMainUIMgrTest, InitUICreatesEverythingInOrderAndLeavesTheWindowHidden)
{
    main().initUI();

    EXPECT_EQ(linesStartingWith("create "),
              (Journal { "create fullscreen", "create window", "create main", "create sharing in main", "create wall in main",
                         "create minimal", "create active in main", "create quickStart in main",
                         "create quickStartHelper", "create info", "create toolbar", "create split", "create plist",
                         "create sidePanel" }));
    const auto silent = std::find(journal.begin(), journal.end(), "silent.createViewWithParentView");
    ASSERT_NE(silent, journal.end()) << "the waiting-room view is made in the main view";
    EXPECT_LT(silent - journal.begin(), std::find(journal.begin(), journal.end(), "create info") - journal.begin());
    EXPECT_GT(silent - journal.begin(), std::find(journal.begin(), journal.end(), "create quickStartHelper") - journal.begin());

    auto window = main().mainWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->styleMask(), 15u);
    EXPECT_EQ(window->minSize(), Size(650, 510));
    EXPECT_EQ(window->title(), "Vela");
    EXPECT_EQ(window->collectionBehavior(), 128u);
    EXPECT_EQ(window->contentRectForFrameRect(window->frame()), Rect(160, 137, 1120, 740));

    auto mainView = main().mainViewController()->view();
    EXPECT_EQ(mainView->superview(), window->contentView());
    auto split = main().sharingVideoSplitViewController();
    ASSERT_TRUE(split && split->view());
    EXPECT_TRUE(split->view()->isHidden());
    EXPECT_EQ(mainView->subviews().front(), split->view()) << "beneath every other view of the main view";
    EXPECT_EQ(split->minVideoViewWidth(), 228) << "the gallery's minimum width on a 900-point screen";
}

TEST_F(VMMainUIMgrTest, CreatingTheWindowAgainMakesNothing)
{
    main().initUI();
    journal.clear();
    main().createConfWindow();
    EXPECT_TRUE(linesStartingWith("create ").empty());
}

TEST_F(VMMainUIMgrTest, CleanupCleansUpInOrderAndLetsEverythingGo)
{
    main().initUI();
    main().startMonitorSystem();
    tenthSecond->registrations.push_back({ &main(), VMMainUIMgr::kTimerTag, 1.0f, 1, nullptr });
    std::weak_ptr<VPConfMainWindow> window = main().mainWindow();
    auto mainView = main().mainViewController();
    ASSERT_TRUE(mainView && mainView->view());
    journal.clear();

    main().cleanup();

    EXPECT_EQ(journal, (Journal { "timer0.1.removeObserver", "timer1.removeObserver", "active.cleanUp", "sharing.cleanUp",
                                  "wall.cleanUp", "minimal.cleanup", "info.cleanUp", "toolbar.cleanUp",
                                  "fullscreen.cleanup", "plist.cleanUp", "quickStart.cleanUp", "quickStartHelper.cleanup",
                                  "sidePanel.cleanUp" }));
    EXPECT_TRUE(oneSecond->registrations.empty());
    EXPECT_TRUE(tenthSecond->registrations.empty());
    EXPECT_FALSE(main().mainWindow() || main().mainViewController() || main().activeVideoController()
                 || main().sharingViewController() || main().wallViewController() || main().minimalVideoMgr()
                 || main().confInfoViewController() || main().toolbarController() || main().fullscreenMgr()
                 || main().plistMgr() || main().quickStartMgr() || main().quickStartHelper() || main().sidePanelMgr()
                 || main().sharingVideoSplitViewController());
    EXPECT_FALSE(window.lock() && window.lock()->isVisible());

    // The main view was cleaned up too: it let its view go and no longer
    // follows the roster into the strip.
    EXPECT_EQ(mainView->view(), nullptr);
    VPConfEventHandler::notifyObject("Noti_User_Left", base::Value(0));
    EXPECT_TRUE(linesStartingWith("thumbnails.").empty()) << "the main view heard a departure";
}

TEST_F(VMMainUIMgrTest, BeforeItsCleanUpTheMainViewFollowsTheRosterIntoTheStrip)
{
    main().initUI();
    journal.clear();
    VPConfEventHandler::notifyObject("Noti_User_Left", base::Value(0));
    EXPECT_EQ(linesStartingWith("thumbnails."), (Journal { "thumbnails.updateVideoListStatus" }));
}

TEST_F(VMMainUIMgrTest, ContentTypesFollowTheirRules)
{
    struct Case {
        const char* name;
        int32_t before;
        bool viewOnly;
        bool quickStartClaims;
        std::function<void(VMMainUIMgr&)> act;
        int32_t after;
        const char* expectedCall; // null: none expected
    };
    const Case cases[] = {
        { "quick start for a view-only user", 4, true, false, [](auto& m) { m.showQuickStart(); }, 4, nullptr },
        { "quick start", 4, false, false, [](auto& m) { m.showQuickStart(); }, 2, "quickStart.showQuickStart" },
        { "quick start again", 2, false, false, [](auto& m) { m.showQuickStart(); }, 2, nullptr },
        { "speaker while quick start claims", 2, false, true, [](auto& m) { m.showTypeActiveVideo(); }, 2, "active.startActiveVideo" },
        { "speaker", 0, false, false, [](auto& m) { m.showTypeActiveVideo(); }, 4, "active.startActiveVideo" },
        { "gallery", 4, false, false, [](auto& m) { m.showTypeGalleryVideo(); }, 8, "wall.startWallViewVideo" },
        { "leaving gallery in quick start", 2, false, false, [](auto& m) { m.exitTypeGalleryVideo(); }, 2, "wall.stopWallViewVideo" },
        { "leaving gallery", 8, false, false, [](auto& m) { m.exitTypeGalleryVideo(); }, 4, "wall.stopWallViewVideo" },
        { "waiting room", 4, false, false, [](auto& m) { m.showSilentModeView(); }, 1, "silent.showSilentModeView" },
        { "hiding quick start keeps the type", 2, false, false, [](auto& m) { m.hideQuickStart(); }, 2, "quickStart.hideQuickStart" },
        { "hiding the window", 8, false, false, [](auto& m) { m.showMainWindow(false); }, 0, "toolbar.mainWindowWillHide" },
        { "showing the window sets no type", 8, false, false, [](auto& m) { m.showMainWindow(true); }, 8, "toolbar.mainWindowDidShow" },
    };
    main().initUI();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main().setWindowContentType(c.before);
        helper->viewOnly = c.viewOnly;
        factory->quickStartHelper->claimsWindow = c.quickStartClaims;
        journal.clear();
        c.act(main());
        EXPECT_EQ(main().windowContentType(), c.after);
        if (c.expectedCall)
            EXPECT_NE(std::find(journal.begin(), journal.end(), c.expectedCall), journal.end());
        else
            EXPECT_TRUE(linesStartingWith("quickStart.").empty());
    }
}

// The videos pause while the window changes; before the meeting is ready
// the main view hides too until the change is over.
TEST_F(VMMainUIMgrTest, HidingTheWindowPausesTheVideosAsReadinessAsks)
{
    main().initUI();
    auto mainView = main().mainViewController()->view();
    for (bool ready : { false, true }) {
        SCOPED_TRACE(ready);
        uiMgr->confReady = ready;
        main().setWindowContentType(4);
        bool hiddenDuringChange = false;
        factory->toolbar->duringHide = [&] { hiddenDuringChange = mainView->isHidden(); };
        journal.clear();

        main().showMainWindow(false);

        EXPECT_EQ(main().windowContentType(), 0);
        EXPECT_EQ(hiddenDuringChange, !ready);
        EXPECT_FALSE(mainView->isHidden());
        EXPECT_EQ(linesStartingWith("active."), (Journal { "active.lockVideo", "active.unlockVideo" }));
        EXPECT_EQ(linesStartingWith("thumbnails."),
                  (Journal { "thumbnails.lockThumbnailVideosOnMainWindow", "thumbnails.unlockThumbnailVideosOnMainWindow" }));
    }
}

TEST_F(VMMainUIMgrTest, BringingToFrontLeavesMinimalModeButNotWhileSendingAShare)
{
    main().initUI();
    helper->sending = true;
    main().exitMinimalViewMode();
    EXPECT_TRUE(linesStartingWith("uiMgr.").empty()) << "not in minimal mode: nothing to leave";

    // Into minimal mode by hand (sending refuses the switch itself).
    helper->sending = false;
    main().enterMinimalViewMode();
    ASSERT_TRUE(main().isMinimalVideoMode());
    main().mainWindow()->orderFront();
    main().mainWindow()->orderOut();
    helper->sending = true;
    journal.clear();

    main().bringWindowToFront();

    EXPECT_FALSE(main().isMinimalVideoMode());
    EXPECT_EQ(linesStartingWith("uiMgr."), (Journal { "uiMgr.switchMinimalVideoAction" }));
    EXPECT_FALSE(main().mainWindow()->isVisible()) << "not brought to front while sending";

    helper->sending = false;
    main().mainWindow()->orderFront();
    main().bringWindowToFront();
    EXPECT_TRUE(main().mainWindow()->isKeyWindow());
}

using VMMainUIMgrAlertsTest = MainWindowModuleAlertsTest;

TEST_F(VMMainUIMgrAlertsTest, MinimalModeIsRefusedWhileSendingAShare)
{
    main().initUI();
    helper->sending = true;
    main().enterMinimalViewMode();
    EXPECT_FALSE(main().isMinimalVideoMode());
    const auto shown = alertsOnScreen();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "You cannot minimize Vela when you are sharing Vela windows");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string> { "OK" });
}

TEST_F(VMMainUIMgrTest, EveryOperationSurvivesAManagerWithoutControllers)
{
    auto bare = VMMainUIMgr::create(VMMainUIFactory::create());
    bare->showMainWindow(true);
    bare->showNormalVideo(false);
    bare->onConfReady();
    bare->windowDidMove();
    bare->windowDidResize();
    bare->relayoutUI();
    bare->cleanup();
    EXPECT_EQ(bare->getSharingViewCurrentRect(), Rect());
    EXPECT_EQ(bare->getNoVideUserButtonRectInMainView(), Rect());
    EXPECT_FALSE(bare->isAble2BringMainWindowFront());
}

TEST_F(VMMainUIMgrTest, ConferenceReadyReachesEachControllerInOrderAndStartsTheMonitor)
{
    main().initUI();
    journal.clear();
    main().onConfReady();
    Journal ready;
    for (const auto& line : journal)
        if (line.find(".onConfReady") != std::string::npos)
            ready.push_back(line);
    EXPECT_EQ(ready, (Journal { "quickStartHelper.onConfReady", "toolbar.onConfReady", "plist.onConfReady", "info.onConfReady" }));
    EXPECT_EQ(main().mainWindow()->standardWindowButton(ui::WindowButton::Miniaturize)->action(), "onMinimizedButtonClicked:")
        << "the window takes its minimise button over";
    ASSERT_EQ(oneSecond->registrations.size(), 1u);
    EXPECT_EQ(oneSecond->registrations[0].tag, 11u);
}

TEST_F(VMMainUIMgrTest, TheWaitingRoomTakesTheWindowAndGivesItBack)
{
    main().initUI();
    uiMgr->inSilentMode = true;
    journal.clear();
    main().switch2SilentModeAction(true);
    EXPECT_EQ(main().windowContentType(), 1);
    EXPECT_TRUE(main().mainWindow()->isVisible());
    EXPECT_EQ(linesStartingWith("silent."), (Journal { "silent.showSilentModeView" }));
    EXPECT_EQ(linesStartingWith("toolbar.").back(), "toolbar.onSwitchSilentMode:YES");

    uiMgr->inSilentMode = false;
    journal.clear();
    main().switch2SilentModeAction(false);
    EXPECT_EQ(main().windowContentType(), 4) << "back to the speaker";
    EXPECT_EQ(linesStartingWith("silent."), (Journal { "silent.hideSilentModeView" }));
    EXPECT_EQ(linesStartingWith("thumbnails.").back(), "thumbnails.updateVideoListStatus");
    EXPECT_EQ(linesStartingWith("toolbar.").back(), "toolbar.onSwitchSilentMode:NO");
}

// Moves and sizes -----------------------------------------------------------------------------------

TEST_F(VMMainUIMgrTest, AMoveBelowTheMinimumGrowsTheWindowWithItsTopEdgeFixedAndTakesTheResizePath)
{
    main().initUI();
    auto window = main().mainWindow();
    window->setMinSize(Size());
    // The manager's own reaction alone: the window's delegate would pass the
    // frame change back to it.
    window->setDelegate(nullptr);
    window->setFrame(Rect(100, 300, 300, 200), false);
    const Size minimum = ui->layoutMgr()->getMainWindowMinSize(window);
    ASSERT_GT(minimum.width, 300);
    ASSERT_GT(minimum.height, 200);
    journal.clear();

    main().windowDidMove();

    EXPECT_EQ(window->frame(), Rect(100, 300 - (minimum.height - 200), minimum.width, minimum.height));
    EXPECT_EQ(linesStartingWith("active."), (Journal { "active.windowDidResize" }));
    EXPECT_EQ(linesStartingWith("toolbar."), (Journal { "toolbar.windowDidResize" }));

    journal.clear();
    main().windowDidMove();
    EXPECT_EQ(linesStartingWith("active."), (Journal { "active.windowDidMove" })) << "big enough now";
}

TEST_F(VMMainUIMgrTest, ResizesReachEveryControllerInOrder)
{
    main().initUI();
    journal.clear();
    main().windowWillResize(main().confWindow(), Size(900, 700));
    EXPECT_EQ(journal, (Journal { "active.windowWillResize", "wall.windowWillResize", "sharing.windowWillResize",
                                  "info.windowWillResize", "quickStart.windowWillResize", "toolbar.windowWillResize" }));
}

// System monitor ----------------------------------------------------------------------------------------

TEST_F(VMMainUIMgrTest, TheMonitorWritesALineOnlyWhenTheDiskIsNearlyFullOrMemoryIsHigh)
{
    main().startMonitorSystem();
    ASSERT_EQ(oneSecond->registrations.size(), 1u);
    const TimerRegistration& monitor = oneSecond->registrations[0];
    EXPECT_EQ(monitor.observer, &main());
    EXPECT_EQ(monitor.tag, 11u);
    EXPECT_EQ(monitor.interval, 20.0f);
    EXPECT_EQ(monitor.repeatNumber, 0u) << "for ever";

    struct Case {
        uint64_t freeBytes;
        std::optional<int64_t> memoryBytes;
        const char* line; // null: no line
    };
    const Case cases[] = {
        { 990000000, 10 * 1048576LL, "freeSpace:0.99G, wholeSpace:500.00G, usedMemory:10M" },
        { 1000000000, 10 * 1048576LL, nullptr },
        { 5000000000, 1000 * 1048576LL, nullptr },
        { 5000000000, 1001 * 1048576LL, "freeSpace:5.00G, wholeSpace:500.00G, usedMemory:1001M" },
        { 500000000, std::nullopt, "freeSpace:0.50G, wholeSpace:500.00G, usedMemory:0M" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeBytes);
        main().setSystemQueries([&] { return VMMainUIMgr::DiskSpace { 500000000000ULL, c.freeBytes }; },
                                [&] { return c.memoryBytes; });
        helper->monitorLines.clear();
        monitor.handler(1, 20);
        if (!c.line) {
            EXPECT_TRUE(helper->monitorLines.empty());
            continue;
        }
        ASSERT_EQ(helper->monitorLines.size(), 1u);
        EXPECT_EQ(helper->monitorLines[0].first, "VelaUI");
        EXPECT_EQ(helper->monitorLines[0].second, c.line);
    }
}

TEST_F(VMMainUIMgrTest, TheMemoryQueryOfTheMachineAnswersThisProcess)
{
    // The process's memory moves between reads: the megabytes read between two
    // byte counts lie within what those counts say.
    const auto before = main().getMemoryUsedInBytes();
    const auto megabytes = main().getMemoryUsedInMegaBytes();
    const auto after = main().getMemoryUsedInBytes();
    EXPECT_GT(before, 0);
    EXPECT_GE(megabytes, std::min(before, after) / 1048576);
    EXPECT_LE(megabytes, std::max(before, after) / 1048576);
}

} // namespace
} // namespace confui::test
