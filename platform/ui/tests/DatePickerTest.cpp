// The date picker: a value kept within its limits, shown in its own zone, and
// a user's choice that passes the delegate's validation before it is taken.
#include "ui/DatePicker.h"

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

#include <algorithm>

namespace ui {
namespace {

// Whole seconds, so adding the offsets below stays exact in a double and the tests can compare
// with EXPECT_EQ.
constexpr base::Date kNoon { 1'773'489'600 }; // 2026-03-14 12:00:00 UTC

// Records the dates the picker proposes and can overrule them. The date comes by reference, so
// assigning the replacement changes what the picker goes on to use. Recording happens first, so
// the list holds what was offered and not what the delegate made of it.
class Validator final : public DatePickerDelegate {
public:
    void validateProposedDateValue(DatePicker&, base::Date& date, double&) override
    {
        proposed.push_back(date.timeIntervalSince1970());
        if (replacement)
            date = *replacement;
    }
    std::vector<double> proposed;
    std::optional<base::Date> replacement;
};

class DatePickerTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        picker = DatePicker::create({ 10, 10, 160, 22 });
        // Member initialisers run before SetUp, so the validator already exists here.
        picker->setDelegate(validator);
        picker->setAction([this](Control&) { ++actions; });
    }
    DatePickerRef picker;
    std::shared_ptr<Validator> validator = std::make_shared<Validator>();
    int actions { 0 };
};

TEST_F(DatePickerTest, AValueSetInCodeStaysWithinTheLimitsAndTellsNoOne)
{
    picker->setMinDate(kNoon);
    picker->setMaxDate(kNoon.dateByAddingTimeInterval(3600));
    struct Case {
        // Both numbers are seconds after kNoon, with limits at 0 and 3600: -60 is raised to 0,
        // 1800 stays, and 7200 is cut to 3600.
        double offset;
        double kept;
    };
    for (const Case& c : { Case { -60, 0 }, Case { 1800, 1800 }, Case { 7200, 3600 } }) {
        picker->setDateValue(kNoon.dateByAddingTimeInterval(c.offset));
        EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), kNoon.timeIntervalSince1970() + c.kept) << c.offset;
    }
    // Only chooseDateValue consults the delegate and sends the action; setDateValue does neither,
    // even when it has to adjust the value.
    EXPECT_TRUE(validator->proposed.empty());
    EXPECT_EQ(actions, 0);
}

TEST_F(DatePickerTest, RaisingTheMinimumMovesAnEarlierValue)
{
    picker->setDateValue(kNoon);
    // The value is moved by the new limit itself, without another call to setDateValue.
    picker->setMinDate(kNoon.dateByAddingTimeInterval(60));
    EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), kNoon.timeIntervalSince1970() + 60);
}

TEST_F(DatePickerTest, AUserChoiceIsValidatedThenTakenAndSendsTheAction)
{
    picker->setMinDate(kNoon);
    // One day before the minimum. The limits apply before the delegate is asked, so it is offered
    // noon and not the day before.
    picker->chooseDateValue(kNoon.dateByAddingTimeInterval(-86400));
    // The delegate sees the choice already within the limits.
    EXPECT_EQ(validator->proposed, std::vector<double> { kNoon.timeIntervalSince1970() });
    EXPECT_EQ(actions, 1);

    // The user picks noon plus 60 seconds, the delegate answers with plus 900, and the picker
    // keeps the delegate's date while still sending one action.
    validator->replacement = kNoon.dateByAddingTimeInterval(900);
    picker->chooseDateValue(kNoon.dateByAddingTimeInterval(60));
    EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), kNoon.timeIntervalSince1970() + 900);
    EXPECT_EQ(actions, 2);
}

TEST_F(DatePickerTest, ADisabledPickerTakesNoChoice)
{
    picker->setDateValue(kNoon);
    picker->setEnabled(false);
    picker->chooseDateValue(kNoon.dateByAddingTimeInterval(60));
    EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), kNoon.timeIntervalSince1970());
    EXPECT_EQ(actions, 0);
}

TEST_F(DatePickerTest, ShowsTheDefaultZoneUntilGivenOne)
{
    // The default zone is shared by the whole process, so it is reset at the end of the test. The
    // checks in between are EXPECTs, which don't leave the test when they fail, so the reset is
    // still reached.
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("Asia/Tokyo"));
    EXPECT_EQ(picker->timeZone().name(), "Asia/Tokyo");
    picker->setTimeZone(base::TimeZone::timeZoneWithName("Europe/Berlin"));
    EXPECT_EQ(picker->timeZone().name(), "Europe/Berlin");
    picker->setDateValue(kNoon);
    picker->setTimeZone(base::TimeZone::timeZoneWithName("America/New_York"));
    // The zone changes only how the point in time is shown.
    EXPECT_EQ(picker->dateValue().timeIntervalSince1970(), kNoon.timeIntervalSince1970());
    base::TimeZone::resetDefaultTimeZone();
}

// A picker that takes the first click of an inactive window acts on it.
TEST_F(DatePickerTest, ASubclassTakingTheFirstMouseGetsTheClickThatActivatesItsWindow)
{
    class FirstMouse final : public DatePicker {
    public:
        FirstMouse()
            : DatePicker({ 10, 10, 160, 22 })
        {
        }
        bool acceptsFirstMouse(const Event*) override { return true; }
        void mouseDown(const Event& event) override
        {
            // Counts the click and then hands it to the base, so the picker's own mouse handling
            // still runs.
            ++downs;
            DatePicker::mouseDown(event);
        }
        int downs { 0 };
    };
    auto window = makeWindow();
    auto other = makeWindow(Rect(600, 100, 200, 200));
    auto taking = std::make_shared<FirstMouse>();
    window->contentView()->addSubview(taking);
    // This order leaves the first window visible but not key, the starting point the assertion
    // below insists on before the click.
    window->orderFront();
    other->makeKeyAndOrderFront();
    ASSERT_FALSE(window->isKeyWindow());

    clickView(taking);
    EXPECT_TRUE(window->isKeyWindow());
    // A single click does both jobs: it makes the window key and also reaches the picker.
    EXPECT_EQ(taking->downs, 1);
    EXPECT_EQ(window->firstResponder(), taking);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// A time picker shows the time alone, on the fill it was given.
TEST_F(DatePickerTest, ATimePickerDrawsTheTimeAloneOnItsBackgroundColour)
{
    // Fixes the zone so that the expected "12:00" doesn't depend on the machine's default.
    picker->setTimeZone(base::TimeZone::timeZoneWithName("UTC"));
    picker->setDateValue(kNoon);
    picker->setDatePickerElements(DatePickerElements::HourMinute);
    picker->setBackgroundColor(Color::whiteColor());
    GraphicsContext context;
    picker->displayInContext(context);
    const auto ops = context.operationsOf(picker.get());
    // Stops here when nothing was drawn, since front() on an empty list is undefined.
    ASSERT_FALSE(ops.empty());
    // The fill must be the first operation; drawn later it would cover the text.
    EXPECT_TRUE(ops.front().color->isEqualToColor(*Color::whiteColor()));
    const auto text = std::find_if(ops.begin(), ops.end(), [](const DrawOperation& op) { return op.kind == DrawOperation::Kind::DrawText; });
    ASSERT_NE(text, ops.end());
    // "26" would come from the year 2026, so its absence shows that the date was left out.
    EXPECT_EQ(text->text.find("26"), std::string::npos) << text->text;
    EXPECT_NE(text->text.find("12:00"), std::string::npos) << text->text;
}

} // namespace
} // namespace ui
