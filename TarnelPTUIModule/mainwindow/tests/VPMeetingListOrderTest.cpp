// The upcoming rows of the main window's meeting list: their order, their
// texts and the scroll to the first meeting still to come, from listings the
// business layer and the calendar report.
#include "MeetingListTestSupport.h"
#include "base/Locale.h"
#include "base/UserDefaults.h"

namespace mainwindow::test {
namespace {

// 2026-06-10 14:05:00 UTC, a Wednesday.
constexpr int64_t k20260610At1405Utc = 1'781'100'300;

// Fixture whose helper enters one set of items from two sources, the business list and the
// calendar. They arrive out of their final order, so a list that merely kept the order of arrival
// would fail the test that checks every row.
class VPMeetingListOrderTest : public MeetingListTest {
protected:
    // The list: the personal meeting, a meeting at +3 h, two
    // recurring meetings; two calendar events at +2 h and +1 h.
    void listMeetingsAndEvents(bool personalFirst)
    {
        // Only the place of the personal meeting in the order of arrival changes between the two
        // calls, here or after the others, so any difference in the outcome comes from that alone.
        if (personalFirst)
            addPersonal(555);
        addMeeting(1100, "B", 180);
        addRecurring(31, "zeta");
        addRecurring(32, "Alpha");
        if (!personalFirst)
            addPersonal(555);
        listingEnds(4);
        connectCalendar();
        // The later event is given first. The expected rows put 9002, at +1 h, ahead of 9001, at
        // +2 h, so the numbers follow the order of this array while the rows follow the start
        // times.
        calendarReads({ { "ten", 120 }, { "nine", 60 } });
    }
    const VPMeetingListContent& row(size_t index) { return *list().displayingList().at(index); }
};

TEST_F(VPMeetingListOrderTest, PersonalConfigurationDatedThenRecurringRows)
{
    // The configuration row depends on these flags and not on events having been read: the helper
    // connects a calendar and its events are listed, yet the row is still expected.
    setCalendarFlags(true, false, false);
    open();
    listMeetingsAndEvents(true);

    // The dated rows run by start time whatever their source: +1 h, +2 h, then 1100 at +3 h.
    // Recurring rows have no place in time, so they come last and sort by topic, with Alpha before
    // zeta although zeta was added first.
    EXPECT_EQ(displayedRows(), (std::vector<std::string> { "Personal Meeting ID (PMI)", "(config)", "9002", "9001", "1100",
                                                           "Recurring - Alpha", "Recurring - zeta" }));
    // Each row carries its own position, which has to match the sorted list and not the order of
    // arrival.
    for (size_t i = 0; i < list().displayingList().size(); ++i)
        EXPECT_EQ(row(i).rowIndex, static_cast<int64_t>(i));
    EXPECT_TRUE(list().needAddCalendarConfigItem());
    EXPECT_EQ(list().rowCalendarConfigItem(), 1);
    EXPECT_EQ(table().numberOfRows(), 7);
    EXPECT_TRUE(main().isCalendarConfigItem(1));
    EXPECT_EQ(selectedListTab(), "List");
}

TEST_F(VPMeetingListOrderTest, TheConfigurationRowIsFirstWhenThePersonalMeetingIsNotFirstInTheBusinessList)
{
    setCalendarFlags(true, false, false);
    open();
    listMeetingsAndEvents(false);

    // This index and the displayed position are separate values. With the personal meeting last in
    // the business list the index is 0, while the sorted list below shows the configuration row at
    // 1.
    EXPECT_EQ(list().rowCalendarConfigItem(), 0);
    EXPECT_EQ(displayedRows().at(1), "(config)") << "the personal meeting still sorts first";
}

TEST_F(VPMeetingListOrderTest, NoConfigurationRowOnceACalendarIsConnectedOrWhenNotOffered)
{
    struct Case {
        bool enabled, google, outlook;
    };
    open();
    addRecurring(31, "zeta");
    // Two cases have the row offered but one calendar flag set, and the third does not offer it at
    // all. The flags are set before each listing, as the rows are built from them.
    for (const Case& c : { Case { true, true, false }, Case { true, false, true }, Case { false, false, false } }) {
        setCalendarFlags(c.enabled, c.google, c.outlook);
        listingEnds(4);
        EXPECT_FALSE(list().needAddCalendarConfigItem());
        // Comparing the whole list also catches a configuration row left over from the listing
        // before.
        EXPECT_EQ(displayedRows(), std::vector<std::string> { "Recurring - zeta" });
    }
}

TEST_F(VPMeetingListOrderTest, InKWMThePersonalMeetingNeverReachesTheList)
{
    addPersonal(555);
    addMeeting(1100, "B", 180);
    // The edition is set before the window opens and the array is read. An edition that was not
    // accepted would leave the personal meeting in place, so the test stops here in that case.
    ASSERT_TRUE(VMProductBuildMgr::setEdition("KWM"));
    open();
    const auto items = helper().getMeetingListArray();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getMeetingNumber(), 1100);
}

TEST_F(VPMeetingListOrderTest, RowTextsOfDatedRecurringAndLongTopics)
{
    // Fifty characters is the longest topic shown whole: the 51-character topic below is cut to
    // fifty and gets three dots, while the one of exactly fifty stays as it is.
    const std::string fifty(50, 'x');
    auto& dated = addMeeting(123456789, (fifty + "y").c_str(), 0);
    // A fixed start replaces the one relative to now, so the date text can be compared literally.
    // It has to sort ahead of the meeting ten minutes from now, because the checks read it as row
    // 0.
    dated.setAnswer(&ITNMeetingItem::GetStartTime, k20260610At1405Utc);
    addMeeting(200, fifty.c_str(), 10);
    addRecurring(31, "T");
    open();
    listingEnds(4);

    const auto& rows = list().upcomingList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->meetingTopic, "Wed, Jun 10, 2026");
    EXPECT_EQ(rows[0]->meetingTime, "02:05 PM to 02:35 PM");
    EXPECT_EQ(rows[0]->meetingInfos, "Topic: " + fifty + "...\nMeeting ID: 123456789");
    // The number is grouped by threes here, while the same number in the infos text above stays
    // ungrouped.
    EXPECT_EQ(rows[0]->meetingNumberString, "123-456-789");
    EXPECT_EQ(rows[1]->meetingInfos, "Topic: " + fifty + "\nMeeting ID: 200");
    // A recurring row has its topic in the title line, so its time is empty and its infos leave
    // out the topic.
    EXPECT_EQ(rows[2]->meetingTopic, "Recurring - T");
    EXPECT_EQ(rows[2]->meetingTime, "");
    EXPECT_EQ(rows[2]->meetingInfos, "Meeting ID: 31");
}

