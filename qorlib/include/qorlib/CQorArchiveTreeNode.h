#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "qorlib/CQorArchiveVarivant.h"
#include "qorlib/QorString.h"

namespace Qor::Archive {

// One node of a package definition: the root names the package, each child
// names a field with its kind (the kind of its default value) and whether a
// message must carry it.
class CQorArchiveTreeNode {
public:
    CQorArchiveTreeNode() = default;
    CQorArchiveTreeNode(const CQorArchiveTreeNode&) = delete;
    CQorArchiveTreeNode& operator=(const CQorArchiveTreeNode&) = delete;

    void SetName(const CStringT<char>& name) { m_name = name; }
    void SetAsContainer(int container) { m_container = container != 0; }
    void SetAsEssential(int essential) { m_essential = essential != 0; }
    void SetCountAttr(int count) { m_countAttr = count; }
    CQorArchiveVarivant& GetData() { return m_data; }
    // Takes the child over; a null child is ignored.
    void AppendChild(std::unique_ptr<CQorArchiveTreeNode> child);

    const CStringT<char>& GetName() const { return m_name; }
    bool IsContainer() const { return m_container; }
    bool IsEssential() const { return m_essential; }
    int GetCountAttr() const { return m_countAttr; }
    const CQorArchiveVarivant& GetData() const { return m_data; }
    size_t GetChildCount() const { return m_children.size(); }
    const CQorArchiveTreeNode* GetChild(size_t index) const;
    const CQorArchiveTreeNode* FindChild(std::string_view name) const;

private:
    CStringT<char> m_name;
    bool m_container { false };
    bool m_essential { false };
    int m_countAttr { 0 };
    CQorArchiveVarivant m_data;
    std::vector<std::unique_ptr<CQorArchiveTreeNode>> m_children;
};

} // namespace Qor::Archive
