#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace base {

// The account the process runs as, as the system's user database knows it.
class UserAccount {
public:
    // The login name of the process's real user; empty when the database has
    // no entry for it (a container's made-up user id).
    static std::string userName();
    // The login name of any user id; nullopt when the database has no entry.
    static std::optional<std::string> userNameForId(uint32_t userId);
};

} // namespace base
