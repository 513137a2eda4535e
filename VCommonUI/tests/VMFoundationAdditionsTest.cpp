// The framework's additions to the platform's dates, strings, arrays, tables
// and images.
#include "VCommonUI/VMFoundationAdditions.h"

#include <functional>

#include <gtest/gtest.h>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMInnerFocusRingTableView.h"
#include "VCommonUI/VMTableViewAdditions.h"
#include "base/Calendar.h"
#include "ui/BitmapImageRep.h"
#include "ui/TableColumn.h"
#include "ui/test/UITest.h"

namespace {

// Five rows make 0 to 4 the valid indexes, so 5 in the cases below is the first one past the end.
class FiveRows final : public ui::TableViewDataSource {
public:
    long numberOfRowsInTableView(ui::TableView&) override { return 5; }
};

class VMFoundationAdditionsTest : public ui::test::UITest {
protected:
    // The table needs its column and its data source before a case can select anything, because
    // the row count comes from the source.
    void SetUp() override
    {
        UITest::SetUp();
        table->addTableColumn(ui::TableColumn::create("name"));
        table->setDataSource(rows);
    }

    // A moment of a day in the user's calendar.
    static base::Date at(int day, int hour, int minute, int second)
    {
        return *base::Calendar::currentCalendar().dateFromComponents(
            { .year = 2026, .month = 3, .day = day, .hour = hour, .minute = minute, .second = second });
    }
    // The table with row 2 selected: what a helper left of it.
    std::vector<long> selectedAfter(const std::function<void(ui::TableView&)>& change)
    {
        // The cases share one table, so each starts by putting the selection back on row 2. The
        // call replaces the old selection, so nothing left by the case before can leak into the
        // answer.
        selectRowSafelyWithoutExtendingSelection(*table, 2);
        change(*table);
        std::vector<long> selected;
        for (long row : table->selectedRowIndexes())
            selected.push_back(row);
        return selected;
    }

    // Declared before the table, so the fixture lets go of the rows after it lets go of the table
    // that reads them.
    std::shared_ptr<FiveRows> rows = std::make_shared<FiveRows>();
    std::shared_ptr<VMInnerFocusRingTableView> table = VMInnerFocusRingTableView::create(ui::Rect(0, 0, 200, 100));
};

TEST_F(VMFoundationAdditionsTest, EachAdditionGivesItsAnswerAtTheEdges)
{
    using Selected = std::vector<long>;
    // The calendar steps back one day instead of 24 hours being subtracted, so a day of 23 or 25
    // hours at a clock change still counts as one.
    const base::Date yesterday
        = *base::Calendar::currentCalendar().dateByAddingUnit(base::CalendarUnit::Day, -1, base::Date::now());
    // Shared by reference between the two array cases, so their order matters: the nil case
    // expects only "kept", and the next one appends "added" and expects two entries.
    base::Array array { base::Value("kept") };
    struct Case {
        const char* what;
        std::function<bool()> holds;
    };
    // The entries are only stored here and run in the loop below, in this order.
    const Case cases[] = {
        { "the last second of a day and the first of the next are two days",
          [] { return !VMDateAdditions::isSameDayWithDate(at(9, 23, 59, 59), at(10, 0, 0, 0)); } },
        { "the first and the last second of a day are one day",
          [] { return VMDateAdditions::isSameDayWithDate(at(10, 0, 0, 0), at(10, 23, 59, 59)); } },
        { "yesterday is one day from today", [&] { return VMDateAdditions::howManyDaysFromToday(yesterday) == 1; } },
        { "now is no day from today", [] { return VMDateAdditions::howManyDaysFromToday(base::Date::now()) == 0; } },
        { "selecting row -1 safely selects nothing", [&] {
             // An empty result means that row 2 was deselected. This differs from selectRow, which
             // leaves the selection alone when the row does not exist.
             return selectedAfter([](ui::TableView& t) { selectRowSafelyWithoutExtendingSelection(t, -1); }).empty();
         } },
        { "selecting the row count safely selects nothing", [&] {
             return selectedAfter([](ui::TableView& t) { selectRowSafelyWithoutExtendingSelection(t, 5); }).empty();
         } },
        { "selecting a row the table lacks keeps the selection",
          [&] { return selectedAfter([](ui::TableView& t) { selectRow(t, 5); }) == Selected { 2 }; } },
        { "the next row", [&] { return selectedAfter([](ui::TableView& t) { selectNextRow(t); }) == Selected { 3 }; } },
        { "the previous row",
          [&] { return selectedAfter([](ui::TableView& t) { selectPreviousRow(t); }) == Selected { 1 }; } },
        { "the first row", [&] { return selectedAfter([](ui::TableView& t) { selectFirstRow(t); }) == Selected { 0 }; } },
        { "no row after the last", [&] {
             return selectedAfter([](ui::TableView& t) {
                 // Moves from row 2 to the last row, 4, so that the next step has nowhere to go
                 // and must leave 4 selected instead of clearing it or wrapping to 0.
                 selectRow(t, 4);
                 selectNextRow(t);
             }) == Selected { 4 };
         } },
        { "no row before the first", [&] {
             return selectedAfter([](ui::TableView& t) {
                 selectRow(t, 0);
                 selectPreviousRow(t);
             }) == Selected { 0 };
         } },
        { "nil as a string is the empty string", [] { return NSNonnullString(std::nullopt).empty(); } },
        { "a string stays itself", [] { return NSNonnullString(std::string("Ann")) == "Ann"; } },
        { "adding nil leaves the array as it was", [&] {
             addObjectIfNonull(array, base::Value());
             return array == base::Array { base::Value("kept") };
         } },
        { "adding an object appends it", [&] {
             addObjectIfNonull(array, base::Value("added"));
             return array.size() == 2 && array.back() == base::Value("added");
         } },
        { "a part found in the text", [] { return vm_containsString("Pat Lee", "t L"); } },
        { "an empty part is found nowhere", [] { return !vm_containsString("Pat Lee", ""); } },
        { "a colour for layers keeps its components", [] {
             // An alpha of 0.5 has an exact binary form, so comparing it with == is sound. A null
             // colour must come back as null.
             auto color = newVMCGColor(ui::Color::colorWithSRGBRed(0.2, 0.4, 0.6, 0.5));
             return color && color->alphaComponent() == 0.5 && newVMCGColor(nullptr) == nullptr;
         } },
    };
    // EXPECT lets the loop go on after a failure, so one run names each case that does not hold.
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds()) << c.what;
}

