/*
 * Checks the two steps that turn a suggested file name into a path to write to: plainFileName
 * reduces it to one harmless-looking component, and freePathInFolder finds a name in a folder that
 * nothing holds yet. The tests fill a real folder and compare the chosen path.
 */
#include "base/FreeFileName.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class FreeFileNameTest : public test::PlatformTest { };

TEST_F(FreeFileNameTest, TakesTheNameElseTheFirstFreeNumberBeforeTheLastExtension)
{
    struct Case {
        std::vector<std::string> present;
        std::string name;
        std::string chosen;
    };
    // The lowest free number wins, so a gap is filled: with a.txt and a(2).txt present the choice
    // is a(1).txt. Only the last extension stays behind the number, and a dot at the very end
    // starts no extension.
    const Case cases[] = {
        { {}, "a.txt", "a.txt" },
        { { "a.txt" }, "a.txt", "a(1).txt" },
        { { "a.txt", "a(1).txt" }, "a.txt", "a(2).txt" },
        { { "a.txt", "a(2).txt" }, "a.txt", "a(1).txt" },
        { { "README" }, "README", "README(1)" },
        { { "t.tar.gz" }, "t.tar.gz", "t.tar(1).gz" },
        { { "a." }, "a.", "a.(1)" },
    };
    for (const auto& c : cases) {
        const fs::path folder = tempDir() / "free";
        // Emptied for each case, or the files of earlier cases would count as taken names.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& name : c.present)
            std::ofstream(folder / name) << "x";
        EXPECT_EQ(freePathInFolder(folder, c.name), folder / c.chosen) << c.name;
    }
}

TEST_F(FreeFileNameTest, ADanglingLinkOrAFolderTakesItsName)
{
    const fs::path folder = tempDir() / "free";
    fs::create_directories(folder / "sub");
    // The link's target does not exist, so a check that follows links would call x.txt free.
    fs::create_symlink(tempDir() / "nowhere", folder / "x.txt");
    EXPECT_EQ(freePathInFolder(folder, "x.txt"), folder / "x(1).txt") << "never written through a link";
    EXPECT_EQ(freePathInFolder(folder, "sub"), folder / "sub(1)");
}

TEST_F(FreeFileNameTest, APlainNameIsOneComponentWithoutLeadingDots)
{
    // The last entry needs its explicit length of 12 to carry the null byte. The name must be cut
    // there before the last component is taken, or the result would be "evil".
    const std::pair<std::string_view, std::string> cases[] = {
        { "report.pdf", "report.pdf" },
        { "../../x.sh", "x.sh" },
        { "/etc/passwd", "passwd" },
        { "a/..", "" },
        { "..", "" },
        { ".hidden", "hidden" },
        { "", "" },
        { std::string_view("ok.txt\0/evil", 12), "ok.txt" },
    };
    for (const auto& [given, plain] : cases)
        EXPECT_EQ(plainFileName(given), plain) << given;
}

} // namespace
} // namespace base
