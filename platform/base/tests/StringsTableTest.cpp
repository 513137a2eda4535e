#include "base/StringsTable.h"

#include <fstream>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

class StringsTableTest : public test::PlatformTest { };

TEST_F(StringsTableTest, ReadsEntriesCommentsAndEscapes)
{
    auto table = StringsTable::parse(R"(/* a header comment */
"Save" = "Save";
// a line comment
"Quote" = "He said \"hi\"\n\tthen left \\ done";
"Save" = "Save again";)");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table["Quote"], "He said \"hi\"\n\tthen left \\ done");
    EXPECT_EQ(table["Save"], "Save again") << "a later entry of the same key wins";
}

TEST_F(StringsTableTest, AMalformedEntryCostsOnlyItself)
{
    auto table = StringsTable::parse("\"a\" = \"1\";\n\"b\" = 2;\n\"c\" = \"3\";\n", "Test.strings");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table["a"], "1");
    EXPECT_EQ(table["c"], "3");
    EXPECT_TRUE(log().contains("Test.strings: a malformed entry on line 2 is skipped"));
}

TEST_F(StringsTableTest, BadInputNeverCrashes)
{
    for (const char* text : { "\"open", "/* never closed", "\"k\" = \"v\"", "=;;;\"", "\"k\" \"v\";" })
        EXPECT_TRUE(StringsTable::parse(text).empty()) << text;
    EXPECT_TRUE(StringsTable::read(tempDir() / "missing.strings").empty());
    EXPECT_TRUE(log().contains("cannot be read"));
}

TEST_F(StringsTableTest, ReadsAFile)
{
    std::ofstream(tempDir() / "Localizable.strings") << "\"Hello\" = \"Hallo\";\n";
    EXPECT_EQ(StringsTable::read(tempDir() / "Localizable.strings")["Hello"], "Hallo");
}

} // namespace
} // namespace base