TEST_F(VPMeetingListOrderTest, TheNordaleEditionFormatsDatesByTheLanguageRule)
{
    auto& dated = addMeeting(7, "m", 0);
    dated.setAnswer(&ITNMeetingItem::GetStartTime, k20260610At1405Utc);
    ASSERT_TRUE(VMProductBuildMgr::setEdition("Nordale"));
    base::UserDefaults::standardUserDefaults()->setObject(base::Value(base::Array { base::Value(std::string("en-GB")) }), "AppleLanguages");
    open();
    listingEnds(4);
    EXPECT_EQ(list().upcomingList().at(0)->meetingTopic, "Wed, Jun 10, 2026");
    // The hour has no leading zero, unlike the 02:05 PM that the test before this one expects for
    // the same instant.
    EXPECT_EQ(list().upcomingList().at(0)->meetingTime, "2:05 PM to 2:35 PM");

    // The current locale is shared by the whole process, so it is kept here and put back as soon
    // as the Chinese text has been read.
    const base::Locale previous = base::Locale::currentLocale();
    base::Locale::setCurrentLocale(base::Locale("zh_CN"));
    base::UserDefaults::standardUserDefaults()->setObject(base::Value(base::Array { base::Value(std::string("zh-Hans-CN")) }), "AppleLanguages");
    listingEnds(4);
    const std::string chinese = list().upcomingList().at(0)->meetingTopic.value_or("");
    base::Locale::setCurrentLocale(previous);
    EXPECT_NE(chinese, "Wed, Jun 10, 2026") << "Chinese readers keep their own locale";
    // A missing topic becomes an empty string, which would pass the inequality above; looking for
    // the year rules that out.
    EXPECT_NE(chinese.find("2026"), std::string::npos);
}

TEST_F(VPMeetingListOrderTest, TheHostLineAppearsAndRowsGrowWhileACalendarIsConnected)
{
    setCalendarFlags(true, true, false);
    addPersonal(555);
    auto& meeting = addMeeting(200, "Weekly", 10);
    meeting.setAnswer(&ITNMeetingItem::GetMeetingHostName, QorString("Ann"));
    open();
    listingEnds(4);

    EXPECT_EQ(list().upcomingList().at(1)->meetingInfos, "Topic: Weekly\nHost: Ann\nMeeting ID: 200");
    EXPECT_EQ(list().getItemRowHeightForUpcoming(0, 117), 117) << "the personal meeting has no host line";
    // The host line adds 20 to the height passed in: 117 + 20 = 137.
    EXPECT_EQ(list().getItemRowHeightForUpcoming(1, 117), 137);
    EXPECT_EQ(main().heightOfRow(table(), 1), VPMeetingListMainController::kUpcomingRowHeight + 20) << "the row view's height and the host line";
}

