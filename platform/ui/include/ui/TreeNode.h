#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

namespace ui {

class TreeNode;
using TreeNodeRef = std::shared_ptr<TreeNode>;

// A node of a tree of objects for an outline view: it holds one represented
// object and its child nodes in order, and knows its parent (not retained).
// A node is in at most one parent: inserting it elsewhere takes it out of the
// old one first. Indexes out of range change nothing.
class TreeNode : public base::Object {
public:
    static TreeNodeRef treeNodeWithRepresentedObject(base::Value representedObject);

    const base::Value& representedObject() const { return m_representedObject; }
    // The represented object as an object of that class; null otherwise.
    template <class T>
    std::shared_ptr<T> representedAs() const
    {
        return std::dynamic_pointer_cast<T>(m_representedObject.object());
    }
    TreeNodeRef parentNode() const { return m_parent.lock(); }
    const std::vector<TreeNodeRef>& childNodes() const { return m_children; }
    size_t count() const { return m_children.size(); }
    bool isLeaf() const { return m_children.empty(); }
    // The child at the index; null out of range.
    TreeNodeRef childAt(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    // The index of the child (by identity); -1 when it is none of ours.
    long indexOfChild(const TreeNode* child) const;

    // The index may be the count (appends); false when it is beyond.
    bool insertChild(const TreeNodeRef& child, size_t index);
    void appendChild(const TreeNodeRef& child) { insertChild(child, m_children.size()); }
    bool removeChildAtIndex(size_t index);
    bool removeChild(const TreeNode* child);
    void removeAllChildren();
    // Takes the child at `from` out and puts it back at `to` (an index of the
    // list as it is after the removal).
    bool moveChild(size_t from, size_t to);
    // Orders the children with `less` (a strict weak ordering); children that
    // compare equal keep their order.
    void sortChildren(const std::function<bool(const TreeNode&, const TreeNode&)>& less);

protected:
    explicit TreeNode(base::Value representedObject)
        : m_representedObject(std::move(representedObject))
    {
    }

private:
    base::Value m_representedObject;
    std::weak_ptr<TreeNode> m_parent;
    std::vector<TreeNodeRef> m_children;
};

} // namespace ui
