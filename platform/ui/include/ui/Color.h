#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Object.h"

namespace ui {

class Color;
using ColorRef = std::shared_ptr<Color>;

// A colour: four components between 0 and 1 tagged with the colour space they
// were given in. The headless window system does no colour management, so a
// colour keeps its components as given; the space only tells how they were
// meant. Grey colours keep red = green = blue = their white value. System
// colours carry their catalogue name ("windowBackgroundColor"). Immutable.
class Color final : public base::Object {
public:
    enum class Space { DeviceRGB, CalibratedRGB, SRGB, DeviceWhite, CalibratedWhite };

    // Components outside 0..1 are clamped.
    static ColorRef colorWithDeviceRed(double red, double green, double blue, double alpha);
    static ColorRef colorWithCalibratedRed(double red, double green, double blue, double alpha);
    static ColorRef colorWithSRGBRed(double red, double green, double blue, double alpha);
    static ColorRef colorWithDeviceWhite(double white, double alpha);
    static ColorRef colorWithCalibratedWhite(double white, double alpha);

    // Fixed colours.
    static ColorRef blackColor();
    static ColorRef whiteColor();
    static ColorRef clearColor();
    static ColorRef grayColor();
    static ColorRef lightGrayColor();
    static ColorRef darkGrayColor();
    static ColorRef redColor();
    static ColorRef greenColor();
    static ColorRef blueColor();
    static ColorRef yellowColor();
    static ColorRef orangeColor();

    // Named system colours, with the values of the light appearance.
    static ColorRef textColor();
    static ColorRef textBackgroundColor();
    static ColorRef labelColor();
    static ColorRef secondaryLabelColor();
    static ColorRef controlColor();
    static ColorRef controlTextColor();
    static ColorRef controlBackgroundColor();
    static ColorRef windowBackgroundColor();
    static ColorRef selectedTextBackgroundColor();
    // The text of a highlighted menu item.
    static ColorRef selectedMenuItemTextColor();
    static ColorRef linkColor();
    static ColorRef gridColor();
    static ColorRef separatorColor();
    static ColorRef systemBlueColor();
    static ColorRef systemRedColor();
    static ColorRef systemGrayColor();

    Space colorSpace() const { return m_space; }
    double redComponent() const { return m_red; }
    double greenComponent() const { return m_green; }
    double blueComponent() const { return m_blue; }
    double whiteComponent() const { return m_red; } // meaningful for grey spaces
    double alphaComponent() const { return m_alpha; }
    // The catalogue name of a system colour; empty for a colour made from components.
    const std::string& catalogName() const { return m_name; }

    // The same components with another alpha (a system colour loses its name).
    ColorRef colorWithAlphaComponent(double alpha) const;
    // The same components tagged with another space.
    ColorRef colorUsingColorSpace(Space space) const;

    // Equal space and components (within 1/1000, the resolution of 8-bit
    // channels rounded generously).
    bool isEqualToColor(const Color& other) const;

private:
    Color(Space space, double red, double green, double blue, double alpha, std::string name = {});
    static ColorRef make(Space space, double red, double green, double blue, double alpha);
    static ColorRef named(std::string_view name, Space space, double red, double green, double blue, double alpha);

    Space m_space;
    double m_red { 0 };
    double m_green { 0 };
    double m_blue { 0 };
    double m_alpha { 1 };
    std::string m_name;
};

} // namespace ui
