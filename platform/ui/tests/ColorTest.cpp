/*
 * Builds colours through the factory functions of Color and reads them back, compares them or
 * converts them with colorUsingColorSpace. A table drives the component checks, while separate
 * tests cover equality, catalogue names and the conversion to grey. The tests keep no state
 * between them, so they can run in any order.
 */
#include "ui/Color.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ColorTest, KeepsComponentsAndSpaceAsGiven)
{
    struct Case {
        const char* what;
        ColorRef color;
        Color::Space space;
        // What the getters must return, which is not always what the factory was given: in the
        // clamped row -1, 2, 0.5 and 7 come back as 0, 1, 0.5 and 1.
        double red, green, blue, alpha;
    };
    const Case cases[] = {
        { "device RGB", Color::colorWithDeviceRed(0.28, 0.6, 1.0, 1), Color::Space::DeviceRGB, 0.28, 0.6, 1.0, 1 },
        { "calibrated RGB from bytes", Color::colorWithCalibratedRed(37 / 255.0, 117 / 255.0, 1, 1), Color::Space::CalibratedRGB, 37 / 255.0, 117 / 255.0, 1, 1 },
        { "sRGB with alpha", Color::colorWithSRGBRed(0.1, 0.2, 0.3, 0.4), Color::Space::SRGB, 0.1, 0.2, 0.3, 0.4 },
        { "grey keeps white in every channel", Color::colorWithCalibratedWhite(0.24, 0.5), Color::Space::CalibratedWhite, 0.24, 0.24, 0.24, 0.5 },
        { "out of range is clamped", Color::colorWithDeviceRed(-1, 2, 0.5, 7), Color::Space::DeviceRGB, 0, 1, 0.5, 1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.color->colorSpace(), c.space) << c.what;
        EXPECT_DOUBLE_EQ(c.color->redComponent(), c.red) << c.what;
        EXPECT_DOUBLE_EQ(c.color->greenComponent(), c.green) << c.what;
        EXPECT_DOUBLE_EQ(c.color->blueComponent(), c.blue) << c.what;
        EXPECT_DOUBLE_EQ(c.color->alphaComponent(), c.alpha) << c.what;
    }
}

TEST(ColorTest, EqualityLooksAtSpaceAndComponents)
{
    auto blue = Color::colorWithSRGBRed(29 / 255.0, 127 / 255.0, 251 / 255.0, 1);
    EXPECT_TRUE(blue->isEqualToColor(*Color::colorWithSRGBRed(29 / 255.0, 127 / 255.0, 251 / 255.0, 1)));
    // Same numbers in another space, so comparing the components alone would wrongly pass as
    // equal.
    EXPECT_FALSE(blue->isEqualToColor(*Color::colorWithDeviceRed(29 / 255.0, 127 / 255.0, 251 / 255.0, 1)));
    EXPECT_FALSE(blue->isEqualToColor(*blue->colorWithAlphaComponent(0.5)));
    // Going to device RGB and back must give a colour that still compares equal, including its
    // space.
    EXPECT_TRUE(blue->isEqualToColor(*blue->colorUsingColorSpace(Color::Space::DeviceRGB)->colorUsingColorSpace(Color::Space::SRGB)));
}

TEST(ColorTest, SystemColoursCarryTheirNames)
{
    EXPECT_EQ(Color::windowBackgroundColor()->catalogName(), "windowBackgroundColor");
    EXPECT_EQ(Color::labelColor()->catalogName(), "labelColor");
    EXPECT_TRUE(Color::colorWithDeviceWhite(0, 1)->catalogName().empty());
    // A colour derived from a system colour is no longer that system colour, so the name is
    // dropped.
    EXPECT_TRUE(Color::labelColor()->colorWithAlphaComponent(0.3)->catalogName().empty());
    EXPECT_DOUBLE_EQ(Color::clearColor()->alphaComponent(), 0);
}

TEST(ColorTest, GreyFromRgbUsesLuminance)
{
    auto grey = Color::colorWithSRGBRed(1, 1, 1, 0.5)->colorUsingColorSpace(Color::Space::CalibratedWhite);
    EXPECT_DOUBLE_EQ(grey->whiteComponent(), 1);
    // Green alone leaves only its luminance weight, 0.7152; a plain average of the channels would
    // give about 0.3333.
    EXPECT_NEAR(Color::greenColor()->colorUsingColorSpace(Color::Space::DeviceWhite)->whiteComponent(), 0.7152, 1e-9);
    EXPECT_DOUBLE_EQ(grey->alphaComponent(), 0.5);
}

} // namespace
} // namespace ui
