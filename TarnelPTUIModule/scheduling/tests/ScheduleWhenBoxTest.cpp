// The "When" box of the schedule window: the proposed start and its earliest
// value, the duration pop-ups and the time zones read from the resource.
#include <gtest/gtest.h>

#include "base/Locale.h"
#include "base/NotificationCenter.h"
#include "scheduling/schedule/ScheduleTimeZoneList.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"

namespace scheduling::test {
namespace {

// Checks the start time, duration and time zone controls, partly through the window's own
// functions and partly through the form. Clock, system zone and zones file are set before
// schedule() where a test depends on them, because opening the window proposes the start and
// builds the zone list. One test changes the system zone while the window is open to see the list
// follow.
class ScheduleWhenBoxTest : public ScheduleWindowTest { };

TEST_F(ScheduleWhenBoxTest, TheStartIsTheNextFullHour)
{
    struct Case {
        double now;
        double start;
    };
    // A time exactly on the hour still moves on, so 10:00:00 gives 11:00. 23:30 runs over into the
    // next day.
    for (const Case& c : { Case { utc(2026, 3, 14, 10, 37, 20), utc(2026, 3, 14, 11, 0, 0) },
                           Case { utc(2026, 3, 14, 10, 0, 0), utc(2026, 3, 14, 11, 0, 0) },
                           Case { utc(2026, 3, 14, 23, 30, 0), utc(2026, 3, 15, 0, 0, 0) } }) {
        EXPECT_EQ(VPScheduleWindowController::getMeetingStartDateFromDate(base::Date(c.now)).timeIntervalSince1970(),
                  c.start);
    }
}

TEST_F(ScheduleWhenBoxTest, AWindowOpenedLateInTheDayProposesMidnightAndAllowsFromTheStartOfToday)
{
    setNow(utc(2026, 3, 14, 23, 30, 0));
    schedule();
    EXPECT_EQ(form().startDatePicker->dateValue().timeIntervalSince1970(), utc(2026, 3, 15, 0, 0, 0));
    // The proposed start is midnight of the 15th, while the minimum is the start of the 14th, so
    // times earlier on the current day can be picked. The assertion guards the dereference that
    // follows.
    ASSERT_TRUE(form().startDatePicker->minDate());
    EXPECT_EQ(form().startDatePicker->minDate()->timeIntervalSince1970(), utc(2026, 3, 14, 0, 0, 0));
    EXPECT_EQ(form().startDatePicker->timeZone().name(), "UTC");
}

TEST_F(ScheduleWhenBoxTest, TheDurationIsReadAndShownFromThePopUps)
{
    auto& window = schedule();
    EXPECT_EQ(window.getMeetingDurationMinutes(), 60);
    form().meetingDurationHours->selectItemWithTitle("2");
    form().meetingDurationMinutes->selectItemWithTitle("45");
    // 2 * 60 + 45 = 165.
    EXPECT_EQ(window.getMeetingDurationMinutes(), 165);

    window.updateDurationInMinutes(95);
    EXPECT_EQ(form().meetingDurationHours->titleOfSelectedItem(), "1");
    EXPECT_EQ(form().meetingDurationMinutes->titleOfSelectedItem(), "30");
    // There is no "14" among the hours, so that pop-up goes on showing 1, while the minutes still
    // change to 0.
    window.updateDurationInMinutes(840); // 14 hours: no such item
    EXPECT_EQ(form().meetingDurationHours->titleOfSelectedItem(), "1");
    EXPECT_EQ(form().meetingDurationMinutes->titleOfSelectedItem(), "0");
}

TEST_F(ScheduleWhenBoxTest, OffsetsAreWrittenWithTwoDigitHoursAndMinutes)
{
    struct Case {
        int seconds;
        const char* title;
    };
    // 19800 seconds are 5 hours and 30 minutes. The sign stands apart from the digits, so -12600
    // gives -03:30, and an offset of zero is written with a minus.
    for (const Case& c : { Case { 19800, "(GMT+05:30) x" }, Case { -12600, "(GMT-03:30) x" },
                           Case { 36000, "(GMT+10:00) x" }, Case { 0, "(GMT-00:00) x" } }) {
        auto zone = base::TimeZone::timeZoneForSecondsFromGMT(c.seconds);
        EXPECT_EQ(ScheduleTimeZoneList::titleWithOffset(*zone, base::Date::now(), "x"), c.title);
    }
}

TEST_F(ScheduleWhenBoxTest, TheListIsBuiltFromTheFileWithTheLocalZoneFirst)
{
    // The July date matters: Berlin is on summer time then, so its title must say +02:00 although
    // the file says +01:00.
    setNow(utc(2026, 7, 1, 12, 0, 0));
    // The file's first line gives its place to the local zone, so Niue does not appear. The line
    // with three fields and the empty one are dropped, and a name that is no known zone keeps the
    // title from the file.
    useTimeZonesFile("Pacific/Niue;(GMT-11:00) Niue\n"
                     "Asia/Kolkata;(GMT+05:30) Chennai, Kolkata\n"
                     "bad;three;fields\n"
                     "Not/AZone;(GMT+01:00) Nowhere\n"
                     "\n"
                     "Europe/Berlin;(GMT+01:00) Berlin\n");
    schedule();
    const std::string local = base::TimeZone::timeZoneWithName("UTC")->localizedName(
        base::TimeZone::NameStyle::Standard, base::Locale::currentLocale());
    EXPECT_EQ(form().meetingTimeZone->itemTitles(),
              (std::vector<std::string> { "(GMT-00:00) " + local, "(GMT+05:30) Chennai, Kolkata",
                                          "(GMT+01:00) Nowhere", "(GMT+02:00) Berlin" }));
    EXPECT_EQ(form().meetingTimeZone->indexOfSelectedItem(), 0);

    form().meetingTimeZone->selectItemAtIndex(3);
    form().meetingTimeZone->sendAction();
    EXPECT_EQ(main().scheduleWindowController()->getSelectedTimeZone().name(), "Europe/Berlin");
    EXPECT_EQ(form().startDatePicker->timeZone().name(), "Europe/Berlin");
}

TEST_F(ScheduleWhenBoxTest, WhenTheFileNamesTheLocalZoneItsLineIsChosen)
{
    // The local zone has its own line here, so no extra item is put in front. The first line is
    // still left out, and the selection moves to the local zone's item, the second.
    setZone("Asia/Kolkata");
    useTimeZonesFile("Local;(GMT) Local time zone\nEurope/Berlin;(GMT+01:00) Berlin\nAsia/Kolkata;(GMT+05:30) Chennai\n");
    schedule();
    EXPECT_EQ(form().meetingTimeZone->itemTitles(),
              (std::vector<std::string> { "(GMT+01:00) Berlin", "(GMT+05:30) Chennai" }));
    EXPECT_EQ(form().meetingTimeZone->titleOfSelectedItem(), "(GMT+05:30) Chennai");
}

TEST_F(ScheduleWhenBoxTest, ASystemZoneChangeRetitlesOnlyTheFirstItem)
{
    // The title "Berlin" has no offset in brackets, and the item shows the computed offset with
    // the zone's name instead.
    useTimeZonesFile("Local;(GMT) Local time zone\nEurope/Berlin;Berlin\n");
    schedule();
    const auto before = form().meetingTimeZone->itemTitles();
    // The window is open and its titles are read right after this, so the list must react to the
    // change at once.
    setZone("Asia/Tokyo");
    const auto after = form().meetingTimeZone->itemTitles();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], "(GMT+09:00) Asia/Tokyo");
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(before[1], "(GMT+01:00) Europe/Berlin");
}

