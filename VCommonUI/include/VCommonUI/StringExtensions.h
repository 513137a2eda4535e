#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/AttributedString.h"
#include "ui/Font.h"

// The string helpers both modules share: trimming, URL escaping, meeting
// numbers grouped for reading, case-blind comparison, e-mail checks,
// shortening with an ellipsis and text measuring. Lengths and positions count
// UTF-16 units, as the platform's strings do.
class StringExtensions {
public:
    // The height the text needs in that font at that width (no margin at the
    // ends of the lines, unbounded height).
    static float heightForStringWithFont(std::string_view text, const ui::FontRef& font, float width);
    static std::string trimWhitespaceAndNewline(std::string_view text);
    // Percent-escaped UTF-8; the reserved characters of RFC 3986 and "%" are
    // escaped too.
    static std::string stringByUrlEncoding(std::string_view text);
    // 9 to 11 characters grouped 3-3-3, 3-3-4 or 3-4-4; any other length reads
    // "000-000-000". The Dravix edition groups only 11 characters and leaves
    // every other length as it is.
    static std::string formatMeetingNumber(std::string_view number);
    // NO for nil.
    static bool isEqualToStringIgnoreCase(std::string_view text, const std::optional<std::string>& other);
    // The width of the text drawn with the attributes, centred and truncated
    // in the middle.
    static float getWidthByAttribute(std::string_view text, const ui::TextAttributes& attributes);
    // The whole text is one e-mail address; the strict form allows only the
    // usual characters and a top-level part of at most 30 letters.
    static bool isValidEmailAddress(std::string_view text, bool strict);
    static constexpr uint64_t kDefaultEllipsisLength = 20;
    // Nil for nil; the text when it has at most `length` characters; else its
    // first length - 3 characters followed by "...".
    static std::optional<std::string> formatByEllipsis(const std::optional<std::string>& text,
                                                       uint64_t length = kDefaultEllipsisLength);
};
