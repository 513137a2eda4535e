// The meeting window manager: what it creates and where, what the window
// shows, showing and hiding the window, fronting it, clean-up, and the
// moves, sizes and system monitor of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "base/NotificationCenter.h"
#include "base/Subscriptions.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MeetingWindowsShown.h"
#include "core/VPConfEventHandler.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VMSilentModeFrameView.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "meetingwindow/tests/MeetingWindowTestSupport.h"
#include "meetingwindow/window/VMSplitView.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Button.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

// The helpers read the window afresh through main() on each call, so a test may use them before
// and after a change of mode. The three predicates are public because the lambdas in the
// content-type table reach them through a VMMainUIMgrTest reference. A test body is a member of a
// derived class, and C++ refuses it protected members through a reference to the base.
class VMMainUIMgrTest : public MeetingWindowTest {
protected:
    // It goes through the main view controller without a null check, so call it only while the
    // controller exists. After cleanup() the manager returns none, which is why the clean-up test
    // keeps its own pointer instead.
    ui::ViewRef mainView() { return main().mainViewController()->view(); }

public:
    // What the window shows, read by the cases of a table.
    bool speakerRuns()
    {
        // A missing frame view counts as not running, just as a hidden one does, so a false answer
        // does not tell the two apart.
        auto frame = speakerFrameView(*main().activeVideoController());
        return frame && !frame->isHidden();
    }
    bool galleryRuns() { return !isGalleryStopped(*main().wallViewController()); }
    bool waitingRoomScreenShows()
    {
        // The search goes through the window's views, and a hidden ancestor counts too: a screen
        // that stays in the tree under a hidden parent does not show.
        auto screen = findView<VMSilentModeFrameView>(window());
        return screen && !screen->isHiddenOrHasHiddenAncestor();
    }

protected:
    // The lines the meeting wrote to the conference's monitor log.
    std::vector<std::string> monitorLines()
    {
        // Lines written under another first argument than "VelaUI" are dropped. The recorded calls
        // pile up until calls().clear(), so a test that measures one stretch of time must clear
        // them before advancing the clock.
        std::vector<std::string> lines;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::WriteMonitorLog))
            if (call.arg<0>().str() == "VelaUI")
                lines.push_back(call.arg<1>().str());
        return lines;
    }
};

TEST_F(VMMainUIMgrTest, TheMeetingWindowIsMadeWithItsViewsInPlaceAndHidden)
{
    auto window = main().mainWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->styleMask(), 15u);
    EXPECT_EQ(window->minSize(), Size(650, 510));
    EXPECT_EQ(window->title(), "Vela");
    EXPECT_EQ(window->collectionBehavior(), 128u);
    // Converting the frame to its content rectangle keeps the height of the title bar out of the
    // expected numbers.
    EXPECT_EQ(window->contentRectForFrameRect(window->frame()), Rect(160, 135, 1120, 740));

    EXPECT_EQ(mainView()->superview(), window->contentView());
    auto split = main().sharingVideoSplitViewController();
    ASSERT_TRUE(split && split->view());
    EXPECT_TRUE(split->view()->isHidden());
    // Subviews are listed from back to front, so the first one lies beneath the others. The
    // stacking check below relies on the same order.
    EXPECT_EQ(mainView()->subviews().front(), split->view()) << "beneath every other view of the main view";
    EXPECT_EQ(split->minVideoViewWidth(), 228) << "the gallery's minimum width on a 900-point screen";

    // Each view lies above the ones made before it: the share, the gallery,
    // the speaker, quick start, then the waiting-room screen.
    const auto subviews = mainView()->subviews();
    // A view that is not in the list gets the position subviews.size(), because std::find then
    // returns end().
    auto place = [&](const ui::ViewRef& view) { return std::find(subviews.begin(), subviews.end(), view) - subviews.begin(); };
    const std::vector<ui::ViewRef> made { main().sharingViewController()->view(), galleryView(*main().wallViewController()),
                                          main().activeVideoController()->view(), main().quickStartMgr()->view(),
                                          findView<VMSilentModeFrameView>(window) };
    for (size_t index = 0; index < made.size(); ++index) {
        ASSERT_NE(made[index], nullptr) << index;
        // The bound has to be checked before the order. A missing view would get the highest
        // position and so pass as lying above the one before it. The cast matches the signed
        // result of the iterator subtraction.
        ASSERT_LT(place(made[index]), static_cast<long>(subviews.size())) << index << " in the main view";
        if (index > 0) {
            // Comparing neighbours is enough for the whole order, and it leaves room for other
            // views in between.
            EXPECT_LT(place(made[index - 1]), place(made[index])) << index;
        }
    }
    // The managers have different types, so they are turned into bools to share one list.
    for (bool held : { main().minimalVideoMgr() != nullptr, main().quickStartHelper() != nullptr, main().confInfoViewController() != nullptr,
                       main().toolbarController() != nullptr, main().fullscreenMgr() != nullptr, main().plistMgr() != nullptr,
                       main().sidePanelMgr() != nullptr })
        EXPECT_TRUE(held);
}

