/*
 * Turns a contact and an optional downloaded profile into plain strings, and those strings into
 * the styled text of a profile card. gatherProfileCardFields merges the two sources and settles
 * the form of phone and link, with an empty string standing for "no value". composeProfileCardText
 * then decides which fields become lines and leaves the extra lines of a known contact to
 * appendKnownContactLines. The functions keep no state, so the same fields give the same text.
 */
#include "chatlists/profile/ProfileCardText.h"

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMUserProfileInfo.h"
#include "messaging/VPFriend.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"

namespace {

// The Unicode paragraph separator, which makes each card line a paragraph with its own spacing.
// VMUserProfileView adds the same character to the name to work out where the name line ends, so
// the two must change together.
constexpr const char* kProfileParagraphEnd = "\u2029";

std::string profileText(const std::optional<std::string>& value) { return value.value_or(std::string()); }

// A missing or empty value leaves the field alone, so a profile without an e-mail does not wipe
// out the contact's.
void overrideIfAny(std::string& field, const std::optional<std::string>& value)
{
    if (value && !value->empty())
        field = *value;
}

std::string trimmedProfileText(const std::string& text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet());
}

ui::ColorRef profileDarkText() { return ui::Color::colorWithDeviceRed(57.0 / 255, 57.0 / 255, 77.0 / 255, 1); }
ui::ColorRef profileGreyText() { return ui::Color::colorWithDeviceRed(147.0 / 255, 147.0 / 255, 167.0 / 255, 1); }
ui::ColorRef profileSuffixText() { return ui::Color::colorWithDeviceRed(129.0 / 255, 128.0 / 255, 150.0 / 255, 1); }

ui::ParagraphStyle profileParagraph(double before, double after, ui::LineBreakMode lineBreak)
{
    ui::ParagraphStyle style;
    style.setLineSpacing(0);
    style.setAlignment(ui::TextAlignment::Left);
    style.setParagraphSpacingBefore(before);
    style.setParagraphSpacing(after);
    style.setLineBreakMode(lineBreak);
    return style;
}

ui::TextAttributes profileAttributes(const ui::FontRef& font, const ui::ColorRef& colour, const ui::ParagraphStyle& style)
{
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = colour;
    attributes.paragraphStyle = style;
    return attributes;
}

// One line of the card: the text and its paragraph's end, in one style.
void appendProfileLine(ui::AttributedString& text, const std::string& line, const ui::TextAttributes& attributes)
{
    text.append(line + kProfileParagraphEnd, attributes);
}

void appendKnownContactLines(ui::AttributedString& text, const ProfileCardFields& fields)
{
    const auto font12 = ui::Font::systemFontOfSize(12);
    const auto truncating = ui::LineBreakMode::ByTruncatingTail;
    if (!fields.phone.empty())
        appendProfileLine(text, fields.phone, profileAttributes(font12, profileDarkText(), profileParagraph(10, 0, truncating)));
    if (!fields.sipNumber.empty()) {
        // The gap of 10 belongs to the first line of the phone group: the internal number gets it
        // only when no phone line stands above.
        const auto style = profileParagraph(fields.phone.empty() ? 10 : 0, 0, truncating);
        // Appended without a paragraph end, so that the suffix follows on the same line in its own
        // colour; the suffix then closes the paragraph.
        text.append(fields.sipNumber, profileAttributes(font12, profileDarkText(), style));
        appendProfileLine(text, VPBundleHelper::localizedString("(Internal)"), profileAttributes(font12, profileSuffixText(), style));
    }
    // Counted in UTF-16 units after the scheme is gone: "a.b/c" (5) gets neither label nor line,
    // "a.b/cd" (6) gets both.
    if (base::utf16Length(fields.link) >= kProfileLinkMinimumLength) {
        appendProfileLine(text, VPBundleHelper::localizedString("Personal Link"),
                          profileAttributes(ui::Font::systemFontOfSize(11), profileGreyText(), profileParagraph(10, 0, truncating)));
        // An address may offer no spaces to break at, so it wraps at any character instead of
        // being cut off with an ellipsis.
        appendProfileLine(text, fields.link,
                          profileAttributes(font12, profileDarkText(), profileParagraph(0, 0, ui::LineBreakMode::ByCharWrapping)));
    }
}

} // namespace

std::string formatProfilePhone(const std::string& countryCode, const std::string& number)
{
    if (number.empty())
        return {};
    if (countryCode.empty())
        return number;
    const bool carriesPlus = countryCode.find('+') != std::string::npos && countryCode.size() > 1;
    return (carriesPlus ? "(" + countryCode + ")" : "(+" + countryCode + ")") + " " + number;
}

std::string stripProfileLinkScheme(std::string link)
{
    for (std::string_view scheme : { "https://", "http://" })
        if (link.size() > scheme.size() && base::hasPrefixCaseInsensitive(link, scheme))
            link.erase(0, scheme.size());
    return link;
}

ProfileCardFields gatherProfileCardFields(const VPFriend& contact, const VMUserProfileInfo* profile)
{
    ProfileCardFields fields;
    fields.name = profileText(contact.friendName());
    fields.email = profileText(contact.email());
    fields.phone = formatProfilePhone(profileText(contact.countryCode()), profileText(contact.noCountryCodePhoneNumber()));
    fields.link = profileText(contact.vanityUrl());
    // The internal number and the status come from the contact alone; the profile step below does
    // not touch them.
    fields.sipNumber = profileText(contact.sipPhoneNumber());
    fields.status = profileText(contact.statusInfo());
    if (profile) {
        overrideIfAny(fields.name, profile->name());
        overrideIfAny(fields.email, profile->email());
        overrideIfAny(fields.link, profile->purl());
        // Tested on the formatted result, which is empty whenever the number is, so a contact with
        // only a country code also takes the profile's phone. Code and number come from the same
        // source and are not mixed.
        if (fields.phone.empty())
            fields.phone = formatProfilePhone(profileText(profile->countryCode()), profileText(profile->phone()));
    }
    // Done after the merge, so that it covers the link from either source.
    fields.link = stripProfileLinkScheme(fields.link);
    return fields;
}

ui::AttributedString composeProfileCardText(const ProfileCardFields& fields, bool isMyContact)
{
    ui::AttributedString text;
    const auto truncating = ui::LineBreakMode::ByTruncatingTail;
    // Trimmed before the test, so a name of blanks alone adds no empty paragraph.
    if (const std::string name = trimmedProfileText(fields.name); !name.empty())
        appendProfileLine(text, name, profileAttributes(ui::Font::boldSystemFontOfSize(16), profileDarkText(), profileParagraph(0, 0, truncating)));
    if (const std::string status = trimmedProfileText(fields.status); isMyContact && !status.empty())
        appendProfileLine(text, status,
                          profileAttributes(ui::Font::systemFontOfSize(11), profileGreyText(), profileParagraph(2, 2, ui::LineBreakMode::ByCharWrapping)));
    // The e-mail decides whether this line exists in both cases, so a stranger without one gets
    // the name alone.
    if (!fields.email.empty())
        appendProfileLine(text, isMyContact ? fields.email : VPBundleHelper::localizedString("Not a contact"),
                          profileAttributes(ui::Font::systemFontOfSize(12), profileDarkText(), profileParagraph(2, 0, truncating)));
    if (isMyContact)
        appendKnownContactLines(text, fields);
    return text;
}
