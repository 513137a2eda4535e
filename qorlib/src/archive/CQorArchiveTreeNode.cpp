/*
 * Owns child nodes in the order they were added and finds them by position or name, giving null
 * when nothing matches.
 */
#include "qorlib/CQorArchiveTreeNode.h"

#include <algorithm>

namespace Qor::Archive {

void CQorArchiveTreeNode::AppendChild(std::unique_ptr<CQorArchiveTreeNode> child)
{
    // Null children are dropped, so FindChild can dereference each entry without a check.
    if (child)
        m_children.push_back(std::move(child));
}

const CQorArchiveTreeNode* CQorArchiveTreeNode::GetChild(size_t index) const
{
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

const CQorArchiveTreeNode* CQorArchiveTreeNode::FindChild(std::string_view name) const
{
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&](const auto& child) { return child->GetName().view() == name; });
    return found == m_children.end() ? nullptr : found->get();
}

} // namespace Qor::Archive
