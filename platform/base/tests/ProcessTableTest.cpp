/*
 * Checks a table of processes read from a folder laid out like /proc. The fixture points the
 * shared table at a temporary folder and gives it a fixed user lookup, each test writes process
 * folders there, and the table is then asked for its entries. The last test goes back to the real
 * /proc and the default lookup. Root and lookup must be set before the table is read.
 */
#include "base/ProcessTable.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "base/UserAccount.h"
#include "base/test/PlatformTest.h"

namespace {

class ProcessTableTest : public base::test::PlatformTest {
protected:
    // The table is shared by the tests, and some of them change its root or lookup, so both are
    // set again before each one.
    void SetUp() override
    {
        PlatformTest::SetUp();
        table().setRoot(tempDir() / "proc");
        // Only two ids have names, so results do not depend on the accounts of the machine; an id
        // such as 777 gives no name.
        table().setUserNameLookup([](uint32_t id) -> std::optional<std::string> {
            if (id == 202)
                return "_daemon";
            if (id == 501)
                return "alice";
            return std::nullopt;
        });
    }
    static base::ProcessTable& table() { return *base::ProcessTable::shared(); }
    // A process folder as the proc file system lays it out.
    void addProcess(const std::string& folder, const std::string& comm, const std::string& uidLine)
    {
        const auto path = tempDir() / "proc" / folder;
        std::filesystem::create_directories(path);
        std::ofstream(path / "comm") << comm << "\n";
        // The caller passes the whole Uid line, which lets a test write a broken one. It is not
        // the first line, so the reader has to find it by its label.
        std::ofstream(path / "status") << "Name:\t" << comm << "\nUmask:\t0022\n" << uidLine << "\nGid:\t0\t0\t0\t0\n";
    }
};

TEST_F(ProcessTableTest, ListsEachProcessWithItsNameEffectiveUserAndLogin)
{
    // The Uid fields are the real, effective, saved and file system ids. Real 0 and effective 202
    // differ here to show which one is taken.
    addProcess("87", "audiod", "Uid:\t0\t202\t202\t202");
    addProcess("1500", "editor", "Uid:\t501\t501\t501\t501");
    addProcess("1600", "orphan", "Uid:\t777\t777\t777\t777");

    std::vector<base::ProcessEntry> entries = table().processes();
    // Folders come in no fixed order, so the entries are sorted before they are checked by index.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.processId < b.processId; });

    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].processId, 87);
    EXPECT_EQ(entries[0].commandName, "audiod");
    EXPECT_EQ(entries[0].effectiveUserId, 202u) << "the effective id, not the real one";
    EXPECT_EQ(entries[0].userName, std::optional<std::string>("_daemon"));
    EXPECT_EQ(entries[1].userName, std::optional<std::string>("alice"));
    EXPECT_EQ(entries[2].userName, std::nullopt) << "an id without a user record has no name";
    EXPECT_EQ(table().processIdOfCommand("editor"), 1500);
    EXPECT_EQ(table().processIdOfCommand("nothing"), std::nullopt);
}

// Folders that are no process, and processes whose files are unreadable or
// malformed, are left out; the rest is still listed.
TEST_F(ProcessTableTest, SkipsWhatIsNotAReadableProcess)
{
    addProcess("42", "good", "Uid:\t1\t1\t1\t1");
    addProcess("self", "alias", "Uid:\t1\t1\t1\t1");
    addProcess("-3", "negative", "Uid:\t1\t1\t1\t1");
    addProcess("12x", "mixed", "Uid:\t1\t1\t1\t1");
    // This status file has a Gid line but no Uid line, and a group id must not be taken for the
    // user.
    addProcess("43", "nouid", "Gid:\t1\t1\t1\t1");
    addProcess("44", "baduid", "Uid:\tx\ty");
    // 99999999999 does not fit in 32 bits (the largest is 4294967295), so the process is dropped
    // instead of listed with a wrapped id.
    addProcess("45", "huge", "Uid:\t1\t99999999999");
    // A numeric folder with neither file in it, as when a process ends while the table is being
    // read.
    std::filesystem::create_directories(tempDir() / "proc" / "46");

    const std::vector<base::ProcessEntry> entries = table().processes();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].processId, 42);
}

TEST_F(ProcessTableTest, AMissingFolderGivesNoProcesses)
{
    table().setRoot(tempDir() / "absent");
    EXPECT_TRUE(table().processes().empty());
    EXPECT_EQ(table().processIdOfCommand("any"), std::nullopt);
}

// The real table has this test's own process, under this process's user.
TEST_F(ProcessTableTest, TheSystemTableHasThisProcess)
{
    table().setRoot("/proc");
    // A null lookup brings back the system's own, so the name must agree with UserAccount.
    table().setUserNameLookup(nullptr);
    const std::optional<base::ProcessEntry> me = table().readProcess(static_cast<int32_t>(getpid()));
    ASSERT_TRUE(me.has_value());
    EXPECT_EQ(me->effectiveUserId, geteuid());
    EXPECT_EQ(me->userName, base::UserAccount::userNameForId(geteuid()));
}

} // namespace
