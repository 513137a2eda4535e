/*
 * Tests the process-wide settings store through its two interfaces, IQorAppContext and
 * IVelaAppPropData, which are fetched anew by accessor functions. Those accessors open the
 * database when needed and return null if that fails. CloseSettingsStore() drops the connection,
 * so the next access has to read from disk; several tests use this to prove that values last.
 * Others prepare the file, the environment or a child process before the store is first asked for,
 * and that order matters.
 */
#include "qorlib/QorSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Singleton.h"
#include "base/test/PlatformTest.h"

namespace Qor {
namespace {

using QorString = CStringT<char>;
const QorString kPT("PT");

class SettingsStoreTest : public base::test::PlatformTest {
protected:
    IQorAppContext& context()
    {
        auto* store = GetAppContext();
        // ASSERT_NE cannot be used here: it returns without a value, which a function returning a
        // reference does not allow.
        EXPECT_NE(store, nullptr);
        return *store;
    }
    IVelaAppPropData& propData()
    {
        auto* store = GetVelaAppPropData();
        EXPECT_NE(store, nullptr);
        return *store;
    }
    static void writeFile(const std::filesystem::path& path, const std::string& content)
    {
        // An output stream creates no folders, so the parents come first. The stream is a
        // temporary and closes at the end of its statement, so the content is in the file when
        // this returns.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string readFile(const std::filesystem::path& path)
    {
        // A file that cannot be opened reads as an empty string, so a missing file shows up as a
        // mismatch with the expected content.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SettingsStoreTest, StoreLivesInTheUsersDataFolder)
{
    EXPECT_EQ(GetSettingsStorePath(), tempDir() / "data" / "vela" / "settings.db");
    context().WriteInt("k", 1, kPT);
    EXPECT_TRUE(std::filesystem::exists(GetSettingsStorePath()));
}

TEST_F(SettingsStoreTest, BooleanStoredAsTwoReadsNo)
{
    context().WriteBool("VMEnableShowUserName", 2, kPT);
    int32_t value = 0;
    // The return value says only that the item was read. The stored number arrives through the
    // output argument and is not reduced to 0 or 1.
    ASSERT_TRUE(context().ReadBool("VMEnableShowUserName", value, kPT));
    EXPECT_EQ(value, 2) << "the store keeps the number as given";
    EXPECT_FALSE(value == 1) << "so a reader that takes only 1 as YES reads NO";
}

TEST_F(SettingsStoreTest, ValuesSurviveClosingAndReopening)
{
    context().WriteString("conf.webserver", "https://example.vela.test", kPT);
    context().WriteInt("VelaClosedCaptionFontSize", 18, kPT);
    context().WriteRawItem("ON_PREM_FEATURE_VALUE_DB", "48");
    propData().WriteString("com.vela.client.launchAction", "join", kPT, 0);
    // From here on the values can only come from the file, since the next accessor call opens a
    // new connection.
    CloseSettingsStore();

    QorString text;
    int32_t number = 0;
    EXPECT_TRUE(context().ReadString("conf.webserver", text, kPT));
    EXPECT_EQ(text.str(), "https://example.vela.test");
    EXPECT_TRUE(context().ReadInt("VelaClosedCaptionFontSize", number, kPT));
    EXPECT_EQ(number, 18);
    EXPECT_TRUE(context().ReadRawItem("ON_PREM_FEATURE_VALUE_DB", text));
    EXPECT_EQ(text.str(), "48");
    EXPECT_TRUE(propData().ReadString("com.vela.client.launchAction", text, kPT, 0));
    EXPECT_EQ(text.str(), "join");
}

TEST_F(SettingsStoreTest, TwoHandlesInOneProcessSeeOneStore)
{
    IQorAppContext* first = GetAppContext();
    IQorAppContext* second = GetAppContext();
    ASSERT_EQ(first, second);
    first->WriteBool("pt_login_status", 1, kPT);
    int32_t value = 0;
    EXPECT_TRUE(second->ReadBool("pt_login_status", value, kPT));
    EXPECT_EQ(value, 1);
    CloseSettingsStore();
    EXPECT_EQ(GetAppContext(), first) << "the store object outlives its connection";
}

TEST_F(SettingsStoreTest, SectionsStoresAndRawItemsAreApart)
{
    context().WriteInt("key", 1, kPT);
    // The value -1 is never stored here, so a failed read that touched its output would be noticed
    // below.
    int32_t value = -1;
    QorString text;
    EXPECT_FALSE(context().ReadInt("key", value, "OTHER"));
    EXPECT_FALSE(propData().ReadInt("key", value, kPT, 0));
    EXPECT_FALSE(context().ReadRawItem("key", text));
    EXPECT_EQ(value, -1) << "a failed read leaves the output alone";
    EXPECT_EQ(context().ItemExists("key", kPT), 1);
    EXPECT_EQ(context().ItemExists("key", "OTHER"), 0);
}

TEST_F(SettingsStoreTest, ReadsConvertBetweenNumbersAndTexts)
{
    context().WriteInt("number", -5, kPT);
    context().WriteString("text", "12", kPT);
    context().WriteString("word", "twelve", kPT);
    // This is 2^32, one more than 32 bits can hold. Cutting it to 32 bits would give 0, so the
    // read must fail instead.
    context().WriteString("big", "4294967296", kPT);
    QorString text;
    int32_t value = 0;
    EXPECT_TRUE(context().ReadString("number", text, kPT));
    EXPECT_EQ(text.str(), "-5");
    EXPECT_TRUE(context().ReadInt("text", value, kPT));
    EXPECT_EQ(value, 12);
    value = 7;
    EXPECT_FALSE(context().ReadInt("word", value, kPT));
    EXPECT_FALSE(context().ReadInt("big", value, kPT)) << "out of the 32-bit range";
    EXPECT_EQ(value, 7);
}

TEST_F(SettingsStoreTest, EmptyKeysAreNeitherWrittenNorFound)
{
    EXPECT_FALSE(context().WriteInt("", 1, kPT));
    EXPECT_EQ(context().ItemExists("", kPT), 0);
    int32_t value = 0;
    EXPECT_FALSE(propData().ReadInt("", value, kPT, 0));
}

TEST_F(SettingsStoreTest, RemovedItemsAreGone)
{
    propData().WriteInt("com.vela.pt.settings.general", 0x2001, kPT, 0);
    EXPECT_EQ(propData().ItemExists("com.vela.pt.settings.general", kPT, 0), 1);
    EXPECT_TRUE(propData().RemoveItem("com.vela.pt.settings.general", kPT, 0));
    EXPECT_EQ(propData().ItemExists("com.vela.pt.settings.general", kPT, 0), 0);
    // Removing an item that never existed succeeds: the result means that the item is gone, not
    // that it was there.
    EXPECT_TRUE(context().RemoveItem("never-written", kPT));
}

// A child process writes and dies without closing anything; the value must
// be on disk all the same.
TEST_F(SettingsStoreTest, AWriteSurvivesACrashRightAfterIt)
{
    // The test forks before it asks for the store itself, so the child opens its own connection. A
    // SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* store = GetAppContext();
        const bool written = store && store->WriteString("crash-proof", "kept", kPT);
        // _exit runs no exit handlers or static destructors, so nothing closes the store, and the
        // child never returns into the test runner. A failed expectation in the child would not
        // reach the parent, so the exit code carries the result.
        _exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QorString text;
    EXPECT_TRUE(context().ReadString("crash-proof", text, kPT));
    EXPECT_EQ(text.str(), "kept");
}

TEST_F(SettingsStoreTest, ADamagedDatabaseIsReportedAndMovedAsideNotEmptied)
{
    const std::string garbage(8192, 'x');
    // The garbage has to be in place before the first accessor call, because opening is when
    // damage is found.
    writeFile(GetSettingsStorePath(), garbage);

    ASSERT_NE(GetAppContext(), nullptr);
    EXPECT_TRUE(log().contains("is damaged"));
    const auto movedAside = std::filesystem::path(GetSettingsStorePath().string() + ".damaged-1");
    EXPECT_EQ(readFile(movedAside), garbage) << "the damaged file is kept as it was";
    EXPECT_TRUE(context().WriteInt("fresh", 1, kPT));

    // A second damage finds the first copy and keeps it too.
    CloseSettingsStore();
    writeFile(GetSettingsStorePath(), "not a database either");
    // A log left from the fresh database must not be applied to the new garbage.
    std::filesystem::remove(GetSettingsStorePath().string() + "-wal");
    ASSERT_NE(GetAppContext(), nullptr);
    EXPECT_EQ(readFile(movedAside), garbage);
    // The name with 1 is taken, so the next number is used and the first copy is not overwritten.
    EXPECT_EQ(readFile(GetSettingsStorePath().string() + ".damaged-2"), "not a database either");
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeOpenedAnswersNullAndKeepsTheFile)
{
    // The data folder is a file: nothing can be created under it.
    writeFile(GetSettingsStorePath().parent_path().parent_path() / "blocker", "x");
    // The variable changes only after the blocker is written, since GetSettingsStorePath() follows
    // it. The store would now need a folder below a plain file.
    setenv("XDG_DATA_HOME", (tempDir() / "data" / "blocker").c_str(), 1);
    EXPECT_EQ(GetAppContext(), nullptr);
    EXPECT_EQ(GetVelaAppPropData(), nullptr);
    EXPECT_TRUE(log().contains("settings: cannot"));
}

TEST_F(SettingsStoreTest, TheFixtureStartsEveryTestWithAFreshStore)
{
    context().WriteInt("leftover", 1, kPT);
    // The reset must drop the open store. If it survived, it would keep its connection to the old
    // folder and still find "leftover".
    base::SingletonRegistry::resetAll();
    setenv("XDG_DATA_HOME", (tempDir() / "other-data").c_str(), 1);
    EXPECT_EQ(context().ItemExists("leftover", kPT), 0);
}

} // namespace
} // namespace Qor
