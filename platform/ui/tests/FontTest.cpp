#include "ui/Font.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/TextMeasurer.h"

namespace ui {
namespace {

class FontTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
    }
};

TEST_F(FontTest, SystemFontsAtASize)
{
    auto regular = Font::systemFontOfSize(13);
    auto bold = Font::boldSystemFontOfSize(24);
    EXPECT_TRUE(regular->isSystemFont());
    EXPECT_FALSE(regular->isBold());
    EXPECT_TRUE(bold->isBold());
    EXPECT_DOUBLE_EQ(bold->pointSize(), 24);
    EXPECT_EQ(regular->familyName(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(Font::systemFontOfSize(0)->pointSize(), Font::kSystemFontSize);
    EXPECT_DOUBLE_EQ(Font::systemFontOfSize(-3)->pointSize(), Font::kSystemFontSize);
}

TEST_F(FontTest, NamedFontsResolveToInstalledFacesOrNothing)
{
    struct Case {
        const char* name;
        bool installed;
        Font::Face face;
    };
    const Case cases[] = {
        { "Lucida Grande", true, Font::Face::SansRegular },
        { "Helvetica-Bold", true, Font::Face::SansBold },
        { "Times New Roman", true, Font::Face::SerifRegular },
        { "Menlo", true, Font::Face::MonoRegular },
        { "SFProText-Bold", false, {} },
        { "", false, {} },
    };
    for (const auto& c : cases) {
        auto font = Font::fontWithName(c.name, 22);
        ASSERT_EQ(font != nullptr, c.installed) << c.name;
        if (font) {
            EXPECT_EQ(font->fontName(), c.name);
            EXPECT_EQ(font->face(), c.face) << c.name;
            EXPECT_DOUBLE_EQ(font->pointSize(), 22);
            EXPECT_FALSE(font->isSystemFont());
        }
    }
}

TEST_F(FontTest, MissingNamedFontFallsBackToTheSystemFont)
{
    auto font = Font::fontWithNameOrSystemFont("SFProText-Regular", 12);
    EXPECT_TRUE(font->isSystemFont());
    EXPECT_DOUBLE_EQ(font->pointSize(), 12);
    EXPECT_EQ(Font::fontWithNameOrSystemFont("Lucida Grande", 28)->fontName(), "Lucida Grande");
}

TEST_F(FontTest, MetricsFollowTheMeasurer)
{
    auto font = Font::systemFontOfSize(10);
    EXPECT_DOUBLE_EQ(font->ascender(), 9);
    EXPECT_DOUBLE_EQ(font->descender(), -3);
    EXPECT_DOUBLE_EQ(font->defaultLineHeight(), 12);
    EXPECT_DOUBLE_EQ(font->advanceOfCharacter('W'), 5);

    TextMeasurer::shared()->setMetric(TextMeasurer::Metric::FontFile);
    EXPECT_NEAR(font->ascender(), 9.05, 0.01);
    EXPECT_NEAR(font->descender(), -2.12, 0.01);
    EXPECT_GT(font->advanceOfCharacter('W'), font->advanceOfCharacter('i'));
}

TEST_F(FontTest, FontWithSizeKeepsTheFace)
{
    auto font = Font::fontWithName("Arial-BoldMT", 10)->fontWithSize(30);
    EXPECT_EQ(font->fontName(), "Arial-BoldMT");
    EXPECT_TRUE(font->isBold());
    EXPECT_DOUBLE_EQ(font->pointSize(), 30);
    EXPECT_FALSE(font->isEqualToFont(*Font::fontWithName("Arial-BoldMT", 10)));
    EXPECT_TRUE(font->isEqualToFont(*Font::fontWithName("Arial-BoldMT", 30)));
}

} // namespace
} // namespace ui
