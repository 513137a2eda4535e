// The presenter's remote-control window, opened from the floating toolbar
// of a share and driven by the meeting's own remote-control manager.
#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/remote/VMRCSearchField.h"
#include "annotation/remote/VMRemoteControlWindow.h"
#include "annotation/tests/RemoteControlWindowMeeting.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "ui/ScrollView.h"
#include "ui/SystemInfo.h"
#include "ui/TableView.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

// The height one row adds to the list. Eight rows, the most shown at once, make 8 * 28 = 224.
constexpr double kRCTestRowPitch = 28;

// Inside the window y grows downward, so maxY is a view's lower edge. In the panel's screen frame
// y grows upward and maxY is the top edge.
double rcTestBottom(const ui::ViewRef& view) { return view->frame().maxY(); }

// Adds nothing to the shared meeting fixture; it gives these tests a suite name of their own.
class RemoteControlWindowTest : public RemoteControlWindowMeeting { };

// ---- Opening and layout ----------------------------------------------------------------------------------------------------------

TEST_F(RemoteControlWindowTest, TheCardHangsUnderTheButtonWithTheControllersAndItsTexts)
{
    addControllers(3);
    auto window = openWindow();
    ASSERT_TRUE(window) << "the manager makes the window with its own factory";
    auto panel = window->window();
    ASSERT_TRUE(std::dynamic_pointer_cast<VMRemoteControlWindow>(panel));
    EXPECT_TRUE(panel->isVisible());
    // Screen coordinates grow upward, so the fixed edge of a hanging window is maxY, and the
    // origin depends on how tall the list is.
    EXPECT_EQ(panel->frame().maxY(), 835) << "its top edge at the anchor";
    EXPECT_EQ(shownNames(*window), (std::vector<std::string> { "P1", "P2", "P3" }));
    EXPECT_EQ(window->tiplabel()->stringValue(), "Give Mouse/Keyboard Control to");
    EXPECT_EQ(window->isAutoAcceptRemoteControl()->title(), "Accept remote control requests automatically");
    EXPECT_EQ(window->abortControl()->title(), "Take Back Control");
    EXPECT_EQ(window->noUserText()->stringValue(), "No matching participants");
    EXPECT_EQ(panel->frame().size.width, window->windowWidth());
    // The cast succeeds only if the panel object itself implements the interface, so this checks
    // the panel's class and not a setting on it.
    EXPECT_TRUE(dynamic_cast<VMInvisibleInSharing*>(panel.get())) << "remote control lets the mouse through it";
}

