#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/test/DeclaredList.h"

namespace sim::test {
namespace {

TEST(DeclaredListTest, ReadsNameIssueAndWhatIsMissingSkippingCommentsAndBlankLines)
{
    const auto list = DeclaredList::parse("# name | issue | missing\n"
                                          "\n"
                                          "  VMChatEmojiWindowController | 182 |  no emoji picker  \n"
                                          "managers.sidePanel|156|the docked chat\n");
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0].name, "VMChatEmojiWindowController");
    EXPECT_EQ(list.entries()[0].issue, 182);
    EXPECT_EQ(list.entries()[0].missing, "no emoji picker");
    EXPECT_TRUE(list.names("managers.sidePanel"));
    EXPECT_FALSE(list.names("VMChatEmoji"));
}

TEST(DeclaredListTest, AMalformedOrRepeatedLineIsRefusedNamingItsLine)
{
    const struct Case { const char* text; const char* says; } cases[] = {
        { "A | 12\n", "line 1" },
        { "# c\nA | twelve | x\n", "line 2" },
        { "A | 0 | x\n", "line 1" },
        { " | 12 | x\n", "line 1" },
        { "A | 12 | \n", "line 1" },
        { "A | 12 | x\nA | 13 | y\n", "listed twice" },
    };
    for (const auto& c : cases) {
        try {
            DeclaredList::parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(DeclaredListTest, TheProjectListReads)
{
    EXPECT_NO_THROW(DeclaredList::project());
}

} // namespace
} // namespace sim::test
