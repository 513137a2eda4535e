// The breakout list view: rows stacked top-down with their overlaps, hidden
// rows left alone, the filtered form and a list out of step with its views.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/test/PlatformTest.h"
#include "breakout/list/VMListItemView.h"
#include "breakout/list/VMListView.h"

namespace {

// Adds rows of known height to a list 200 points wide and checks their frames, the document height
// and the subviews. Layout is requested by passing true when a row is added or by calling
// reLayout(); rows added with false wait for one of these. The rows are created 10 points wide, so
// a width of 200 afterwards shows that the layout has stretched them.
class VMListViewTest : public base::test::PlatformTest {
protected:
    std::shared_ptr<VMListItemView> row(double height, float overlap = 0)
    {
        auto item = VMListItemView::create(ui::Rect(0, 0, 10, height));
        item->setOverlayBoarder(overlap);
        return item;
    }
    std::shared_ptr<VMListView> list = VMListView::create(ui::Rect(0, 0, 200, 100));
};

// The borders of two rows and where the second must start: the first row's height of 30 less the
// smaller border. Borders 1 and 2 give 29, 0 and 2 give 30, 3 and 3 give 27.
struct OverlapCase {
    float first;
    float second;
    double expectedSecondY;
};

class VMListViewOverlapTest : public VMListViewTest, public ::testing::WithParamInterface<OverlapCase> { };

// Adjacent rows overlap by the smaller of their borders; the first row
// overlaps nothing.
TEST_P(VMListViewOverlapTest, AdjacentRowsOverlapByTheSmallerBorder)
{
    auto a = row(30, GetParam().first);
    auto b = row(20, GetParam().second);
    list->addItem(a, false);
    list->addItem(b, true);
    EXPECT_EQ(a->frame(), ui::Rect(0, 0, 200, 30));
    EXPECT_EQ(b->frame(), ui::Rect(0, GetParam().expectedSecondY, 200, 20));
    // The document ends at the bottom of the second row, so the overlap shortens it too: 29 + 20 =
    // 49 for borders 1 and 2.
    EXPECT_EQ(list->documentView()->frame().size.height, GetParam().expectedSecondY + 20);
}

INSTANTIATE_TEST_SUITE_P(Borders, VMListViewOverlapTest,
                         ::testing::Values(OverlapCase { 1, 2, 29 }, OverlapCase { 2, 1, 29 }, OverlapCase { 0, 2, 30 },
                                           OverlapCase { 3, 3, 27 }));

TEST_F(VMListViewTest, HiddenRowsTakeNoSpaceAndKeepTheirFrames)
{
    auto a = row(30);
    auto hidden = row(40);
    auto b = row(20);
    // A position no layout of these rows would produce, so an unchanged frame proves that the
    // hidden row was skipped.
    hidden->setFrame(ui::Rect(5, 500, 10, 40));
    hidden->setHidden(true);
    for (const auto& item : { a, hidden, b })
        list->addItem(item, false);
    list->reLayout();
    EXPECT_EQ(hidden->frame(), ui::Rect(5, 500, 10, 40));
    // Directly below the first row; had the hidden row counted, this would be 70.
    EXPECT_EQ(b->frame().origin.y, 30);
}

TEST_F(VMListViewTest, AFilterStacksItsRowsAndParksTheOthersAboveTheList)
{
    auto a = row(30);
    auto b = row(20);
    auto c = row(25);
    for (const auto& item : { a, b, c })
        list->addItem(item, false);
    // The filter lists c before a, against the order of adding, so the frames below also show that
    // the filter's order decides the stacking.
    list->setDisplayArray(VMListView::Items { c, a });
    list->reLayout();
    EXPECT_EQ(c->frame(), ui::Rect(0, 0, 200, 25));
    EXPECT_EQ(a->frame(), ui::Rect(0, 25, 200, 30));
    // Its own height of 20 above the top edge, so its bottom just touches 0 and nothing of it
    // shows.
    EXPECT_EQ(b->frame().origin.y, -20) << "outside the filter";
    EXPECT_EQ(list->documentView()->frame().size.height, 55) << "exactly as tall as the filtered rows";
}

TEST_F(VMListViewTest, AListOutOfStepWithItsViewsLogsAndKeepsItsLayout)
{
    auto a = row(30);
    list->addItem(a, true);
    const ui::Rect before = list->documentView()->frame();
    list->documentView()->addSubview(row(50)); // a view the list does not know
    // Added without layout, so the mismatch of 2 items and 3 subviews is first met by the
    // reLayout() below.
    list->addItem(row(20), false);
    log().clear();
    list->reLayout();
    EXPECT_TRUE(log().contains("VMListView Error: [self.itemArray count]=2 while [[self.documentView subviews] count]=3 "));
    EXPECT_EQ(list->documentView()->frame(), before);
}

TEST_F(VMListViewTest, AddingARowTwiceKeepsOneAndRemovingAnUnknownRowChangesNothing)
{
    auto a = row(30);
    list->addItem(a, false);
    list->addItem(a, false);
    list->removeItem(row(10), false);
    // Index 5 lies beyond the single row and must be ignored like the unknown row before it.
    list->removeItemAtIndex(5, false);
    EXPECT_EQ(list->count(), 1u);
    // The views are counted as well as the items, since a layout refuses to run when the two
    // numbers differ.
    EXPECT_EQ(list->documentView()->subviews().size(), 1u);
}

TEST_F(VMListViewTest, OnlyTheLastBottomSpacerIsMarkedLast)
{
    auto first = VMBOMarginListItem::create(ui::Rect(0, 0, 10, 8));
    first->setIsBottom(true);
    auto last = VMBOMarginListItem::create(ui::Rect(0, 0, 10, 8));
    last->setIsBottom(true);
    list->addItem(first, false);
    list->addItem(row(30), false);
    // This add requests the layout, by which time the first spacer has other rows after it and
    // must not be marked.
    list->addItem(last, true);
    EXPECT_FALSE(first->isLast());
    EXPECT_TRUE(last->isLast());
}

} // namespace