TEST_F(RemoteControlWindowTest, TheListShowsEightRowsAtMostAndTheSearchFieldOnceItIsLong)
{
    struct Case {
        int participants;
        const char* keyword; // null: not searching
        bool searchShown;
        bool noResultShown;
        double listHeight;
    };
    // The search field appears from 8 participants on, and the list stops growing at 8 rows, so 12
    // participants still give 224. A search keeps the field visible whatever the number of
    // matches: "P1" leaves 4 rows, 112 high, and "zz" leaves none.
    const Case cases[] = {
        { 7, nullptr, false, false, 7 * kRCTestRowPitch },
        { 8, nullptr, true, false, 8 * kRCTestRowPitch },
        { 12, nullptr, true, false, 8 * kRCTestRowPitch },
        { 12, "P1", true, false, 4 * kRCTestRowPitch }, // P1, P10, P11, P12
        { 7, "zz", true, true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.participants) + " " + (c.keyword ? c.keyword : "-"));
        addControllers(c.participants);
        auto window = openWindow();
        ASSERT_TRUE(window);
        if (c.keyword)
            searchFor(*window, c.keyword);
        EXPECT_EQ(!window->searchField()->isHidden(), c.searchShown);
        EXPECT_EQ(!window->noUserText()->isHidden(), c.noResultShown);
        const ui::Rect list = window->scrollView()->frame();
        const ui::Rect area = window->bottomView()->frame();
        EXPECT_EQ(list.size.height, c.listHeight);
        if (c.noResultShown) {
            EXPECT_EQ(list.size, ui::Size(0, 0));
            // With no match the list shrinks to nothing, so the height is measured from the
            // message, with 36 points below it.
            EXPECT_EQ(area.size.height, rcTestBottom(window->noUserText()) + 36);
        } else {
            // The list follows whatever stands above it: 5 points under the search field if that
            // is shown, otherwise 2 points under the tip.
            const double top = c.searchShown ? rcTestBottom(window->searchField()) + 5 : rcTestBottom(window->tiplabel()) + 2;
            // Two points stay free on either side, hence the window width less 4.
            EXPECT_EQ(list, ui::Rect(2, top, window->windowWidth() - 4, c.listHeight));
            EXPECT_EQ(area.size.height, list.maxY() + 7);
        }
        // Nobody is in control here, so there is no head to push this area down and it alone makes
        // up the window's height.
        EXPECT_EQ(area.origin.y, 0);
        EXPECT_EQ(window->window()->frame().size.height, area.size.height);
        EXPECT_EQ(window->isAutoAcceptRemoteControl()->frame().size.width, 240) << "always 240 wide";
        remote->closeRemoteControlWindow();
        // The roster outlives the window. Without the removal, the participants of one case would
        // still be listed in the next and spoil its row count.
        for (int i = 0; i < c.participants; ++i)
            confApp().removeUser(kFirstController + static_cast<uint32_t>(i));
    }
}

TEST_F(RemoteControlWindowTest, WhileSomeoneControlsTheHeadShowsAndTheWindowGrowsBy92)
{
    addController(kFirstController, "Sally");
    // Control is given before the window opens, so the head must be there from the start, without
    // a roster change to trigger it.
    controlledBy(kFirstController);
    auto window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isBeingControled());
    EXPECT_FALSE(window->headView()->isHidden());
    EXPECT_EQ(window->controllerTextField()->stringValue(),
              "Sally " + VPBundleHelper::localizedString("LN_Metting_RemoteControl_Who_Is_Controlling_28437"));
    // The head takes the top 92 points. The lower area moves down by that much and the window
    // grows by the same amount, so no list space is lost.
    EXPECT_EQ(window->bottomView()->frame().origin.y, 92);
    EXPECT_EQ(window->window()->frame().size.height, window->bottomView()->frame().size.height + 92);
    EXPECT_EQ(window->abortControl()->frame().origin.x, 52);
    // The button leaves 52 points on both sides: in a window 240 wide it is 240 - 104 = 136 wide.
    EXPECT_EQ(window->abortControl()->frame().size.width, window->windowWidth() - 104);
}

TEST_F(RemoteControlWindowTest, TheWidthFollowsTheTipWithin240And360)
{
    auto window = openWindow();
    ASSERT_TRUE(window);
    // The width is the tip's plus 48, held within 240 and 360. A tip of 250 gives 298, one of 150
    // gives 198 and is raised to 240, and one of 400 gives 448 and is cut to 360.
    for (const auto& [tip, width] : { std::pair { 150.0, 240.0f }, std::pair { 250.0, 298.0f }, std::pair { 400.0, 360.0f } }) {
        window->tiplabel()->setFrameSize(ui::Size(tip, window->tiplabel()->frame().size.height));
        EXPECT_EQ(window->getshowWindowWidth(), width) << tip;
        // Read after the call above, because that call is expected to store the width it worked
        // out as well as return it.
        EXPECT_EQ(window->windowWidth(), width);
    }
}

