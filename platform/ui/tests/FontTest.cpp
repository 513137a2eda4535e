/*
 * Checks how fonts are looked up, measured and asked about their glyphs. Names resolve through
 * installed faces and the manager's registrations, while metrics come from the shared text
 * measurer. That measurer has two modes: a fixed one that gives round, predictable numbers, and
 * one that reads the real font files. The fixture starts each test in the fixed mode, and tests
 * that need real glyphs or advances switch over themselves.
 */
#include "ui/Font.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "base/test/PlatformTest.h"
#include "ui/FontGlyphCoverage.h"
#include "ui/FontManager.h"
#include "ui/TextMeasurer.h"

namespace ui {
namespace {

// Debian's colour emoji font (fonts-noto-color-emoji).
const std::filesystem::path kFontTestEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class FontTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Set after the base set-up and before any font is made, so expected widths can be worked
        // out by hand: a character is half the point size wide, 5 at size 10.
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
    // Zero and negative sizes are not errors; both mean the default system size.
    EXPECT_DOUBLE_EQ(Font::systemFontOfSize(0)->pointSize(), Font::kSystemFontSize);
    EXPECT_DOUBLE_EQ(Font::systemFontOfSize(-3)->pointSize(), Font::kSystemFontSize);
}

TEST_F(FontTest, NamedFontsResolveToInstalledFacesOrNothing)
{
    struct Case {
        const char* name;
        bool installed;
        // Has no meaning in rows that are not installed, where the loop skips the face check.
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
            // The font keeps the name it was asked for, even when that name is only another way to
            // reach one of the few faces.
            EXPECT_EQ(font->fontName(), c.name);
            EXPECT_EQ(font->face(), c.face) << c.name;
            EXPECT_DOUBLE_EQ(font->pointSize(), 22);
            EXPECT_FALSE(font->isSystemFont());
        }
    }
}

TEST_F(FontTest, MissingNamedFontFallsBackToTheSystemFont)
{
    // The name is not installed, so the system font steps in, but at the size asked for and not at
    // the default size.
    auto font = Font::fontWithNameOrSystemFont("SFProText-Regular", 12);
    EXPECT_TRUE(font->isSystemFont());
    EXPECT_DOUBLE_EQ(font->pointSize(), 12);
    EXPECT_EQ(Font::fontWithNameOrSystemFont("Lucida Grande", 28)->fontName(), "Lucida Grande");
}

TEST_F(FontTest, MetricsFollowTheMeasurer)
{
    auto font = Font::systemFontOfSize(10);
    // In the fixed mode the ascender is 0.9 and the descender -0.3 of the size. The line height is
    // their distance, 9 + 3 = 12.
    EXPECT_DOUBLE_EQ(font->ascender(), 9);
    EXPECT_DOUBLE_EQ(font->descender(), -3);
    EXPECT_DOUBLE_EQ(font->defaultLineHeight(), 12);
    EXPECT_DOUBLE_EQ(font->advanceOfCharacter('W'), 5);

    // The font made above is kept on purpose: it asks the measurer on each call, so its numbers
    // change with the mode without making a new font.
    TextMeasurer::shared()->setMetric(TextMeasurer::Metric::FontFile);
    EXPECT_NEAR(font->ascender(), 9.05, 0.01);
    EXPECT_NEAR(font->descender(), -2.12, 0.01);
    // Only the font file tells a wide letter from a narrow one; in the fixed mode both would be 5.
    EXPECT_GT(font->advanceOfCharacter('W'), font->advanceOfCharacter('i'));
}

TEST_F(FontTest, FontWithSizeKeepsTheFace)
{
    auto font = Font::fontWithName("Arial-BoldMT", 10)->fontWithSize(30);
    EXPECT_EQ(font->fontName(), "Arial-BoldMT");
    EXPECT_TRUE(font->isBold());
    EXPECT_DOUBLE_EQ(font->pointSize(), 30);
    // Name and face agree here, so the size alone makes the two fonts unequal.
    EXPECT_FALSE(font->isEqualToFont(*Font::fontWithName("Arial-BoldMT", 10)));
    EXPECT_TRUE(font->isEqualToFont(*Font::fontWithName("Arial-BoldMT", 30)));
}

