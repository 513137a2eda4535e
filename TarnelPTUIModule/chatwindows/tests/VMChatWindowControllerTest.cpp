// The chat window's life: its saved frame, the list column as the window is
// resized, the day-change tick, the rows' notifications, remote control and
// clean-up.
#include "ChatWindowTestSupport.h"

#include "base/NotificationCenter.h"
#include "base/TimeZone.h"
#include "base/Timer.h"
#include "base/UserDefaults.h"
#include "chatwindows/VMChatSplitView.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Ids = std::vector<std::string>;

// Where the manual clock starts (its wall seconds at tick 0).
constexpr double kClockStart = 1'765'584'000.0;

// Shortcuts over the shared chat window fixture; each test opens its own window with openWindow().
class ChatWindowLifeTest : public ChatWindowTest {
protected:
    base::UserDefaults& defaults() { return *base::UserDefaults::standardUserDefaults(); }
    // The key is the signed-in JID with "window" appended: "me@x" gives "me@xwindow".
    std::optional<std::string> savedFrame() { return defaults().stringForKey("me@xwindow"); }
    ui::Window& win() { return *chatWindow->window(); }
    // Only the width varies: the origin is kept and the height is always 600.
    void resizeTo(double width) { win().setFrame(ui::Rect(win().frame().origin, ui::Size { width, 600 }), false); }
    // Moves the manual clock (without running anything) to that wall time.
    void setWallTime(double secondsSince1970) { clock().setNow(base::ticksFromSeconds(secondsSince1970 - kClockStart)); }
};

TEST_F(ChatWindowLifeTest, TheChatManagerMakesTheRealWindowThroughTheModulesFactory)
{
    auto chats = ptmanagers::chatMgr();
    // Fatal checks here and below, since the lines after them dereference the pointer.
    ASSERT_NE(chats, nullptr);
    chats->createChatWindow();
    auto made = chats->chatWindowController();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->outlineView(), nullptr);
    EXPECT_NE(made->getChatsNode(), nullptr);
    EXPECT_NE(made->timer(), nullptr);
}

TEST_F(ChatWindowLifeTest, TheSessionListsColumnSpansTheList)
{
    openWindow();
    const auto& outline = chatWindow->outlineView();
    // Must be fatal: front() on an empty column list would be undefined.
    ASSERT_EQ(outline->tableColumns().size(), 1u);
    EXPECT_DOUBLE_EQ(outline->tableColumns().front()->width(), outline->bounds().size.width)
        << "a narrower column cuts every name in the list";
}

TEST_F(ChatWindowLifeTest, TheFrameIsSavedUnderTheUsersJIDOneSecondAfterTheLastOfABurstOfMoves)
{
    openWindow();
    // The moves come 0.1 s apart, well inside the 1.0 s delay, so each one has to start the wait
    // again.
    for (int i = 0; i < 5; ++i) {
        win().setFrameOrigin(ui::Point { 96.0 + i, 200 });
        advance(0.1);
    }
    // This last change is the frame expected in the defaults, and the delay counts from here.
    win().setFrame(ui::Rect(100, 200, 900, 600), false);
    // The two steps bracket the delay: 0.99 s is still too early, 0.99 + 0.02 = 1.01 s is past it.
    advance(0.99);
    EXPECT_FALSE(savedFrame()) << "not before 1.0 s after the last move";
    advance(0.02);
    EXPECT_EQ(savedFrame(), "{{100, 200}, {900, 600}}");
    // With the stored value removed, a second write would show up as a new value within the next
    // two seconds.
    defaults().removeObjectForKey("me@xwindow");
    advance(2);
    EXPECT_FALSE(savedFrame()) << "written once";
}

