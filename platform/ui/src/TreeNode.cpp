/*
 * Keeps an ordered tree in which a node's child list and each child's parent link change together.
 * Inserting a node that already has a parent takes it out of there first, so it sits in one list
 * at a time. Children are found by identity, not by represented object.
 */
#include "ui/TreeNode.h"

#include <algorithm>

namespace ui {

TreeNodeRef TreeNode::treeNodeWithRepresentedObject(base::Value representedObject)
{
    return TreeNodeRef(new TreeNode(std::move(representedObject)));
}

long TreeNode::indexOfChild(const TreeNode* child) const
{
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child)
            return static_cast<long>(i);
    return -1;
}

bool TreeNode::insertChild(const TreeNodeRef& child, size_t index)
{
    if (!child || child.get() == this || index > m_children.size())
        return false;
    // The caller's reference may be the very slot in the old parent's list that is erased below,
    // so a copy keeps the node alive.
    TreeNodeRef kept = child;
    if (auto old = kept->parentNode()) {
        const long at = old->indexOfChild(kept.get());
        // Removing an earlier sibling shifts the target down. In A B C, inserting A at 2 becomes
        // index 1, giving B A C.
        if (old.get() == this && at >= 0 && static_cast<size_t>(at) < index)
            --index;
        old->removeChild(kept.get());
    }
    // Set only after the removal, which clears the parent link.
    kept->m_parent = self<TreeNode>();
    m_children.insert(m_children.begin() + static_cast<long>(index), kept);
    return true;
}

bool TreeNode::removeChildAtIndex(size_t index)
{
    if (index >= m_children.size())
        return false;
    m_children[index]->m_parent.reset();
    m_children.erase(m_children.begin() + static_cast<long>(index));
    return true;
}

bool TreeNode::removeChild(const TreeNode* child)
{
    const long at = indexOfChild(child);
    return at >= 0 && removeChildAtIndex(static_cast<size_t>(at));
}

void TreeNode::removeAllChildren()
{
    for (const auto& child : m_children)
        child->m_parent.reset();
    m_children.clear();
}

bool TreeNode::moveChild(size_t from, size_t to)
{
    if (from >= m_children.size() || to >= m_children.size())
        return false;
    TreeNodeRef moved = m_children[from];
    m_children.erase(m_children.begin() + static_cast<long>(from));
    // Here `to` is the final position, unlike insertChild's index: in A B C, moving 0 to 2 gives B
    // C A.
    m_children.insert(m_children.begin() + static_cast<long>(to), moved);
    return true;
}

void TreeNode::sortChildren(const std::function<bool(const TreeNode&, const TreeNode&)>& less)
{
    if (!less)
        return;
    std::stable_sort(m_children.begin(), m_children.end(),
                     [&less](const TreeNodeRef& a, const TreeNodeRef& b) { return less(*a, *b); });
}

} // namespace ui
