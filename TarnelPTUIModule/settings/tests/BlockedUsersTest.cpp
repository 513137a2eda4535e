// The two blocked-users sheets as the client makes them: the notifications
// tab's controller behind "Manage Blocked Users..." and the Settings window's
// own panel. Both list the messenger's block list and unblock the selected
// user.
#include <gtest/gtest.h>

#include "SettingWindowTestSupport.h"
#include "base/NotificationCenter.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaMessenger.h"
#include "settings/blocked/BlockedUsersView.h"
#include "settings/blocked/VPSettingBlockedUsersWindow.h"
#include "settings/notifications/InstantMessageView.h"
#include "settings/notifications/VMNotificationsView.h"
#include "sim/SimBuddy.h"
#include "sim/SimPTApp.h"
#include "ui/IndexSet.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Fixture for the blocked-users sheets over a simulated app with messaging switched on. A test
// sets the messenger's list with block(), opens a sheet, acts on its view, then compares rows(),
// what the user sees, with unblocked(), what the messenger was asked. Tests that change the list
// under an open sheet also post blockListChanged().
class BlockedUsersTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
        ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    }

    // Blocked people the messenger knows by name, in the order it lists them.
    void block(std::vector<std::pair<const char*, const char*>> people)
    {
        // The whole list is handed over on each call, so a test that adds a person names the
        // earlier ones again.
        std::vector<QorString> jids;
        for (const auto& [jid, name] : people) {
            ptApp().messenger().addBuddy(QorString(jid)).setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
            jids.emplace_back(jid);
        }
        ptApp().messenger().setBlockedContacts(jids);
    }
    // The notifications tab on screen and its "Manage Blocked Users..." clicked.
    BlockedUsersView& openFromTab()
    {
        open(8);
        clickView(settings().notificationsTab()->instantView()->blockUserButton());
        return sheetView();
    }
    ui::WindowRef sheet() { return window()->attachedSheet(); }
    BlockedUsersView& sheetView()
    {
        auto view = sheet() ? std::dynamic_pointer_cast<BlockedUsersView>(sheet()->contentView()) : nullptr;
        EXPECT_NE(view, nullptr) << "a blocked-users sheet shows";
        m_view = view;
        return *view;
    }
    static std::vector<std::string> rows(BlockedUsersView& view)
    {
        std::vector<std::string> names;
        ui::TableView& table = *view.tableView();
        // Reads the texts through the same method the table uses for its data, with no column, so
        // the result shows the view's list and not drawn cells.
        for (long row = 0; row < table.numberOfRows(); ++row)
            names.push_back(*view.objectValueForTableColumn(table, nullptr, row).string());
        return names;
    }
    static void select(BlockedUsersView& view, long row) { view.tableView()->selectRowIndexes(ui::IndexSet { row }, false); }
    // One inner list per request, which tells two requests for one contact each from one request
    // for two.
    std::vector<std::vector<QorString>> unblocked()
    {
        std::vector<std::vector<QorString>> requests;
        for (const auto& call : calls().calls(&IVelaMessenger::UnblockContacts))
            requests.push_back(call.arg<0>());
        return requests;
    }
    // The notice an open sheet reacts to by reading the block list again.
    static void blockListChanged() { base::NotificationCenter::defaultCenter()->post("kIM_UserBlockedUpdate"); }

private:
    // Keeps the view handed out last alive, so a test may go on using its reference after the
    // sheet has closed.
    std::shared_ptr<BlockedUsersView> m_view;
};

// The rows follow the messenger's order, Kim before Ada, and are not sorted by name. The button
// follows the selection both ways: on with a row selected, off again when the selection is
// dropped.
TEST_F(BlockedUsersTest, ManageBlockedUsersShowsTheBlockedUsersByNameWithUnblockWaitingForASelection)
{
    block({ { "kim@x", "Kim Park" }, { "ada@x", "Ada Lowe" } });
    BlockedUsersView& view = openFromTab();
    EXPECT_EQ(rows(view), (std::vector<std::string> { "Kim Park", "Ada Lowe" }));
    EXPECT_EQ(view.titleField()->stringValue(), "Blocked Users");
    EXPECT_EQ(view.contentsField()->stringValue(), "Select users below to unblock:");
    EXPECT_EQ(view.tableView()->rowHeight(), 22);
    EXPECT_FALSE(view.unblock()->isEnabled());
    select(view, 1);
    EXPECT_TRUE(view.unblock()->isEnabled());
    view.tableView()->deselectAll();
    EXPECT_FALSE(view.unblock()->isEnabled());
}

// No block list notice is posted here, so the rows disappear through the unblock itself. Picking
// the second row first shows that the selected row, and not simply the first one, decides which
// contact is sent.
TEST_F(BlockedUsersTest, UnblockAsksForTheSelectedUserAndRemovesTheRowAtOnceDownToAnEmptyList)
{
    block({ { "kim@x", "Kim Park" }, { "ada@x", "Ada Lowe" } });
    BlockedUsersView& view = openFromTab();
    select(view, 1);
    clickView(view.unblock());
    EXPECT_EQ(unblocked(), (std::vector<std::vector<QorString>> { { "ada@x" } }));
    EXPECT_EQ(rows(view), std::vector<std::string> { "Kim Park" });

    // Kim is now the only row; removing the last one must also leave the button disabled, as
    // nothing is selected any more.
    select(view, 0);
    clickView(view.unblock());
    EXPECT_TRUE(rows(view).empty());
    EXPECT_FALSE(view.unblock()->isEnabled());
}