TEST_F(ChatWindowLifeTest, ASavedFrameComesBackUnlessItIsBelowTheMinimumSize)
{
    // One string that fits, one too narrow (300), one too low (100) and one that doesn't parse;
    // the last three must leave the window at its own frame.
    const struct Case {
        const char* saved;
        bool applied;
    } cases[] = {
        { "{{120, 80}, {1000, 700}}", true },
        { "{{120, 80}, {300, 700}}", false },
        { "{{120, 80}, {1000, 100}}", false },
        { "not a frame", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Stored before the window opens, because opening is when the frame is read. It also
        // replaces whatever the previous case's cleanUp() wrote under the same key.
        defaults().setString(c.saved, "me@xwindow");
        openWindow();
        if (c.applied)
            EXPECT_EQ(win().frame(), ui::Rect(120, 80, 1000, 700));
        else
            EXPECT_NE(win().frame().origin.x, 120);
        // Each case closes its window, so the next openWindow() starts from the string stored for
        // it.
        chatWindow->cleanUp();
        chatWindow.reset();
    }
}

TEST_F(ChatWindowLifeTest, WithoutASignedInJIDNoFrameIsReadOrWritten)
{
    // Has to come before openWindow(), so that the window never sees a JID.
    messenger().clearMyself();
    // With an empty JID the key would shrink to plain "window". A valid frame planted there
    // reveals a read (the width would become 1000) as well as a write (the string would change).
    defaults().setString("{{120, 80}, {1000, 700}}", "window");
    openWindow();
    EXPECT_NE(win().frame().size.width, 1000);
    win().setFrame(ui::Rect(100, 200, 900, 600), false);
    // Two seconds outlast the delayed save and cleanUp() covers the immediate one, so neither way
    // of saving may write without a JID.
    advance(2);
    chatWindow->cleanUp();
    chatWindow.reset();
    EXPECT_EQ(defaults().stringForKey("window"), "{{120, 80}, {1000, 700}}");
    EXPECT_FALSE(savedFrame());
}

TEST_F(ChatWindowLifeTest, ANarrowWindowNarrowsTheListColumnAndAWideOneGivesItBack)
{
    openWindow();
    addPane("a@x");
    chatWindow->setCurrentSessionID("a@x");
    // Starts at 200, above the narrow width of 160, so there is something to narrow.
    chatWindow->setListColumnWidth(200);
    // 779 and 781 lie on either side of the width at which the column changes. Below it the column
    // drops to 160, the flag records that the window did this, and the current pane is told once.
    resizeTo(779);
    EXPECT_DOUBLE_EQ(chatWindow->listColumnWidth(), 160);
    EXPECT_TRUE(chatWindow->hasAdjustTabWidth());
    EXPECT_EQ(paneLog, (Ids { "a@x adjustListView" }));
    resizeTo(781);
    // The column comes back at its maximum of 210, not at the 200 it had before it was narrowed.
    EXPECT_DOUBLE_EQ(chatWindow->listColumnWidth(), 210);
    EXPECT_FALSE(chatWindow->hasAdjustTabWidth());

    // Half a point above 160 counts as narrow already: the column is left alone at 770, the flag
    // stays false, and so widening to 800 has nothing to undo.
    chatWindow->setListColumnWidth(160.5);
    resizeTo(770);
    EXPECT_DOUBLE_EQ(chatWindow->listColumnWidth(), 160.5);
    EXPECT_FALSE(chatWindow->hasAdjustTabWidth());
    resizeTo(800);
    EXPECT_DOUBLE_EQ(chatWindow->listColumnWidth(), 160.5) << "only a column it narrowed comes back";
}

TEST_F(ChatWindowLifeTest, TheListColumnStaysBetween160And210LeavingThePane450)
{
    openWindow();
    // The maximum is the window width less 450 for the pane, capped at 210: 640 - 450 = 190, while
    // 700 - 450 = 250 and 900 - 450 = 450 are both cut to 210.
    const struct Case {
        double windowWidth;
        double maximum;
    } cases[] = { { 900, 210 }, { 700, 210 }, { 640, 190 } };
    for (const auto& c : cases) {
        resizeTo(c.windowWidth);
        // The proposed positions, 400 and 0, lie outside the allowed range, so the limits
        // themselves must come back.
        EXPECT_EQ(chatWindow->constrainMaxCoordinate(*chatWindow->splitView(), 400, 0), c.maximum) << c.windowWidth;
        EXPECT_EQ(chatWindow->constrainMinCoordinate(*chatWindow->splitView(), 0, 0), 160);
    }
    // Subview 0, the list, keeps its width when the split view is resized; subview 1 takes up the
    // difference.
    EXPECT_FALSE(chatWindow->shouldAdjustSizeOfSubview(*chatWindow->splitView(), *chatWindow->splitView()->subviews()[0]));
    EXPECT_TRUE(chatWindow->shouldAdjustSizeOfSubview(*chatWindow->splitView(), *chatWindow->splitView()->subviews()[1]));
}

TEST_F(ChatWindowLifeTest, AfterMidnightEveryPaneGetsThePreviousDayOnceAndTheFirstTickOnlyRecords)
{
    // The default zone is process-wide, so the last line of the test resets it for the tests that
    // follow.
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("Asia/Tokyo"));
    // 1'773'532'799 is 23:59:59 UTC on March 14, 2026. Tokyo is nine hours ahead, so its own
    // 23:59:59 comes 9 * 3600 seconds earlier.
    const double lastSecondOfMarch14 = 1'773'532'799.0 - 9 * 3600; // 23:59:59 in Tokyo
    openWindow();
    addPane("a@x");
    addPane("g@conf");
    EXPECT_DOUBLE_EQ(chatWindow->timer()->timeInterval(), 1.0);
    // setWallTime() runs no timers, so the ticks are exactly the onTimer() calls made here, the
    // first at 23:59:54.
    setWallTime(lastSecondOfMarch14 - 5);
    chatWindow->onTimer();
    EXPECT_TRUE(paneLog.empty()) << "the first tick records the date";
    // Still March 14: a tick on the recorded day sends nothing.
    setWallTime(lastSecondOfMarch14);
    chatWindow->onTimer();
    // 00:00:00 on March 15: both panes get the day that has just ended, 03/14/2026. The tick a
    // second later finds the date already recorded and adds nothing.
    setWallTime(lastSecondOfMarch14 + 1);
    chatWindow->onTimer();
    setWallTime(lastSecondOfMarch14 + 2);
    chatWindow->onTimer();
    EXPECT_EQ(paneLog, (Ids { "a@x date 03/14/2026", "g@conf date 03/14/2026" }));
    base::TimeZone::resetDefaultTimeZone();
}

