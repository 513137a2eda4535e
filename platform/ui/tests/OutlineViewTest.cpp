/*
 * Checks how an outline turns a tree of items into flat rows, and keeps rows, selection and
 * delegate calls right while items expand, collapse and change. Tree is data source and delegate
 * in one: the outline asks it for children, and it records expansions and collapses in told and
 * counts selection changes. When the content changes, a test edits the nodes first and then tells
 * the outline, since the outline reads the new state from the tree. The results are mostly read
 * through rows(), which gives each shown row's name and level.
 */
#include <gtest/gtest.h>

#include "ui/OutlineView.h"
#include "base/test/NotificationRecorder.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// The outline hands back the same objects it was given, so tests compare nodes by pointer and use
// names only to read the result.
class Node : public base::Object {
public:
    explicit Node(std::string name, std::vector<std::shared_ptr<Node>> children = {})
        : name(std::move(name)), children(std::move(children)) { }
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
};
using NodeRef = std::shared_ptr<Node>;

NodeRef node(std::string name, std::vector<NodeRef> children = {})
{
    return NodeRef(new Node(std::move(name), std::move(children)));
}

// The tree:  A (a1, a2 (x)), B (b1), C
class Tree : public OutlineViewDataSource, public OutlineViewDelegate {
public:
    NodeRef root = node("", { node("A", { node("a1"), node("a2", { node("x") }) }), node("B", { node("b1") }), node("C") });
    std::vector<std::string> told;

    // A null item means the unseen root, whose children are the top level. The cast relies on
    // child() handing out nothing but nodes.
    const Node& of(const OutlineItem& item) { return item ? static_cast<const Node&>(*item) : *root; }
    long numberOfChildrenOfItem(OutlineView&, const OutlineItem& item) override { return static_cast<long>(of(item).children.size()); }
    // An index beyond the children throws, so an outline that asks for too many does not go
    // unnoticed.
    OutlineItem child(OutlineView&, long index, const OutlineItem& item) override { return of(item).children.at(static_cast<size_t>(index)); }
    bool isItemExpandable(OutlineView&, const OutlineItem& item) override { return !of(item).children.empty(); }
    // "C" is the one group row, shown as row 6 when the whole tree is open.
    bool isGroupItem(OutlineView&, const OutlineItem& item) override { return of(item).name == "C"; }
    void itemDidExpand(OutlineView&, const OutlineItem& item) override { told.push_back("+" + of(item).name); }
    void itemDidCollapse(OutlineView&, const OutlineItem& item) override { told.push_back("-" + of(item).name); }
    ViewRef viewForTableColumn(OutlineView&, TableColumn*, const OutlineItem&) override { return View::create(); }
    void selectionDidChange(OutlineView&) override { ++selectionChanges; }
    // Only the leaves of A have a tooltip: "tip " and their name.
    std::optional<std::string> toolTipForItem(OutlineView&, const OutlineItem& item) override
    {
        const std::string& name = of(item).name;
        // Decided by the name alone: "a1" gives "tip a1", while "A", "B" and "x" give none.
        return name.size() == 2 && name[0] == 'a' ? std::optional<std::string>("tip " + name) : std::nullopt;
    }
    int selectionChanges { 0 };
};

class OutlineViewTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        makeOutline();
    }
    // A fresh tree in a fresh outline, all collapsed.
    void makeOutline()
    {
        // A new tree as well as a new outline, so edited nodes, recorded calls and counts do not
        // carry over between cases.
        tree = std::make_shared<Tree>();
        outline = OutlineView::create(Rect(0, 0, 200, 400));
        outline->addTableColumn(TableColumn::create("name"));
        outline->setDataSource(tree);
        outline->setDelegate(tree);
        outline->reloadData();
    }
    // Each shown row as name and level ("a1:1").
    std::vector<std::string> rows()
    {
        // Built from numberOfRows, itemAtRow and levelForRow together, so a comparison fails if
        // one of them disagrees with the others.
        std::vector<std::string> out;
        for (long row = 0; row < outline->numberOfRows(); ++row)
            out.push_back(tree->of(outline->itemAtRow(row)).name + ":" + std::to_string(outline->levelForRow(row)));
        return out;
    }
    OutlineItem item(long row) { return outline->itemAtRow(row); }

    std::shared_ptr<Tree> tree = std::make_shared<Tree>();
    OutlineViewRef outline;
};