TEST_F(BlockedUsersTest, WithoutASelectionUnblockAsksNothing)
{
    block({ { "kim@x", "Kim Park" } });
    BlockedUsersView& view = openFromTab();
    // Called directly, past the button, which is disabled without a selection and would not pass a
    // click on.
    view.unblockSelected();
    EXPECT_TRUE(unblocked().empty());
    EXPECT_EQ(rows(view).size(), 1u);
}

// The messenger refusing the request leaves the user listed, so nobody
// believes the contact was unblocked.
TEST_F(BlockedUsersTest, AnUnblockTheMessengerRefusesKeepsTheRow)
{
    block({ { "kim@x", "Kim Park" } });
    ptApp().messenger().setRefusesUnblock(true);
    BlockedUsersView& view = openFromTab();
    select(view, 0);
    clickView(view.unblock());
    // One request did go out, so the row stays because of the refusal and not because nothing was
    // asked.
    EXPECT_EQ(unblocked().size(), 1u);
    EXPECT_EQ(rows(view), std::vector<std::string> { "Kim Park" });
}

TEST_F(BlockedUsersTest, ABlockListChangeElsewhereReloadsTheListAlsoWhenItComesBackEmpty)
{
    block({ { "kim@x", "Kim Park" } });
    BlockedUsersView& view = openFromTab();
    // Changes only the messenger; the sheet picks up Lou through the notice that follows.
    block({ { "kim@x", "Kim Park" }, { "lou@x", "Lou Reyes" } });
    blockListChanged();
    EXPECT_EQ(rows(view), (std::vector<std::string> { "Kim Park", "Lou Reyes" }));

    // An empty list has to replace the rows like a filled one, and must not be taken for "no
    // change".
    ptApp().messenger().setBlockedContacts({});
    blockListChanged();
    EXPECT_TRUE(rows(view).empty()) << "users unblocked elsewhere leave the sheet";
}

TEST_F(BlockedUsersTest, DoneClosesTheSheetAndTheNextClickMakesAFreshSheetWithTheCurrentList)
{
    block({ { "kim@x", "Kim Park" } });
    BlockedUsersView& first = openFromTab();
    // Holding the first window keeps it alive after it closes. Otherwise the second sheet could be
    // given the same address, and comparing the two would prove nothing.
    const ui::WindowRef firstSheet = sheet();
    clickView(first.done());
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_FALSE(firstSheet->isVisible());

    // Changed while no sheet is open and without a notice: the new sheet has to read the list by
    // itself when it is made.
    block({ { "kim@x", "Kim Park" }, { "ada@x", "Ada Lowe" } });
    window()->makeKeyAndOrderFront();
    clickView(settings().notificationsTab()->instantView()->blockUserButton());
    ASSERT_NE(sheet(), nullptr);
    EXPECT_NE(sheet(), firstSheet) << "a new controller";
    EXPECT_EQ(rows(sheetView()), (std::vector<std::string> { "Kim Park", "Ada Lowe" }));
}

TEST_F(BlockedUsersTest, SignOutEndsTheSheet)
{
    block({ { "kim@x", "Kim Park" } });
    openFromTab();
    // The sheet is closed by the sign-out alone, with no click on its button.
    settings().logoutDidFinished();
    EXPECT_EQ(sheet(), nullptr);
}

// This sheet belongs to the Settings window, which hands it out through blockedWindow(), unlike
// the one made by the notifications tab for each click.
TEST_F(BlockedUsersTest, TheSettingsPanelShowsTheListOnceAndDropsItWhenTheUserLeavesTheGeneralTab)
{
    block({ { "kim@x", "Kim Park" } });
    open(0);
    settings().onShowBlockedUsers();
    ASSERT_EQ(sheet().get(), settings().blockedWindow());
    BlockedUsersView& view = *settings().blockedWindow()->blockedUsersView();
    EXPECT_EQ(rows(view), std::vector<std::string> { "Kim Park" });
    // A second request while the panel shows must not add the people again: still one row, not
    // two.
    settings().onShowBlockedUsers();
    EXPECT_EQ(rows(view).size(), 1u) << "a visible panel is left as it is";

    settings().selectToolbarItemWithIdentifier("audio");
    EXPECT_EQ(sheet(), nullptr);
    // No value is more than an empty list: the view has let go of its data, and the table, asked
    // again, reports no rows.
    EXPECT_FALSE(view.blockedUsers().has_value()) << "the list goes with the sheet";
    EXPECT_TRUE(rows(view).empty());
}

// Covers in one run what the tab's sheet is tested for separately: the request, the row going at
// once, a change from elsewhere and closing by button.
TEST_F(BlockedUsersTest, TheSettingsPanelUnblocksAndFollowsChangesLikeTheSheet)
{
    block({ { "kim@x", "Kim Park" }, { "ada@x", "Ada Lowe" } });
    open(0);
    settings().onShowBlockedUsers();
    BlockedUsersView& view = *settings().blockedWindow()->blockedUsersView();
    select(view, 0);
    clickView(view.unblock());
    EXPECT_EQ(unblocked(), (std::vector<std::vector<QorString>> { { "kim@x" } }));
    EXPECT_EQ(rows(view), std::vector<std::string> { "Ada Lowe" });
    // Ada is still listed at this point, so the notice has a row to remove.
    ptApp().messenger().setBlockedContacts({});
    blockListChanged();
    EXPECT_TRUE(rows(view).empty());
    clickView(view.done());
    EXPECT_EQ(sheet(), nullptr);
}

// Nothing is passed to block(), so the sheet starts from the messenger's own empty list.
TEST_F(BlockedUsersTest, WithNobodyBlockedTheListIsEmptyAndUnblockStaysDisabled)
{
    BlockedUsersView& view = openFromTab();
    EXPECT_TRUE(rows(view).empty());
    EXPECT_FALSE(view.unblock()->isEnabled());
}

} // namespace
} // namespace ptui::test
