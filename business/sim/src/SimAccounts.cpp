/*
 * Keeps the accounts a simulated sign-in accepts and checks an email and password against them.
 */
#include "sim/SimAccounts.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace sim {

namespace {

// Ignores letter case; the cast is needed because std::tolower is undefined for negative char
// values.
bool sameAddress(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void SimAccounts::add(Account account) { m_accounts.push_back(std::move(account)); }

int32_t SimAccounts::check(const std::string& email, const std::string& password, const Account*& account) const
{
    // Cleared first, so it stays null on both failures; on success it points at the stored
    // account, not a copy.
    account = nullptr;
    auto found = std::find_if(m_accounts.begin(), m_accounts.end(),
                              [&](const Account& candidate) { return sameAddress(candidate.email, email); });
    if (found == m_accounts.end())
        return kUnknownEmail;
    if (found->password != password)
        return kWrongPassword;
    account = &*found;
    return kSignedIn;
}

} // namespace sim
