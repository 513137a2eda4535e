// The exchange pop-up: the other rooms' participants under their room
// names, filled in batches, with a case-sensitive search.
#include <gtest/gtest.h>

#include "breakout/tests/BreakoutPopupTest.h"

namespace confui::test {
namespace {

// Tests that fill the pop-up with entries of their own open the dialog
// without participants.
class ExchangeDlgTest : public BreakoutPopupTest {
protected:
    // This dereferences the pop-up the main dialog owns, so a test has to call openOverMainFrame
    // before using it.
    static VMBOExchangeDlg& popup() { return *mainDlg()->exchangDlg(); }
    // One room entry followed by `participants` participant entries.
    static VMBOExchangeDlg::Rows roomWith(const std::string& room, int participants, const std::string& prefix = "A")
    {
        // The room header takes index 0, so participant n of the pop-up's participant rows sits at
        // n + 1 in this list.
        VMBOExchangeDlg::Rows rows { roomEntry(room) };
        for (const auto& row : attendeeEntries(participants, prefix))
            rows.push_back(row);
        return rows;
    }
    // The anchor, button width and main frame stay fixed, so a difference in size between two
    // calls comes from the rows alone.
    static void show(const VMBOExchangeDlg::Rows& rows) { popup().setSessionData(ui::Point(600, 350), 60, kMainFrame, rows); }
    static size_t participantRows() { return rowsOf<VMBOExchangeAttendeeItem>(*popup().listView()).size(); }
};

// The two cases sit on either side of the limit. Eight participants give 28 + 192 + 42 = 262
// points, seven give 28 + 168 + 12 = 208; the 30 points between the margins 42 and 12 belong to
// the search field.
TEST_F(ExchangeDlgTest, TheSearchFieldShowsFromEightParticipantsAndTakesThirtyPoints)
{
    openOverMainFrame(0);
    const struct {
        int participants;
        bool searchShown;
        double margins;
    } cases[] = { { 8, true, 42 }, { 7, false, 12 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.participants);
        show(roomWith("Room 1", c.participants));
        EXPECT_EQ(popup().searchField()->isHidden(), !c.searchShown);
        // The header and its spacer, then 24 a participant.
        EXPECT_EQ(popup().frame().size.height, 28 + 24 * c.participants + c.margins);
        // The list gets what the margins leave, here 262 - 42 = 220 points with the search field
        // and 208 - 12 = 196 without it.
        EXPECT_EQ(popup().listView()->frame().size.height, popup().frame().size.height - c.margins);
    }
}

// The header counts as an entry, so a batch of 100 shows 99 participants. 200 entries come in at
// once. 250 start with 100, and the 150 left follow together; 260 leave 160, which are split again
// into 100 and 60.
TEST_F(ExchangeDlgTest, LongListsArriveInBatchesEveryThreeTenthsOfASecond)
{
    openOverMainFrame(0);
    const struct {
        int entries;
        std::vector<size_t> participantsAfterEachBatch;
    } cases[] = {
        { 250, { 99, 249 } },
        { 260, { 99, 199, 259 } },
        { 200, { 199 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        show(roomWith("Room 1", c.entries - 1));
        // The height is read while just the first batch is in, so comparing it at the end shows
        // that the pop-up was sized for the whole list from the start.
        const double height = popup().frame().size.height;
        for (size_t batch = 0; batch < c.participantsAfterEachBatch.size(); ++batch) {
            if (batch > 0) {
                // The steps of 0.29 and 0.01 bracket the interval: the count must be unchanged
                // just before 0.3 s and grown right at it.
                advance(0.29);
                EXPECT_EQ(participantRows(), c.participantsAfterEachBatch[batch - 1]) << "not before 0.3 s";
                advance(0.01);
            }
            EXPECT_EQ(participantRows(), c.participantsAfterEachBatch[batch]);
        }
        // An empty delay array means that no further batch is pending, so the expected counts
        // cover the whole delivery and the next case starts clean.
        EXPECT_TRUE(popup().delayArray().empty());
        EXPECT_EQ(popup().frame().size.height, height) << "later batches keep the size";
    }
}

// The list holds 151 entries for room A and 61 for room B. The first 100 end inside room A and the
// other 112 arrive together, so room A's later participants come without their header and depend
// on the room remembered from the batch before.
TEST_F(ExchangeDlgTest, AParticipantOfALaterBatchKeepsTheRoomOfAnEarlierHeader)
{
    openOverMainFrame(0);
    auto rows = roomWith("Room A", 150, "A");
    const auto roomA = rows.front();
    auto roomB = roomWith("Room B", 60, "B");
    rows.insert(rows.end(), roomB.begin(), roomB.end());
    show(rows);
    advance(0.3);

    const auto all = rowsOf<VMBOExchangeAttendeeItem>(*popup().listView());
    ASSERT_EQ(all.size(), 210u);
    // The pop-up rows gathered here leave out the headers, hence 120 against 121 in the source
    // list.
    EXPECT_EQ(all[120]->attendeeItem(), rows[121]) << "a room A participant of the second batch";
    EXPECT_EQ(all[120]->sessionItem(), roomA);
    // Room A's participants take indexes 0 to 149, so 150 is the first one of room B.
    EXPECT_EQ(all[150]->sessionItem(), roomB.front());
    EXPECT_EQ(rowsOf<VMBOExchangeSessionItem>(*popup().listView()).size(), 2u);
}

// Three participants spread over three rooms give one in each, so both rows can be taken with
// front().
TEST_F(ExchangeDlgTest, ChoosingAParticipantSwapsThemAndEscapeSwapsNobody)
{
    openOverMainFrame(3);
    createRooms("3", true);
    const auto all = rooms();
    ASSERT_EQ(all[0]->attendeeItemArray().size(), 1u);
    const auto row = all[0]->attendeeItemArray().front();
    const auto other = all[2]->attendeeItemArray().front();

    row->exchangeButton()->performClick();
    ASSERT_TRUE(popup().isVisible());
    pressEscape(mainDlg()->exchangDlg());
    EXPECT_FALSE(popup().isVisible());
    // The row is selected while its pop-up is open; losing the selection shows that the main
    // dialog was told of the cancel.
    EXPECT_FALSE(row->isSelected());
    EXPECT_TRUE(all[0]->containsAttendee(row.get())) << "nil and nil: nothing moves";

    row->exchangeButton()->performClick();
    auto offered = rowsOf<VMBOExchangeAttendeeItem>(*popup().listView());
    ASSERT_EQ(offered.size(), 2u);
    // The participant's own room is left out, so the offer holds the members of the second and
    // third rooms in list order, and index 1 is the one from the third.
    EXPECT_EQ(offered[1]->attendeeItem(), other);
    offered[1]->nameButton()->performClick();

    EXPECT_TRUE(all[2]->containsAttendee(row.get()));
    EXPECT_TRUE(all[0]->containsAttendee(other.get()));
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(popup().listView(), nullptr) << "a choice cleans the list up";
}

TEST_F(ExchangeDlgTest, SearchIsCaseSensitiveSortedByNameAndClearingRestoresTheGroups)
{
    openOverMainFrame(0);
    VMBOExchangeDlg::Rows rows { roomEntry("Room 1"), attendeeEntry("Ann"), attendeeEntry("zanna"), roomEntry("Room 2"),
                                 attendeeEntry("bob"), attendeeEntry("anna"), attendeeEntry("Hannah") };
    // Three more names bring the participants to eight, the count from which the search field is
    // shown.
    for (int extra = 0; extra < 3; ++extra)
        rows.push_back(attendeeEntry("Zed" + std::to_string(extra)));
    show(rows);
    // The grouped order is kept before the first search, as the reference for what clearing the
    // text has to bring back.
    const auto grouped = shownNames(*popup().listView());
    const struct {
        const char* text;
        // Results drop the room headers and sort by character code, so upper case comes first:
        // Hannah, anna, zanna. "ann" is found inside Hannah but not in Ann, whose A differs in
        // case.
        std::vector<std::string> names;
    } cases[] = {
        { "ann", { "Hannah", "anna", "zanna" } },
        { "Ann", { "Ann" } },
        { "nn", { "Ann", "Hannah", "anna", "zanna" } },
        { "nobody", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        popup().searchField()->setStringValue(c.text);
        popup().onSearch();
        EXPECT_EQ(shownNames(*popup().listView()), c.names);
    }
    popup().searchField()->setStringValue("");
    popup().onSearch();
    EXPECT_EQ(shownNames(*popup().listView()), grouped);
    EXPECT_EQ(grouped.front(), "[room]");
}

TEST_F(ExchangeDlgTest, ASearchTypedWhileBatchesRemainRunsOnceTheListIsComplete)
{
    openOverMainFrame(0);
    // With the header this makes 250 entries, so one batch is still to come when the search is
    // typed.
    show(roomWith("Room 1", 249));
    popup().searchField()->setStringValue("A24");
    popup().onSearch();
    // No value here means that no search result is in force yet, which differs from a result with
    // no names.
    EXPECT_FALSE(popup().listView()->displayArray().has_value()) << "waits for the list";
    // The last batch arrives at 0.3 s, and the waiting search gets a further 0.03 s to run. The
    // nine names found are all past the 99 participants of the first batch, so a search over the
    // partial list would have missed them.
    advance(0.3);
    advance(0.03);
    EXPECT_EQ(shownNames(*popup().listView()),
              (std::vector<std::string> { "A240", "A241", "A242", "A243", "A244", "A245", "A246", "A247", "A248" }));
}

} // namespace
} // namespace confui::test
