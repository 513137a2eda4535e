#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "qorlib/CQorArchivePackageTree.h"

namespace Qor::Archive {

// The process-wide archive service: the list of package definitions that
// output archives are checked against. Definitions are added once per message
// kind and live for the rest of the process; the list is guarded by the
// service's own mutex, so registration may happen on any thread.
class CQorArchiveServiceImp {
public:
    static CQorArchiveServiceImp* GetImp();

    // Registers a definition without fields. False for a name that cannot name a package.
    bool AddPackageDefine0(const char* name);
    // Takes the tree over. False (and the tree is dropped) when it has no root.
    bool AddPackageDefine(std::unique_ptr<CQorArchivePackageTree> tree);

    // The first definition registered under `name`, or null. Definitions are
    // never removed or changed, so the pointer stays valid.
    const CQorArchivePackageTree* FindPackageDefine(std::string_view name) const;
    size_t CountPackageDefines(std::string_view name) const;

private:
    CQorArchiveServiceImp() = default;

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<CQorArchivePackageTree>> m_packages;
};

} // namespace Qor::Archive