using Rows = std::vector<std::string>;

TEST_F(OutlineViewTest, ExpandWithChildrenShowsTheWholeTreeInOrder)
{
    EXPECT_EQ(rows(), (Rows { "A:0", "B:0", "C:0" }));
    // A null item with true opens everything from the root down.
    outline->expandItem(nullptr, true);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "x:2", "B:0", "b1:1", "C:0" }));
    // A, a1, a2 and x take rows 0 to 3, which puts B at 4.
    EXPECT_EQ(outline->rowForItem(tree->root->children[1]), 4);
    EXPECT_EQ(outline->parentForItem(item(3)), item(2));
    EXPECT_EQ(outline->rowViewAtRow(6, false)->isGroupRowStyle(), true);
}

TEST_F(OutlineViewTest, SettingTheDataSourceLoadsTheRows)
{
    outline = OutlineView::create(Rect(0, 0, 200, 400));
    outline->addTableColumn(TableColumn::create("name"));
    // No reloadData follows: setting the source loads the rows, and taking it away below clears
    // them. No delegate is needed for either.
    outline->setDataSource(tree);
    EXPECT_EQ(rows(), (Rows { "A:0", "B:0", "C:0" }));
    outline->setDataSource(nullptr);
    EXPECT_EQ(outline->numberOfRows(), 0);
}

TEST_F(OutlineViewTest, CollapseRemovesDescendantsAndExpandRestoresThem)
{
    outline->expandItem(nullptr, true);
    // The item is held on its own because the rows are about to change.
    OutlineItem a = item(0);
    outline->collapseItem(a);
    EXPECT_EQ(rows(), (Rows { "A:0", "B:0", "b1:1", "C:0" }));
    // An item under a collapsed parent has no row, which is told as -1.
    EXPECT_EQ(outline->rowForItem(tree->root->children[0]->children[1]->children[0]), -1);
    EXPECT_EQ(outline->numberOfRowViews(), 4u);

    outline->expandItem(a); // a2 was left expanded
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "x:2", "B:0", "b1:1", "C:0" }));

    // With true, the collapse also forgets that a2 was open, so the plain expansion that follows
    // shows a2 without x.
    outline->collapseItem(a, true);
    outline->expandItem(a);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "B:0", "b1:1", "C:0" }));
    outline->expandItem(a, true);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "x:2", "B:0", "b1:1", "C:0" }));
    // Only the items at the top of each request are told: a2 opens and closes along with A but is
    // not mentioned. The last "+A" comes from expanding A with its children while A was already
    // open.
    EXPECT_EQ(tree->told, (Rows { "+A", "+B", "-A", "+A", "-A", "+A", "+A" }));
}

TEST_F(OutlineViewTest, SelectionFollowsItemsAcrossExpansion)
{
    outline->selectRowIndexes({ 1 }, false); // B
    outline->expandItem(item(0));
    // Opening A pushes B from row 1 to row 3 (A, a1, a2, B), and the selection goes with it; the
    // collapse brings it back to 1.
    EXPECT_EQ(outline->itemAtRow(outline->selectedRow()), tree->root->children[1]);
    outline->collapseItem(item(0));
    EXPECT_EQ(outline->selectedRow(), 1);
}