TEST_F(VMMainUIMgrTest, CreatingTheWindowAgainMakesNothing)
{
    // Holding the first window in a shared pointer keeps it alive, so a replacement could not turn
    // up at the same address and pass for it.
    auto window = main().mainWindow();
    auto area = main().mainViewController();
    auto toolbar = main().toolbarController();
    main().createConfWindow();
    EXPECT_EQ(main().mainWindow(), window);
    EXPECT_EQ(main().mainViewController(), area);
    EXPECT_EQ(main().toolbarController(), toolbar);
}

TEST_F(VMMainUIMgrTest, CleanupLetsEverythingGoAndStopsTheMonitor)
{
    // Becoming ready starts the system monitor, and one other sender gives the main view its
    // thumbnail strip. The checks after the clean-up need both to have been there.
    makeReady();
    othersSendVideo(1);
    VPConfEventHandler::notifyObject("Noti_MainWindow_Layout_Changed", base::Value(0));
    window()->makeKeyAndOrderFront();
    // A weak pointer watches the window without keeping it alive, so the test does not itself hold
    // up its release.
    std::weak_ptr<VPConfMainWindow> shown = main().mainWindow();
    // The main view controller is held on purpose: it has to outlive the manager's clean-up so
    // that its own can be examined afterwards.
    auto area = main().mainViewController();
    ASSERT_TRUE(area && area->view());
    ASSERT_EQ(area->isFullSizeVideo(), VPConfVideoMainViewController::LeavesRoomForThumbnails);
    // With 100 free bytes the disk counts as nearly full, so a monitor still running would write a
    // line at its next turn. With plenty of space its silence would prove nothing.
    main().setSystemQueries([] { return VMMainUIMgr::DiskSpace { 500000000000ULL, 100 }; }, [] { return std::optional<int64_t>(0); });
    // What the window manager held goes with it, on purpose.
    for (const char* held : { "confWindow", "mainWindow", "fullscreenMgr", "mainViewController", "confVideoMgr", "activeVideoController",
                              "getActiveVideoMgr", "sharingViewController", "getRemoteControlMgr", "getFitMgr", "confInfoViewController",
                              "toolbarController", "tipsMgr", "wallViewController", "getWallViewController", "minimalVideoMgr", "plistMgr",
                              "quickStartMgr", "quickStartHelper", "sidePanelMgr", "sharingVideoSplitViewController" })
        allowMissingManager(held);

    main().cleanup();

    // One pointer still set makes the whole expression true and fails the check.
    EXPECT_FALSE(main().mainWindow() || main().mainViewController() || main().activeVideoController()
                 || main().sharingViewController() || main().wallViewController() || main().minimalVideoMgr()
                 || main().confInfoViewController() || main().toolbarController() || main().fullscreenMgr()
                 || main().plistMgr() || main().quickStartMgr() || main().quickStartHelper() || main().sidePanelMgr()
                 || main().sharingVideoSplitViewController());
    // Either outcome is accepted: the window is gone, or something still holds it but it no longer
    // shows.
    EXPECT_FALSE(shown.lock() && shown.lock()->isVisible());
    calls().clear();
    // The monitor writes every 20 seconds, so 41 seconds hold two full turns with a second to
    // spare.
    advance(41.0);
    EXPECT_TRUE(monitorLines().empty()) << "the monitor stopped";

    // The main view was cleaned up too: it let its view go and no longer
    // follows the roster into the strip.
    EXPECT_EQ(area->view(), nullptr);
    // These are the steps that turn a live main view to FullWindow in the next test. An unchanged
    // mode here therefore means that the controller no longer listens, not that the departure had
    // no effect.
    confApp().removeUser(kMe + 1);
    VPConfEventHandler::notifyObject("Noti_User_Left", base::Value(0));
    EXPECT_EQ(area->isFullSizeVideo(), VPConfVideoMainViewController::LeavesRoomForThumbnails) << "the main view heard a departure";
}

