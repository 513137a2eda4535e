#include <gtest/gtest.h>

#include "ui/OutlineView.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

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

    const Node& of(const OutlineItem& item) { return item ? static_cast<const Node&>(*item) : *root; }
    long numberOfChildrenOfItem(OutlineView&, const OutlineItem& item) override { return static_cast<long>(of(item).children.size()); }
    OutlineItem child(OutlineView&, long index, const OutlineItem& item) override { return of(item).children.at(static_cast<size_t>(index)); }
    bool isItemExpandable(OutlineView&, const OutlineItem& item) override { return !of(item).children.empty(); }
    bool isGroupItem(OutlineView&, const OutlineItem& item) override { return of(item).name == "C"; }
    void itemDidExpand(OutlineView&, const OutlineItem& item) override { told.push_back("+" + of(item).name); }
    void itemDidCollapse(OutlineView&, const OutlineItem& item) override { told.push_back("-" + of(item).name); }
    ViewRef viewForTableColumn(OutlineView&, TableColumn*, const OutlineItem&) override { return View::create(); }
};

class OutlineViewTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        outline = OutlineView::create(Rect(0, 0, 200, 400));
        outline->addTableColumn(TableColumn::create("name"));
        outline->setDataSource(&tree);
        outline->setDelegate(&tree);
        outline->reloadData();
    }
    // Each shown row as name and level ("a1:1").
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (long row = 0; row < outline->numberOfRows(); ++row)
            out.push_back(tree.of(outline->itemAtRow(row)).name + ":" + std::to_string(outline->levelForRow(row)));
        return out;
    }
    OutlineItem item(long row) { return outline->itemAtRow(row); }

    Tree tree;
    OutlineViewRef outline;
};

using Rows = std::vector<std::string>;

TEST_F(OutlineViewTest, ExpandWithChildrenShowsTheWholeTreeInOrder)
{
    EXPECT_EQ(rows(), (Rows { "A:0", "B:0", "C:0" }));
    outline->expandItem(nullptr, true);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "x:2", "B:0", "b1:1", "C:0" }));
    EXPECT_EQ(outline->rowForItem(tree.root->children[1]), 4);
    EXPECT_EQ(outline->parentForItem(item(3)), item(2));
    EXPECT_EQ(outline->rowViewAtRow(6, false)->isGroupRowStyle(), true);
}

TEST_F(OutlineViewTest, CollapseRemovesDescendantsAndExpandRestoresThem)
{
    outline->expandItem(nullptr, true);
    OutlineItem a = item(0);
    outline->collapseItem(a);
    EXPECT_EQ(rows(), (Rows { "A:0", "B:0", "b1:1", "C:0" }));
    EXPECT_EQ(outline->rowForItem(tree.root->children[0]->children[1]->children[0]), -1);
    EXPECT_EQ(outline->numberOfRowViews(), 4u);

    outline->expandItem(a); // a2 was left expanded
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "x:2", "B:0", "b1:1", "C:0" }));

    outline->collapseItem(a, true);
    outline->expandItem(a);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "B:0", "b1:1", "C:0" }));
    outline->expandItem(a, true);
    EXPECT_EQ(rows(), (Rows { "A:0", "a1:1", "a2:1", "x:2", "B:0", "b1:1", "C:0" }));
    EXPECT_EQ(tree.told, (Rows { "+A", "+B", "-A", "+A", "-A", "+A", "+A" }));
}

TEST_F(OutlineViewTest, SelectionFollowsItemsAcrossExpansion)
{
    outline->selectRowIndexes({ 1 }, false); // B
    outline->expandItem(item(0));
    EXPECT_EQ(outline->itemAtRow(outline->selectedRow()), tree.root->children[1]);
    outline->collapseItem(item(0));
    EXPECT_EQ(outline->selectedRow(), 1);
}

TEST_F(OutlineViewTest, ItemsThatCannotExpandAreLeftAlone)
{
    OutlineItem c = item(2);
    outline->expandItem(c);
    EXPECT_FALSE(outline->isItemExpanded(c));
    EXPECT_EQ(outline->numberOfRows(), 3);
    EXPECT_EQ(outline->itemAtRow(42), nullptr);
    EXPECT_EQ(outline->levelForRow(-1), -1);
    EXPECT_TRUE(tree.told.empty());
}

} // namespace
} // namespace ui