TEST_F(RemoteControlWindowTest, TheWindowHangsBelowItsAnchorUnlessItWouldCrossTheScreenBottom)
{
    addControllers(3);
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto panel = window->window();
    struct Case {
        ui::Point anchor;
        ui::Point origin;
        bool onTop;
    };
    // Origins are lower left corners of a panel 240 by 250. Under an anchor at y 300 it starts at
    // 300 - 250 = 50. At x 1300 it would reach 1540, so it moves left to 1200 and ends at 1440; at
    // x -20 it moves to 0. Under y 100 it would start at -150, so it goes above instead, at 160,
    // 30 points over the anchor's top edge at 130.
    const Case cases[] = {
        { { 500, 300 }, { 500, 50 }, false },
        { { 1300, 300 }, { 1200, 50 }, false },
        { { -20, 300 }, { 0, 50 }, false },
        { { 500, 100 }, { 500, 160 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor.x);
        // Every case starts from the same frame, so neither the list's real height nor the
        // previous placement enters the expected origins.
        panel->setFrame(ui::Rect(0, 0, 240, 250), false);
        window->updateWindowFrame(ui::Rect(c.anchor, ui::Size(30, 30)), nullptr);
        EXPECT_EQ(panel->frame().origin, c.origin);
        EXPECT_EQ(window->isShowOnTop(), c.onTop);
    }
    // The last case left the window above its anchor, and the growth checked below depends on
    // that.
    const double bottom = panel->frame().origin.y;
    addController(kFirstController + 10, "Late");
    remote->userJoinById(kFirstController + 10);
    // The joining participant is listed at once, but the window is laid out again only by the
    // refresh 0.5 s later.
    advance(0.5);
    EXPECT_EQ(window->showUserArray().size(), 4u);
    // A window above its anchor must keep its lower edge, or the added row would push it down over
    // the button it belongs to.
    EXPECT_EQ(panel->frame().origin.y, bottom) << "standing above, it grows upward";
}

// ---- Roster --------------------------------------------------------------------------------------------------------------------------

TEST_F(RemoteControlWindowTest, AParticipantListedUnderAnotherIdChangesNothing)
{
    addControllers(5);
    auto window = openWindow();
    ASSERT_TRUE(window);
    // The link must exist before the join is reported, since it is what marks the new id as
    // somebody already listed.
    confApp().confStatus().linkSameUser(kFirstController, kFirstController + 50);
    addController(kFirstController + 50, "P1 again");

    remote->userJoinById(kFirstController + 50);

    EXPECT_EQ(window->userlistArray().size(), 5u);
    // Delayed calls are counted by the controller's address. Zero also shows that opening the
    // window left no refresh pending.
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(static_cast<const void*>(window.get())), 0u) << "no refresh scheduled";
}

TEST_F(RemoteControlWindowTest, ABurstOfJoinsRefreshesOnceHalfASecondAfterTheLast)
{
    addControllers(2);
    auto window = openWindow();
    ASSERT_TRUE(window);
    // Control changes hands after the window opened and without telling it, so the head stays
    // hidden until a refresh looks again. That makes the head a marker for the refresh in the
    // checks below.
    controlledBy(kFirstController);
    for (uint32_t i = 0; i < 5; ++i) {
        // The joins fall at 0, 0.06, 0.12, 0.18 and 0.24 s, each well inside the delay started by
        // the one before.
        if (i > 0)
            advance(0.06);
        addController(kFirstController + 10 + i, "J" + std::to_string(i));
        remote->userJoinById(kFirstController + 10 + i);
    }
    EXPECT_EQ(window->userlistArray().size(), 7u) << "the entries come at once";
    EXPECT_TRUE(window->headView()->isHidden()) << "the refresh waits";
    // This reaches 0.73 s, past the 0.5 s at which the first join alone would have refreshed. The
    // refresh is due at 0.24 + 0.5 = 0.74 s, so the last 0.01 s brings it.
    advance(0.49);
    EXPECT_TRUE(window->headView()->isHidden()) << "0.5 s after the last join, not before";
    advance(0.01);
    EXPECT_FALSE(window->headView()->isHidden()) << "the refresh found the controller";
    EXPECT_EQ(window->userListTableView()->numberOfRows(), 7);
}

