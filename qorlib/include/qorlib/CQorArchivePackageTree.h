#pragma once

#include "qorlib/CQorArchiveTreeNode.h"
#include "qorlib/QorString.h"

namespace Qor::Archive {

// The definition of one archive package (one message kind): its name, an
// integer attribute and the tree of its fields under a root node.
class CQorArchivePackageTree {
public:
    CQorArchivePackageTree() = default;
    CQorArchivePackageTree(const CQorArchivePackageTree&) = delete;
    CQorArchivePackageTree& operator=(const CQorArchivePackageTree&) = delete;

    void SetName(const CStringT<char>& name) { m_name = name; }
    void SetAttribute(int attribute) { m_attribute = attribute; }
    const CStringT<char>& GetName() const { return m_name; }
    int GetAttribute() const { return m_attribute; }

    // The root exists only while the tree's name can name a package (see
    // IsValidArchiveName); otherwise null, and the tree cannot be registered.
    CQorArchiveTreeNode* GetRoot();
    const CQorArchiveTreeNode* GetRoot() const;

private:
    CStringT<char> m_name;
    int m_attribute { 0 };
    CQorArchiveTreeNode m_root;
};

} // namespace Qor::Archive
