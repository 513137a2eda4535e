// The phone tab's contact search list, in the real call view, over the
// simulated messenger's contacts.
#include "phone/tests/PhoneTabTestSupport.h"

#include "base/test/NotificationRecorder.h"
#include "messaging/VPFriend.h"
#include "phone/search/VMSIPUserSearchView.h"
#include "phone/widgets/VMSIPUserView.h"

namespace ptui::test {
namespace {

// Works on the search list that the call view itself holds. Contacts are added to the messenger
// first, then setSearchDataByKey() fills the list, and the highlight and clicks act on that
// result.
class VMSIPUserSearchViewTest : public PhoneTabTest {
protected:
    VMSIPUserSearchView& list() { return *callView().searchingView(); }
    // Five contacts "Ann 1" to "Ann 5" with the SIP numbers 415555011<n>.
    void addFiveAnns()
    {
        for (int n = 1; n <= 5; ++n)
            addContact("ann" + std::to_string(n) + "@example.com", "Ann " + std::to_string(n), "415555011" + std::to_string(n));
    }
    // Turns each recorded dial into "number source", in the order posted. One without user info is
    // read as an empty dictionary, so it still adds a line and cannot go unnoticed.
    std::vector<std::string> dialed(const base::test::NotificationRecorder& dials) const
    {
        std::vector<std::string> lines;
        for (const auto& n : dials.notifications()) {
            const auto info = n.userInfo().value_or(base::Dictionary {});
            lines.push_back(info["wparam"].stringValue() + " " + info["lparam"].stringValue());
        }
        return lines;
    }
};

TEST_F(VMSIPUserSearchViewTest, TheUserBlockedContactsAndContactsWithoutSIPNumberAreNeverListed)
{
    // The three contacts all match "bo", so each is kept out by its own rule: the first is the
    // user's own address, the second is blocked and the third has no number.
    ptApp().messenger().setMyself(Qor::CStringT<char>("me@example.com"));
    addContact("me@example.com", "Bo Me", "4155550163");
    addContact("boblocked@example.com", "Bo Blocked", "4155550170");
    addContact("bonumber@example.com", "Bo Without", "");
    ptApp().messenger().setBlockedContacts({ Qor::CStringT<char>("boblocked@example.com") });
    EXPECT_EQ(list().setSearchDataByKey("bo"), 0);
    EXPECT_EQ(list().getSearchedItemCount(), 0);
    // The control: a contact to which none of the rules applies is found with the same key.
    addContact("bopark@example.com", "Bo Park", "4155550188");
    EXPECT_EQ(list().setSearchDataByKey("bo"), 1);
    EXPECT_EQ(list().getSearchedFriendByIndex(0)->JID(), "bopark@example.com");
    EXPECT_EQ(list().setSearchDataByKey(""), 0) << "an empty key lists nothing";
}

TEST_F(VMSIPUserSearchViewTest, TheFirstRowIsHighlightedATenthOfASecondAfterFilling)
{
    addFiveAnns();
    ASSERT_EQ(list().setSearchDataByKey("ann"), 5);
    EXPECT_EQ(list().selectedIndex(), -1);
    // 0.09 s stays just under the delay and the next step brings the total to 0.11 s, so neither
    // check sits on the exact moment of 0.1 s.
    advance(0.09);
    EXPECT_EQ(list().selectedIndex(), -1);
    advance(0.02);
    EXPECT_EQ(list().selectedIndex(), 0);
    // The list's own index and the table's selected row are separate values and have to agree.
    EXPECT_EQ(list().tableView()->selectedRow(), 0);
}

TEST_F(VMSIPUserSearchViewTest, WithoutHighlightUpGoesToTheLastRowAndDownToTheFirst)
{
    addFiveAnns();
    list().setSearchDataByKey("ann");
    // The clock has not moved since the filling, so the delayed highlight is not there yet and the
    // index is still -1.
    list().selectPreviousUser();
    EXPECT_EQ(list().selectedIndex(), 4);
    // Back to no highlight, so that the step down starts from the same state as the step up did.
    list().resetSelectedStatus();
    list().selectNextUser();
    EXPECT_EQ(list().selectedIndex(), 0);
    list().selectPreviousUser();
    EXPECT_EQ(list().selectedIndex(), 0) << "the first row stays";
    list().selectByRowIndex(4);
    list().selectNextUser();
    EXPECT_EQ(list().selectedIndex(), 4) << "the last row stays";
    list().selectByRowIndex(9);
    EXPECT_EQ(list().selectedIndex(), 4) << "a row beyond the list changes nothing";
    EXPECT_EQ(list().getSearchedFriendByIndex(-1), nullptr);
    // With five contacts the last index is 4; 5 is the first one past the end.
    EXPECT_EQ(list().getSearchedFriendByIndex(5), nullptr);
}

TEST_F(VMSIPUserSearchViewTest, RowsAreFiftyEightPointContactCellsWithTheirCallButtonOnTheHighlight)
{
    addFiveAnns();
    list().setSearchDataByKey("ann");
    auto& table = *list().tableView();
    EXPECT_EQ(table.numberOfRows(), 5);
    EXPECT_EQ(list().heightOfRow(table, 1), 58);
    // Rows count from 0 and the contacts from 1, so row 2 holds "Ann 3".
    auto cell = std::dynamic_pointer_cast<VMSIPUserView>(table.viewAtColumn(0, 2, true));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->userInfo()->friendName(), "Ann 3");
    EXPECT_EQ(list().viewForTableColumn(table, nullptr, 5), nullptr);
    // The cell fetched above is kept and not asked for again, so its button has to follow the
    // highlight on the view that already exists.
    list().selectByRowIndex(2);
    EXPECT_FALSE(cell->callBtn()->isHidden());
    list().selectByRowIndex(3);
    EXPECT_TRUE(cell->callBtn()->isHidden());
}

TEST_F(VMSIPUserSearchViewTest, AClickDialsTheHighlightedContactOnlyWhileRegisteredAndNotCalling)
{
    addFiveAnns();
    list().setSearchDataByKey("ann");
    list().selectByRowIndex(2);
    base::test::NotificationRecorder dials({ VMCallView::kDialInMeetingNotification });
    // The handler is given the table but no row; whom it dials comes from the highlight, row 2,
    // which is "Ann 3" with 4155550113.
    list().onTableRowClicked(*list().tableView());
    EXPECT_EQ(dialed(dials), std::vector<std::string> { "4155550113 Search_Call_Button" });

    // One condition is broken at a time. The highlight stays on row 2 through the call and the
    // change of service state, and the service state is changed again before the last click, so
    // that the missing highlight is what stops that one. The count is cumulative, so 1 is the
    // first dial alone.
    phone->callReaches(20);
    list().onTableRowClicked(*list().tableView());
    phone->callEnded();
    serviceReports(4);
    list().onTableRowClicked(*list().tableView());
    list().resetSelectedStatus();
    serviceReports(6);
    list().onTableRowClicked(*list().tableView());
    EXPECT_EQ(dials.count(), 1u) << "calling, unregistered or nothing highlighted: no dial";
}

} // namespace
} // namespace ptui::test
