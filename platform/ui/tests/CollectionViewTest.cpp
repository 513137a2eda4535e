#include <gtest/gtest.h>

#include "ui/CollectionView.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class CollectionViewTest : public test::UITest {
protected:
    CollectionViewRef makeGrid(int count)
    {
        auto grid = CollectionView::create(Rect(0, 0, 300, 400));
        grid->setItemPrototype(CollectionViewItem::create([] { return View::create(); }));
        grid->setMinItemSize({ 100, 50 });
        std::vector<base::Value> content;
        for (int i = 0; i < count; ++i)
            content.emplace_back("item " + std::to_string(i));
        grid->setContent(std::move(content));
        return grid;
    }
};

TEST_F(CollectionViewTest, EachContentObjectGetsItsOwnItemAndView)
{
    auto grid = makeGrid(4);
    ASSERT_NE(grid->itemAtIndex(3), nullptr);
    EXPECT_EQ(grid->itemAtIndex(3)->representedObject().stringValue(), "item 3");
    EXPECT_NE(grid->itemAtIndex(0)->view(), grid->itemAtIndex(1)->view());
    EXPECT_NE(grid->itemAtIndex(0)->view(), grid->itemPrototype()->view());
    EXPECT_EQ(grid->subviews().size(), 4u);
    EXPECT_EQ(grid->itemAtIndex(4), nullptr);
    grid->setContent({});
    EXPECT_TRUE(grid->subviews().empty());
}

TEST_F(CollectionViewTest, GridFollowsMaximumColumnsRowsAndItemSize)
{
    struct Case {
        long maxColumns;
        long maxRows;
        Size maxItemSize;
        long index;
        Rect expected;
    };
    const Case cases[] = {
        { 0, 0, {}, 4, Rect(100, 50, 100, 50) },        // three columns fit
        { 2, 0, {}, 2, Rect(0, 50, 150, 50) },          // two columns share the width
        { 2, 0, { 120, 0 }, 1, Rect(120, 0, 120, 50) }, // but no wider than the maximum
        { 3, 1, {}, 3, Rect() },                        // past the last row
    };
    for (const auto& c : cases) {
        auto grid = makeGrid(6);
        grid->setMaxNumberOfColumns(c.maxColumns);
        grid->setMaxNumberOfRows(c.maxRows);
        grid->setMaxItemSize(c.maxItemSize);
        EXPECT_EQ(grid->frameForItemAtIndex(c.index), c.expected);
        EXPECT_EQ(grid->itemAtIndex(c.index)->view()->frame(), c.expected);
    }
}

TEST_F(CollectionViewTest, SelectionMarksItems)
{
    auto grid = makeGrid(5);
    grid->setSelectionIndexes({ 1, 3, 9 });
    EXPECT_EQ(grid->selectionIndexes(), IndexSet { 3 });
    grid->setAllowsMultipleSelection(true);
    grid->setSelectionIndexes({ 1, 3 });
    EXPECT_TRUE(grid->itemAtIndex(1)->isSelected());
    EXPECT_FALSE(grid->itemAtIndex(2)->isSelected());
    grid->setSelectable(false);
    grid->setSelectionIndexes({});
    EXPECT_EQ(grid->selectionIndexes(), (IndexSet { 1, 3 }));
}

} // namespace
} // namespace ui
