/*
 * Gives the views stateless text helpers: measuring, trimming, URL encoding, grouping of meeting
 * numbers, comparison, e-mail checks and shortening. Each call works from its arguments alone,
 * apart from the meeting number format, which also depends on the product build. Lengths are
 * counted in UTF-16 units, not bytes, so a limit means the same for accented text as for plain
 * ASCII.
 */
#include "VCommonUI/StringExtensions.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/RegularExpression.h"
#include "base/Strings.h"
#include "base/TextCompare.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr const char* kStrictEmailPattern = "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{1,30}";
constexpr const char* kLooseEmailPattern = ".+@.+\\.[A-Za-z]{2}[A-Za-z]*";
constexpr const char* kNoMeetingNumber = "000-000-000";

std::string substring(std::string_view text, uint64_t location, uint64_t length)
{
    return base::substringWithRange(text, { location, length });
}

} // namespace

float StringExtensions::heightForStringWithFont(std::string_view text, const ui::FontRef& font, float width)
{
    ui::TextAttributes attributes;
    attributes.font = font;
    const ui::AttributedString measured { std::string(text), attributes };
    // The width is fixed and the height left open, so the text wraps and the height used is the
    // answer.
    const auto size = ui::TextMeasurer::shared()->usedSize(measured, { width, ui::TextMeasurer::kUnbounded }, 0);
    return static_cast<float>(size.height);
}

std::string StringExtensions::trimWhitespaceAndNewline(std::string_view text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet());
}

// Encodes "a b/c" as "a%20b%2Fc". The percent sign is not in the allowed set, so text that is
// already encoded gets encoded again: "%20" becomes "%2520".
std::string StringExtensions::stringByUrlEncoding(std::string_view text)
{
    // Unreserved characters only: letters, digits and - . _ ~.
    static const base::CharacterSet unreserved = base::CharacterSet::characterSetWithCharactersInString(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return base::stringByAddingPercentEncodingWithAllowedCharacters(text, unreserved);
}

std::string StringExtensions::formatMeetingNumber(std::string_view number)
{
    // Only the length is checked, not that the characters are digits. This build's own rule comes
    // first: there, a number of any length but 11 is returned ungrouped, never as the zero number.
    const uint64_t length = base::utf16Length(number);
    if (VMProductBuildMgr::isBuildForDravix() && length != 11)
        return std::string(number);
    if (length < 9 || length > 11)
        return kNoMeetingNumber;
    // The last group takes what remains: 9 characters give 123-456-789, 10 give 123-456-7890 and
    // 11 give 123-4567-8901.
    const uint64_t middle = length == 11 ? 4 : 3;
    return substring(number, 0, 3) + "-" + substring(number, 3, middle) + "-"
        + substring(number, 3 + middle, length - 3 - middle);
}

// A missing other text equals nothing, not even an empty text.
bool StringExtensions::isEqualToStringIgnoreCase(std::string_view text, const std::optional<std::string>& other)
{
    // Unicode lower case, not A-Z only: "ÄRGER" equals "ärger".
    return other && base::lowercaseString(text) == base::lowercaseString(*other);
}

float StringExtensions::getWidthByAttribute(std::string_view text, const ui::TextAttributes& attributes)
{
    // Works on a copy, because the caller's paragraph style is replaced for the measurement.
    ui::TextAttributes copy = attributes;
    ui::ParagraphStyle style = ui::ParagraphStyle::defaultParagraphStyle();
    style.setAlignment(ui::TextAlignment::Center);
    style.setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    copy.paragraphStyle = style;
    return static_cast<float>(ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(std::string(text), copy)).width);
}

bool StringExtensions::isValidEmailAddress(std::string_view text, bool strict)
{
    return base::textMatchesPattern(text, strict ? kStrictEmailPattern : kLooseEmailPattern);
}

// The ellipsis counts towards the limit: "Meeting room" with length 8 keeps 5 characters and
// becomes "Meeti...". Text that already fits comes back unchanged, and nullopt stays nullopt.
std::optional<std::string> StringExtensions::formatByEllipsis(const std::optional<std::string>& text, uint64_t length)
{
    if (!text)
        return std::nullopt;
    if (length >= base::utf16Length(*text))
        return text;
    // Fewer than three characters leave room for the ellipsis alone.
    return substring(*text, 0, length > 3 ? length - 3 : 0) + "...";
}
