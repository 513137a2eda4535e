/*
 * Searches forward for each mention from where the same text last stopped, and tests each hit
 * against the ordered map of places already taken by any text.
 */
#include "chatview/send/MentionPlaces.h"

#include <iterator>

std::optional<size_t> MentionPlaces::take(const std::string& found)
{
    if (found.empty())
        return std::nullopt;
    size_t& from = m_searchFrom[found];
    for (size_t at; (at = m_text.find(found, from)) != std::string_view::npos;) {
        from = at + 1;
        if (overlapsTaken(at, found.size()))
            continue;
        m_taken.emplace(at, at + found.size());
        from = at + found.size();
        return at;
    }
    from = m_text.size();
    return std::nullopt;
}

bool MentionPlaces::overlapsTaken(size_t at, size_t length) const
{
    const auto next = m_taken.lower_bound(at);
    if (next != m_taken.end() && next->first < at + length)
        return true;
    // Taken places never overlap, so among those starting before `at` only the nearest can reach
    // past it.
    return next != m_taken.begin() && std::prev(next)->second > at;
}
