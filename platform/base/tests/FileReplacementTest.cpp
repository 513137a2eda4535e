#include "base/FileReplacement.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public test::PlatformTest {
protected:
    fs::path write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(tempDir() / name, std::ios::binary) << bytes;
        return tempDir() / name;
    }
    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::set<std::string> names(const fs::path& folder)
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    }
};

TEST_F(FileReplacementTest, ReplacesOrCreatesTheDestinationAndLeavesNothingElse)
{
    const fs::path source = write("source.txt", std::string(200'000, 's'));
    const fs::path existing = write("existing.txt", "old");
    EXPECT_FALSE(copyFileReplacing(source, existing));
    EXPECT_EQ(contents(existing), contents(source));
    EXPECT_FALSE(copyFileReplacing(source, tempDir() / "new.txt"));
    EXPECT_EQ(contents(tempDir() / "new.txt"), contents(source));
    EXPECT_EQ(contents(source), std::string(200'000, 's'));
    EXPECT_EQ(names(tempDir()), (std::set<std::string> { "source.txt", "existing.txt", "new.txt" }));
}

// A copy that cannot be made keeps the file the user already had.
TEST_F(FileReplacementTest, AFailedCopyKeepsTheOldDestination)
{
    write("source.txt", "new bytes");
    fs::create_directories(tempDir() / "folder" / "inside");
    struct Case {
        const char* what;
        fs::path source;
        fs::path destination;
    };
    const Case cases[] = {
        { "missing source", tempDir() / "gone.txt", tempDir() / "kept.txt" },
        { "source is a folder", tempDir() / "folder", tempDir() / "kept.txt" },
        { "destination is a folder", tempDir() / "source.txt", tempDir() / "folder" },
        { "destination folder missing", tempDir() / "source.txt", tempDir() / "nowhere" / "kept.txt" },
    };
    for (const auto& c : cases) {
        write("kept.txt", "the user's file");
        const auto before = names(tempDir());
        EXPECT_TRUE(copyFileReplacing(c.source, c.destination)) << c.what;
        EXPECT_EQ(contents(tempDir() / "kept.txt"), "the user's file") << c.what;
        EXPECT_EQ(names(tempDir()), before) << c.what << ": no temporary file is left";
        EXPECT_EQ(names(tempDir() / "folder"), std::set<std::string> { "inside" }) << c.what;
    }
}

} // namespace
} // namespace base