TEST_F(RemoteControlWindowTest, DeparturesRemoveTheirEntryAndTheLastOneClosesTheWindow)
{
    addControllers(2);
    auto window = openWindow();
    ASSERT_TRUE(window);

    remote->userLeftById(4242);
    EXPECT_EQ(window->userlistArray().size(), 2u) << "an unlisted departure changes nothing";
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(static_cast<const void*>(window.get())), 0u);

    // The participant leaves the meeting before the manager hears of it, so anything asked of the
    // meeting while handling the departure already finds them gone.
    confApp().removeUser(kFirstController);
    remote->userLeftById(kFirstController);
    EXPECT_EQ(shownNames(*window), std::vector<std::string> { "P2" });
    EXPECT_TRUE(remote->getRemoteControllUserList()) << "someone can still take control";

    confApp().removeUser(kFirstController + 1);
    remote->userLeftById(kFirstController + 1);
    EXPECT_FALSE(remote->getRemoteControllUserList()) << "nobody left to take control";
    // The manager has let go of the controller by now; the pointer held here is what still allows
    // a look at its window.
    EXPECT_FALSE(window->window()->isVisible());
}

// ---- Search and rename -----------------------------------------------------------------------------------------------------------

TEST_F(RemoteControlWindowTest, SearchingIgnoresCaseAndBlankKeywordsEndIt)
{
    for (const auto& [id, name] : { std::pair { 1u, "Bob" }, std::pair { 2u, "Sally" }, std::pair { 3u, "alice" }, std::pair { 4u, "Ed" } })
        addController(kFirstController + id, name);
    auto window = openWindow();
    ASSERT_TRUE(window);

    // The keyword matches anywhere in the name and in either case: "Sally" contains it in the
    // middle, "alice" at the start. Matches keep the roster's order and are not sorted by name.
    searchFor(*window, "AL");
    EXPECT_TRUE(window->isSearching());
    EXPECT_EQ(shownNames(*window), (std::vector<std::string> { "Sally", "alice" }));
    // A search selects its first match, so Return can act on it without an arrow key first.
    EXPECT_EQ(window->userListTableView()->selectedRow(), 0);

    // Two blanks count as no keyword. Taken literally they would match none of these names and
    // leave an empty list.
    searchFor(*window, "  ");
    EXPECT_FALSE(window->isSearching());
    EXPECT_EQ(shownNames(*window), (std::vector<std::string> { "Bob", "Sally", "alice", "Ed" }));
}

TEST_F(RemoteControlWindowTest, ARenameWhileSearchingMovesOrDropsTheEntryAndRewritesWhoControls)
{
    for (const auto& [id, name] : { std::pair { 1u, "Bob" }, std::pair { 2u, "Sally" }, std::pair { 3u, "alice" } })
        addController(kFirstController + id, name);
    controlledBy(kFirstController + 2);
    auto window = openWindow();
    ASSERT_TRUE(window);
    searchFor(*window, "al");

    // The notice carries only the id, so the new name has to be in the participant's record before
    // it is sent.
    confApp().user(kFirstController + 2)->info().screenName = "Salma";
    remote->userNameChangedById(kFirstController + 2);
    // "Salma" still contains "al", so the entry stays, but it now comes after "alice". The text
    // naming who controls must follow, because this participant holds control.
    EXPECT_EQ(shownNames(*window), (std::vector<std::string> { "alice", "Salma" })) << "moved to the end";
    EXPECT_EQ(window->controllerTextField()->stringValue(),
              "Salma " + VPBundleHelper::localizedString("LN_Metting_RemoteControl_Who_Is_Controlling_28437"));

    confApp().user(kFirstController + 3)->info().screenName = "Zoe";
    remote->userNameChangedById(kFirstController + 3);
    EXPECT_EQ(shownNames(*window), std::vector<std::string> { "Salma" }) << "no longer a match";
    // Dropping out of the matches only hides "Zoe" from the search; the full roster keeps all
    // three.
    EXPECT_EQ(window->userlistArray().size(), 3u);
}