// This is the counterpart of the clean-up test: the same roster and the same notification without
// cleanup(). The user kMe + 1 is the one other sender, so with that departure nobody is left for
// the strip and the mode goes from LeavesRoomForThumbnails to FullWindow. Change the steps in both
// tests together, or the clean-up check loses its meaning.
TEST_F(VMMainUIMgrTest, BeforeItsCleanUpTheMainViewFollowsTheRosterIntoTheStrip)
{
    makeReady();
    othersSendVideo(1);
    VPConfEventHandler::notifyObject("Noti_MainWindow_Layout_Changed", base::Value(0));
    auto area = main().mainViewController();
    ASSERT_EQ(area->isFullSizeVideo(), VPConfVideoMainViewController::LeavesRoomForThumbnails);
    confApp().removeUser(kMe + 1);
    VPConfEventHandler::notifyObject("Noti_User_Left", base::Value(0));
    EXPECT_EQ(area->isFullSizeVideo(), VPConfVideoMainViewController::FullWindow);
}

TEST_F(VMMainUIMgrTest, ContentTypesFollowTheirRules)
{
    using Check = std::function<bool(VMMainUIMgrTest&)>;
    // One row sets the type and the answers, performs one act on the manager, then checks both the
    // resulting type number and what is really on the window. The two can differ: a call may
    // change the views and leave the type as it was.
    struct Case {
        const char* name;
        // As the rows show, 0 stands for the hidden window, 1 for the waiting room, 2 for quick
        // start, 4 for the speaker and 8 for the gallery.
        int32_t before;
        bool viewOnly;
        // When set, the meeting is share-only and no one sends video. Showing the speaker then
        // runs its video but leaves the type at 2, where it would otherwise become 4.
        bool quickStartClaims;
        std::function<void(VMMainUIMgr&)> act;
        int32_t after;
        Check shows; // what the window shows after
    };
    auto quickStartShows = [](VMMainUIMgrTest&) { return managers::quickStartMgr()->isShowingQuickStart(); };
    auto quickStartAway = [](VMMainUIMgrTest&) { return !managers::quickStartMgr()->isShowingQuickStart(); };
    // The rows run in order on one window, and just the type and three answers are set anew
    // between them, so their order matters. The quick start rows come before the one that hides
    // it, a gallery row before the one that leaves it, and the hidden window before the row that
    // shows it. Moved about, such a row could find its result already in place.
    const Case cases[] = {
        { "quick start for a view-only user", 4, true, false, [](auto& m) { m.showQuickStart(); }, 4, quickStartAway },
        { "quick start", 4, false, false, [](auto& m) { m.showQuickStart(); }, 2, quickStartShows },
        { "quick start again", 2, false, false, [](auto& m) { m.showQuickStart(); }, 2, quickStartShows },
        { "hiding quick start keeps the type", 2, false, false, [](auto& m) { m.hideQuickStart(); }, 2, quickStartAway },
        { "speaker while quick start claims", 2, false, true, [](auto& m) { m.showTypeActiveVideo(); }, 2, [](auto& t) { return t.speakerRuns(); } },
        { "speaker", 0, false, false, [](auto& m) { m.showTypeActiveVideo(); }, 4, [](auto& t) { return t.speakerRuns(); } },
        { "gallery", 4, false, false, [](auto& m) { m.showTypeGalleryVideo(); }, 8, [](auto& t) { return t.galleryRuns(); } },
        { "leaving gallery in quick start", 2, false, false, [](auto& m) { m.exitTypeGalleryVideo(); }, 2, [](auto& t) { return !t.galleryRuns(); } },
        { "gallery again", 4, false, false, [](auto& m) { m.showTypeGalleryVideo(); }, 8, [](auto& t) { return t.galleryRuns(); } },
        { "leaving gallery", 8, false, false, [](auto& m) { m.exitTypeGalleryVideo(); }, 4, [](auto& t) { return !t.galleryRuns(); } },
        { "waiting room", 4, false, false, [](auto& m) { m.showSilentModeView(); }, 1, [](auto& t) { return t.waitingRoomScreenShows(); } },
        { "hiding the window", 8, false, false, [](auto& m) { m.showMainWindow(false); }, 0, [](auto&) { return !window()->isVisible(); } },
        { "showing the window sets no type", 8, false, false, [](auto& m) { m.showMainWindow(true); }, 8, [](auto&) { return window()->isVisible(); } },
    };
    makeReady();
    othersSendVideo(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This puts the type number in place directly, without the calls that normally lead there.
        main().setWindowContentType(c.before);
        // The answers are written for false rows too, so that nothing set by an earlier row
        // carries over: the first row makes the user view-only and the second has to take that
        // back.
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        confApp().confContext().answers().set(&IQorConfContext::IsShareOnlyMeeting, c.quickStartClaims ? 1 : 0);
        confApp().answers().set(&IQorConfMgrAPI::IsNoOneSendingVideo, c.quickStartClaims ? 1 : 0);
        c.act(main());
        EXPECT_EQ(main().windowContentType(), c.after);
        EXPECT_TRUE(c.shows(*this));
    }
}

