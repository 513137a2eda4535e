// What counts as a possible element before outside XML is parsed.
#include <gtest/gtest.h>

#include <string>

#include "XmlElementTags.h"

namespace {

TEST(XmlElementTagsTest, CountsEveryLessThanThatCouldOpenAnElement)
{
    struct Case {
        std::string text;
        size_t tags;
    };
    const Case cases[] = {
        { "", 0 },
        { "plain text", 0 },
        { "<a><b/></a>", 2 },
        { "<_x>", 1 },
        // Closing tags, comments, declarations and a lone '<' open nothing.
        { "</a><!-- c --><?xml?>< a", 0 },
        { "<", 0 },
        // A multi-byte first character of a name, and a '<' inside an attribute.
        { "<\xC3\xA9t\xC3\xA9 v=\"<b\"/>", 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlElementTagCount(c.text), c.tags) << c.text;
}

TEST(XmlElementTagsTest, TextWithMoreTagsThanTheBoundIsRefused)
{
    std::string text;
    for (size_t i = 0; i < kMaxXmlElementTags; ++i)
        text += "<a>";
    EXPECT_TRUE(isXmlNestingBounded(text));
    text += "<a>";
    EXPECT_FALSE(isXmlNestingBounded(text));
}

TEST(XmlElementTagsTest, CountsAttributesPerElementAsTheParserReadsStartTags)
{
    struct Case {
        std::string text;
        size_t most;
    };
    const Case cases[] = {
        { "", 0 },
        { "<a x=\"1\" y='2' z=3/>", 3 },
        { "<r><a x=1/><b x=1 y=2></b></r>", 2 },
        // '<' and '>' inside quoted values open and close nothing.
        { "<a x=\"<b c=1 d=2 e=3>\" y=1>", 2 },
        { "<a x='>' y='>' z=1>", 3 },
        // Comments, character data, end tags and other declarations hold none.
        { "<!-- <a x=1 y=2> --><![CDATA[<a x=1 y=2 z=3>]]></a x=1 y=2><!DOCTYPE a x=1 y=2>", 0 },
        { "<?xml version=\"1.0\" encoding='UTF-8'?><r a=1/>", 1 },
        // What the parser reads as markup is read so, whatever it holds.
        { "<?xml foo=\"> <b a1=1 a2=2 a3=3> \"?>", 3 },
        { "<!DOCTYPE <!-- > <b a1=1 a2=2> -->", 2 },
        { "<!-- \" --> <b a1=1 a2=2> \"", 2 },
        // A start tag the parser fails on counts as far as it goes.
        { "<a x=1 y \"z=1", 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlMostAttributesInOneElement(c.text), c.most) << c.text;
}

std::string elementWithAttributes(size_t count)
{
    std::string text = "<a";
    for (size_t i = 0; i < count; ++i)
        text += " a" + std::to_string(i) + "=\"1\"";
    return text + "/>";
}

TEST(XmlElementTagsTest, TextPastAnAttributeBoundIsRefused)
{
    EXPECT_TRUE(isXmlWithinBounds(elementWithAttributes(kMaxXmlAttributesPerElement)));
    EXPECT_FALSE(isXmlWithinBounds(elementWithAttributes(kMaxXmlAttributesPerElement + 1)));
    EXPECT_FALSE(isXmlWithinBounds(elementWithAttributes(40'000)));

    // In all: a few attributes an element, or '=' anywhere, count alike.
    std::string spread = "<r>";
    for (size_t i = 0; i < kMaxXmlAttributes / 4; ++i)
        spread += "<b x=\"1\" y=2>p=q=</b>";
    spread += "</r>";
    ASSERT_LE(xmlElementTagCount(spread), kMaxXmlElementTags);
    EXPECT_TRUE(isXmlWithinBounds(spread));
    EXPECT_FALSE(isXmlWithinBounds(spread + "="));
    EXPECT_FALSE(isXmlWithinBounds(std::string(kMaxXmlAttributes + 1, '=')));
}

TEST(XmlElementTagsTest, TextPastTheTagBoundIsRefusedByTheWholeCheck)
{
    std::string text;
    for (size_t i = 0; i <= kMaxXmlElementTags; ++i)
        text += "<a>";
    EXPECT_FALSE(isXmlWithinBounds(text));
}

} // namespace
