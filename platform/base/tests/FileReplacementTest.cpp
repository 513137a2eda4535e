/*
 * Checks that copyFileReplacing either puts a whole copy in place or leaves everything as it was.
 * The tests build their files in one work folder under the fixture's temporary directory, run the
 * copy, then compare file contents and the folder's listing, so a leftover temporary file shows up
 * as an extra name. The result of the call is true on failure, hence EXPECT_FALSE for a copy that
 * worked.
 */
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
    // The folder the files of a test are in.
    fs::path folder()
    {
        // Creating a folder that exists is no error, so the helpers and tests can call this as
        // often as they like.
        fs::create_directories(tempDir() / "work");
        return tempDir() / "work";
    }
    fs::path write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed out. Opening truncates, so writing a name again replaces its old
        // bytes.
        std::ofstream(folder() / name, std::ios::binary) << bytes;
        return folder() / name;
    }
    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::set<std::string> names(const fs::path& folder)
    {
        // A set, because the order of a directory iteration is unspecified.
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
    EXPECT_FALSE(copyFileReplacing(source, folder() / "new.txt"));
    EXPECT_EQ(contents(folder() / "new.txt"), contents(source));
    EXPECT_EQ(contents(source), std::string(200'000, 's'));
    EXPECT_EQ(names(folder()), (std::set<std::string> { "source.txt", "existing.txt", "new.txt" }));
}

// A copy that cannot be made keeps the file the user already had.
TEST_F(FileReplacementTest, AFailedCopyKeepsTheOldDestination)
{
    write("source.txt", "new bytes");
    fs::create_directories(folder() / "folder" / "inside");
    struct Case {
        const char* what;
        fs::path source;
        fs::path destination;
    };
    const Case cases[] = {
        { "missing source", folder() / "gone.txt", folder() / "kept.txt" },
        { "source is a folder", folder() / "folder", folder() / "kept.txt" },
        { "destination is a folder", folder() / "source.txt", folder() / "folder" },
        { "destination folder missing", folder() / "source.txt", folder() / "nowhere" / "kept.txt" },
    };
    for (const auto& c : cases) {
        // Written anew for each case, so damage done by one case cannot hide or cause a failure in
        // the next.
        write("kept.txt", "the user's file");
        const auto before = names(folder());
        EXPECT_TRUE(copyFileReplacing(c.source, c.destination)) << c.what;
        EXPECT_EQ(contents(folder() / "kept.txt"), "the user's file") << c.what;
        EXPECT_EQ(names(folder()), before) << c.what << ": no temporary file is left";
        // The folder has an entry of its own, so both replacing it and copying a file into it
        // would change this listing.
        EXPECT_EQ(names(folder() / "folder"), std::set<std::string> { "inside" }) << c.what;
    }
}

} // namespace
} // namespace base
