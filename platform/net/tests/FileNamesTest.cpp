#include "net/FileNames.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"
#include "net/HttpResponse.h"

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

// A run of stray continuation bytes used to be dropped whole by the cut,
// leaving the extension alone: ".bashrc", or ".".
TEST(FileNamesTest, TheCutNeverLeavesAHiddenOrDotNameBehind)
{
    struct Case {
        const char* file;
        std::string expected;
    };
    const Case cases[] = {
        { "headertext-safefilename-hidden.bin", std::string(248, '\x80') + ".bashrc" },
        { "headertext-safefilename-dot.bin", std::string(255, '\x80') },
    };
    for (const auto& c : cases) {
        const std::string header = base::test::fileContents(base::test::fuzzCasesDir() / c.file);
        EXPECT_EQ(safeFileName(filenameFromContentDisposition(header)), c.expected) << c.file;
    }
}

TEST(FileNamesTest, NamesAreCutAtCharacterBoundaries)
{
    std::string emoji;
    for (int i = 0; i < 70; ++i)
        emoji += "\xF0\x9F\x98\x80";
    // 280 bytes of four-byte characters: 62 fit beside the extension, 63 without it.
    EXPECT_EQ(safeFileName(emoji + ".txt"), emoji.substr(0, 248) + ".txt");
    EXPECT_EQ(safeFileName(emoji), emoji.substr(0, 252));
    // A lone dot is no extension to keep.
    EXPECT_EQ(safeFileName(std::string(300, 'a') + "."), std::string(255, 'a'));
    // A cut that ends in a space is trimmed like the name.
    EXPECT_EQ(safeFileName(std::string(254, 'a') + "  b"), std::string(254, 'a'));
    // An extension too long to keep is cut with the rest.
    EXPECT_EQ(safeFileName(std::string(250, 'a') + "." + std::string(40, 'b')), std::string(250, 'a') + "." + std::string(4, 'b'));
}

} // namespace
} // namespace net