// Before the meeting is ready the main view hides while the window goes, and
// shows again after it.
TEST_F(VMMainUIMgrTest, HidingTheWindowHidesTheMainViewMeanwhileOnlyBeforeTheMeetingIsReady)
{
    // The pass before readiness must come first, since nothing in the loop takes makeReady() back.
    for (bool ready : { false, true }) {
        SCOPED_TRACE(ready);
        if (ready)
            makeReady();
        main().showMainWindow(true);
        main().setWindowContentType(4);
        // An empty value means that no closing notification came, which would fail both passes
        // instead of passing for "not hidden". It is declared before the subscription whose
        // callback writes to it, so it is destroyed after it.
        std::optional<bool> hiddenWhileClosing;
        base::Subscriptions closing;
        closing.observe(ui::WindowNotification::WillClose, nullptr, [&](const base::Notification&) {
            // Just the first notification is recorded, so a later one cannot overwrite the state
            // seen when the closing began.
            if (!hiddenWhileClosing)
                hiddenWhileClosing = mainView()->isHidden();
        });

        main().showMainWindow(false);

        // Before readiness the expected value is true, the view hidden during the close. Once
        // ready it is false, the view left showing.
        EXPECT_EQ(hiddenWhileClosing, std::optional<bool>(!ready));
        EXPECT_EQ(main().windowContentType(), 0);
        EXPECT_FALSE(mainView()->isHidden());
        EXPECT_FALSE(window()->isVisible());
    }
}

TEST_F(VMMainUIMgrTest, BringingToFrontLeavesMinimalModeButNotWhileSendingAShare)
{
    makeReady();
    othersSendVideo(1);
    window()->makeKeyAndOrderFront();
    sendScreenShare();
    // The share is running here, yet leaving minimal mode while not in it must simply do nothing.
    main().exitMinimalViewMode();
    EXPECT_FALSE(main().isMinimalVideoMode()) << "not in minimal mode: nothing to leave";

    // Into minimal mode by hand (sending refuses the switch itself).
    stopScreenShare();
    main().enterMinimalViewMode();
    advance(1.0);
    ASSERT_TRUE(main().isMinimalVideoMode());
    ASSERT_TRUE(minimalVideoWindowShows());
    // Sharing starts again only after the minimal window is up, which gives the combination the
    // test needs: minimal mode and a share being sent.
    sendScreenShare();
    // The main window is taken off the screen first, so that its visibility afterwards tells
    // whether bringWindowToFront() put it back.
    window()->orderOut();

    // One call has two separate outcomes here: minimal mode ends in spite of the share, while the
    // main window stays where it was.
    main().bringWindowToFront();
    advance(1.0);

    EXPECT_FALSE(main().isMinimalVideoMode());
    EXPECT_FALSE(minimalVideoWindowShows()) << "the minimal video window went";
    EXPECT_FALSE(window()->isVisible()) << "not brought to front while sending";

    stopScreenShare();
    // Ordering the window front makes it visible but not key, so the key check below can be
    // credited to bringWindowToFront().
    window()->orderFront();
    main().bringWindowToFront();
    EXPECT_TRUE(window()->isKeyWindow());
}

