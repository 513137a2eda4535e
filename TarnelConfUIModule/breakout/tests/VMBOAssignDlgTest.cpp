// The assign pop-up a room row opens before the rooms are open: the room's
// participants ticked above the unassigned ones; each click takes effect.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "breakout/tests/BreakoutPopupTest.h"

namespace confui::test {
namespace {

class AssignDlgTest : public BreakoutPopupTest {
protected:
    // `participants` in the meeting, `rooms` empty rooms, and the first
    // `members` participants put into the first room.
    std::shared_ptr<VMBOSessionListItem> roomWithMembers(int participants, int members, const std::string& rooms = "2")
    {
        openOverMainFrame(participants);
        // The rooms start empty because the create dialog is used with automatic assignment off;
        // it belongs to the main dialog, which therefore has to be open already.
        createRooms(rooms, false);
        // The parameter hides the method of the same name, hence this->.
        auto room = this->rooms().front();
        // The index moves on although rows are being assigned. With two members the first test
        // expects P00 and P01, which holds only because the pool array keeps assigned rows in
        // place.
        for (int at = 0; at < members; ++at)
            room->addAttendeeItem(mainDlg()->attendeeItemArray()[static_cast<size_t>(at)]);
        return room;
    }
    static VMBOAssignDlg& popup() { return *mainDlg()->assignDlg(); }
    static std::vector<std::shared_ptr<VMBOAssignAttendeeItem>> listed()
    {
        return rowsOf<VMBOAssignAttendeeItem>(*popup().listView());
    }
};

TEST_F(AssignDlgTest, TheRoomsMembersComeTickedBeforeTheUnassigned)
{
    const auto room = roomWithMembers(5, 2);
    room->assignButton()->performClick();

    ASSERT_TRUE(popup().isVisible());
    EXPECT_EQ(shownNames(*popup().listView()), (std::vector<std::string> { "+P00", "+P01", "-P02", "-P03", "-P04" }));
    EXPECT_TRUE(popup().searchField()->isHidden());
    // Five rows of 24 make 120 for the list, and 12 more give the pop-up 132.
    EXPECT_EQ(popup().frame().size.height, 5 * 24 + 12);
    EXPECT_EQ(popup().listView()->frame().size.height, 5 * 24);
}

TEST_F(AssignDlgTest, TheHeightFollowsTheRowsTheSearchFieldAndTheMainWindow)
{
    const auto room = roomWithMembers(0, 0);
    // The room is attached before any rows are filled in; the batch test below checks that rows
    // carry it as their parent.
    popup().setParentAttached(room);
    // Ticked and unticked rows count alike. Five rows need 5 * 24 + 12 = 132 but are cut to the
    // main window's 100. Eight rows bring in the search field, and the extra rises from 12 to 42:
    // 192 + 42 = 234. Seven rows stay without it at 168 + 12 = 180. An empty list is hidden and
    // leaves a fixed height of 56.
    const struct {
        const char* name;
        int unassigned;
        int members;
        double mainHeight;
        double height;
        bool searchShown;
    } cases[] = {
        { "five rows under a lower main window", 3, 2, 100, 100, false },
        { "eight rows show the search field", 5, 3, 500, 8 * 24 + 42, true },
        { "seven rows do not", 7, 0, 500, 7 * 24 + 12, false },
        { "nobody to show", 0, 0, 500, 56, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popup().setSessionData(ui::Point(250, 350), 60, ui::Rect(100, 100, 400, c.mainHeight), attendeeEntries(c.unassigned, "U"),
                               attendeeEntries(c.members, "M"));
        EXPECT_EQ(popup().frame().size.height, c.height);
        EXPECT_EQ(popup().searchField()->isHidden(), !c.searchShown);
        EXPECT_EQ(popup().listView()->isHidden(), c.unassigned + c.members == 0);
    }
    // These checks read what the last case left behind, so the empty case has to stay last.
    ASSERT_NE(popup().warningView(), nullptr);
    EXPECT_FALSE(popup().warningView()->isHidden());
    EXPECT_EQ(popup().warningView()->title(), VPBundleHelper::localizedString("All participants have been assigned to Breakout Rooms."));
}

TEST_F(AssignDlgTest, EachClickTakesEffectAtOnceAndEscapeConfirms)
{
    const auto room = roomWithMembers(3, 1);
    room->assignButton()->performClick();
    // The copied row pointers keep their indexes whatever the clicks do to the list: 0 is the
    // ticked member P00, 2 the unassigned P02.
    const auto rows = listed();
    ASSERT_EQ(rows.size(), 3u);
    const auto member = rows[0]->attendeeItem();
    const auto other = rows[2]->attendeeItem();

    rows[0]->checkButton()->performClick();
    EXPECT_FALSE(room->containsAttendee(member.get())) << "unticked: out of the room at once";
    rows[2]->checkButton()->performClick();
    EXPECT_TRUE(room->containsAttendee(other.get()));
    EXPECT_TRUE(popup().isVisible());

    ASSERT_TRUE(room->isSelected());
    pressEscape(mainDlg()->assignDlg());
    EXPECT_FALSE(popup().isVisible());
    EXPECT_FALSE(room->isSelected()) << "the room heard YES";
    EXPECT_TRUE(room->containsAttendee(other.get()));
}

TEST_F(AssignDlgTest, SearchKeepsTickedMatchesAboveUntickedOnesEachSortedByName)
{
    const auto room = roomWithMembers(0, 0);
    popup().setParentAttached(room);
    VMBOAssignDlg::Rows members { attendeeEntry("zoe"), attendeeEntry("Zak") };
    VMBOAssignDlg::Rows others { attendeeEntry("Liza"), attendeeEntry("Aziz"), attendeeEntry("Bob"), attendeeEntry("za") };
    popup().setSessionData(ui::Point(600, 350), 60, kMainFrame, others, members);
    const auto filled = shownNames(*popup().listView());

    // Matching is case-sensitive and looks anywhere in the name. "z" finds zoe, Aziz, Liza and za
    // but not Zak, while "a" skips Aziz, whose only A is a capital. Ticked matches stay on top
    // even when an unticked name sorts earlier, as zoe does above Aziz.
    const struct {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        { "z", { "+zoe", "-Aziz", "-Liza", "-za" } },
        { "Z", { "+Zak" } },
        { "a", { "+Zak", "-Liza", "-za" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        popup().filterWithString(c.text);
        EXPECT_EQ(shownNames(*popup().listView()), c.names);
    }
    // Clearing the search brings back the order in which the rows were given, not a sorted one:
    // zoe is again above Zak.
    popup().filterWithString("");
    EXPECT_EQ(shownNames(*popup().listView()), filled);
    EXPECT_EQ(filled, (std::vector<std::string> { "+zoe", "+Zak", "-Liza", "-Aziz", "-Bob", "-za" }));
}

TEST_F(AssignDlgTest, ALongUnassignedListArrivesInBatchesEveryTenthOfASecond)
{
    const auto room = roomWithMembers(0, 0);
    popup().setParentAttached(room);
    // Of 250 rows, 100 are listed at once. There are still 100 at 0.09 s and all 250 at 0.1 s,
    // when the delay array is empty.
    popup().setSessionData(ui::Point(600, 350), 60, kMainFrame, attendeeEntries(250), {});
    EXPECT_EQ(listed().size(), 100u);
    // The 100 rows listed so far would alone need 2400, far above the main window's 500.
    EXPECT_EQ(popup().frame().size.height, 500) << "cut to the main window";
    advance(0.09);
    EXPECT_EQ(listed().size(), 100u);
    advance(0.01);
    EXPECT_EQ(listed().size(), 250u);
    EXPECT_TRUE(popup().delayArray().empty());
    EXPECT_EQ(listed().back()->parentAttached(), room);
}

} // namespace
} // namespace confui::test
