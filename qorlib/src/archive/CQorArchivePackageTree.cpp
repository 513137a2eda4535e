/*
 * Hands out the root only while the tree's name is a valid archive name; callers take null as
 * unusable.
 */
#include "qorlib/CQorArchivePackageTree.h"

#include "qorlib/ArchiveFormat.h"

namespace Qor::Archive {

CQorArchiveTreeNode* CQorArchivePackageTree::GetRoot() { return IsValidArchiveName(m_name.view()) ? &m_root : nullptr; }

const CQorArchiveTreeNode* CQorArchivePackageTree::GetRoot() const
{
    return IsValidArchiveName(m_name.view()) ? &m_root : nullptr;
}

} // namespace Qor::Archive