TEST_F(VMMainUIMgrTest, MinimalModeIsRefusedWhileSendingAShare)
{
    makeReady();
    sendScreenShare();
    main().enterMinimalViewMode();
    EXPECT_FALSE(main().isMinimalVideoMode());
    const auto shown = alertsOnScreen();
    // The count is asserted fatally because the next lines index the first alert.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "You cannot minimize Vela when you are sharing Vela windows");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string> { "OK" });
}

TEST_F(VMMainUIMgrTest, EveryOperationSurvivesAManagerWithoutControllers)
{
    // This manager never gets a createConfWindow() call, so it has no window and no controllers.
    // The calls below have no result to check: the test is that each of them returns. A new
    // operation that uses a controller belongs in this list.
    auto bare = VMMainUIMgr::create(VMMainUIFactory::create());
    bare->showMainWindow(true);
    bare->showNormalVideo(false);
    bare->onConfReady();
    bare->windowDidMove();
    bare->windowDidResize();
    bare->relayoutUI();
    bare->cleanup();
    // The getters are asked after cleanup(), and with no view to measure they answer an empty
    // rectangle rather than failing.
    EXPECT_EQ(bare->getSharingViewCurrentRect(), Rect());
    EXPECT_EQ(bare->getNoVideUserButtonRectInMainView(), Rect());
    EXPECT_FALSE(bare->isAble2BringMainWindowFront());
}

TEST_F(VMMainUIMgrTest, ConferenceReadyTakesTheMinimiseButtonOverAndStartsTheMonitor)
{
    // Free space of 100 bytes makes a line due at every turn of the monitor, so the number of
    // lines tells whether and since when it runs.
    main().setSystemQueries([] { return VMMainUIMgr::DiskSpace { 500000000000ULL, 100 }; }, [] { return std::optional<int64_t>(0); });
    // This is one second more than the monitor's interval, so one started too early would already
    // have written.
    advance(21.0);
    ASSERT_TRUE(monitorLines().empty()) << "no monitor before the meeting is ready";
    makeReady();
    EXPECT_EQ(window()->standardWindowButton(ui::WindowButton::Miniaturize)->action(), "onMinimizedButtonClicked:")
        << "the window takes its minimise button over";
    advance(20.0);
    // Exactly one line is expected after 20 seconds, so an extra line written at the start would
    // fail here as well.
    EXPECT_EQ(monitorLines().size(), 1u) << "the monitor runs";
}

TEST_F(VMMainUIMgrTest, TheWaitingRoomTakesTheWindowAndGivesItBack)
{
    makeReady();
    waitingRoom(true);
    EXPECT_EQ(main().windowContentType(), 1);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(waitingRoomScreenShows());

    // Leaving the waiting room has to set the type as well as hide the screen, from 1 to 4,
    // because two other sources of truth, the number and the view, are checked separately.
    waitingRoom(false);
    EXPECT_EQ(main().windowContentType(), 4) << "back to the speaker";
    EXPECT_FALSE(waitingRoomScreenShows());
}

// Moves and sizes -----------------------------------------------------------------------------------

TEST_F(VMMainUIMgrTest, AMoveBelowTheMinimumGrowsTheWindowWithItsTopEdgeFixedAndTakesTheResizePath)
{
    makeReady();
    auto shown = window();
    shown->makeKeyAndOrderFront();
    // With the window's own minimum cleared, the small frame below can be set, and growing it is
    // left to the manager.
    shown->setMinSize(Size());
    // The manager's own reaction alone: the window's delegate would pass the
    // frame change back to it.
    auto delegate = shown->delegate();
    shown->setDelegate(nullptr);
    shown->setFrame(Rect(100, 300, 300, 200), false);
    // The delegate is back before the move is reported, so the frame change that the manager makes
    // goes through it as usual.
    shown->setDelegate(delegate);
    const Size minimum = layout().getMainWindowMinSize(shown);
    // The start size has to lie below the minimum both ways, or there would be nothing to grow and
    // the test would pass for no reason.
    ASSERT_GT(minimum.width, 300);
    ASSERT_GT(minimum.height, 200);

    main().windowDidMove();

    // The origin is the bottom left corner, so growing with a fixed top edge lowers y by the added
    // height. With a minimum height of 510, for example, y becomes 300 - 310 = -10, and the top
    // stays at -10 + 510 = 500, where it was with 300 + 200.
    EXPECT_EQ(shown->frame(), Rect(100, 300 - (minimum.height - 200), minimum.width, minimum.height));
    EXPECT_EQ(main().activeVideoController()->view()->frame().size, main().activeVideoController()->getActiveViewRect().size)
        << "the speaker view follows the new size";
}