// The expanded and collapsed marks are drawn in the caller's tint at its size,
// and point different ways.
TEST_F(VMFoundationAdditionsTest, TheExpandedAndCollapsedMarksAreTwoImagesInTheTint)
{
    auto tint = ui::Color::colorWithDeviceRed(1, 0, 0, 1);
    auto expanded = imageWithIndentifier("1002", tint, ui::Size(12, 12));
    auto collapsed = imageWithIndentifier("1003", tint, ui::Size(12, 12));
    // Both images are dereferenced below, so a null one has to end the test here.
    ASSERT_TRUE(expanded && collapsed);
    for (const auto& image : { expanded, collapsed }) {
        EXPECT_FALSE(image->isPlaceholder()) << image->name() << " has artwork";
        EXPECT_EQ(image->size(), ui::Size(12, 12));
        auto bitmap = image->bitmap();
        ASSERT_TRUE(bitmap);
        int inked = 0;
        for (int y = 0; y < bitmap->pixelsHigh(); ++y)
            for (int x = 0; x < bitmap->pixelsWide(); ++x)
                if (auto pixel = bitmap->colorAt(x, y); pixel.alpha > 0) {
                    ++inked;
                    // Channels run from 0 to 255. Even a faint edge pixel must read full red, so
                    // the colour is expected apart from its alpha and not scaled down by it.
                    EXPECT_EQ(pixel.red, 255);
                    EXPECT_EQ(pixel.green, 0);
                }
        // An empty bitmap would pass the colour checks above without comparing a single pixel, so
        // the count shows that they ran.
        EXPECT_GT(inked, 0) << image->name() << " draws something";
    }
    auto a = expanded->bitmap();
    auto b = collapsed->bitmap();
    // The sizes come first because the loops below use the bounds of one bitmap to read both. They
    // are entered only when the sizes agree.
    bool differ = a->pixelsWide() != b->pixelsWide() || a->pixelsHigh() != b->pixelsHigh();
    // Both marks share one tint, so alpha alone tells their shapes apart. The search stops at the
    // first pixel that differs.
    for (int y = 0; !differ && y < a->pixelsHigh(); ++y)
        for (int x = 0; !differ && x < a->pixelsWide(); ++x)
            differ = a->colorAt(x, y).alpha != b->colorAt(x, y).alpha;
    EXPECT_TRUE(differ) << "the two marks point different ways";
}

} // namespace
