#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"

namespace base {

// A compiled regular expression with the platform's (ICU) syntax and options,
// matched against UTF-8 text. Ranges are in UTF-16 units, like every range of
// Strings.h. A cheap, immutable value: copies share the compiled pattern and may
// be used from several threads at once.
class RegularExpression {
public:
    enum Option : uint32_t {
        CaseInsensitive = 1u << 0,
        AllowCommentsAndWhitespace = 1u << 1,
        IgnoreMetacharacters = 1u << 2,
        DotMatchesLineSeparators = 1u << 3,
        AnchorsMatchLines = 1u << 4,
        UseUnixLineSeparators = 1u << 5,
        UseUnicodeWordBoundaries = 1u << 6,
    };
    using Options = uint32_t;

    // One match: the range of the whole match and of each capture group (a group
    // that took no part has the range {kNotFound, 0}).
    struct Match {
        Range range;
        std::vector<Range> groupRanges;

        // Index 0 is the whole match, 1 and up the groups.
        Range rangeAtIndex(size_t index) const;
    };

    // nullopt for a pattern that does not compile; `error`, when given, then
    // says why.
    static std::optional<RegularExpression> create(std::string_view pattern, Options options = 0,
                                                   std::string* error = nullptr);
    // The pattern that matches `text` literally.
    static std::string escapedPatternForString(std::string_view text);

    const std::string& pattern() const;
    Options options() const;
    size_t numberOfCaptureGroups() const;

    std::vector<Match> matchesInString(std::string_view text) const;
    std::optional<Match> firstMatchInString(std::string_view text) const;
    // {kNotFound, 0} when nothing matches.
    Range rangeOfFirstMatchInString(std::string_view text) const;
    size_t numberOfMatchesInString(std::string_view text) const;
    // True when the pattern matches the whole text, as a "MATCHES" predicate tests.
    bool matchesEntireString(std::string_view text) const;
    // Every match replaced by the template, in which $0..$9 stand for the groups
    // and a backslash escapes the next character.
    std::string stringByReplacingMatchesInString(std::string_view text, std::string_view replacementTemplate) const;

private:
    struct Compiled;
    explicit RegularExpression(std::shared_ptr<const Compiled> compiled);

    std::shared_ptr<const Compiled> m_compiled;
};

// The predicate "SELF MATCHES pattern": true when the whole text matches. A
// pattern that does not compile matches nothing and is reported in the log.
bool textMatchesPattern(std::string_view text, std::string_view pattern, RegularExpression::Options options = 0);

} // namespace base