TEST_F(OutlineViewTest, ItemsThatCannotExpandAreLeftAlone)
{
    OutlineItem c = item(2);
    outline->expandItem(c);
    EXPECT_FALSE(outline->isItemExpanded(c));
    EXPECT_EQ(outline->numberOfRows(), 3);
    // Rows outside the outline give a null item and level -1.
    EXPECT_EQ(outline->itemAtRow(42), nullptr);
    EXPECT_EQ(outline->levelForRow(-1), -1);
    EXPECT_TRUE(tree->told.empty());
}

TEST_F(OutlineViewTest, ReloadingAnItemWithChildrenPicksThemUpAndKeepsTheRest)
{
    outline->expandItem(nullptr, true);
    auto a = tree->root->children[0];
    OutlineItem x = a->children[1]->children[0];
    outline->selectRowIndexes({ outline->rowForItem(x) }, false);
    a->children.push_back(node("a3"));

    ViewRef cellBefore = outline->viewAtColumn(0, 0, false);
    outline->reloadItem(a); // its own row only
    // The new child a3 is not picked up yet, as only A's own row was reloaded.
    EXPECT_EQ(outline->numberOfRows(), 7);
    // A's cell was made anew, which shows as a different view object.
    EXPECT_NE(outline->viewAtColumn(0, 0, false), cellBefore);

    outline->reloadItem(a, true);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "x:2", "a3:1", "B:0", "b1:1", "C:0" }));
    // The selection is still on x, although the rows around it were loaded again.
    EXPECT_EQ(outline->itemAtRow(outline->selectedRow()), x);

    a->children.erase(a->children.begin() + 1); // a2 and x go
    // A null item reloads from the root. A and B stay open, and the selection ends because x no
    // longer exists.
    outline->reloadItem(nullptr, true);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a3:1", "B:0", "b1:1", "C:0" }));
    EXPECT_EQ(outline->selectedRow(), -1);

    outline->collapseItem(a);
    outline->reloadItem(a->children[0], true); // not shown: nothing happens
    EXPECT_EQ(outline->numberOfRows(), 4);
}

TEST_F(OutlineViewTest, InsertedRemovedAndMovedItemsFollowTheDataSource)
{
    outline->expandItem(nullptr, true);
    auto root = tree->root;
    auto a = root->children[0];
    a->children.insert(a->children.begin(), node("a0"));
    root->children.push_back(node("D"));
    // The index counts children of the given parent, not rows: 0 is the front of A, and 3 with a
    // null parent is the place after C.
    outline->insertItemsAtIndexes({ 0 }, a, TableViewAnimation::SlideDown);
    outline->insertItemsAtIndexes({ 3 }, nullptr, TableViewAnimation::None);
    EXPECT_EQ(rows(), (Rows { "A:0", "a0:1", "a1:1", "a2:1", "x:2", "B:0", "b1:1", "C:0", "D:0" }));

    a->children.erase(a->children.begin() + 2); // a2, with x shown under it
    // One child is named, but two rows go, since x was shown under a2.
    outline->removeItemsAtIndexes({ 2 }, a, TableViewAnimation::Fade);
    EXPECT_EQ(rows(), (Rows { "A:0", "a0:1", "a1:1", "B:0", "b1:1", "C:0", "D:0" }));

    outline->selectRowIndexes({ 3 }, false); // B
    auto b = root->children[1];
    root->children.erase(root->children.begin() + 1);
    root->children.push_back(b);
    // The target index counts after B has been taken out: A, C, D leave position 3 free at the
    // end. B stays open and selected, and brings b1 along.
    outline->moveItemAtIndex(1, nullptr, 3, nullptr);
    EXPECT_EQ(rows(), (Rows { "A:0", "a0:1", "a1:1", "C:0", "D:0", "B:0", "b1:1" }));
    EXPECT_EQ(outline->itemAtRow(outline->selectedRow()), b);
    EXPECT_EQ(outline->numberOfRowViews(), 7u);
}