// The table hands out again the row views of the rows it let go, sized to
// those rows: a row's height comes from the row view as its maker makes it.
TEST_F(VPMeetingListOrderTest, EachListingAgainGivesTheRowsTheSameHeights)
{
    setCalendarFlags(true, true, false);
    addPersonal(555);
    addMeeting(200, "Weekly", 10);
    addMeeting(201, "Review", 20);
    open();
    // The rectangle of a row includes the spacing between rows, so that is taken off to get the
    // height of the row itself.
    auto heights = [this] {
        std::vector<double> out;
        for (long row = 0; row < table().numberOfRows(); ++row)
            out.push_back(table().rectOfRow(row).size.height - table().intercellSpacing().height);
        return out;
    };
    listingEnds(4);
    const std::vector<double> expected { 117, 137, 137 };
    EXPECT_EQ(heights(), expected);
    // The first listing was checked above, so index 0 is the second one. If the 20 were added to a
    // reused view that is already 137 high, a row would grow to 157 here.
    for (int listing = 0; listing < 3; ++listing) {
        listingEnds(4);
        EXPECT_EQ(heights(), expected) << "listing " << listing + 2;
    }
}

TEST_F(VPMeetingListOrderTest, ScrollsToTheFirstMeetingThatHasNotEnded)
{
    setCalendarFlags(true, true, false);
    addPersonal(555);
    addMeeting(1, "ended", -120);
    addMeeting(2, "ended too", -90);
    addMeeting(3, "to come", 60);
    addRecurring(4, "weekly");
    open();
    listingEnds(4);

    // The scroll offset below is the sum of the rows above the target, so the target's place is
    // pinned first.
    ASSERT_EQ(list().displayingList().at(3)->numberOfMeeting, 3);
    EXPECT_TRUE(list().isPastMeeting(*list().displayingList().at(1)));
    EXPECT_FALSE(list().isPastMeeting(*list().displayingList().at(4))) << "a recurring meeting is never past";
    const ui::Point point = list().getNeedScrollPos();
    EXPECT_EQ(point.x, 0);
    // Row 0 is the personal meeting at 117, and rows 1 and 2 are ended meetings at 137 each, so
    // the target at row 3 starts at 391.
    EXPECT_EQ(point.y, 117 + 137 * 2);
}

TEST_F(VPMeetingListOrderTest, NoScrollForATargetAtTheTopOrNone)
{
    auto& only = addMeeting(10, "only", 30);
    addRecurring(11, "weekly");
    open();
    struct Case {
        const char* name;
        double startMinutes;
    };
    // In the second case the recurring row is still listed after the ended meeting. Taking it as
    // the target would give the height of row 0 and not zero.
    for (const Case& c : { Case { "target at row 0", 30 }, Case { "only an ended meeting", -120 } }) {
        SCOPED_TRACE(c.name);
        only.setAnswer(&ITNMeetingItem::GetStartTime, static_cast<int64_t>(base::Date::now().timeIntervalSince1970() + c.startMinutes * 60));
        listingEnds(4);
        const ui::Point point = list().getNeedScrollPos();
        EXPECT_EQ(point.x, 0);
        EXPECT_EQ(point.y, 0);
    }
}

TEST_F(VPMeetingListOrderTest, SortingThousandsOfRowsAsksEachRowOnceWhetherItIsThePersonalMeeting)
{
    addPersonal(555);
    // Start times fall as the numbers rise: 1000 starts in 2000 minutes and 2999 in one minute.
    // The sort therefore has to turn the whole run round.
    for (int64_t number = 1000; number < 3000; ++number)
        addMeeting(number, "m", static_cast<double>(3000 - number));
    open();
    // Each row view asks about its own row; this test counts the sort's questions.
    table().registerViewMaker(VPMainWindowController::kMeetingRowIdentifier, [] { return NotingRowView::make(); });
    // Look-ups made while opening are dropped, so only those of the one listing below count.
    calls().clear();
    listingEnds(4);

    EXPECT_EQ(list().displayingList().front()->numberOfMeeting, 555);
    EXPECT_EQ(list().displayingList().at(1)->numberOfMeeting, 2999);
    // The bound is 6003 look-ups for 2001 rows. A comparison sort makes on the order of 2001 × 11,
    // about 22,000 comparisons, so asking in each one would go well past it.
    EXPECT_LT(calls().count(&ITNPTMeetingHelper::GetMeetingItemByNO), 3u * 2001u)
        << "a look-up per row, not per comparison";
}

} // namespace
} // namespace mainwindow::test
