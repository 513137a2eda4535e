/*
 * Builds the notice alert and fills its text field with a localized, partly linked text.
 * makePrivacyNoticeAlert creates a borderless field, has configureTextFieldString set its text,
 * then measures that text and shrinks field and accessory view to its height. The text must be in
 * the field before measuring, or the measured height would not fit it. The alert is returned
 * without being shown, and the answer is left to the caller.
 */
#include "signin/login/PrivacyNotice.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "core/VPPTUtilHelper.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/View.h"

namespace {

constexpr double kNoticeAccessoryWidth = 300;
constexpr double kNoticeAccessoryHeight = 200;
constexpr double kNoticeMeasureHeight = 10000;

constexpr const char* kNoticeText
    = "To provide better service and help you understand more clearly how we handle and protect relevant data, we have "
      "updated the \"Privacy Policy\" and \"Terms and Conditions\".Clicking \"Agree\" indicates that you agree to the "
      "latest \"Privacy Policy\" and \"Terms and Conditions\".";

// The first occurrence of `name` in the text becomes a blue, underlined link.
void linkFirstOccurrence(ui::AttributedString& text, const std::string& name, const std::string& page)
{
    // The attributes need a range in UTF-16 units while find answers in bytes, so start and length
    // are both converted. A name behind three characters of three bytes each is found at byte 9
    // but starts at unit 3.
    const std::string& plain = text.string();
    const size_t found = plain.find(name);
    // An empty name would be found at offset 0, hence its own test. A name missing from the text
    // leaves the text without that link.
    if (name.empty() || found == std::string::npos)
        return;
    const uint64_t start = base::utf16OffsetFromUtf8(plain, found);
    ui::TextAttributes link;
    link.link = page;
    link.underlineStyle = 1;
    link.foregroundColor = ui::Color::blueColor();
    text.addAttributes(link, base::Range { start, base::utf16Length(name) });
}

} // namespace

void configureTextFieldString(const ui::TextFieldRef& field)
{
    ui::TextAttributes whole;
    whole.font = field->font();
    ui::AttributedString text(VPBundleHelper::localizedString(kNoticeText), whole);
    // The page paths begin with a slash, so they are appended to the domain as they are.
    const std::string site = VPPTUtilHelper::sharedHelper()->getProductDomain().value_or("");
    // The translated name must occur letter for letter in the translated notice, or its link is
    // left out.
    linkFirstOccurrence(text, VPBundleHelper::localizedString("Privacy Policy"), site + kPrivacyPolicyPath);
    linkFirstOccurrence(text, VPBundleHelper::localizedString("Terms and Conditions"), site + kTermsAndConditionsPath);
    field->setAttributedStringValue(text);
}

std::shared_ptr<ui::Alert> makePrivacyNoticeAlert()
{
    auto alert = ui::Alert::create();
    alert->setMessageText(VPBundleHelper::localizedString("Notice"));
    alert->addButtonWithTitle(VPBundleHelper::localizedString("Agree"));
    alert->addButtonWithTitle(VPBundleHelper::localizedString("Disagree"));
    auto accessory = ui::View::create(ui::Rect(0, 0, kNoticeAccessoryWidth, kNoticeAccessoryHeight));
    auto field = ui::TextField::create(ui::Rect(0, 0, kNoticeAccessoryWidth, kNoticeAccessoryHeight));
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    field->setSelectable(true);
    field->setEditable(false);
    field->setIdentifier("privacyNoticeText");
    configureTextFieldString(field);
    // The width is fixed at 300 and the height of 10000 leaves room to wrap, so the result is the
    // height the text needs. The 200 used at creation is just a starting size.
    const ui::Size fitted = field->cellSizeForBounds(ui::Rect(0, 0, kNoticeAccessoryWidth, kNoticeMeasureHeight));
    field->setFrame(ui::Rect(0, 0, kNoticeAccessoryWidth, fitted.height));
    accessory->setFrame(field->frame());
    accessory->addSubview(field);
    alert->setAccessoryView(accessory);
    return alert;
}
