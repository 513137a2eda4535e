#include "sharing/fitbar/FitBarQueries.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMTipWindow.h"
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

void applyTipLook(VMTipWindow& tip, double arrowHeight)
{
    tip.setBorderColor(ui::Color::whiteColor());
    tip.setViewBackgroundColor(ui::Color::colorWithDeviceRed(0.133726, 0.133752, 0.13372, 0.75));
    tip.setViewMargin(15);
    tip.setBorderWidth(2);
    tip.setCornerRadius(8);
    tip.setHasArrow(true);
    tip.setDrawsRoundCornerBesizeArrow(true);
    tip.setArrowBaseWidth(25);
    tip.setArrowHeight(arrowHeight);
}

std::string shortName(const std::string& name)
{
    return StringExtensions::formatByEllipsis(name).value_or(std::string());
}

} // namespace fitbar
