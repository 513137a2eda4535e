// Finding an installed application by identifier among desktop entries.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/Workspace.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Lays out data folders for the lookup, with entries in an "applications" subfolder, below the
// test's temporary directory.
class DesktopEntryLookupTest : public base::test::PlatformTest {
protected:
    fs::path writeEntry(const fs::path& dataDir, const std::string& fileName, const std::string& text)
    {
        fs::create_directories(dataDir / "applications");
        // The unnamed stream closes at the end of this statement, so the entry is on disk before
        // its path is returned. Opening truncates, so writing the same name again replaces the
        // earlier entry.
        std::ofstream(dataDir / "applications" / fileName) << text;
        return dataDir / "applications" / fileName;
    }
    static constexpr const char* kApp = "[Desktop Entry]\nType=Application\nName=Mail\nExec=mail\n";
};

TEST_F(DesktopEntryLookupTest, AnApplicationEntryIsFoundByItsIdentifierInTheFirstFolderThatHoldsIt)
{
    const fs::path home = tempDir() / "home", system = tempDir() / "system";
    const fs::path inSystem = writeEntry(system, "org.example.Mail.desktop", kApp);
    // The home folder doesn't exist yet, so a missing folder must be passed over and the search go
    // on to the next.
    EXPECT_EQ(Workspace::applicationEntryInDirectories("org.example.Mail", { home, system }), inSystem);
    const fs::path inHome = writeEntry(home, "org.example.Mail.desktop", kApp);
    EXPECT_EQ(Workspace::applicationEntryInDirectories("org.example.Mail", { home, system }), inHome);
    // A hidden entry of the user's own folder removes the system's one.
    writeEntry(home, "org.example.Mail.desktop", "[Desktop Entry]\nType=Application\nHidden=true\n");
    // The hidden entry ends the search with nothing; skipping it and going on would find the
    // system's entry again.
    EXPECT_EQ(Workspace::applicationEntryInDirectories("org.example.Mail", { home, system }), std::nullopt);
}

TEST_F(DesktopEntryLookupTest, EntriesThatAreNoApplicationsAndBadIdentifiersFindNothing)
{
    const fs::path dir = tempDir() / "data";
    writeEntry(dir, "org.example.Link.desktop", "[Desktop Entry]\nType=Link\nURL=https://example.org\n");
    // The right Type stands in the wrong group, so it must not count.
    writeEntry(dir, "org.example.Other.desktop", "[Other Group]\nType=Application\n");
    writeEntry(dir, "org.example.Mail.desktop", kApp);
    // The last two identifiers, taken as paths from the data folder, both lead to the Mail entry
    // written above. They must find nothing because an identifier is a name and not a path.
    for (const char* identifier : { "org.example.Link", "org.example.Other", "org.example.Missing", "", "../data/applications/org.example.Mail",
                                    "applications/org.example.Mail" })
        EXPECT_EQ(Workspace::applicationEntryInDirectories(identifier, { dir }), std::nullopt) << identifier;
}

TEST_F(DesktopEntryLookupTest, TheMachineLookupReadsTheDataHomeThenTheDataDirectories)
{
    const fs::path home = tempDir() / "home-data", system = tempDir() / "system-data";
    const fs::path entry = writeEntry(system, "org.example.Calendar.desktop", kApp);
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    const char* oldDirs = std::getenv("XDG_DATA_DIRS");
    // Copies the values before setenv runs, since it may invalidate the pointers from getenv.
    // Afterwards the pointers serve only to tell whether a variable was set.
    const std::string savedHome = oldHome ? oldHome : "", savedDirs = oldDirs ? oldDirs : "";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    // The list begins with a relative folder, which must not keep the search from reaching the
    // system folder after it.
    setenv("XDG_DATA_DIRS", ("relative:" + system.string()).c_str(), 1);
    EXPECT_EQ(Workspace::URLForApplicationWithBundleIdentifier("org.example.Calendar"), entry);
    EXPECT_EQ(Workspace::URLForApplicationWithBundleIdentifier("org.example.Absent"), std::nullopt);
    // A variable that was unset before is unset again and not left empty, so later tests see the
    // same environment.
    oldHome ? setenv("XDG_DATA_HOME", savedHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldDirs ? setenv("XDG_DATA_DIRS", savedDirs.c_str(), 1) : unsetenv("XDG_DATA_DIRS");
}

} // namespace
} // namespace ui
