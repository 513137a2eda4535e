// The utility facade's text and validation helpers.
#include "core/VPPTUtilHelper.h"

#include <algorithm>

#include "VCommonUI/VMUtil.h"
#include "base/Locale.h"
#include "base/RegularExpression.h"
#include "base/Strings.h"

namespace {

// Text helpers for the user interface: styled strings, checks of typed-in lists, and country
// names. They work on their arguments, and the names also on the current locale; no state is kept
// between calls. The two list checks answer true when something is wrong, the opposite sense of
// isValidDomainName, on which one of them rests.
constexpr const char* kDomainNamePattern = "^[a-zA-Z0-9][a-zA-Z0-9-_]{0,61}[a-zA-Z0-9]{0,1}\\.([a-zA-Z]{1,6}|"
                                           "[a-zA-Z0-9-]{1,30}(\\.[a-zA-Z]{2,3}){0,2})$";
constexpr double kHyperlinkFontSize = 13;

} // namespace

std::optional<ui::AttributedString> VPPTUtilHelper::hyperlinkFromString(const std::optional<std::string>& text,
                                                                        std::string_view url)
{
    // Only a missing text gives no value; an empty one still yields a styled, empty string.
    if (!text)
        return std::nullopt;
    ui::TextAttributes attributes;
    attributes.link = std::string(url);
    attributes.foregroundColor = ui::Color::colorWithDeviceRed(0.28, 0.6, 1.0, 1);
    attributes.underlineStyle = ui::kUnderlineStyleSingle;
    attributes.font = ui::Font::systemFontOfSize(kHyperlinkFontSize);
    return ui::AttributedString(*text, attributes);
}

// The first "#" marks the superscript and is itself dropped. "Vela#TM Phone" becomes "Vela", a
// raised "TM" and " Phone". Without a "#" there is no result, so the caller has to show the plain
// text itself.
std::optional<ui::AttributedString> VPPTUtilHelper::getSupscriptString(std::string_view text,
                                                                       ui::TextAlignment alignment,
                                                                       const ui::FontRef& labelFont,
                                                                       const ui::FontRef& scriptFont,
                                                                       const ui::ColorRef& color)
{
    const size_t mark = text.find('#');
    if (mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view after = text.substr(mark + 1);
    // Counts in UTF-16 units, as the range calls do, not in bytes. The minimum covers a short
    // tail: for "A#1" the script is 1 unit long and the rest is the empty range starting at 1.
    const uint64_t scriptLength = std::min<uint64_t>(2, base::utf16Length(after));
    const std::string script = base::substringWithRange(after, { 0, scriptLength });
    const std::string rest = base::substringWithRange(after, { scriptLength, base::utf16Length(after) - scriptLength });

    ui::ParagraphStyle paragraph = ui::ParagraphStyle::defaultParagraphStyle();
    paragraph.setAlignment(alignment);
    ui::TextAttributes label;
    label.foregroundColor = color;
    label.font = labelFont;
    label.paragraphStyle = paragraph;
    ui::TextAttributes raised;
    raised.foregroundColor = color;
    raised.font = scriptFont;
    raised.superscript = 1;

    ui::AttributedString result(std::string(text.substr(0, mark)), label);
    result.append(script, raised);
    result.append(rest, label);
    return result;
}

// The part before the first dot may have up to 1 + 61 + 1 = 63 characters and must start with a
// letter or digit. Must stay static, since checkDomainsError calls it from a lambda that captures
// no object.
bool VPPTUtilHelper::isValidDomainName(std::string_view text)
{
    return base::textMatchesPattern(text, kDomainNamePattern, base::RegularExpression::CaseInsensitive);
}

bool VPPTUtilHelper::checkDomainsError(std::string_view domains)
{
    if (domains.empty())
        return false;
    const auto items = base::componentsSeparatedByString(domains, ";");
    if (items.empty())
        return true;
    // Empty items are skipped, so "a.com;;b.com" and a trailing ";" pass. Items are not trimmed:
    // in "a.com; b.com" the second starts with a space and is reported as an error.
    return std::ranges::any_of(items, [](const std::string& item) { return !item.empty() && !isValidDomainName(item); });
}

// Blank entries are not errors, and neither is an empty list.
bool VPPTUtilHelper::checkAlternateHostError(const std::vector<std::string>& emails)
{
    return std::ranges::any_of(emails,
                               [](const std::string& email) { return !email.empty() && !VMUtil::isValidEmail(email); });
}

std::optional<std::string> VPPTUtilHelper::getCountryNameByCode(const std::optional<std::string>& code)
{
    if (!code)
        return std::nullopt;
    std::string name = base::Locale::currentLocale().displayNameForCountryCode(*code);
    // Falls back to the code itself, so a given code that is not empty never leads to an empty
    // name.
    return name.empty() ? *code : name;
}

// Compares exactly, case included: "us" is not found in a list that holds "US".
bool VPPTUtilHelper::isExistedInAnotherList(std::string_view text, const std::vector<std::string>& list)
{
    return std::ranges::find(list, text) != list.end();
}
