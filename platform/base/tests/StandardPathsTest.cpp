/*
 * Checks where the user's folders lie and how private folders are made. The fixture points HOME
 * into the temporary folder, and single tests override further variables for a scope, so lookups
 * must read the environment at each call. Variables that are unset, empty or relative are passed
 * over for a fallback. Naming a folder leaves the disk alone; the two functions that make folders
 * report failure through a result and an error text.
 */
#include "base/StandardPaths.h"

#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class StandardPathsTest : public test::PlatformTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first and its tear-down last, so HOME is changed and restored
        // while the base fixture is in place.
        PlatformTest::SetUp();
        m_home = std::make_unique<test::ScopedEnvironment>("HOME", (tempDir() / "home").string());
    }
    void TearDown() override
    {
        m_home.reset();
        PlatformTest::TearDown();
    }

    static mode_t modeOf(const fs::path& path)
    {
        // stat follows symbolic links, so for a link this gives the mode of its target. The mask
        // drops the file type and keeps the nine permission bits.
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }

private:
    std::unique_ptr<test::ScopedEnvironment> m_home;
};

TEST_F(StandardPathsTest, EachHomeTakesItsVariableOnlyWhenAbsolute)
{
    struct Case {
        const char* variable;
        // A function pointer lets each row be evaluated again after its variable has changed; a
        // path stored in the table would be fixed before the loop starts.
        fs::path (*home)();
        fs::path fallback;
    };
    const fs::path home = tempDir() / "home";
    const Case cases[] = {
        { "XDG_CONFIG_HOME", &StandardPaths::configHome, home / ".config" },
        { "XDG_DATA_HOME", &StandardPaths::dataHome, home / ".local" / "share" },
        { "XDG_CACHE_HOME", &StandardPaths::cacheHome, home / ".cache" },
        { "XDG_RUNTIME_DIR", &StandardPaths::runtimeDirectory, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        test::ScopedEnvironment variable(c.variable, "/abs/olute");
        EXPECT_EQ(c.home(), "/abs/olute");
        for (std::optional<std::string> ignored : { std::optional<std::string>(), std::optional<std::string>(""),
                                                    std::optional<std::string>("relative/folder") }) {
            variable.set(ignored);
            EXPECT_EQ(c.home(), c.fallback) << ignored.value_or("(unset)");
        }
    }
}

TEST_F(StandardPathsTest, WithoutAnAbsoluteHomeTheAccountsHomeFolderIsUsed)
{
    // getpwuid_r stores the strings of the entry in this buffer, and pw_dir points into it, so the
    // buffer must outlive the comparisons below.
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    ASSERT_EQ(getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found), 0);
    ASSERT_NE(found, nullptr);
    // Without this the data home would follow its own variable and never fall back to the
    // account's home folder.
    test::ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    for (std::optional<std::string> home : { std::optional<std::string>(), std::optional<std::string>("relative/home") }) {
        test::ScopedEnvironment variable("HOME", home);
        EXPECT_EQ(StandardPaths::homeFolder(), fs::path(found->pw_dir)) << home.value_or("(unset)");
        EXPECT_EQ(StandardPaths::dataHome(), fs::path(found->pw_dir) / ".local" / "share");
    }
}

TEST_F(StandardPathsTest, TheUserDataFolderIsOneFolderInTheDataHome)
{
    EXPECT_EQ(StandardPaths::userDataFolder("vela"), tempDir() / "data" / "vela");
    EXPECT_FALSE(fs::exists(tempDir() / "data" / "vela")) << "named, not created";
    const std::string tooLong(300, 'x');
    // The explicit length of 3 keeps the zero byte inside the view; built from the literal alone,
    // it would end after the a. The name of 300 characters is longer than the 255 bytes that
    // common file systems allow for one name.
    for (std::string_view refused : { std::string_view(""), std::string_view("."), std::string_view(".."),
                                      std::string_view("a/b"), std::string_view("a\0b", 3), std::string_view(tooLong) }) {
        EXPECT_FALSE(StandardPaths::isSingleName(refused)) << refused;
        EXPECT_TRUE(StandardPaths::userDataFolder(refused).empty()) << refused;
    }
    EXPECT_TRUE(StandardPaths::isSingleName("org.example.app"));
}

