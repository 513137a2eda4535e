#include "base/UserAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace base {

std::string UserAccount::userName()
{
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 4096);
    passwd entry {};
    passwd* found = nullptr;
    // A long entry asks for a bigger buffer; give up past 1 MB.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_name ? std::string(found->pw_name) : std::string();
}

} // namespace base
