/*
 * Checks how a collection view makes its items, lays them out in a grid and lets code, clicks and
 * arrow keys select them. The first half fills the grid from a content array, with each item made
 * after a prototype; the second half uses a data source, which is asked for items on reloadData().
 * Click positions are calculated from the grid that makeGrid() sets up, three columns of 100 by
 * 50, so its sizes and clickAt() must change together. Selection observers are counted to show
 * that a change is told once and a repeated click not at all.
 */
#include <gtest/gtest.h>

#include "ui/CollectionView.h"
#include "ui/Event.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class CollectionViewTest : public test::UITest {
protected:
    CollectionViewRef makeGrid(int count)
    {
        auto grid = CollectionView::create(Rect(0, 0, 300, 400));
        // The prototype gets a function that makes a view, so that items made after it can each
        // have their own.
        grid->setItemPrototype(CollectionViewItem::create([] { return View::create(); }));
        grid->setMinItemSize({ 100, 50 });
        std::vector<base::Value> content;
        for (int i = 0; i < count; ++i)
            content.emplace_back("item " + std::to_string(i));
        grid->setContent(std::move(content));
        return grid;
    }
    // A click on the item (or, for -1, on the empty space after the fifth item).
    static void clickAt(CollectionView& grid, long index, ModifierFlags flags = 0)
    {
        // Item 4 is in column 4 % 3 = 1 and row 4 / 3 = 1, so its centre is (150, 75). The point
        // for -1 is the third place of the second row, which is empty only while the grid has five
        // items.
        Point p = index < 0 ? Point { 250, 75 } : Point { (index % 3) * 100.0 + 50, (index / 3) * 50.0 + 25 };
        // The event carries window coordinates, hence the conversion. Calling mouseDown directly
        // spares these tests a window.
        grid.mouseDown(*Event::mouseEvent(EventType::LeftMouseDown, grid.convertPointToView(p, nullptr), 0, 1, flags));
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

// A grid that makes items for strings only, as a subclass may refuse objects.
class StringsOnlyGrid : public CollectionView {
public:
    static std::shared_ptr<StringsOnlyGrid> create() { return std::shared_ptr<StringsOnlyGrid>(new StringsOnlyGrid()); }
    CollectionViewItemRef newItemForRepresentedObject(const base::Value& object) override
    {
        // Null is a valid answer and means that this object gets no item. Strings go on to the
        // base class, which uses the prototype.
        return object.isString() ? CollectionView::newItemForRepresentedObject(object) : nullptr;
    }

private:
    // The same frame as in makeGrid(), so that clickAt() works for this grid too.
    StringsOnlyGrid() : CollectionView(Rect(0, 0, 300, 400)) { }
};

TEST_F(CollectionViewTest, AnObjectWithoutAnItemLeavesItsPlaceEmpty)
{
    auto grid = StringsOnlyGrid::create();
    grid->setItemPrototype(CollectionViewItem::create([] { return View::create(); }));
    grid->setMinItemSize({ 100, 50 });
    grid->setContent({ base::Value("a"), base::Value(1), base::Value("b") });
    EXPECT_EQ(grid->itemAtIndex(1), nullptr);
    EXPECT_EQ(grid->subviews().size(), 2u);
    ASSERT_NE(grid->itemAtIndex(2), nullptr);
    // "b" stays at place 2 and does not move up into the gap: an item's index is always that of
    // its object.
    EXPECT_EQ(grid->itemAtIndex(2)->view()->frame(), grid->frameForItemAtIndex(2));

    // The click and the selection both reach place 1, which has no item to mark; they must get
    // past the null without marking item 2.
    clickAt(*grid, 1);
    grid->setSelectionIndexes({ 0, 1 });
    EXPECT_FALSE(grid->itemAtIndex(2)->isSelected());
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
    // A limit of 0 means none. Item 4 of three columns is in column 1, row 1, at (100, 50). Two
    // columns get 300 / 2 = 150 each, and a maximum of 120 brings that down, so item 1 starts at x
    // = 120. Three columns by one row hold items 0 to 2, and item 3 gets an empty frame although
    // the item still exists.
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
    // 9 is past the five items and is dropped; of the rest, single selection keeps the last one,
    // 3.
    EXPECT_EQ(grid->selectionIndexes(), IndexSet { 3 });
    grid->setAllowsMultipleSelection(true);
    grid->setSelectionIndexes({ 1, 3 });
    EXPECT_TRUE(grid->itemAtIndex(1)->isSelected());
    EXPECT_FALSE(grid->itemAtIndex(2)->isSelected());
    grid->setSelectable(false); // only the user is kept from selecting
    // The negative index is dropped and 2 is selected, even though the view is no longer
    // selectable.
    grid->setSelectionIndexes({ 2, -1 });
    EXPECT_EQ(grid->selectionIndexes(), (IndexSet { 2 }));
}

TEST_F(CollectionViewTest, ClicksSelectByTheSelectionRules)
{
    struct Click {
        long index; // -1: empty space
        ModifierFlags flags { 0 };
    };
    struct Case {
        const char* name;
        bool selectable;
        bool multiple;
        // Whether the user may leave nothing selected.
        bool empty;
        std::vector<Click> clicks;
        IndexSet expected;
    };
    // In the Command case the selection goes from {1} to {1, 3}, and the second click on 1 leaves
    // {3}. Where the selection may not be empty, neither the click on empty space nor Command on
    // the last selected item removes it.
    const Case cases[] = {
        { "a click selects the item", true, false, true, { { 1 }, { 3 } }, { 3 } },
        { "single selection ignores Command", true, false, true, { { 1 }, { 3, Modifier::Command } }, { 3 } },
        { "Command toggles", true, true, true, { { 1 }, { 3, Modifier::Command }, { 1, Modifier::Command } }, { 3 } },
        { "Shift extends from the last click", true, true, true, { { 1 }, { 4, Modifier::Shift } }, { 1, 2, 3, 4 } },
        { "empty space clears", true, false, true, { { 1 }, { -1 } }, {} },
        { "empty space keeps it when it must", true, true, false, { { 1 }, { -1 }, { 1, Modifier::Command } }, { 1 } },
        { "not selectable", false, true, true, { { 1 } }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = makeGrid(5);
        // The rules are set before the clicks, while nothing is selected.
        grid->setSelectable(c.selectable);
        grid->setAllowsMultipleSelection(c.multiple);
        grid->setAllowsEmptySelection(c.empty);
        for (const auto& click : c.clicks)
            clickAt(*grid, click.index, click.flags);
        EXPECT_EQ(grid->selectionIndexes(), c.expected);
    }
}

TEST_F(CollectionViewTest, SelectionChangesTellItemsAndObservers)
{
    auto grid = makeGrid(5);
    int told = 0;
    // Serves only as the observer's identity: its value is not used, and the same address later
    // removes the observer.
    auto observer = std::make_shared<int>();
    grid->addSelectionObserver(observer, [&](CollectionView& view) {
        ++told;
        EXPECT_EQ(&view, grid.get());
    });
    clickAt(*grid, 2);
    clickAt(*grid, 2); // no change
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(grid->itemAtIndex(2)->isSelected());
    clickAt(*grid, 4);
    EXPECT_FALSE(grid->itemAtIndex(2)->isSelected());
    EXPECT_TRUE(grid->itemAtIndex(4)->isSelected());
    EXPECT_EQ(told, 2);
    grid->setContent({ base::Value("new") }); // the selection goes with the old content
    EXPECT_EQ(told, 3);
    EXPECT_TRUE(grid->selectionIndexes().empty());
    grid->removeSelectionObserver(observer.get());
    // This click still selects the item, but the removed observer is not told, so the count stays
    // at 3.
    clickAt(*grid, 0);
    EXPECT_EQ(told, 3);
    // The only item covers x from 0 to 100, and 150 is in the empty second column.
    EXPECT_EQ(grid->indexOfItemAtPoint(Point { 150, 10 }), -1);
}


// A data source of named items: an item of the registered maker per name,
// or none for an empty name.
class NamesSource final : public CollectionViewDataSource {
public:
    // Tests change the names directly. The view learns of it on the next reloadData(), so the two
    // must go together.
    std::vector<std::string> names;
    long collectionViewNumberOfItemsInSection(CollectionView&, long section) override
    {
        return section == 0 ? static_cast<long>(names.size()) : 0;
    }
    CollectionViewItemRef collectionViewItemForRepresentedObjectAtIndexPath(CollectionView& view, const IndexPath& path) override
    {
        // The index is not checked: the view must ask only for places below the count reported
        // above.
        const auto& name = names[static_cast<size_t>(path.item)];
        auto item = name.empty() ? nullptr : view.makeItemWithIdentifier("Cell", path);
        if (item)
            item->setRepresentedObject(base::Value(name));
        return item;
    }
};

class CollectionViewDataSourceTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        grid = CollectionView::create(Rect(0, 0, 500, 400));
        // The maker must be registered before reloadData(), because the data source asks for
        // "Cell" while the items are being loaded.
        grid->registerItemMaker("Cell", [] { return CollectionViewItem::create([] { return View::create(); }); });
        grid->setCollectionViewLayout({ Size { 240, 160 }, 0, 0 });
        source->names = { "a", "b", "c", "d", "e" };
        grid->setDataSource(source);
        grid->reloadData();
    }
    std::shared_ptr<NamesSource> source { std::make_shared<NamesSource>() };
    CollectionViewRef grid;
};

