#pragma once

#include <string>
#include <string_view>

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/TextField.h"

// Small helpers the sign-in window's controller files share.
namespace signin_helpers {

inline std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

// The localized text of `key` with its "%d" filled with `number`.
inline std::string localizedWithNumber(std::string_view key, long long number)
{
    std::string text = localized(key);
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

inline std::string trimmed(const ui::TextFieldRef& field)
{
    return StringExtensions::trimWhitespaceAndNewline(field->stringValue());
}

inline VPPTAppHelperAdapter* appHelper() { return VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); }

// An image of the module's resource bundle, of type "png".
inline ui::ImageRef bundleImage(std::string_view name)
{
    return VPPTUtilHelper::sharedHelper()->resBundleImageForResource(name, "png");
}

// A logo of the resource bundle; none when the project has no artwork for it
// (logos are not drawn as placeholders).
inline ui::ImageRef logoImage(std::string_view name)
{
    ui::ImageRef image = bundleImage(name);
    return image && !image->isPlaceholder() ? image : nullptr;
}

// A grey of equal components on the 0-255 scale.
inline ui::ColorRef grey(double value) { return ui::Color::colorWithDeviceRed(value / 255, value / 255, value / 255, 1); }

// The look of the window's Back buttons: black text after the "back_arrow"
// image, a grey outline on hover, a light grey highlight, sized to fit.
inline void styleBackArrowButton(const VMColorfulTitleButtonRef& back)
{
    back->setTitleColor(ui::Color::blackColor());
    back->setNormalImage(bundleImage("back_arrow"));
    back->setMouseTracking(true);
    back->setStrokeColor(grey(170));
    back->setHighlightBackgroundColor(grey(220));
    back->sizeToFit();
}

} // namespace signin_helpers
