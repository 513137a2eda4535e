/*
 * Feeds option texts to StyleDefinition and colour texts to ColourFromText, then checks the parsed
 * fields and the mask that records which options a text set.
 */
#include "emoji/snippets/StyleDefinition.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleDefinitionTest, ADefinitionTextSetsItsOptionsAndMarksThemSpecified)
{
    const StyleDefinition style("fore:#FF0000,bold,size:10.5,font:Lucida|Grande");
    EXPECT_EQ(style.fore, "#FF0000");
    EXPECT_EQ(style.weight, 700);
    EXPECT_FLOAT_EQ(style.size, 10.5f);
    EXPECT_EQ(style.sizePoints, 10);
    EXPECT_EQ(style.font, "Lucida,Grande");
    EXPECT_EQ(style.specified, 0x17);
    EXPECT_EQ(style.back, "#FFFFFF") << "untouched options keep their defaults";

    struct Case {
        const char* text;
        int specified;
    };
    // A name that needs a value sets no bit without one, and Bold with a capital is not taken for
    // bold. The last text sets eight different options, bits 3 to 10, which makes 0x7F8.
    const Case cases[] = {
        { "", 0 },
        { "Bold,font,fore,size", 0 },
        { "italics,notitalics,eolfilled,underlined,case:u,notvisible,changeable,back:#000000,weight:600", 0x7F8 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyleDefinition(c.text).specified, c.specified) << c.text;
    // Where two words set the same option the later one wins, so italics ends up false.
    const StyleDefinition later("italics,notitalics,case:upper,notvisible,weight:600");
    EXPECT_FALSE(later.italics);
    EXPECT_EQ(later.letterCase, 1);
    EXPECT_FALSE(later.visible);
    EXPECT_EQ(later.weight, 600);
}

TEST(StyleDefinitionTest, ColourTextsReadRedInTheLowByteAndNothingPastTheirEnd)
{
    struct Case {
        const char* text;
        int colour;
    };
    // The digits pair up as red, green, blue, so #0000FF becomes 0xFF0000, which is 16711680.
    const Case cases[] = {
        { "#0000FF", 16711680 }, { "#00ff00", 65280 }, { "#FF0000", 255 }, { "#12", 0x12 }, { "", 0 }, { "#zz0000", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourFromText(c.text), c.colour) << c.text;
}

} // namespace
