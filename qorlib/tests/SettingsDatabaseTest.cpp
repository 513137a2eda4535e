/*
 * Runs SettingsDatabase against a real file in the test's temporary folder. Values are addressed
 * by store, section and key, and the tests follow them through write, read and remove, across
 * close() and between two connections. statementsCompiled() shows whether statements are reused,
 * and the captured log shows how failures are reported. Damage and an unusable folder are staged
 * on disk before the database opens its file.
 */
#include "SettingsDatabase.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/test/PlatformTest.h"

namespace Qor {
namespace {

class SettingsDatabaseTest : public base::test::PlatformTest {
protected:
    // The "db" folder is not created here; the database has to create it when it opens.
    std::filesystem::path path() const { return tempDir() / "db" / "settings.db"; }
    SettingsDatabase& database() { return *m_database; }
    std::optional<std::string> readText(std::string_view key)
    {
        // A missing item and an item that is not text both come back as nullopt, so this helper
        // cannot tell the two apart.
        auto value = m_database->read("store", "section", key);
        if (!value || !std::holds_alternative<std::string>(*value))
            return std::nullopt;
        return std::get<std::string>(*value);
    }

private:
    // The database gets a callable for its path, not the path itself. The captured this stays
    // valid because the member is destroyed before the base class that provides tempDir().
    std::unique_ptr<SettingsDatabase> m_database { std::make_unique<SettingsDatabase>([this] { return path(); }) };
};

TEST_F(SettingsDatabaseTest, EachKindOfStatementIsCompiledOnceAndEveryReadSeesTheLastWrite)
{
    for (int round = 0; round < 20; ++round) {
        const std::string text = "value " + std::to_string(round);
        ASSERT_TRUE(database().write("store", "section", "key", text));
        EXPECT_EQ(readText("key"), text) << "round " << round;
        EXPECT_EQ(database().read("store", "section", "missing"), std::nullopt);
        ASSERT_TRUE(database().write("store", "section", "number", int64_t(round)));
        EXPECT_EQ(database().read("store", "section", "number"), SettingsDatabase::Value(int64_t(round)));
        ASSERT_TRUE(database().remove("store", "section", "number"));
        EXPECT_EQ(database().read("store", "section", "number"), std::nullopt) << "round " << round;
    }
    // A round makes two writes, four reads and one removal, so 140 calls in all share three
    // compiled statements.
    EXPECT_EQ(database().statementsCompiled(), 3) << "one read, one write and one removal statement";
}

TEST_F(SettingsDatabaseTest, AReadEndsItsTransactionSoASecondConnectionSeesLaterWrites)
{
    // Two connections to one file stand in for two users of the settings. A SQLite read statement
    // that is not reset keeps its transaction open, and in write-ahead mode its connection would
    // go on seeing "first".
    SettingsDatabase other([this] { return path(); });
    ASSERT_TRUE(database().write("store", "section", "key", std::string("first")));
    ASSERT_EQ(readText("key"), "first");
    ASSERT_TRUE(other.write("store", "section", "key", std::string("second")));
    EXPECT_EQ(readText("key"), "second");
    ASSERT_TRUE(database().write("store", "section", "key", std::string("third")));
    const auto seen = other.read("store", "section", "key");
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(std::get<std::string>(*seen), "third");
}

TEST_F(SettingsDatabaseTest, AfterClosingTheStatementsAreCompiledAgainForTheNewConnection)
{
    ASSERT_TRUE(database().write("store", "section", "key", std::string("kept")));
    ASSERT_EQ(readText("key"), "kept");
    database().close();
    EXPECT_EQ(readText("key"), "kept");
    ASSERT_TRUE(database().write("store", "section", "key", std::string("changed")));
    EXPECT_EQ(readText("key"), "changed");
    // The count runs on across close(): two statements before it and two after it make 4.
    EXPECT_EQ(database().statementsCompiled(), 4) << "read and write, compiled once per connection";
}

// Texts are bound, never written into the SQL: quotes, NUL bytes and SQL are
// plain key and value bytes.
TEST_F(SettingsDatabaseTest, KeysAndValuesAreBytesNotSql)
{
    const std::string hostile = "x'); DROP TABLE items; --";
    // The explicit length is needed because a plain literal would end at the NUL byte and give
    // just "a".
    const std::string withNul("a\0b", 3);
    struct Case {
        std::string key;
        std::string value;
    };
    for (const auto& c : { Case { hostile, hostile }, Case { withNul, withNul }, Case { "\"quoted\"", "" } }) {
        ASSERT_TRUE(database().write("store", "section", c.key, c.value));
        EXPECT_EQ(readText(c.key), c.value);
    }
    // Only the three-byte key was written. If keys were cut at the NUL byte, "a" would find its
    // value.
    EXPECT_EQ(readText("a"), std::nullopt) << "a key is not cut at a NUL byte";
    EXPECT_EQ(readText(hostile), hostile) << "the table is still there";
}

TEST_F(SettingsDatabaseTest, ADatabaseDamagedBetweenOpeningsIsReportedAndAFreshOneServes)
{
    ASSERT_TRUE(database().write("store", "section", "key", std::string("old")));
    ASSERT_EQ(readText("key"), "old");
    database().close();
    // The side files must go as well, so that SQLite cannot apply an old log to the replaced file.
    // remove() returns false for a missing file, so it does not matter whether close() already
    // deleted them.
    std::filesystem::remove(path().string() + "-wal");
    std::filesystem::remove(path().string() + "-shm");
    std::ofstream(path(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');

    // This read is the one that reopens the file. It finds no value because the damaged file is
    // moved aside and an empty database takes its place.
    EXPECT_EQ(readText("key"), std::nullopt);
    EXPECT_TRUE(log().contains("is damaged"));
    EXPECT_TRUE(std::filesystem::exists(path().string() + ".damaged-1"));
    ASSERT_TRUE(database().write("store", "section", "key", std::string("new")));
    EXPECT_EQ(readText("key"), "new");
}

TEST_F(SettingsDatabaseTest, ADatabaseThatCannotBeOpenedAnswersNothingWithAClearError)
{
    std::filesystem::create_directories(tempDir());
    std::ofstream(tempDir() / "db") << "a file where the folder should be";
    EXPECT_EQ(readText("key"), std::nullopt);
    EXPECT_FALSE(database().write("store", "section", "key", std::string("lost")));
    EXPECT_FALSE(database().remove("store", "section", "key"));
    EXPECT_TRUE(log().contains("settings: cannot create the folder"));
    // Without a connection nothing can be compiled, so the failed calls leave the count at 0.
    EXPECT_EQ(database().statementsCompiled(), 0);
}

} // namespace
} // namespace Qor
