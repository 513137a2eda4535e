#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "business/AccountRecords.h"

namespace sim {

// The accounts the simulated sign-in service knows, by e-mail address (which
// matches without regard to case), each with its password and the name the
// user goes by, and the SIP account the web configuration gives the user
// (none for a user without a phone). Checking an e-mail and a password gives the service's result.
class SimAccounts {
public:
    // The results of an e-mail sign-in.
    static constexpr int32_t kSignedIn = 0;
    static constexpr int32_t kUnknownEmail = 1001;
    static constexpr int32_t kWrongPassword = 1002;

    struct Account {
        std::string email;
        std::string password;
        std::string name;
        std::optional<WebSipConfig_s> sip {};
    };

    void add(Account account);
    bool empty() const { return m_accounts.empty(); }
    // The result of signing in with the e-mail and password; `account` is
    // the account signed in to, or null when the sign-in fails.
    int32_t check(const std::string& email, const std::string& password, const Account*& account) const;

private:
    std::vector<Account> m_accounts;
};

} // namespace sim