TEST_F(CollectionViewDataSourceTest, ItemsComeFromTheDataSourceAndSitInTheFlowLayout)
{
    ASSERT_EQ(grid->numberOfItems(), 5);
    EXPECT_EQ(grid->itemAtIndex(4)->representedObject().stringValue(), "e");
    struct Case { long index; Rect frame; };
    // 500 points hold two items of 240, as a third would need 720. Item 4 is therefore the first
    // of row 2, at y = 2 * 160 = 320.
    for (const Case& c : { Case { 0, Rect(0, 0, 240, 160) }, Case { 1, Rect(240, 0, 240, 160) },
                           Case { 2, Rect(0, 160, 240, 160) }, Case { 4, Rect(0, 320, 240, 160) } }) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(grid->frameForItemAtIndex(c.index), c.frame);
        EXPECT_EQ(grid->itemAtIndex(c.index)->view()->frame(), c.frame);
    }
    // The new layout applies without a reload. Four columns need 4 * 100 + 3 * 20 = 460 of the 500
    // points and a fifth would need 580. Item 3 starts at 3 * 120 = 360, and the next row at 50 +
    // 10 = 60.
    grid->setCollectionViewLayout({ Size { 100, 50 }, 20, 10 });
    EXPECT_EQ(grid->frameForItemAtIndex(3), Rect(360, 0, 100, 50)) << "four columns of 100 with 20 between them";
    EXPECT_EQ(grid->frameForItemAtIndex(4), Rect(0, 60, 100, 50));
}