// ---- Actions ---------------------------------------------------------------------------------------------------------------------

TEST_F(RemoteControlWindowTest, ChoosingARowGrantsOrRevokesControlAndCloses)
{
    // The same click has two meanings: with no privilege held it grants control (true), and on the
    // holder's row it revokes it (false).
    for (bool holds : { false, true }) {
        SCOPED_TRACE(holds ? "the holder's row" : "another row");
        addControllers(3);
        auto window = openWindow();
        ASSERT_TRUE(window);
        share().answers().set(&IQorShareAPI::HasRemoteControlPrivilege, holds);
        // Cleared after opening, so the count of one below covers the click alone.
        calls().clear();
        window->userListTableView()->selectRowIndexes(ui::IndexSet { 1 }, false);

        // Sends the table's own action, so the link from the table to the controller is tested
        // along with the handler.
        window->userListTableView()->sendAction();

        ASSERT_EQ(calls().count(&IQorShareAPI::AssignRemoteControlPrivilege), 1u);
        EXPECT_EQ(calls().last(&IQorShareAPI::AssignRemoteControlPrivilege).arguments, std::tuple(kMe, kFirstController + 1, !holds));
        EXPECT_FALSE(remote->getRemoteControllUserList()) << "the window closes";
    }
}

TEST_F(RemoteControlWindowTest, WithoutASelectedRowGivingControlDoesNothing)
{
    addControllers(3);
    auto window = openWindow();
    ASSERT_TRUE(window);
    calls().clear();
    // Both ways in are tried without a selection: the method that gives control, which reports
    // failure, and the click handler. Neither may reach the share or close the window.
    EXPECT_FALSE(window->giveRemoteCotrollToUser());
    window->cellClicked();
    EXPECT_EQ(calls().count(&IQorShareAPI::AssignRemoteControlPrivilege), 0u);
    EXPECT_TRUE(remote->getRemoteControllUserList());
}

TEST_F(RemoteControlWindowTest, TakingControlBackLogsRevokesTheHolderAndCloses)
{
    addControllers(2);
    controlledBy(kFirstController + 1);
    auto window = openWindow();
    ASSERT_TRUE(window);
    calls().clear();

    window->abortControl()->performClick();

    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments,
              std::tuple(Qor::CStringT<char>("FIT"), Qor::CStringT<char>("Cancel Remote Control"), Qor::CStringT<char>("")));
    // No row is selected here, so the id revoked can only come from who holds control at the
    // moment.
    EXPECT_EQ(calls().last(&IQorShareAPI::AssignRemoteControlPrivilege).arguments, std::tuple(kMe, kFirstController + 1, false));
    EXPECT_FALSE(remote->getRemoteControllUserList());
}

TEST_F(RemoteControlWindowTest, TheAutoAcceptButtonSetsTheOppositeAndCloses)
{
    addControllers(2);
    for (bool accepting : { false, true }) {
        // Set before opening, because the button's image must already show the state when the
        // window appears.
        share().answers().set(&IQorShareAPI::IsAutoAcceptRemoteControl, accepting);
        auto window = openWindow();
        ASSERT_TRUE(window);
        auto image = window->isAutoAcceptRemoteControl()->normalImage();
        // Both states need an image, so the title does not shift sideways when the check mark
        // comes or goes.
        ASSERT_TRUE(image) << "a check mark or a blank of its size";
        EXPECT_EQ(image->name() == "menu_check_mark", accepting);
        calls().clear();
        window->isAutoAcceptRemoteControl()->performClick();
        EXPECT_EQ(calls().last(&IQorShareAPI::SetAutoAcceptRemoteControl).arguments, std::tuple(!accepting));
        EXPECT_FALSE(remote->getRemoteControllUserList());
    }
}

