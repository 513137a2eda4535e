#include "net/FileNames.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(FileNamesTest, OnlyTheLastComponentOfASuggestionIsKeptAndMadeSafe)
{
    struct Case {
        std::string suggested;
        std::string expected;
    };
    const Case cases[] = {
        { "report.pdf", "report.pdf" },
        { "../../x.sh", "x.sh" },
        { "/etc/passwd", "passwd" },
        { "..\\..\\win.ini", "win.ini" },
        { "dir/sub/", "download" },
        { "..", "download" },
        { ".", "download" },
        { "...", "download" },
        { ".bashrc", "bashrc" },
        { "  spaced name.txt  ", "spaced name.txt" },
        { "new\nline\t.txt", "newline.txt" },
        { "", "download" },
        { "\x01\x02", "download" },
        { "caf\xC3\xA9.zip", "caf\xC3\xA9.zip" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.suggested), c.expected) << "suggested \"" << c.suggested << "\"";
}

TEST(FileNamesTest, TheFallbackIsUsedWhenNothingIsLeftAndIsMadeSafeToo)
{
    EXPECT_EQ(safeFileName("../", "package.zip"), "package.zip");
    EXPECT_EQ(safeFileName("", "../evil"), "evil");
    EXPECT_EQ(safeFileName("", ".."), "download");
}

TEST(FileNamesTest, LongNamesAreCutToOneFileNameKeepingTheExtension)
{
    std::string name = safeFileName(std::string(300, 'a') + ".zip");
    EXPECT_EQ(name.size(), 255u);
    EXPECT_TRUE(name.ends_with(".zip"));

    // Two-byte characters are never split.
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\xC3\xA9";
    std::string cut = safeFileName(wide);
    EXPECT_LE(cut.size(), 255u);
    EXPECT_EQ(cut.size() % 2, 0u);
}

} // namespace
} // namespace net
