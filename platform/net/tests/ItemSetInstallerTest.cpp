/*
 * Installs a set of files and folders over an earlier install and checks that either the whole set
 * is replaced or the old one stays as it was. Each test starts from the tree made in SetUp(),
 * calls install() with items() or a changed copy of it, and then compares file contents and the
 * full list of names. The list is what reveals staged or old copies left beside the items.
 */
#include "net/ItemSetInstaller.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"

namespace net {
namespace {

namespace fs = std::filesystem;
using base::test::readFile;

// An unpacked package of a file and a folder, and an earlier install of the
// same two items in two folders.
class ItemSetInstallerTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        write(unpacked() / "tool.bin", "new tool");
        write(unpacked() / "kit.bundle" / "Contents" / "Info.json", "new kit");
        write(unpacked() / "sound.wav", "new sound");
        write(frameworks() / "tool.bin", "old tool");
        write(frameworks() / "kit.bundle" / "Contents" / "Info.json", "old kit");
        // The new kit has no such file, so its absence after an install tells a replaced folder
        // from a merged one.
        write(frameworks() / "kit.bundle" / "old-only.txt", "old");
        write(resources() / "sound.wav", "old sound");
    }

    fs::path unpacked() const { return tempDir() / "unpacked"; }
    fs::path frameworks() const { return tempDir() / "install" / "Frameworks"; }
    fs::path resources() const { return tempDir() / "install" / "Resources"; }
    // Each item pairs a source with the folder it goes into, not with its final path. The sound
    // comes last and has another target folder, so a failure there happens after two items were
    // already handled.
    std::vector<PlacedItem> items() const
    {
        return { { unpacked() / "tool.bin", frameworks() }, { unpacked() / "kit.bundle", frameworks() },
                 { unpacked() / "sound.wav", resources() } };
    }
    static void write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Everything under the install folder, hidden names included.
    std::vector<std::string> installed() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(tempDir() / "install"))
            names.push_back(fs::relative(entry.path(), tempDir() / "install").string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Checks contents as well as names: an item swapped and not put back would keep its name but
    // hold the new text.
    void expectOldInstall() const
    {
        EXPECT_EQ(readFile(frameworks() / "tool.bin"), "old tool");
        EXPECT_EQ(readFile(frameworks() / "kit.bundle" / "Contents" / "Info.json"), "old kit");
        EXPECT_EQ(readFile(resources() / "sound.wav"), "old sound");
        EXPECT_EQ(installed(), oldNames);
    }

    // Must match what SetUp() writes and be in the order of std::sort, where capitals come before
    // small letters: "Contents" stands before "old-only.txt".
    const std::vector<std::string> oldNames { "Frameworks",
                                              "Frameworks/kit.bundle",
                                              "Frameworks/kit.bundle/Contents",
                                              "Frameworks/kit.bundle/Contents/Info.json",
                                              "Frameworks/kit.bundle/old-only.txt",
                                              "Frameworks/tool.bin",
                                              "Resources",
                                              "Resources/sound.wav" };
};

TEST_F(ItemSetInstallerTest, EveryItemReplacesItsOldOneWholeAndNothingIsLeftBeside)
{
    std::string problem;
    ASSERT_TRUE(ItemSetInstaller().install(items(), problem)) << problem;
    EXPECT_EQ(readFile(frameworks() / "tool.bin"), "new tool");
    EXPECT_EQ(readFile(frameworks() / "kit.bundle" / "Contents" / "Info.json"), "new kit");
    EXPECT_EQ(readFile(resources() / "sound.wav"), "new sound");
    EXPECT_EQ(installed(), (std::vector<std::string> { "Frameworks", "Frameworks/kit.bundle", "Frameworks/kit.bundle/Contents",
                                                       "Frameworks/kit.bundle/Contents/Info.json", "Frameworks/tool.bin",
                                                       "Resources", "Resources/sound.wav" }))
        << "the old folder's own file went with it; no staging or old copy stays";
    EXPECT_TRUE(fs::exists(unpacked() / "tool.bin")) << "the package's files are copied, not taken";
}

TEST_F(ItemSetInstallerTest, FoldersThatDoNotExistYetAreMade)
{
    // Both target folders go, and their parent with them, so the installer has to make more than
    // one level.
    fs::remove_all(tempDir() / "install");
    std::string problem;
    ASSERT_TRUE(ItemSetInstaller().install(items(), problem)) << problem;
    EXPECT_EQ(readFile(resources() / "sound.wav"), "new sound");
}

// A copy that fails late, a missing item and a folder that cannot be made
// leave the earlier install exactly as it was.
TEST_F(ItemSetInstallerTest, AnyFailureKeepsTheOldItemsAndLeavesNoStagedCopy)
{
    // The copy step is passed in, so a full disk can be imitated for one item while the others are
    // really copied by copyItem. The tool and the kit come before the sound, so the failure must
    // undo or discard work already done.
    const ItemSetInstaller failingLastCopy([](const fs::path& source, const fs::path& target) {
        if (source.filename() == "sound.wav")
            return std::make_error_code(std::errc::no_space_on_device);
        return ItemSetInstaller::copyItem(source, target);
    });
    std::string problem;
    EXPECT_FALSE(failingLastCopy.install(items(), problem));
    // The message names the item that failed, so a caller can tell which of the set was the cause.
    EXPECT_NE(problem.find("sound.wav"), std::string::npos) << problem;
    expectOldInstall();

    auto missing = items();
    // The missing item is added at the end, behind three good ones, which must not be replaced on
    // their own.
    missing.push_back({ unpacked() / "gone.pem", resources() });
    EXPECT_FALSE(ItemSetInstaller().install(missing, problem));
    expectOldInstall();

    // A folder cannot be made below a plain file. The file lies outside "install", so it does not
    // show up in the list that expectOldInstall() compares.
    write(tempDir() / "a-file", "x");
    auto blocked = items();
    blocked.push_back({ unpacked() / "sound.wav", tempDir() / "a-file" / "sub" });
    EXPECT_FALSE(ItemSetInstaller().install(blocked, problem));
    EXPECT_NE(problem.find("cannot create"), std::string::npos) << problem;
    expectOldInstall();
}

} // namespace
} // namespace net
