// The country list resource's rows: how a line reads, and that rows kept from
// an earlier read are given only while the file's bytes stay the same.
#include "audio/joinaudio/CountryCodeList.h"

#include <fstream>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace confui::test {
namespace {

using CountryCodeListTest = base::test::PlatformTest;

// Binary mode keeps the bytes exactly as given on every platform. The temporary stream closes at
// the end of the statement, so the text is in the file before the next read.
void writeCountryFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST_F(CountryCodeListTest, EachLineIsACodeANameAndAnId)
{
    struct Case {
        const char* text;
        int code;
        std::optional<std::string> name;
        std::optional<std::string> countryId;
    };
    // A code that is not a number, or is empty, reads as 0 and the row is still kept. Fields the
    // line does not reach have no value, rather than an empty string, and the line ending never
    // becomes part of the id.
    const Case cases[] = {
        { "1,United States,US", 1, "United States", "US" },
        { "44,Great Britain,GB\r\n", 44, "Great Britain", "GB" },
        { "abc,Nowhere,XX", 0, "Nowhere", "XX" },
        { "61,Australia", 61, "Australia", std::nullopt },
        { "7", 7, std::nullopt, std::nullopt },
        { ",Blank,BL", 0, "Blank", "BL" },
    };
    for (const auto& c : cases) {
        const auto rows = CountryCodeList::parse(c.text);
        // Stops the test here, since the checks below index the first row.
        ASSERT_EQ(rows.size(), 1u) << c.text;
        EXPECT_EQ(rows[0].code, c.code) << c.text;
        EXPECT_EQ(rows[0].name, c.name) << c.text;
        EXPECT_EQ(rows[0].countryId, c.countryId) << c.text;
    }
    // A line holding only a carriage return counts as blank too, so just the rows for 1 and 2
    // remain.
    EXPECT_EQ(CountryCodeList::parse("\n1,A,AA\n\r\n\n2,B,BB").size(), 2u) << "blank lines are skipped";
}

TEST_F(CountryCodeListTest, AFileIsReadAfreshOnceItsBytesChange)
{
    const auto path = tempDir() / "countrycode.txt";
    writeCountryFile(path, "1,United States,US\n");
    // Held across the rewrite below, to show that a later read leaves these rows alone.
    const auto first = CountryCodeList::rowsOfFile(path.string());
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ(CountryCodeList::rowsOfFile(path.string()), first) << "the same bytes give the rows parsed then";

    // Both texts are 19 bytes long, so comparing file sizes alone would miss this change.
    writeCountryFile(path, "2,United Statez,US\n");
    const auto changed = CountryCodeList::rowsOfFile(path.string());
    ASSERT_EQ(changed->size(), 1u) << "same length, other bytes";
    EXPECT_EQ((*changed)[0].code, 2);
    EXPECT_EQ((*changed)[0].name, "United Statez");
    EXPECT_EQ((*first)[0].code, 1) << "rows handed out before are never changed";

    // A second path gets its own two rows, though its first line equals the first file's original
    // text.
    const auto other = tempDir() / "other.txt";
    writeCountryFile(other, "1,United States,US\n44,Great Britain,GB\n");
    EXPECT_EQ(CountryCodeList::rowsOfFile(other.string())->size(), 2u);
}

TEST_F(CountryCodeListTest, NoFileGivesNoRows)
{
    // An empty path, a missing file and an empty file each give a result that can be dereferenced
    // and holds no rows.
    EXPECT_TRUE(CountryCodeList::rowsOfFile("")->empty());
    EXPECT_TRUE(CountryCodeList::rowsOfFile((tempDir() / "missing.txt").string())->empty());
    writeCountryFile(tempDir() / "empty.txt", "");
    EXPECT_TRUE(CountryCodeList::rowsOfFile((tempDir() / "empty.txt").string())->empty());
}

} // namespace
} // namespace confui::test