TEST_F(RemoteControlWindowTest, ARightMouseDownIsDroppedAndEscapeCloses)
{
    addControllers(3);
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto panel = window->window();
    // Mouse events carry window coordinates, so the point is converted from the table's. A y of 10
    // lies in the first row, which makes an unchanged selection meaningful.
    const ui::Point inRow = window->userListTableView()->convertPointToView(ui::Point(20, 10), nullptr);
    sendMouse(panel, ui::EventType::RightMouseDown, inRow);
    EXPECT_EQ(window->userListTableView()->selectedRow(), -1);
    EXPECT_TRUE(remote->getRemoteControllUserList());

    // Key code 53 is Escape. The manager, not the window, drops the controller, so the check asks
    // the manager.
    sendKey(panel, 53, "\x1b");
    EXPECT_FALSE(remote->getRemoteControllUserList()) << "Escape asks the manager to close it";
}

// ---- Keyboard --------------------------------------------------------------------------------------------------------------------

TEST_F(RemoteControlWindowTest, WithFullKeyboardAccessArrowsInTheSearchFieldMoveThroughTheListAndSpeakTheRow)
{
    ui::SystemInfo::shared()->setFullKeyboardAccessEnabled(true);
    // Nine participants are enough for the search field to be shown, so it can take part in the
    // keyboard handling.
    addControllers(9);
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto& field = *window->searchField();
    auto table = window->userListTableView();
    // Spoken strings are shared by the whole process; anything said earlier would upset the count
    // of one below.
    VMSpeecher::clearSpokenStrings();

    // True tells the field that the command was handled and that it should do nothing more. With
    // nothing selected, Down starts at the first row.
    EXPECT_TRUE(window->doCommandBySelector(field, "moveDown:"));
    EXPECT_EQ(table->selectedRow(), 0);
    ASSERT_EQ(VMSpeecher::spokenStrings().size(), 1u);
    EXPECT_EQ(VMSpeecher::spokenStrings()[0], "P1" + VPBundleHelper::localizedString("LN_Accessibility_RemoteControlWondow_43656"));

    // False does not mean that nothing happened: the selection is dropped and the keyboard goes to
    // the auto-accept button above the list.
    EXPECT_FALSE(window->doCommandBySelector(field, "moveUp:")) << "Up from the first row is left to the field";
    EXPECT_EQ(table->selectedRow(), -1);
    EXPECT_EQ(window->window()->firstResponder(), window->isAutoAcceptRemoteControl());

    // Row 8 is the last of nine. Down has nowhere to go and is left to the field, while Up moves
    // to row 7.
    table->selectRowIndexes(ui::IndexSet { 8 }, false);
    EXPECT_FALSE(window->doCommandBySelector(field, "moveDown:")) << "the last row";
    EXPECT_TRUE(window->doCommandBySelector(field, "moveUp:"));
    EXPECT_EQ(table->selectedRow(), 7);
    EXPECT_FALSE(window->doCommandBySelector(field, "insertTab:"));
}

TEST_F(RemoteControlWindowTest, ReturnInTheFieldOrAPlainSpaceInTheTableActsOnTheSelectedRow)
{
    addControllers(3);
    struct Case {
        const char* name;
        uint16_t key;
        ui::ModifierFlags flags;
        bool acts;
    };
    // Space and Return act only without modifiers; even Caps Lock, which changes nothing about a
    // space, stops it.
    const Case cases[] = {
        { "space", 49, 0, true },
        { "return", 36, 0, true },
        { "shift space", 49, ui::Modifier::Shift, false },
        { "caps lock space", 49, ui::Modifier::CapsLock, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = openWindow();
        ASSERT_TRUE(window);
        window->userListTableView()->selectRowIndexes(ui::IndexSet { 0 }, false);
        calls().clear();
        // All cases send a blank as the characters, so Return can be told from Space only by its
        // key code, 36 against 49.
        window->userListTableView()->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, c.key, " ", c.flags));
        EXPECT_EQ(calls().count(&IQorShareAPI::AssignRemoteControlPrivilege), c.acts ? 1u : 0u);
        // A key that acts has already closed the window. The others leave it open, and it must go
        // before the next case opens its own.
        if (!c.acts)
            remote->closeRemoteControlWindow();
    }
    auto window = openWindow();
    ASSERT_TRUE(window);
    window->userListTableView()->selectRowIndexes(ui::IndexSet { 2 }, false);
    // In the search field Return arrives as a command and not as a key event, so it takes a
    // different path to the same grant.
    EXPECT_TRUE(window->doCommandBySelector(*window->searchField(), "insertNewline:"));
    EXPECT_EQ(calls().last(&IQorShareAPI::AssignRemoteControlPrivilege).arguments, std::tuple(kMe, kFirstController + 2, true));
}

