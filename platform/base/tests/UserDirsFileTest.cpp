/*
 * Checks how the download folder is chosen, first on raw text and then through the real lookup.
 * The first test hands text, a key and a home folder straight to the parser. The fixture's test
 * writes a user-dirs.dirs file and asks StandardPaths, so it also covers where the file is sought,
 * its size limit and the fallback to Downloads under HOME.
 */
#include "base/UserDirsFile.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/StandardPaths.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR";

TEST(UserDirsFileTest, ReadsTheKeysFolderAndSkipsWhatIsNotAGoodAssignment)
{
    struct Case {
        const char* what;
        std::string_view text;
        std::optional<fs::path> folder;
    };
    // A value counts only when it is quoted, absolute once $HOME is filled in, and followed by
    // nothing but blanks. A bad line is skipped without cancelling an earlier good one, so /one,
    // /two, bad gives /two. The control character case passes its length, 24, because a view built
    // from the bare literal would end at the NUL and test an unclosed quote instead.
    const Case cases[] = {
        { "as the tool writes it", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\n",
          fs::path("/home/u/Dl") },
        { "an absolute path", "XDG_DOWNLOAD_DIR=\"/data/in\"", fs::path("/data/in") },
        { "blanks and a carriage return", "  XDG_DOWNLOAD_DIR = \"$HOME/a b\" \r\n", fs::path("/home/u/a b") },
        { "escapes undone", "XDG_DOWNLOAD_DIR=\"$HOME/say \\\"hi\\\" \\\\ \\$x\"",
          fs::path("/home/u/say \"hi\" \\ $x") },
        { "$HOME alone is the home folder", "XDG_DOWNLOAD_DIR=\"$HOME/\"", fs::path("/home/u") },
        { "the last good line counts", "XDG_DOWNLOAD_DIR=\"/one\"\nXDG_DOWNLOAD_DIR=\"/two\"\nXDG_DOWNLOAD_DIR=bad\n",
          fs::path("/two") },
        { "no line for the key", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt },
        { "a longer key", "XDG_DOWNLOAD_DIRS=\"/x\"\n", std::nullopt },
        { "a comment", "# XDG_DOWNLOAD_DIR=\"/x\"\n", std::nullopt },
        { "unquoted", "XDG_DOWNLOAD_DIR=/x\n", std::nullopt },
        { "no closing quote", "XDG_DOWNLOAD_DIR=\"/x\n", std::nullopt },
        { "a command after the value", "XDG_DOWNLOAD_DIR=\"/x\"; rm -rf ~\n", std::nullopt },
        { "a relative path", "XDG_DOWNLOAD_DIR=\"Downloads\"\n", std::nullopt },
        { "another variable", "XDG_DOWNLOAD_DIR=\"$HOMEDIR/x\"\n", std::nullopt },
        { "an empty value", "XDG_DOWNLOAD_DIR=\"\"\n", std::nullopt },
        { "a control character", std::string_view("XDG_DOWNLOAD_DIR=\"/x\0y\"\n", 24), std::nullopt },
        { "a tab inside", "XDG_DOWNLOAD_DIR=\"/x\ty\"\n", std::nullopt },
        { "nothing", "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserDirsFile::folderForKey(c.text, kKey, "/home/u"), c.folder) << c.what;
    // An empty home spoils only values that use $HOME; the absolute path below still resolves.
    EXPECT_EQ(UserDirsFile::folderForKey("XDG_DOWNLOAD_DIR=\"$HOME/x\"", kKey, {}), std::nullopt)
        << "$HOME without a known home folder";
    EXPECT_EQ(UserDirsFile::folderForKey("XDG_DOWNLOAD_DIR=\"/x\"", kKey, {}), fs::path("/x"));
}

class DownloadsFolderTest : public test::PlatformTest {
protected:
    fs::path home() const { return tempDir() / "home"; }
    void writeUserDirs(const std::string& text)
    {
        fs::create_directories(tempDir() / "config");
        std::ofstream(tempDir() / "config" / "user-dirs.dirs", std::ios::binary) << text;
    }
};

TEST_F(DownloadsFolderTest, ComesFromTheUserFoldersFileElseDownloadsInTheHomeFolder)
{
    test::ScopedEnvironment variable("HOME", home().string());
    EXPECT_EQ(StandardPaths::downloadsFolder(), home() / "Downloads") << "no file";
    writeUserDirs("XDG_DOWNLOAD_DIR=\"$HOME/Incoming\"\n");
    EXPECT_EQ(StandardPaths::downloadsFolder(), home() / "Incoming");
    writeUserDirs("XDG_DOWNLOAD_DIR=$(touch /tmp/x)\n");
    EXPECT_EQ(StandardPaths::downloadsFolder(), home() / "Downloads") << "a line that is not an assignment";
    // The good line comes first and the padding alone fills kMaxBytes, so the file is 23 bytes
    // over the limit. Falling back to Downloads shows that no leading part of it was used.
    writeUserDirs("XDG_DOWNLOAD_DIR=\"/in\"\n" + std::string(UserDirsFile::kMaxBytes, '#'));
    EXPECT_EQ(StandardPaths::downloadsFolder(), home() / "Downloads") << "a file too large is not read";
    writeUserDirs("XDG_DOWNLOAD_DIR=\"/in\"\n");
    EXPECT_FALSE(fs::exists(home())) << "named, not created";
    {
        // The file still says /in, so only the changed config home can explain the fallback. Once
        // the scope ends, the same file is found again.
        test::ScopedEnvironment config("XDG_CONFIG_HOME", (tempDir() / "elsewhere").string());
        EXPECT_EQ(StandardPaths::downloadsFolder(), home() / "Downloads") << "the file is read in the config home";
    }
    EXPECT_EQ(StandardPaths::downloadsFolder(), fs::path("/in"));
}

} // namespace
} // namespace base
