/*
 * Fits a name and its localized suffix into a text field by cutting the name, never the suffix.
 * The text is measured first, shortened one character at a time while it is too wide, and only
 * then coloured and put in the field.
 */
#include "chatlists/rows/AdminName.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "chatlists/rows/ChatListColors.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"

namespace chatlists {

namespace {

// Measures in the 12-point system font, so the fit holds for fields that show their text in that
// font.
double adminTextWidth(const std::string& text)
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(12);
    return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text, attributes)).width;
}

} // namespace

bool showAdminName(ui::TextField& field, const std::string& name)
{
    const std::string suffix = VPBundleHelper::localizedString("(Admin)");
    std::string text = name + " " + suffix;
    const uint64_t nameLength = base::utf16Length(name);
    // Names of fewer than 4 characters go straight to their first one.
    uint64_t keep = nameLength >= 4 ? nameLength - 3 : 1;
    bool shortened = false;
    // "Alexander" has 9 characters, so the first cut keeps 6, giving "Alexan... (Admin)", the next
    // 5, and so on. The loop stops at one character even if that is still too wide.
    while (adminTextWidth(text) > field.frame().size.width - 2) {
        text = base::substringWithRange(name, { 0, keep > 1 ? keep : 1 }) + "... " + suffix;
        shortened = true;
        if (keep <= 1)
            break;
        --keep;
    }
    field.setToolTip(shortened ? name : std::string());
    ui::TextAttributes plain;
    plain.font = field.font();
    plain.foregroundColor = field.textColor();
    ui::AttributedString shown(text, plain);
    // The suffix is coloured by counting back from the end in UTF-16 units, so its translated
    // length does not matter.
    const uint64_t suffixLength = base::utf16Length(suffix);
    if (shown.length() >= suffixLength) {
        ui::TextAttributes orange;
        orange.foregroundColor = calibratedRGB(255, 120, 0);
        shown.addAttributes(orange, { shown.length() - suffixLength, suffixLength });
    }
    field.setAttributedStringValue(shown);
    return shortened;
}

} // namespace chatlists