// Fonts registered for the process through the font manager.

TEST_F(FontTest, ARegisteredNameResolvesUntilUnregistered)
{
    FontManager* fonts = FontManager::sharedFontManager();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(Font::fontWithName("Brand Sans", 22), nullptr);
    ASSERT_TRUE(fonts->registerFont("Brand Sans", Font::Face::SerifBold));
    auto font = Font::fontWithName("Brand Sans", 22);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fontName(), "Brand Sans");
    EXPECT_EQ(font->face(), Font::Face::SerifBold);
    EXPECT_DOUBLE_EQ(font->pointSize(), 22);
    EXPECT_FALSE(font->isSystemFont());

    EXPECT_TRUE(fonts->unregisterFont("Brand Sans"));
    EXPECT_EQ(Font::fontWithName("Brand Sans", 22), nullptr);
    EXPECT_FALSE(fonts->unregisterFont("Brand Sans")) << "only a registered name is unregistered";
}

TEST_F(FontTest, RefusesEmptyInstalledAndTakenNames)
{
    FontManager* fonts = FontManager::sharedFontManager();
    EXPECT_FALSE(fonts->registerFont("", Font::Face::MonoRegular));
    EXPECT_FALSE(fonts->registerFont("Helvetica", Font::Face::MonoRegular));
    // Checked after the refusal above, to show that the failed call did not replace the installed
    // face.
    EXPECT_EQ(Font::fontWithName("Helvetica", 12)->face(), Font::Face::SansRegular) << "an installed face stays";
    ASSERT_TRUE(fonts->registerFont("Brand Sans", Font::Face::SansBold));
    EXPECT_FALSE(fonts->registerFont("Brand Sans", Font::Face::MonoRegular));
    EXPECT_EQ(Font::fontWithName("Brand Sans", 12)->face(), Font::Face::SansBold);
    EXPECT_FALSE(fonts->unregisterFont("Helvetica"));
}

TEST_F(FontTest, AResetForgetsRegisteredFonts)
{
    ASSERT_TRUE(FontManager::sharedFontManager()->registerFont("Brand Sans", Font::Face::SansRegular));
    base::SingletonRegistry::resetAll();
    // The lookup goes through Font and not through a manager pointer taken before the reset, which
    // would no longer be valid.
    EXPECT_EQ(Font::fontWithName("Brand Sans", 12), nullptr);
}

