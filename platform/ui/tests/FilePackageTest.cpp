/*
 * Checks which folders count as file packages, meaning folders treated as a single file, and that
 * an open panel choosing files follows the same rule. Real folders and files are made in the
 * test's temporary directory first, because the answer depends on what is on disk as well as on
 * the name.
 */
#include "ui/FilePackage.h"

#include <fstream>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/OpenPanel.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

class FilePackageTest : public base::test::PlatformTest { };

TEST_F(FilePackageTest, PackagesAreChosenAsFilesAndPlainFoldersAreNot)
{
    // The upper-case extension shows that case does not matter.
    fs::create_directories(tempDir() / "Notes.RTFD");
    fs::create_directories(tempDir() / "photos");
    // Having an extension is not enough; it has to be one that marks a package.
    fs::create_directories(tempDir() / "odd.txt");
    std::ofstream(tempDir() / "plain.app") << "x";
    EXPECT_TRUE(isFilePackageAtPath(tempDir() / "Notes.RTFD"));
    EXPECT_FALSE(isFilePackageAtPath(tempDir() / "photos"));
    EXPECT_FALSE(isFilePackageAtPath(tempDir() / "odd.txt"));
    EXPECT_FALSE(isFilePackageAtPath(tempDir() / "plain.app")) << "a file is no package";
    EXPECT_FALSE(isFilePackageAtPath(tempDir() / "missing.app"));

    auto panel = OpenPanel::openPanel();
    panel->setAllowsMultipleSelection(true);
    auto chosen = panel->selectURLs({ tempDir() / "Notes.RTFD", tempDir() / "photos", tempDir() / "plain.app" });
    // The plain folder is dropped from the selection, and the rest keep their order.
    EXPECT_EQ(chosen, (std::vector<fs::path> { tempDir() / "Notes.RTFD", tempDir() / "plain.app" }));
}

} // namespace
} // namespace ui
