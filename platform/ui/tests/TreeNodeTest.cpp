/*
 * These tests cover a tree node's list of children and the link back to the parent: inserting,
 * moving, removing, sorting and searching. Refused operations return false, a missing child is a
 * null reference and an unknown one has index -1. A node has one parent at a time, so adding it
 * elsewhere takes it out of its old place.
 */
#include "ui/TreeNode.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ui {
namespace {

TreeNodeRef named(const std::string& name) { return TreeNode::treeNodeWithRepresentedObject(base::Value(name)); }

// Joins the names of the direct children without a separator, so one string shows both content and
// order.
std::string names(const TreeNode& node)
{
    std::string out;
    for (const auto& child : node.childNodes())
        out += child->representedObject().stringValue();
    return out;
}

TEST(TreeNodeTest, InsertsAtAnIndexKnowsItsParentAndRefusesAnIndexBeyondTheEnd)
{
    auto root = named("Root");
    EXPECT_TRUE(root->insertChild(named("b"), 0));
    EXPECT_TRUE(root->insertChild(named("a"), 0));
    // Index 2 equals the number of children at this point and means the end. With three children,
    // 4 lies beyond it and is refused.
    EXPECT_TRUE(root->insertChild(named("c"), 2));
    EXPECT_FALSE(root->insertChild(named("x"), 4));
    EXPECT_FALSE(root->insertChild(nullptr, 0));
    EXPECT_FALSE(root->insertChild(root, 0));
    EXPECT_EQ(names(*root), "abc");
    EXPECT_EQ(root->childAt(1)->parentNode(), root);
    EXPECT_EQ(root->childAt(3), nullptr);
    EXPECT_EQ(root->indexOfChild(root->childAt(2).get()), 2);
    EXPECT_EQ(root->indexOfChild(root.get()), -1);
}

TEST(TreeNodeTest, ANodeMovedToAnotherParentLeavesTheFirst)
{
    auto first = named("1");
    auto second = named("2");
    auto child = named("a");
    first->appendChild(child);
    // There is no explicit removal from the first parent: appending does it.
    second->appendChild(child);
    EXPECT_TRUE(first->isLeaf());
    EXPECT_EQ(child->parentNode(), second);
    EXPECT_TRUE(second->removeChild(child.get()));
    EXPECT_EQ(child->parentNode(), nullptr);
    EXPECT_FALSE(second->removeChildAtIndex(0));
}

TEST(TreeNodeTest, MovesAChildAndSortsStablyKeepingTiesInOrder)
{
    auto root = named("Root");
    for (const char* name : { "b2", "a1", "b1", "a2" })
        root->appendChild(named(name));
    // Taking "a2" from index 3 to 0 shifts the others back by one. With four children, 4 is no
    // valid destination.
    EXPECT_TRUE(root->moveChild(3, 0));
    EXPECT_FALSE(root->moveChild(0, 4));
    EXPECT_EQ(names(*root), "a2b2a1b1");
    // Only the first letter is compared, so "a2" and "a1" tie and must keep their order; comparing
    // whole names would give "a1a2b1b2".
    root->sortChildren([](const TreeNode& a, const TreeNode& b) {
        return a.representedObject().stringValue()[0] < b.representedObject().stringValue()[0];
    });
    EXPECT_EQ(names(*root), "a2a1b2b1");
}

TEST(TreeNodeTest, RepresentsAnObjectOfItsClass)
{
    auto inner = named("x");
    auto node = TreeNode::treeNodeWithRepresentedObject(base::Value(inner));
    EXPECT_EQ(node->representedAs<TreeNode>(), inner);
    // The root represents a string, so asking for a node gives null.
    EXPECT_EQ(named("Root")->representedAs<TreeNode>(), nullptr);
}

} // namespace
} // namespace ui
