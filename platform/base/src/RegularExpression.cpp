/*
 * Compiles patterns with ICU and searches, counts and replaces with them. An expression is made
 * through create, which refuses a pattern that does not compile, so the other methods can rely on
 * m_compiled holding a usable regex. Each search converts the text to an ICU string and makes a
 * matcher of its own, and the list, first-match and count searches share forEachMatch. Ranges are
 * offsets into that ICU string, which counts UTF-16 units, not bytes of the text passed in.
 */
#include "base/RegularExpression.h"

#include <unicode/regex.h>

#include "IcuSupport.h"
#include "base/Log.h"

namespace base {

// Held through a pointer to const, so copies of an expression share one compiled pattern. The
// changing state of a search lives in the matcher, never here.
struct RegularExpression::Compiled {
    std::string pattern;
    Options options { 0 };
    std::unique_ptr<icu::RegexPattern> regex;
};

namespace {

uint32_t icuFlags(RegularExpression::Options options)
{
    struct Flag {
        RegularExpression::Option option;
        uint32_t flag;
    };
    static constexpr Flag kFlags[] = {
        { RegularExpression::CaseInsensitive, UREGEX_CASE_INSENSITIVE },
        { RegularExpression::AllowCommentsAndWhitespace, UREGEX_COMMENTS },
        { RegularExpression::IgnoreMetacharacters, UREGEX_LITERAL },
        { RegularExpression::DotMatchesLineSeparators, UREGEX_DOTALL },
        { RegularExpression::AnchorsMatchLines, UREGEX_MULTILINE },
        { RegularExpression::UseUnixLineSeparators, UREGEX_UNIX_LINES },
        { RegularExpression::UseUnicodeWordBoundaries, UREGEX_UWORD },
    };
    uint32_t flags = 0;
    // Option bits without an entry in the table are ignored.
    for (const auto& entry : kFlags)
        if (options & entry.option)
            flags |= entry.flag;
    return flags;
}

Range rangeOfGroup(const icu::RegexMatcher& matcher, int32_t group)
{
    UErrorCode status = U_ZERO_ERROR;
    int32_t start = matcher.start(group, status);
    int32_t end = matcher.end(group, status);
    // ICU gives -1 as the start of a group that took no part in the match. With "(a)|(b)" on "b",
    // group 1 becomes { kNotFound, 0 } and group 2 { 0, 1 }.
    if (U_FAILURE(status) || start < 0)
        return { kNotFound, 0 };
    return { static_cast<uint64_t>(start), static_cast<uint64_t>(end - start) };
}

RegularExpression::Match matchOf(const icu::RegexMatcher& matcher)
{
    RegularExpression::Match match;
    // Group 0 is the whole match and is kept apart, so groupRanges[0] belongs to group 1;
    // rangeAtIndex undoes this shift.
    match.range = rangeOfGroup(matcher, 0);
    for (int32_t group = 1; group <= matcher.groupCount(); ++group)
        match.groupRanges.push_back(rangeOfGroup(matcher, group));
    return match;
}

} // namespace

Range RegularExpression::Match::rangeAtIndex(size_t index) const
{
    if (index == 0)
        return range;
    // For two groups, index 2 reads groupRanges[1] and index 3 gives kNotFound instead of reading
    // past the end.
    return index <= groupRanges.size() ? groupRanges[index - 1] : Range { kNotFound, 0 };
}

RegularExpression::RegularExpression(std::shared_ptr<const Compiled> compiled)
    : m_compiled(std::move(compiled))
{
}

std::optional<RegularExpression> RegularExpression::create(std::string_view pattern, Options options, std::string* error)
{
    UParseError where {};
    UErrorCode status = U_ZERO_ERROR;
    // The caller of compile owns the pattern it returns, hence the unique_ptr at once, before the
    // status is looked at.
    std::unique_ptr<icu::RegexPattern> regex(
        icu::RegexPattern::compile(icu_support::toIcu(pattern), icuFlags(options), where, status));
    if (U_FAILURE(status)) {
        // Callers that do not want the message may pass null.
        if (error)
            *error = std::string(u_errorName(status)) + " at offset " + std::to_string(where.offset);
        return std::nullopt;
    }
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern = std::string(pattern);
    compiled->options = options;
    compiled->regex = std::move(regex);
    return RegularExpression(std::move(compiled));
}

std::string RegularExpression::escapedPatternForString(std::string_view text)
{
    static constexpr std::string_view kSpecial = "\\^$.|?*+()[]{}";
    std::string escaped;
    // Going byte by byte is enough for UTF-8, since the special characters are ASCII and no byte
    // of a longer sequence is. "a.b" becomes "a\.b".
    for (char c : text) {
        if (kSpecial.find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

const std::string& RegularExpression::pattern() const { return m_compiled->pattern; }

RegularExpression::Options RegularExpression::options() const { return m_compiled->options; }

size_t RegularExpression::numberOfCaptureGroups() const
{
    UErrorCode status = U_ZERO_ERROR;
    // The group count is a property of the pattern, so a matcher without any input text will do. A
    // failure to make one is reported as 0 groups.
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->regex->matcher(status));
    return U_SUCCESS(status) ? static_cast<size_t>(matcher->groupCount()) : 0;
}

namespace {

// Runs `visit` on each match in order until it returns false. The matcher
// reads `units`, which must outlive it.
template <class Visit>
void forEachMatch(const icu::RegexPattern& regex, const icu::UnicodeString& units, Visit&& visit)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(regex.matcher(units, status));
    if (icu_support::failed(status, "regular expression"))
        return;
    // Each find goes on from the end of the last match, and ICU steps forward after an empty one,
    // so a pattern such as "x*" still reaches the end.
    while (matcher->find(status) && U_SUCCESS(status))
        if (!visit(*matcher))
            return;
    // The result is not used: matches visited before an error stay with the caller, so a list or
    // count may be partial.
    icu_support::failed(status, "regular expression match");
}

} // namespace

std::vector<RegularExpression::Match> RegularExpression::matchesInString(std::string_view text) const
{
    std::vector<Match> matches;
    icu::UnicodeString units = icu_support::toIcu(text);
    forEachMatch(*m_compiled->regex, units, [&](const icu::RegexMatcher& matcher) {
        matches.push_back(matchOf(matcher));
        return true;
    });
    return matches;
}

std::optional<RegularExpression::Match> RegularExpression::firstMatchInString(std::string_view text) const
{
    std::optional<Match> first;
    icu::UnicodeString units = icu_support::toIcu(text);
    forEachMatch(*m_compiled->regex, units, [&](const icu::RegexMatcher& matcher) {
        first = matchOf(matcher);
        // Returning false ends the search, so the rest of the text is not scanned.
        return false;
    });
    return first;
}

Range RegularExpression::rangeOfFirstMatchInString(std::string_view text) const
{
    auto match = firstMatchInString(text);
    return match ? match->range : Range { kNotFound, 0 };
}

size_t RegularExpression::numberOfMatchesInString(std::string_view text) const
{
    size_t count = 0;
    icu::UnicodeString units = icu_support::toIcu(text);
    // Counts without building Match objects, which saves the group ranges matchesInString would
    // collect.
    forEachMatch(*m_compiled->regex, units, [&](const icu::RegexMatcher&) {
        ++count;
        return true;
    });
    return count;
}

bool RegularExpression::matchesEntireString(std::string_view text) const
{
    icu::UnicodeString units = icu_support::toIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->regex->matcher(units, status));
    if (icu_support::failed(status, "regular expression"))
        return false;
    // Unlike find, this needs the match to cover all of the text: "a+" is found in "aab" but does
    // not match it entirely.
    bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

std::string RegularExpression::stringByReplacingMatchesInString(std::string_view text,
                                                                std::string_view replacementTemplate) const
{
    icu::UnicodeString units = icu_support::toIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->regex->matcher(units, status));
    if (icu_support::failed(status, "regular expression"))
        return std::string(text);
    // The template follows ICU's rules, where "$1" stands for group 1 and a backslash makes the
    // next character literal. Replacing "(a)(b)" by "$2$1" turns "ab" into "ba".
    icu::UnicodeString result = matcher->replaceAll(icu_support::toIcu(replacementTemplate), status);
    // On an error the text comes back unchanged, so the caller cannot tell a failure from a text
    // without matches.
    if (icu_support::failed(status, "regular expression replacement"))
        return std::string(text);
    return icu_support::fromIcu(result);
}

bool textMatchesPattern(std::string_view text, std::string_view pattern, RegularExpression::Options options)
{
    std::string error;
    // The pattern is compiled anew on each call; code that tests many texts against one pattern
    // does better to keep a RegularExpression. A pattern that does not compile is logged and
    // counts as no match.
    auto regex = RegularExpression::create(pattern, options, &error);
    if (!regex) {
        Log::warning("locale", "pattern \"" + std::string(pattern) + "\" does not compile: " + error);
        return false;
    }
    return regex->matchesEntireString(text);
}

} // namespace base
