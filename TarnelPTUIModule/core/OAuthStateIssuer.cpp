/*
 * Issues one-time state values and checks them back in. Each value is held twice, in m_issued for
 * lookup and in m_order under a rising number for its age, and the two must change together.
 */
#include "core/OAuthStateIssuer.h"

#include <array>
#include <span>
#include <cerrno>
#include <cstdint>
#include <sys/random.h>

#include "base/Strings.h"

namespace {

bool fillRandom(std::array<uint8_t, OAuthStateIssuer::kRandomBytes>& bytes)
{
    size_t filled = 0;
    // getrandom may give fewer bytes than asked or be interrupted, so the loop goes on until all
    // 24 are there.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        filled += static_cast<size_t>(got);
    }
    return true;
}

// Base64 with "-" and "_" in place of "+" and "/", without padding: safe in a
// query without escaping.
std::string urlSafe(std::string text)
{
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    // 24 bytes make exactly 32 characters without padding, so this matters only for other lengths.
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    return text;
}

} // namespace

std::optional<std::string> OAuthStateIssuer::issue()
{
    std::array<uint8_t, kRandomBytes> bytes {};
    if (!fillRandom(bytes))
        return std::nullopt;
    std::string state = urlSafe(base::base64EncodedString(std::span<const uint8_t>(bytes)));
    m_issued.insert(state);
    m_order.insert({ m_sequence++, state });
    // The lowest number is the oldest: with 64 values outstanding, a new one pushes out the first
    // of them.
    while (m_order.size() > kMaxOutstanding) {
        m_issued.erase(m_order.begin()->second);
        m_order.erase(m_order.begin());
    }
    return state;
}

bool OAuthStateIssuer::accept(std::string_view state)
{
    const auto found = m_issued.find(state);
    if (found == m_issued.end())
        return false;
    // A used value left here would still count towards the 64.
    std::erase_if(m_order, [&](const auto& entry) { return entry.second == state; });
    m_issued.erase(found);
    return true;
}
