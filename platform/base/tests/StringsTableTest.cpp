/*
 * Parses tables of quoted keys and values from text or from a file, and watches the log for what
 * was skipped. Parsing gives no error result: a malformed entry is logged with the source name and
 * line, and reading goes on with the next one. An unreadable file gives an empty table and a log
 * line. One test also bounds how parsing time grows with the input.
 */
#include "base/StringsTable.h"

#include <fstream>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "base/test/OutsideInput.h"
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
    // The value of b has no quotes, so the entry is dropped, and parsing has to pick up again
    // after its semicolon for c to be found.
    auto table = StringsTable::parse("\"a\" = \"1\";\n\"b\" = 2;\n\"c\" = \"3\";\n", "Test.strings");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table["a"], "1");
    EXPECT_EQ(table["c"], "3");
    EXPECT_TRUE(log().contains("Test.strings: a malformed entry on line 2 is skipped"));
}

TEST_F(StringsTableTest, BadInputNeverCrashes)
{
    // The third text is a complete pair that lacks only the final semicolon, and it still yields
    // no entry.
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

// Each bad entry used to scan an unclosed comment, or the comments after it,
// to the end of the text: 384 KB took 18 s.
TEST_F(StringsTableTest, ParsingTakesTimeLinearInTheText)
{
    const std::string found = test::fileContents(test::fuzzCasesDir() / "stringstable-quadratic.bin");
    EXPECT_TRUE(StringsTable::parse(found).empty());

    struct Case {
        const char* what;
        std::string line;
        std::string tail;
    };
    const Case cases[] = {
        { "an unclosed comment after every bad entry", "\"a\"/*\n", "" },
        { "a comment closed only at the end", "\"a\" /* x\n", "*/" },
    };
    // Each skipped entry logs a line; the parser alone is timed, not the
    // test's capture of a hundred thousand lines.
    Log::setMinimumLevel(LogLevel::Error);
    for (const auto& c : cases) {
        // The tail is added once after all copies, so in the second case every comment opened on a
        // line runs to the same far end.
        auto input = [&](size_t copies) {
            std::string text;
            for (size_t i = 0; i < copies; ++i)
                text += c.line;
            return text + c.tail;
        };
        // Linear work gives a ratio near 10 and quadratic work one near 100, so a limit of 15
        // leaves room for timing noise and still tells them apart.
        const double ratio = test::timeRatioOfTenfoldInput(input, [](std::string_view text) { StringsTable::parse(text); }, 5000);
        EXPECT_LT(ratio, 15) << c.what << ": ten times the text took " << ratio << " times as long";
    }
}

TEST_F(StringsTableTest, LinesOfSkippedEntriesAreCountedAcrossCommentsAndQuotes)
{
    StringsTable::parse("\"a\" /* one\ntwo */ = 1;\n\"b\" = \"x\ny\";\n\"c\" 3;\n", "T.strings");
    EXPECT_TRUE(log().contains("T.strings: a malformed entry on line 1 is skipped"));
    EXPECT_TRUE(log().contains("T.strings: a malformed entry on line 2 is skipped"));
    EXPECT_TRUE(log().contains("T.strings: a malformed entry on line 5 is skipped"));
}

} // namespace
} // namespace base
