#include "VCommonUI/VMColor.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace {

class VMColorTest : public ui::test::UITest { };

TEST_F(VMColorTest, ColorWithRGBStringReadsSixOrEightHexDigits)
{
    struct Case {
        const char* text;
        bool valid;
        int red, green, blue;
        double alpha;
    };
    const Case cases[] {
        { "3a3c3e", true, 58, 60, 62, 1 },
        { "39394D99", true, 57, 57, 77, 0.6 },
        { "48C800", true, 72, 200, 0, 1 },
        { "#2D8CFF", true, 45, 140, 255, 1 },
        { "xyz", false, 0, 0, 0, 0 },
        { "", false, 0, 0, 0, 0 },
        { "12345", false, 0, 0, 0, 0 },
        { "1234567", false, 0, 0, 0, 0 },
        { "12345g", false, 0, 0, 0, 0 },
        { "-12345", false, 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        auto color = VMColor::colorWithRGBString(c.text);
        ASSERT_EQ(color != nullptr, c.valid) << c.text;
        if (!color)
            continue;
        EXPECT_NEAR(color->redComponent() * 255, c.red, 1e-9) << c.text;
        EXPECT_NEAR(color->greenComponent() * 255, c.green, 1e-9) << c.text;
        EXPECT_NEAR(color->blueComponent() * 255, c.blue, 1e-9) << c.text;
        EXPECT_NEAR(color->alphaComponent(), c.alpha, 1e-9) << c.text;
        EXPECT_EQ(color->colorSpace(), ui::Color::Space::SRGB) << c.text;
    }
}

TEST_F(VMColorTest, NSColorRGBTakesChannelsOfTwoHundredFiftyFive)
{
    auto color = NSColorRGB(40, 125, 255);
    EXPECT_TRUE(color->isEqualToColor(*ui::Color::colorWithSRGBRed(40 / 255.0, 125 / 255.0, 1, 1)));
}

} // namespace