TEST_F(ScheduleWhenBoxTest, AStoredZoneIsShownOrTheFirstItem)
{
    useTimeZonesFile("Local;x\nEurope/Berlin;(GMT+01:00) Berlin\nAsia/Tokyo;(GMT+09:00) Tokyo\n");
    auto& window = schedule();
    struct Case {
        const char* zone;
        long index;
    };
    // Tokyo comes first so that the empty name has to move the selection back from item 2 to item
    // 0. Lima is a real zone but has no line in the file.
    for (const Case& c : { Case { "Asia/Tokyo", 2 }, Case { "", 0 }, Case { "America/Lima", 0 } }) {
        window.updateTimeZoneItem(c.zone);
        EXPECT_EQ(form().meetingTimeZone->indexOfSelectedItem(), c.index) << c.zone;
    }
}

TEST_F(ScheduleWhenBoxTest, TheRecurringSwitchTradesThePickersForTheTip)
{
    schedule();
    // The height is read before the click, as the button's position in recurring mode is measured
    // from it; the second click must bring the button back to 10.
    const double height = form().whenBox->frame().size.height;
    form().recurringButton->performClick();
    EXPECT_TRUE(form().startEndDatePickerBox->isHidden());
    EXPECT_FALSE(form().recurringTipBox->isHidden());
    EXPECT_EQ(form().recurringButton->frame().origin.y, height - 46);
    form().recurringButton->performClick();
    EXPECT_FALSE(form().startEndDatePickerBox->isHidden());
    EXPECT_EQ(form().recurringButton->frame().origin.y, 10);
}

} // namespace
} // namespace scheduling::test