TEST_F(FontTest, GlyphCoverageCountsASurrogatePairAsOneCharacter)
{
    auto font = Font::systemFontOfSize(13);
    struct Case {
        std::u16string text;
        bool covered;
    };
    // Two emoji make four UTF-16 units but two whole characters, so they count as covered. The
    // last three rows are broken text: a high surrogate alone, a low one first, and a high one
    // followed by a letter. Empty text has nothing to miss and passes.
    const Case cases[] = {
        { u"", true },
        { u"ab", true },
        { u"\U0001F44D\U0001F3FB", true },
        { std::u16string(1, char16_t(0xD83D)), false },
        { std::u16string { char16_t(0xDC4D), u'a' }, false },
        { std::u16string { char16_t(0xD83D), u'a' }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontHasGlyphsForCharacters(*font, c.text), c.covered) << c.text.size();
}

TEST_F(FontTest, TheFontFilesTellWhichCharactersHaveGlyphs)
{
    // Needed for real answers: in the fixed mode the system font claims emoji that its file, asked
    // below, turns out not to have.
    TextMeasurer::shared()->setMetric(TextMeasurer::Metric::FontFile);
    ASSERT_TRUE(FontManager::sharedFontManager()->registerColorEmojiFont("Test Emoji", kFontTestEmojiFile));
    // Registration succeeds although the file does not exist, so a bad path shows only when glyphs
    // are asked for.
    ASSERT_TRUE(FontManager::sharedFontManager()->registerColorEmojiFont("Gone Emoji", "/nonexistent/Emoji.ttf"));
    auto text = Font::systemFontOfSize(13);
    auto emoji = Font::fontWithName("Test Emoji", 13);
    ASSERT_TRUE(emoji);
    EXPECT_TRUE(fontHasGlyphsForCharacters(*text, u"Hello"));
    EXPECT_FALSE(fontHasGlyphsForCharacters(*text, u"\U0001F603"));
    // The second emoji is a flag, made of two regional indicator characters.
    EXPECT_TRUE(fontHasGlyphsForCharacters(*emoji, u"\U0001F603\U0001F1EF\U0001F1F5"));
    EXPECT_TRUE(fontHasGlyphsForCharacters(*emoji, u"\u270C\uFE0F")) << "a variation selector needs no glyph";
    EXPECT_FALSE(fontHasGlyphsForCharacters(*emoji, u"\U00100000")) << "a private-use character";
    EXPECT_FALSE(fontHasGlyphsForCharacters(*Font::fontWithName("Gone Emoji", 13), u"\U0001F603"))
        << "an emoji font whose file cannot be read draws nothing";
}

TEST_F(FontTest, AColourEmojiFontMeasuresAComposedCharacterAsOnePicture)
{
    // Three people joined by two zero-width joiners: five code points that are meant to show as
    // one picture.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    ASSERT_TRUE(FontManager::sharedFontManager()->registerColorEmojiFont("Test Emoji", kFontTestEmojiFile));
    EXPECT_EQ(FontManager::sharedFontManager()->colorEmojiFontFile("Test Emoji"), kFontTestEmojiFile);
    EXPECT_EQ(FontManager::sharedFontManager()->colorEmojiFontFile(".SystemUIFont"), std::nullopt);
    auto emoji = Font::fontWithName("Test Emoji", 10);
    auto text = Font::systemFontOfSize(10);
    EXPECT_TRUE(fontDrawsComposedCharactersAsOnePicture(*emoji));
    EXPECT_FALSE(fontDrawsComposedCharactersAsOnePicture(*text));
    // One picture is one advance, 5 at size 10. With a flag and a letter added there are three
    // advances, 15. The text font does not compose, so the five code points count singly and give
    // 25.
    EXPECT_DOUBLE_EQ(TextMeasurer::shared()->sizeOfString(family, emoji).width, 5);
    EXPECT_DOUBLE_EQ(TextMeasurer::shared()->sizeOfString(family + "\U0001F1EF\U0001F1F5a", emoji).width, 15);
    EXPECT_DOUBLE_EQ(TextMeasurer::shared()->sizeOfString(family, text).width, 25);

    TextMeasurer::shared()->setMetric(TextMeasurer::Metric::FontFile);
    // A single emoji sets the reference width; the flag and the family must then match it exactly,
    // and not just within the tolerance used for the font file's number.
    const double one = TextMeasurer::shared()->sizeOfString("\U0001F603", emoji).width;
    EXPECT_NEAR(one, 12.75, 0.5) << "the emoji font's own advance, about 1.275 em";
    EXPECT_DOUBLE_EQ(TextMeasurer::shared()->sizeOfString("\U0001F1EF\U0001F1F5", emoji).width, one);
    EXPECT_DOUBLE_EQ(TextMeasurer::shared()->sizeOfString(family, emoji).width, one);

    EXPECT_TRUE(FontManager::sharedFontManager()->unregisterFont("Test Emoji"));
    // Unregistering the name also drops the file kept for it.
    EXPECT_EQ(FontManager::sharedFontManager()->colorEmojiFontFile("Test Emoji"), std::nullopt);
}

} // namespace
} // namespace ui