TEST_F(ChatWindowLifeTest, TheRowsButtonsAndFloatingRowsReachTheSessionOperations)
{
    openWindow();
    auto* center = base::NotificationCenter::defaultCenter();
    // The notification's object selects the operation. The number and the null object, neither of
    // them a string, must lead to no call at all.
    const struct Case {
        const char* name;
        base::Value object;
        Ids calls;
    } cases[] = {
        { "kIM_tabFloatGroupClicked", base::Value("##float_contents##"),
          { "setCurrentSessionID ##contents##", "selectContentTab YES" } },
        { "kIM_tabButtonClicked", base::Value("##chats##"), { "addNewGroupSession ##chats##" } },
        { "kIM_tabButtonClicked", base::Value("##groups##"), { "addNewGroupSession ##groups##" } },
        { "kIM_tabButtonClicked", base::Value("pat@x"), { "removeSession pat@x 0" } },
        { "kIM_tabButtonClicked", base::Value(int32_t(7)), {} },
        { "kIM_tabFloatGroupClicked", base::Value(), {} },
    };
    for (const auto& c : cases) {
        // The recorded calls pile up, so each case starts from an empty list.
        chatWindow->calls.clear();
        center->post(c.name, c.object);
        EXPECT_EQ(chatWindow->calls, c.calls) << c.name << " " << c.object.description();
    }
}

TEST_F(ChatWindowLifeTest, RemoteControlMakesTheWindowIgnoreTheMouseUntilItIsGivenBack)
{
    openWindow();
    auto* center = base::NotificationCenter::defaultCenter();
    // The value false takes the mouse away from this window and true gives it back.
    center->post("Noti_Conf_RemoteControl", {}, base::Dictionary { { "Param_RemoteControl_ControlChange", false } });
    EXPECT_TRUE(win().ignoresMouseEvents());
    center->post("Noti_Conf_RemoteControl", {}, base::Dictionary { { "Param_RemoteControl_ControlChange", true } });
    EXPECT_FALSE(win().ignoresMouseEvents());
}

TEST_F(ChatWindowLifeTest, CleanUpWritesTheFrameOnceAndStopsTheTimer)
{
    openWindow();
    addPane("a@x");
    // Held here so the timer can still be examined after cleanUp(), whatever the controller does
    // with its own pointer.
    auto timer = chatWindow->timer();
    // Starts a delayed save that is still pending when cleanUp() runs. No time passes in between,
    // so the frame found next was written by cleanUp() itself.
    win().setFrame(ui::Rect(100, 200, 900, 600), false);
    chatWindow->cleanUp();
    EXPECT_EQ(savedFrame(), "{{100, 200}, {900, 600}}");
    EXPECT_FALSE(timer->isValid());
    // Removing the value makes a late write by the pending save visible.
    defaults().removeObjectForKey("me@xwindow");
    setWallTime(kClockStart + 3 * 86400.0);
    advance(2);
    EXPECT_FALSE(savedFrame()) << "the pending save was cancelled";
    EXPECT_TRUE(paneLog.empty());
    chatWindow.reset();
}

} // namespace
} // namespace ptui::test
