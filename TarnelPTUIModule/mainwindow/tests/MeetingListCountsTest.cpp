// A meeting list of a thousand costs what one of ten does wherever the list
// need not be walked: a switch between the upcoming and the recorded list and
// the buttons following the meeting in progress make row views only for the
// rows on screen and ask the business layer about as often; a listing costs
// the same per row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MeetingListTestSupport.h"
#include "business/ITNMeetingHistoryItem.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "mainwindow/list/VPMeetingListItemView.h"

namespace mainwindow::test {
namespace {

class MeetingListCountsTest : public MeetingListTest {
protected:
    struct Costs {
        double listingCallsPerRow { 0 };
        size_t switchCalls { 0 };
        int switchViewsMade { 0 };
        size_t statusCalls { 0 };
        int statusViewsMade { 0 };
    };

    // The real row views, counted as the table has them made.
    void countRowViews()
    {
        table().registerViewMaker(VPMainWindowController::kMeetingRowIdentifier, [this] {
            ++m_viewsMade;
            return VPMeetingListItemView::create();
        });
    }
    // The account grows to `count` upcoming meetings and as many recordings.
    void growTo(int count)
    {
        for (int i = m_meetings; i < count; ++i) {
            addMeeting(1000 + i, ("Meeting " + std::to_string(i)).c_str(), 10.0 + i);
            meetings().addHistory(i + 1).setAnswer(&ITNMeetingHistoryItem::GetMeetingTopic,
                                                   QorString(("Recorded " + std::to_string(i)).c_str()));
        }
        m_meetings = count;
    }
    void showSegment(long segment)
    {
        list().outlets().meetingListType->setSelectedSegment(segment);
        list().onSwitchMeetingListType();
        advance(VPMeetingListMainController::kButtonsDelay);
    }
    Costs costsAt(int count)
    {
        growTo(count);
        Costs costs;
        layer().calls().clear();
        listingEnds(4);
        advance(VPMeetingListMainController::kButtonsDelay);
        costs.listingCallsPerRow = static_cast<double>(layer().calls().total()) / count;
        listingEnds(5);

        showSegment(VPMeetingListMainController::kRecordedSegment);
        layer().calls().clear();
        m_viewsMade = 0;
        showSegment(VPMeetingListMainController::kUpcomingSegment);
        showSegment(VPMeetingListMainController::kRecordedSegment);
        costs.switchCalls = layer().calls().total();
        costs.switchViewsMade = m_viewsMade;

        showSegment(VPMeetingListMainController::kUpcomingSegment);
        layer().calls().clear();
        m_viewsMade = 0;
        list().updateButtonsByCallStatus();
        advance(VPMeetingListMainController::kButtonsDelay);
        costs.statusCalls = layer().calls().total();
        costs.statusViewsMade = m_viewsMade;
        return costs;
    }

    int m_meetings { 0 };
    int m_viewsMade { 0 };
};

TEST_F(MeetingListCountsTest, AListOfAThousandCostsWhatOneOfTenDoesExceptPerRowForAListing)
{
    open();
    countRowViews();
    const Costs small = costsAt(10);
    const Costs large = costsAt(1000);
    ASSERT_EQ(list().displayingList().size(), 1000u);

    EXPECT_GT(small.listingCallsPerRow, 0);
    EXPECT_LE(large.listingCallsPerRow, 2 * small.listingCallsPerRow);
    EXPECT_GT(small.switchCalls, 0u);
    EXPECT_LE(large.switchCalls, 2 * small.switchCalls) << "a switch shows the kept rows of the list";
    EXPECT_LE(large.switchViewsMade, small.switchViewsMade + 2) << "row views for the rows on screen only";
    EXPECT_LE(large.statusCalls, 2 * small.statusCalls + 2);
    EXPECT_EQ(large.statusViewsMade, 0) << "the rows on screen have their views already";
    EXPECT_LT(table().numberOfRowViews(), 20u);
}

// A list shown again keeps the row heights it was measured with only while
// what they depend on holds: switching back places every row where a fresh
// listing would, before and after the calendar's host line comes in.
TEST_F(MeetingListCountsTest, SwitchingBackPlacesTheRowsAsAFreshListingDoes)
{
    growTo(30);
    addPersonal(999);
    open();
    listingEnds(4);
    listingEnds(5);
    auto rowRects = [this] {
        std::vector<ui::Rect> rects;
        for (long row = 0; row < table().numberOfRows(); ++row)
            rects.push_back(table().rectOfRow(row));
        return rects;
    };
    showSegment(VPMeetingListMainController::kUpcomingSegment);
    const auto first = rowRects();
    ASSERT_EQ(first.size(), 31u);
    showSegment(VPMeetingListMainController::kRecordedSegment);
    showSegment(VPMeetingListMainController::kUpcomingSegment);
    EXPECT_EQ(rowRects(), first);

    setCalendarFlags(true, true, false);
    showSegment(VPMeetingListMainController::kRecordedSegment);
    showSegment(VPMeetingListMainController::kUpcomingSegment);
    const auto switched = rowRects();
    EXPECT_NE(switched, first) << "the host line makes the meetings' rows taller";
    listingEnds(4);
    advance(VPMeetingListMainController::kButtonsDelay);
    EXPECT_EQ(switched, rowRects()) << "as a fresh listing places them";
}

// Rows that come on screen after the meeting in progress was last told get
// their buttons in step with it as they come.
TEST_F(MeetingListCountsTest, RowsThatComeOnScreenLaterFollowTheMeetingInProgress)
{
    growTo(200);
    addMeeting(7, "mine", 5000);
    open();
    ptApp().setActiveMeeting(7);
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
    listingEnds(4);
    advance(VPMeetingListMainController::kButtonsDelay);
    ASSERT_TRUE(helper().isInMeeting());
    const auto& rows = list().displayingList();
    const auto mine = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->numberOfMeeting == 7; });
    ASSERT_NE(mine, rows.end());
    const long row = static_cast<long>(mine - rows.begin());
    ASSERT_EQ(table().viewAtColumn(0, row, false), nullptr) << "off screen so far";

    table().scrollRowToVisible(row);
    auto* view = dynamic_cast<VPMeetingListItemView*>(table().viewAtColumn(0, row, false).get());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->buttonWithTag(VPMeetingListItemView::kStartTag)->isEnabled()) << "a meeting runs";
    EXPECT_FALSE(view->buttonWithTag(VPMeetingListItemView::kEditTag)->isEnabled()) << "the meeting in progress";
    auto* other = dynamic_cast<VPMeetingListItemView*>(table().viewAtColumn(0, row - 1, false).get());
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->buttonWithTag(VPMeetingListItemView::kStartTag)->isEnabled());
    EXPECT_TRUE(other->buttonWithTag(VPMeetingListItemView::kEditTag)->isEnabled());

    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 0u);
    helper().onCallStatusChanged(0);
    advance(VPMeetingListMainController::kButtonsDelay);
    table().scrollRowToVisible(0);
    table().scrollRowToVisible(row);
    view = dynamic_cast<VPMeetingListItemView*>(table().viewAtColumn(0, row, false).get());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->buttonWithTag(VPMeetingListItemView::kStartTag)->isEnabled()) << "once the meeting ended";
    EXPECT_TRUE(view->buttonWithTag(VPMeetingListItemView::kEditTag)->isEnabled());
}

} // namespace
} // namespace mainwindow::test
