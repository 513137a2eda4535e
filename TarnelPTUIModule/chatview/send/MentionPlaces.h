#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Where the mentions of a shown message go. Each mention takes the first
// place its text ("@Ann") stands in the message that no earlier mention took,
// as replacing them one after the other would find; the places are found in
// the message as it came, with one forward search per distinct text, so that
// the tokens are then put in all at once.
class MentionPlaces {
public:
    explicit MentionPlaces(std::string_view text)
        : m_text(text)
    {
    }

    // The byte offset of the first occurrence of `found` that overlaps no place
    // taken before, now taken; none when there is none (or `found` is empty).
    std::optional<size_t> take(const std::string& found);

private:
    bool overlapsTaken(size_t at, size_t length) const;

    std::string_view m_text;
    // Per text, where its search goes on: every place before it is taken or
    // overlaps one that is, and places are only ever taken.
    std::unordered_map<std::string, size_t> m_searchFrom;
    std::map<size_t, size_t> m_taken; // start -> end, in bytes
};