TEST_F(OutlineViewTest, ItemChangesUnderHiddenChildrenWaitForTheExpansion)
{
    auto b = tree->root->children[1];
    b->children.push_back(node("b2"));
    outline->insertItemsAtIndexes({ 1 }, b, TableViewAnimation::None); // B is collapsed
    EXPECT_EQ(outline->numberOfRows(), 3);
    outline->expandItem(b);
    EXPECT_EQ(rows(), (Rows { "A:0", "B:0", "b1:1", "b2:1", "C:0" }));

    // B has two children and the root three, so neither index exists. Both calls leave the rows
    // alone and log one message each.
    outline->insertItemsAtIndexes({ 7 }, b, TableViewAnimation::None);
    outline->removeItemsAtIndexes({ 5 }, nullptr, TableViewAnimation::None);
    EXPECT_EQ(outline->numberOfRows(), 5);
    EXPECT_EQ(log().count("OutlineView: no child index"), 2u);
}

TEST_F(OutlineViewTest, CollapsingMovesTheSelectionOffHiddenDescendants)
{
    struct Case {
        const char* name;
        bool allowsEmpty;
        std::vector<std::string> selected;
        std::vector<std::string> expected;
        int notifications;
    };
    // A is collapsed in each case. In the second, an empty selection is not allowed, so A takes
    // over from its hidden descendant x. In the last, B moves from row 4 to row 1, but the
    // selected item is the same, so nothing is told.
    const Case cases[] = {
        { "descendant deselected", true, { "x" }, {}, 1 },
        { "the collapsed item takes it", false, { "x" }, { "A" }, 1 },
        { "others stay", true, { "a1", "B" }, { "B" }, 1 },
        { "rows that move keep it silently", true, { "B" }, { "B" }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeOutline();
        outline->setAllowsMultipleSelection(true);
        outline->expandItem(nullptr, true);
        // Rows are looked up by name, so the cases do not depend on row numbers.
        IndexSet rowsToSelect;
        for (long row = 0; row < outline->numberOfRows(); ++row)
            for (const auto& name : c.selected)
                if (tree->of(item(row)).name == name)
                    rowsToSelect.add(row);
        outline->selectRowIndexes(rowsToSelect, false);
        outline->setAllowsEmptySelection(c.allowsEmpty);
        // Made after the selection was set up, so it counts only what the collapse causes. The
        // delegate's counter is set to zero for the same reason.
        base::test::NotificationRecorder posted({ kTableViewSelectionDidChangeNotification }, outline.get());
        tree->selectionChanges = 0;

        outline->collapseItem(item(0));
        std::vector<std::string> selected;
        for (long row : outline->selectedRowIndexes())
            selected.push_back(tree->of(item(row)).name);
        EXPECT_EQ(selected, c.expected);
        EXPECT_EQ(posted.count(), size_t(c.notifications));
        // The notification and the delegate call go together, so both must give the same count.
        EXPECT_EQ(tree->selectionChanges, c.notifications);
    }
}

// A row's tooltip is the delegate's answer for the item shown in that row;
// a row past the end, or an outline without delegate, has none.
TEST_F(OutlineViewTest, ARowsTooltipIsTheDelegatesAnswerForItsItem)
{
    outline->expandItem(item(0), false);
    ASSERT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "B:0", "C:0" }));
    EXPECT_EQ(outline->toolTipForRow(0), std::nullopt);
    EXPECT_EQ(outline->toolTipForRow(1), std::optional<std::string>("tip a1"));
    EXPECT_EQ(outline->toolTipForRow(2), std::optional<std::string>("tip a2"));
    // The five rows are 0 to 4, so 5 is the first one past the end.
    EXPECT_EQ(outline->toolTipForRow(5), std::nullopt);
    EXPECT_EQ(outline->toolTipForRow(-1), std::nullopt);
    // The answer is asked for anew each time, so the tooltip of row 1 is gone as soon as the
    // delegate is.
    outline->setDelegate(nullptr);
    EXPECT_EQ(outline->toolTipForRow(1), std::nullopt);
}

} // namespace
} // namespace ui
