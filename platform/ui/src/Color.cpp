/*
 * Builds colours whose components are kept within 0 to 1 and converts or compares them. The
 * colorWith factories and the basic colours go through make, the interface colours through named,
 * and both end in the one constructor, which does the clamping. The operations on an existing
 * colour leave it alone and hand back a new one through make. A grey colour keeps its white level
 * in red, green and blue alike, and the conversion code depends on that.
 */
#include "ui/Color.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// NaN is tested first because its comparisons are false, so std::clamp would let it through. Thus
// 1.2 becomes 1, -0.1 becomes 0 and NaN becomes 0.
double clampUnit(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

bool isGrey(Color::Space space) { return space == Color::Space::DeviceWhite || space == Color::Space::CalibratedWhite; }

// Dividing by 255.0 rather than 255 keeps the fraction: 236 gives about 0.925, where integer
// division would give 0.
constexpr double rgb(int byte) { return byte / 255.0; }

} // namespace

Color::Color(Space space, double red, double green, double blue, double alpha, std::string name)
    : m_space(space)
    , m_red(clampUnit(red))
    , m_green(clampUnit(green))
    , m_blue(clampUnit(blue))
    , m_alpha(clampUnit(alpha))
    , m_name(std::move(name))
{
}

ColorRef Color::make(Space space, double red, double green, double blue, double alpha)
{
    return ColorRef(new Color(space, red, green, blue, alpha));
}

// The view is copied into a string the colour owns, so the caller's text need not outlive the
// call.
ColorRef Color::named(std::string_view name, Space space, double red, double green, double blue, double alpha)
{
    return ColorRef(new Color(space, red, green, blue, alpha, std::string(name)));
}

ColorRef Color::colorWithDeviceRed(double r, double g, double b, double a) { return make(Space::DeviceRGB, r, g, b, a); }
ColorRef Color::colorWithCalibratedRed(double r, double g, double b, double a) { return make(Space::CalibratedRGB, r, g, b, a); }
ColorRef Color::colorWithSRGBRed(double r, double g, double b, double a) { return make(Space::SRGB, r, g, b, a); }
// The white level fills all three components, so m_red alone can later be read as the level.
ColorRef Color::colorWithDeviceWhite(double w, double a) { return make(Space::DeviceWhite, w, w, w, a); }
ColorRef Color::colorWithCalibratedWhite(double w, double a) { return make(Space::CalibratedWhite, w, w, w, a); }

ColorRef Color::blackColor() { return colorWithCalibratedWhite(0, 1); }
ColorRef Color::whiteColor() { return colorWithCalibratedWhite(1, 1); }
// Black with zero alpha, so raising its alpha to 1 gives opaque black.
ColorRef Color::clearColor() { return colorWithCalibratedWhite(0, 0); }
ColorRef Color::grayColor() { return colorWithCalibratedWhite(0.5, 1); }
ColorRef Color::lightGrayColor() { return colorWithCalibratedWhite(2.0 / 3.0, 1); }
ColorRef Color::darkGrayColor() { return colorWithCalibratedWhite(1.0 / 3.0, 1); }
ColorRef Color::redColor() { return colorWithCalibratedRed(1, 0, 0, 1); }
ColorRef Color::greenColor() { return colorWithCalibratedRed(0, 1, 0, 1); }
ColorRef Color::blueColor() { return colorWithCalibratedRed(0, 0, 1, 1); }
ColorRef Color::yellowColor() { return colorWithCalibratedRed(1, 1, 0, 1); }
ColorRef Color::orangeColor() { return colorWithCalibratedRed(1, 0.5, 0, 1); }

// Each call makes a new object, so compare these colours with isEqualToColor rather than by
// pointer.
ColorRef Color::textColor() { return named("textColor", Space::SRGB, 0, 0, 0, 1); }
ColorRef Color::textBackgroundColor() { return named("textBackgroundColor", Space::SRGB, 1, 1, 1, 1); }
ColorRef Color::labelColor() { return named("labelColor", Space::SRGB, 0, 0, 0, 0.85); }
ColorRef Color::secondaryLabelColor() { return named("secondaryLabelColor", Space::SRGB, 0, 0, 0, 0.5); }
ColorRef Color::controlColor() { return named("controlColor", Space::SRGB, 1, 1, 1, 1); }
ColorRef Color::controlTextColor() { return named("controlTextColor", Space::SRGB, 0, 0, 0, 0.85); }
ColorRef Color::controlBackgroundColor() { return named("controlBackgroundColor", Space::SRGB, 1, 1, 1, 1); }
ColorRef Color::windowBackgroundColor() { return named("windowBackgroundColor", Space::SRGB, rgb(236), rgb(236), rgb(236), 1); }
ColorRef Color::selectedTextBackgroundColor() { return named("selectedTextBackgroundColor", Space::SRGB, rgb(179), rgb(215), rgb(255), 1); }
ColorRef Color::selectedMenuItemTextColor() { return named("selectedMenuItemTextColor", Space::SRGB, 1, 1, 1, 1); }
ColorRef Color::linkColor() { return named("linkColor", Space::SRGB, 0, rgb(104), rgb(218), 1); }
ColorRef Color::gridColor() { return named("gridColor", Space::SRGB, rgb(230), rgb(230), rgb(230), 1); }
ColorRef Color::separatorColor() { return named("separatorColor", Space::SRGB, 0, 0, 0, 0.1); }
ColorRef Color::systemBlueColor() { return named("systemBlueColor", Space::SRGB, 0, rgb(122), 1, 1); }
ColorRef Color::systemRedColor() { return named("systemRedColor", Space::SRGB, 1, rgb(59), rgb(48), 1); }
ColorRef Color::systemGrayColor() { return named("systemGrayColor", Space::SRGB, rgb(142), rgb(142), rgb(147), 1); }

// The new alpha is clamped and the name is not passed on: labelColor with alpha 2 becomes an
// opaque black without its name.
ColorRef Color::colorWithAlphaComponent(double alpha) const { return make(m_space, m_red, m_green, m_blue, alpha); }

ColorRef Color::colorUsingColorSpace(Space space) const
{
    // For an RGB target only the space tag changes and the numbers are carried over. A grey source
    // needs no special case, as its three components are already equal.
    if (!isGrey(space))
        return make(space, m_red, m_green, m_blue, m_alpha);
    // Luminance weights of the sRGB primaries.
    double white = isGrey(m_space) ? m_red : 0.2126 * m_red + 0.7152 * m_green + 0.0722 * m_blue;
    // Pure red (1, 0, 0) ends up as white 0.2126. The weights add up to 1, so full white stays 1.
    return make(space, white, white, white, m_alpha);
}

// The spaces must match exactly, so a calibrated red differs from an sRGB red with the same
// numbers. Components may differ by less than 0.001, which absorbs rounding, and the name is not
// compared.
bool Color::isEqualToColor(const Color& other) const
{
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    return m_space == other.m_space && near(m_red, other.m_red) && near(m_green, other.m_green)
        && near(m_blue, other.m_blue) && near(m_alpha, other.m_alpha);
}

} // namespace ui