TEST_F(StandardPathsTest, MakesOnlyTheMissingFoldersAndMakesThemPrivate)
{
    auto existing = tempDir() / "open";
    fs::create_directories(existing);
    // Mode 0750 differs from the 0700 given to new folders, so any change to the existing folder
    // would show.
    fs::permissions(existing, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    auto folder = existing / "a" / "b";
    std::string error;
    ASSERT_TRUE(StandardPaths::makePrivateFolder(folder, error)) << error;
    EXPECT_EQ(modeOf(existing / "a"), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(existing), 0750u) << "a folder that exists keeps its mode";
    EXPECT_TRUE(StandardPaths::makePrivateFolder(folder, error)) << "making it again is no error";
    // An empty path counts as success, with nothing to make.
    EXPECT_TRUE(StandardPaths::makePrivateFolder({}, error));
}

TEST_F(StandardPathsTest, RefusesAPathThroughAFile)
{
    std::ofstream(tempDir() / "file") << "x";
    struct Case {
        fs::path folder;
        const char* reason;
    };
    // The first row ends at a file, the second passes through one, and both must give the same
    // reason.
    const Case cases[] = {
        { tempDir() / "file", "is not a folder" },
        { tempDir() / "file" / "below", "is not a folder" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(StandardPaths::makePrivateFolder(c.folder, error)) << c.folder;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(StandardPathsTest, ReportsAFolderThatCannotBeMade)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from writing";
    auto locked = tempDir() / "locked";
    fs::create_directories(locked);
    // Without write permission the folder can be entered and listed, but nothing can be created in
    // it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(StandardPaths::makePrivateFolder(locked / "inner", error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(StandardPathsTest, TheUsersRuntimeFolderLiesInTheRuntimeDirectoryElseInTheTemporaryFolder)
{
    EXPECT_EQ(StandardPaths::userRuntimeFolder("sockets"), StandardPaths::runtimeDirectory() / "sockets");
    // The fallback is a folder shared by all users, so the name carries the user id to keep two
    // users' folders apart.
    test::ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(StandardPaths::userRuntimeFolder("sockets"),
              fs::temp_directory_path() / ("sockets-" + std::to_string(getuid())));
}

TEST_F(StandardPathsTest, APrivateFolderIsMadeOrNarrowedAndNeverALinkOrAFile)
{
    fs::create_directories(tempDir() / "elsewhere");
    fs::create_directory_symlink(tempDir() / "elsewhere", tempDir() / "link");
    std::ofstream(tempDir() / "file") << "a file";
    fs::create_directories(tempDir() / "wide");
    fs::permissions(tempDir() / "wide", fs::perms::all);
    struct Case {
        const char* name;
        bool accepted;
        const char* reason;
    };
    // A wide folder is narrowed from 0777 to 0700, unlike with makePrivateFolder, which leaves
    // existing folders as they are. The missing parent in the last row is not created either: only
    // the final folder is made here.
    const Case cases[] = {
        { "missing", true, "" },
        { "wide", true, "" },
        { "link", false, "is not a private folder of this user" },
        { "file", false, "is not a private folder of this user" },
        { "absent/inner", false, "cannot create" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(StandardPaths::preparePrivateFolder(tempDir() / c.name, error), c.accepted) << c.name;
        // Searching for an empty reason succeeds at position 0, so accepted rows put no demand on
        // the error text.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        if (c.accepted) {
            EXPECT_EQ(modeOf(tempDir() / c.name), 0700u) << c.name;
        }
    }
    // Only the owner's bits are compared, because the others depend on the umask in force when the
    // folder was made.
    EXPECT_EQ(modeOf(tempDir() / "elsewhere") & 0700, 0700u) << "the link's target is left alone";
}

} // namespace
} // namespace base