// The speaker view, out of its place and off the window's autoresizing,
// shows that a resize reached the controllers: they lay their views out.
TEST_F(VMMainUIMgrTest, AResizeReachesTheControllersAndTheyLayTheirViewsOut)
{
    makeReady();
    window()->makeKeyAndOrderFront();
    auto speaker = main().activeVideoController();
    const Rect displaced(3, 3, 10, 10);
    // With autoresizing on, the window's resize alone could change this frame, and the check would
    // say nothing about the controller.
    speaker->view()->setAutoresizingMask(0);
    speaker->view()->setFrame(displaced);

    window()->setFrame(Rect(100, 100, 1000, 700), true);

    EXPECT_NE(speaker->view()->frame(), displaced);
    // The wanted size is asked from the controller after the resize, so the check holds for
    // whatever layout the new window size gives.
    EXPECT_EQ(speaker->view()->frame().size, speaker->getActiveViewRect().size);
}

// System monitor ----------------------------------------------------------------------------------------

TEST_F(VMMainUIMgrTest, TheMonitorWritesALineEveryTwentySecondsOnlyWhenTheDiskIsNearlyFullOrMemoryIsHigh)
{
    struct Case {
        uint64_t freeBytes;
        std::optional<int64_t> memoryBytes;
        const char* line; // null: no line
    };
    // The rows sit on both sides of the two limits. Free space below 1000000000 bytes writes a
    // line, while exactly that much does not. Memory above 1000 megabytes writes one, while
    // exactly 1000 does not. The units differ: a G is 1000000000 bytes, so 990000000 reads 0.99G,
    // but an M is 1048576 bytes. Memory that cannot be read appears as 0M and does not hold back
    // the line that the disk calls for.
    const Case cases[] = {
        { 990000000, 10 * 1048576LL, "freeSpace:0.99G, wholeSpace:500.00G, usedMemory:10M" },
        { 1000000000, 10 * 1048576LL, nullptr },
        { 5000000000, 1000 * 1048576LL, nullptr },
        { 5000000000, 1001 * 1048576LL, "freeSpace:5.00G, wholeSpace:500.00G, usedMemory:1001M" },
        { 500000000, std::nullopt, "freeSpace:0.50G, wholeSpace:500.00G, usedMemory:0M" },
    };
    // The monitor is started directly, so the test does not need a ready meeting.
    main().startMonitorSystem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeBytes);
        // DiskSpace takes the whole space first and the free space second. The queries are
        // replaced while the monitor runs, so its next turn reads this row's values.
        main().setSystemQueries([&] { return VMMainUIMgr::DiskSpace { 500000000000ULL, c.freeBytes }; },
                                [&] { return c.memoryBytes; });
        calls().clear();
        // One interval passes for each row, and the calls were cleared just before, so the
        // comparison with a one-element list also catches a second line.
        advance(20.0);
        if (!c.line) {
            EXPECT_TRUE(monitorLines().empty());
            continue;
        }
        EXPECT_EQ(monitorLines(), std::vector<std::string> { c.line });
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
    // Whole megabytes are compared, rounded down. Byte counts of 314572800 and 316000000 give 300
    // and 301, and either answer is accepted. The smaller and the larger count are picked because
    // memory may also shrink between the reads.
    EXPECT_GE(megabytes, std::min(before, after) / 1048576);
    EXPECT_LE(megabytes, std::max(before, after) / 1048576);
}

} // namespace
} // namespace confui::test
