/*
 * Finds one text in another by folding both with the same options, looking for the folded needle
 * among the folded units, and mapping the hit back to the source. rangeOfString runs these steps,
 * with Search choosing the first or last hit that does not split a character. The contains
 * functions ask only whether it found a range. Ranges count UTF-16 units from the start of the
 * whole text, even when just a part is searched. stringByFoldingWithOptions returns the same
 * folding as text.
 */
#include "base/TextCompare.h"

#include <algorithm>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "IcuSupport.h"
#include "TextFolding.h"
#include "base/Locale.h"

namespace base {

namespace {

constexpr Range kNoRange { kNotFound, 0 };

bool extendsCharacter(char16_t unit) { return u_hasBinaryProperty(unit, UCHAR_GRAPHEME_EXTEND); }

// The part of the text to search, moved off the middle of surrogate pairs.
std::pair<int32_t, int32_t> searchBounds(const icu::UnicodeString& text, std::optional<Range> searchRange)
{
    int32_t length = text.length();
    if (!searchRange)
        return { 0, length };
    // Limits the position while it is still 64 bits wide, so a huge value cannot overflow int32_t.
    auto clamp = [&](uint64_t position) { return static_cast<int32_t>(std::min<uint64_t>(position, length)); };
    // getChar32Start answers 0 for a position at or past the end.
    auto characterStart = [&](int32_t position) { return position < length ? text.getChar32Start(position) : length; };
    // A position inside a surrogate pair moves back to the pair's start. An end inside a pair
    // therefore leaves that character out.
    int32_t from = characterStart(clamp(searchRange->location));
    int32_t to = characterStart(clamp(searchRange->max()));
    // An end that falls before the start gives an empty range at the start.
    return { from, std::max(from, to) };
}

// Holds references only, so the haystack and needle must outlive it. The needle must not be empty:
// acceptable() reads its first unit and the unit before the match's end.
class Search {
public:
    Search(const FoldedText& haystack, const std::u16string& needle, CompareOptions options)
        : m_haystack(haystack)
        , m_units(haystack.units())
        , m_needle(needle)
        , m_literal(hasOption(options, CompareOptions::Literal))
    {
    }

    // A match must start and end on whole source characters, and (unless
    // literal) must not cut a letter off from its combining marks.
    bool acceptable(size_t start) const
    {
        size_t end = start + m_needle.size();
        // Neighbouring units with the same source start come from one character. "ß" folds to
        // "ss", so a needle "s" would match half of it and is refused at both places.
        bool startsWhole = start == 0 || m_haystack.sourceStart(start) != m_haystack.sourceStart(start - 1);
        bool endsWhole = end == m_units.size() || m_haystack.sourceStart(end) != m_haystack.sourceStart(end - 1);
        if (!startsWhole || !endsWhole)
            return false;
        if (m_literal)
            return true;
        bool cutsBefore = start > 0 && extendsCharacter(m_units[start]) && !extendsCharacter(m_needle.front());
        // Searching for "e" does not stop inside a decomposed "é", where U+0301 follows. With
        // DiacriticInsensitive the mark is already gone and the hit stands.
        bool cutsAfter = end < m_units.size() && extendsCharacter(m_units[end]);
        return !cutsBefore && !cutsAfter;
    }

    std::optional<size_t> forward(bool anchored) const
    {
        for (size_t at = m_units.find(m_needle); at != std::u16string::npos; at = m_units.find(m_needle, at + 1)) {
            // Hits come in rising order, so one beyond 0 means that no acceptable hit at 0 is
            // left.
            if (anchored && at != 0)
                return std::nullopt;
            if (acceptable(at))
                return at;
        }
        return std::nullopt;
    }

    std::optional<size_t> backward(bool anchored) const
    {
        for (size_t at = m_units.rfind(m_needle); at != std::u16string::npos; at = m_units.rfind(m_needle, at - 1)) {
            // Hits come from the end backwards, so once one stops short of the end, later ones do
            // too.
            if (anchored && at + m_needle.size() != m_units.size())
                return std::nullopt;
            if (acceptable(at))
                return at;
            // From 0, at - 1 would wrap round to npos and start the search again from the end.
            if (at == 0)
                break;
        }
        return std::nullopt;
    }

private:
    const FoldedText& m_haystack;
    const std::u16string& m_units;
    const std::u16string& m_needle;
    bool m_literal;
};

} // namespace

Range rangeOfString(std::string_view text, std::string_view needle, CompareOptions options,
                    std::optional<Range> searchRange, const Locale* locale)
{
    if (needle.empty())
        return kNoRange;
    icu::UnicodeString source = icu_support::toIcu(text);
    auto [from, to] = searchBounds(source, searchRange);
    FoldedText haystack(source, from, to, options, locale);
    std::u16string folded = foldedUnits(icu_support::toIcu(needle), options, locale);
    // A needle of nothing but combining marks folds to nothing under DiacriticInsensitive and
    // counts as not found.
    if (folded.empty())
        return kNoRange;

    Search search(haystack, folded, options);
    // Anchored ties the hit to the start of the searched part or, with Backwards, to its end.
    bool anchored = hasOption(options, CompareOptions::Anchored);
    auto at = hasOption(options, CompareOptions::Backwards) ? search.backward(anchored) : search.forward(anchored);
    if (!at)
        return kNoRange;
    int32_t start = haystack.sourceStart(*at);
    // For "cafe" in "cafe" plus U+0301, with marks ignored, this gives 4 and the loop below moves
    // it to 5.
    int32_t end = haystack.sourceEnd(*at + folded.size() - 1);
    // Marks that the options ignore belong to the letter the match ends on.
    while (end < to && haystack.droppedAt(end))
        end += U16_LENGTH(source.char32At(end));
    return { static_cast<uint64_t>(start), static_cast<uint64_t>(end - start) };
}

bool containsString(std::string_view text, std::string_view needle, CompareOptions options)
{
    return rangeOfString(text, needle, options).found();
}

// The locale affects only how i is case folded, which differs for Turkish and Azerbaijani.
bool localizedCaseInsensitiveContainsString(std::string_view text, std::string_view needle)
{
    Locale current = Locale::currentLocale();
    return rangeOfString(text, needle, CompareOptions::CaseInsensitive, std::nullopt, &current).found();
}

// Ignores marks as well as case, so "resume" is found in "Résumé".
bool localizedStandardContainsString(std::string_view text, std::string_view needle)
{
    Locale current = Locale::currentLocale();
    constexpr auto kOptions = CompareOptions::CaseInsensitive | CompareOptions::DiacriticInsensitive;
    return rangeOfString(text, needle, kOptions, std::nullopt, &current).found();
}

std::string stringByFoldingWithOptions(std::string_view text, CompareOptions options, const Locale* locale)
{
    std::u16string folded = foldedUnits(icu_support::toIcu(text), options, locale);
    icu::UnicodeString result(folded.data(), static_cast<int32_t>(folded.size()));
    // The folding decomposes characters; the result is handed back composed.
    UErrorCode status = U_ZERO_ERROR;
    // If ICU cannot compose the text, the decomposed form is returned.
    if (const auto* nfc = icu::Normalizer2::getNFCInstance(status); U_SUCCESS(status)) {
        icu::UnicodeString composed = nfc->normalize(result, status);
        if (U_SUCCESS(status))
            result = composed;
    }
    return icu_support::fromIcu(result);
}

} // namespace base
