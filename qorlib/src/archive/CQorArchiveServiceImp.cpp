/*
 * Keeps the process's package definitions behind one mutex and looks them up by name. Definitions
 * are only ever appended here and each tree has its own allocation, so a found pointer stays good
 * after the lock is released and the vector grows.
 */
#include "qorlib/CQorArchiveServiceImp.h"

#include <algorithm>

namespace Qor::Archive {

CQorArchiveServiceImp* CQorArchiveServiceImp::GetImp()
{
    // Made on first use and kept until the process ends: message kinds register
    // once per process and rely on their definitions staying.
    static CQorArchiveServiceImp service;
    return &service;
}

bool CQorArchiveServiceImp::AddPackageDefine0(const char* name)
{
    auto tree = std::make_unique<CQorArchivePackageTree>();
    // The name comes first, because GetRoot gives null until the tree has a valid one.
    tree->SetName(name);
    auto* root = tree->GetRoot();
    if (!root)
        return false;
    root->SetName(name);
    return AddPackageDefine(std::move(tree));
}

bool CQorArchiveServiceImp::AddPackageDefine(std::unique_ptr<CQorArchivePackageTree> tree)
{
    if (!tree || !tree->GetRoot())
        return false;
    std::lock_guard lock(m_mutex);
    m_packages.push_back(std::move(tree));
    return true;
}

const CQorArchivePackageTree* CQorArchiveServiceImp::FindPackageDefine(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    // Repeated names are not refused on adding; the earliest definition wins here, and
    // CountPackageDefines shows how many there are.
    const auto found = std::find_if(m_packages.begin(), m_packages.end(),
                                    [&](const auto& tree) { return tree->GetName().view() == name; });
    return found == m_packages.end() ? nullptr : found->get();
}

size_t CQorArchiveServiceImp::CountPackageDefines(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_packages.begin(), m_packages.end(),
                                             [&](const auto& tree) { return tree->GetName().view() == name; }));
}

} // namespace Qor::Archive
