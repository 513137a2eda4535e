#include "sharing/fitbar/FitBarQueries.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "video/VPConfImageHelper.h"

namespace fitbar {

ui::FontRef barFont(double size)
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    const bool newer = helper && helper->getSystemVersion() >= 10;
    if (auto font = ui::Font::fontWithName(newer ? "helvetica neue" : "lucida grande", size))
        return font;
    return ui::Font::systemFontOfSize(size);
}

ui::ColorRef calibrated(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255.0, green / 255.0, blue / 255.0, 1.0);
}

ui::ColorRef srgb(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, 1.0);
}

ui::ImageRef image(std::string_view name) { return VPConfImageHelper::getConfImage(name); }

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

std::string shortName(const std::string& name)
{
    return StringExtensions::formatByEllipsis(name).value_or(std::string());
}

} // namespace fitbar
