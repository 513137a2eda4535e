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

} // namespace
