// The start-date field's pop-up calendar: opened by a click on the date part,
// placed under the field, and closed by a pick or by losing key.
#include "scheduling/controls/VMDatePicker.h"

#include <gtest/gtest.h>

#include "scheduling/controls/VMCalendarWindowController.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "ui/Application.h"
#include "ui/SyntheticEvents.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace scheduling::test {
namespace {

class VMDatePickerTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The utc() helper builds its dates in UTC, so the picker has to read days and hours in
        // the same zone for the expected values to match.
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
        window = makeWindow(ui::Rect(100, 300, 400, 200));
        picker = VMDatePicker::create(ui::Rect(50, 80, 200, 24));
        window->contentView()->addSubview(picker);
        // The 30 seconds matter: a picked day sets them to 0, while a calendar closed without a
        // pick leaves them in place.
        picker->setDateValue(base::Date(utc(2026, 3, 14, 15, 45, 30)));
        picker->setMinDate(base::Date(utc(2026, 3, 10, 0, 0, 0)));
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        picker->cleanUp();
        // The default zone is not part of the fixture and would carry over into later tests.
        base::TimeZone::resetDefaultTimeZone();
        UITest::TearDown();
    }
    // A click at that fraction of the field's width, half-way up.
    void clickAt(double fraction)
    {
        // The field is 200 points wide, so 0.47 clicks at x = 94, still on the date, and 0.6 at x
        // = 120, already on the time.
        const ui::Point point(picker->bounds().size.width * fraction, picker->bounds().size.height / 2);
        ui::SyntheticEvents::click(window, picker->convertPointToView(point, nullptr));
    }
    // Null until a calendar has been opened. After closing, the window is still returned, so tests
    // ask isVisible() to learn whether it is shown.
    ui::WindowRef calendarWindow()
    {
        auto calendar = picker->calendarWindowController();
        return calendar ? calendar->window() : nullptr;
    }
    long visibleWindows()
    {
        long count = 0;
        for (const auto& shown : ui::Application::sharedApplication()->windows())
            count += shown->isVisible() ? 1 : 0;
        return count;
    }

    ui::WindowRef window;
    std::shared_ptr<VMDatePicker> picker;
};

TEST_F(VMDatePickerTest, AClickOnTheDatePartOpensOneCalendarUnderTheField)
{
    // Counted before the clicks, so that a second calendar opened by the second click would show
    // up as before + 2.
    const long before = visibleWindows();
    clickAt(0.47);
    EXPECT_FALSE(calendarWindow()); // not before the short delay
    clickAt(0.47);                  // a second quick click
    advance(0.01);
    ASSERT_TRUE(calendarWindow());
    EXPECT_TRUE(calendarWindow()->isVisible());
    EXPECT_TRUE(calendarWindow()->isKeyWindow());
    EXPECT_EQ(visibleWindows(), before + 1);
    // Its top-left corner sits at the field's bottom-left corner on the screen.
    const ui::Point fieldCorner = window->convertPointToScreen(picker->convertPointToView(ui::Point(0, 0), nullptr));
    const ui::Rect frame = calendarWindow()->frame();
    EXPECT_EQ(frame.origin.x, fieldCorner.x);
    // With y pointing up, the origin is the bottom-left corner, and adding the height gives the
    // calendar's top edge.
    EXPECT_EQ(frame.origin.y + frame.size.height, fieldCorner.y);
}

TEST_F(VMDatePickerTest, AClickOnTheTimePartOpensNone)
{
    clickAt(0.6);
    // Ten times the wait that is enough to open the calendar on a date click, so the missing
    // window is not just a late one.
    advance(0.1);
    EXPECT_FALSE(calendarWindow());
}

TEST_F(VMDatePickerTest, PickingADayKeepsTheHourAndMinuteAndCloses)
{
    clickAt(0.2);
    advance(0.01);
    ASSERT_TRUE(calendarWindow());
    auto calendar = picker->calendarWindowController();
    auto days = calendar->myDatePicker();
    // The calendar works in whole days: the field's 15:45:30 on 14 March is handed over as
    // midnight of that day.
    EXPECT_EQ(days->dateValue().timeIntervalSince1970(), utc(2026, 3, 14, 0, 0, 0));
    EXPECT_EQ(days->minDate()->timeIntervalSince1970(), utc(2026, 3, 10, 0, 0, 0));

    days->chooseDateValue(base::Date(utc(2026, 3, 20, 0, 0, 0)));
    // The day comes from the pick and the 15:45 from the field, with the seconds set to 0.
    EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), utc(2026, 3, 20, 15, 45, 0));
    EXPECT_FALSE(calendarWindow()->isVisible());

    // A day before the field's minimum cannot be picked.
    clickAt(0.2);
    advance(0.01);
    picker->calendarWindowController()->myDatePicker()->chooseDateValue(base::Date(utc(2026, 3, 1, 0, 0, 0)));
    // 1 March lies before the minimum of 10 March, so the pick lands on 10 March itself, again at
    // 15:45:00.
    EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), utc(2026, 3, 10, 15, 45, 0));
}

TEST_F(VMDatePickerTest, LosingKeyClosesTheCalendarWithoutAChange)
{
    clickAt(0.2);
    advance(0.01);
    ASSERT_TRUE(calendarWindow());
    // Making the field's window key takes key status from the calendar, which closes it.
    window->makeKeyAndOrderFront();
    EXPECT_FALSE(calendarWindow()->isVisible());
    EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), utc(2026, 3, 14, 15, 45, 30));
}

} // namespace
} // namespace scheduling::test