TEST_F(CollectionViewDataSourceTest, ReloadingAsksAgainAndClearsTheSelection)
{
    // An index path gives the section first and then the item, so this selects "d".
    grid->selectItemsAtIndexPaths({ IndexPath { 0, 3 } });
    int told = 0;
    auto token = std::make_shared<int>(0);
    grid->addSelectionObserver(token, [&](CollectionView&) { ++told; });
    source->names = { "x", "", "z" };
    grid->reloadData();
    EXPECT_EQ(grid->numberOfItems(), 3);
    EXPECT_EQ(grid->itemAtIndex(1), nullptr) << "a place the source gives no item stays empty";
    EXPECT_TRUE(grid->selectionIndexPaths().empty());
    // Dropping the old selection counts as one change, however many items are replaced.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(grid->makeItemWithIdentifier("Unknown", IndexPath {}), nullptr);
}

TEST_F(CollectionViewDataSourceTest, SelectingByPlaceKeepsOneItemWithoutMultipleSelection)
{
    grid->selectItemsAtIndexPaths({ IndexPath { 0, 1 }, IndexPath { 0, 2 } });
    // Of the two places asked for, the last one wins.
    EXPECT_EQ(grid->selectionIndexPaths(), (std::vector<IndexPath> { IndexPath { 0, 2 } }));
    EXPECT_TRUE(grid->itemAtIndex(2)->isSelected());
    // Item 9 is past the end and section 1 has no items. A request with no valid place leaves the
    // selection alone and does not clear it.
    grid->selectItemsAtIndexPaths({ IndexPath { 0, 9 }, IndexPath { 1, 0 } });
    EXPECT_EQ(grid->selectionIndexPaths(), (std::vector<IndexPath> { IndexPath { 0, 2 } })) << "places past the items change nothing";
    grid->deselectAll();
    EXPECT_TRUE(grid->selectionIndexPaths().empty());
    EXPECT_FALSE(grid->itemAtIndex(2)->isSelected());
}

TEST_F(CollectionViewDataSourceTest, ArrowKeysMoveTheSelection)
{
    // Goes straight to keyDown with no characters, so only the key code can decide what happens.
    auto key = [&](uint16_t code) { grid->keyDown(*Event::keyEvent(EventType::KeyDown, code, "")); };
    key(KeyCode::RightArrow);
    EXPECT_EQ(grid->selectionIndexes(), IndexSet { 0 }) << "the first key selects the first item";
    struct Case { uint16_t key; long expected; };
    // With two columns, Right adds 1 and Down adds 2: 0, 1, 3, 4. The next Right stays at 4, the
    // last item; Up then gives 2 and Left gives 1.
    for (const Case& c : { Case { KeyCode::RightArrow, 1 }, Case { KeyCode::DownArrow, 3 }, Case { KeyCode::RightArrow, 4 },
                           Case { KeyCode::RightArrow, 4 }, Case { KeyCode::UpArrow, 2 }, Case { KeyCode::LeftArrow, 1 } }) {
        key(c.key);
        EXPECT_EQ(grid->selectionIndexes(), IndexSet { c.expected });
    }
    grid->setSelectable(false);
    // Left would have moved to item 0 if the view were still selectable.
    key(KeyCode::LeftArrow);
    EXPECT_EQ(grid->selectionIndexes(), IndexSet { 1 }) << "a view that cannot be selected ignores the keys";
}

} // namespace
} // namespace ui