TEST_F(RemoteControlWindowTest, WithFullKeyboardAccessUpOnTheFirstRowHandsTheKeyboardToTheAutoAcceptButton)
{
    ui::SystemInfo::shared()->setFullKeyboardAccessEnabled(true);
    addControllers(9);
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto table = window->userListTableView();
    table->selectRowIndexes(ui::IndexSet { 0 }, false);
    // Key code 126 is the Up arrow and 125, used below, the Down arrow.
    table->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 126, ""));
    EXPECT_EQ(table->selectedRow(), -1);
    EXPECT_EQ(window->window()->firstResponder(), window->isAutoAcceptRemoteControl());

    // The button has the keyboard now, so the keys go to the window's controller and no longer to
    // the table. Down and Up lead from the button to the search field and back.
    window->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 125, ""));
    EXPECT_EQ(window->window()->firstResponder(), window->searchField()) << "past the tip, a text field";
    window->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 126, ""));
    EXPECT_EQ(window->window()->firstResponder(), window->isAutoAcceptRemoteControl());
}

TEST_F(RemoteControlWindowTest, ThePointerSelectsTheRowUnderItAndNothingBelowTheLastRow)
{
    addControllers(3);
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto table = window->userListTableView();
    auto panel = window->window();
    // The handler receives only the view and no position, so the pointer itself has to be moved
    // first. The point goes from table to window to screen coordinates.
    auto pointAt = [&](ui::Point inTable) {
        moveMouseTo(panel->convertPointToScreen(table->convertPointToView(inTable, nullptr)));
        window->mouseMovedOnView(*window->scrollView());
    };
    pointAt(ui::Point(5, table->rectOfRow(1).origin.y + 5));
    EXPECT_EQ(table->selectedRow(), 1);
    // Two points below row 2 is still inside the scroll view but belongs to no row, so the
    // selection must go instead of staying on the nearest one.
    pointAt(ui::Point(5, table->rectOfRow(2).maxY() + 2));
    EXPECT_EQ(table->selectedRow(), -1) << "below the last row";
    // Selects a row again; otherwise the -1 after leaving would only repeat the result above.
    pointAt(ui::Point(5, table->rectOfRow(2).origin.y + 5));
    window->mouseExitedView(*window->scrollView());
    EXPECT_EQ(table->selectedRow(), -1) << "leaving the list";
}

TEST_F(RemoteControlWindowTest, TheSearchFieldAlwaysDrawsWithItsOwnCell)
{
    // Asks for another cell class on purpose; the request must have no effect, as the text
    // rectangle checked below comes from the field's own cell.
    VMRCSearchField::setCellClass(typeid(ui::TextField));
    EXPECT_EQ(VMRCSearchField::cellClass(), typeid(VMRCSearchFieldCell));
    auto field = VMRCSearchField::create(ui::Rect(0, 0, 200, 22));
    // Of the 200 points of width, 22 are kept free on the left and 200 - 22 - 160 = 18 on the
    // right. The text starts 2 points down and reaches the lower edge.
    EXPECT_EQ(field->cell().searchTextRectForBounds(field->bounds()), ui::Rect(22, 2, 160, 22));
}

} // namespace
} // namespace confui::test
