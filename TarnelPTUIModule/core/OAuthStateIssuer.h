#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// The `state` values of OAuth authorisation requests: each request gets a
// fresh unpredictable value (192 random bits, URL-safe base64), and a reply is
// trusted only when it carries a value issued here that no earlier reply used.
// Fixed values would let a forged reply pass for the user's own sign-in.
class OAuthStateIssuer {
public:
    static constexpr size_t kRandomBytes = 24;
    // Issued values older than this many are forgotten (a sign-in window the
    // user abandoned never returns its value).
    static constexpr size_t kMaxOutstanding = 64;

    // Nullopt when the system gives no random bytes.
    std::optional<std::string> issue();
    // True once for each issued value.
    bool accept(std::string_view state);
    size_t outstanding() const { return m_issued.size(); }

private:
    std::set<std::string, std::less<>> m_issued;
    std::set<std::pair<uint64_t, std::string>> m_order;
    uint64_t m_sequence { 0 };
};
