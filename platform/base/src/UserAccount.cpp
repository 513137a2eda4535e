/*
 * Looks up account names by numeric user id in the system's user database, with an empty string
 * when the current user has none.
 */
#include "base/UserAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace base {

std::string UserAccount::userName() { return userNameForId(getuid()).value_or(std::string()); }

std::optional<std::string> UserAccount::userNameForId(uint32_t userId)
{
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed size to suggest; 4096 is then the start.
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 4096);
    passwd entry {};
    passwd* found = nullptr;
    // A long entry asks for a bigger buffer; give up past 1 MB.
    while (getpwuid_r(userId, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // An id without an entry leaves found null.
    if (!found || !found->pw_name)
        return std::nullopt;
    return std::string(found->pw_name);
}

} // namespace base
