/*
 * Exercises CStringT<char> through its public calls, from construction and appending to
 * comparison, trimming, slicing and raw buffer access. The tests share no state: they build their
 * own strings and mostly read the result back through str(). Where many inputs matter, a table of
 * cases is run in a loop and a failure prints its inputs.
 */
#include "qorlib/QorString.h"

#include <gtest/gtest.h>

namespace Qor {
namespace {

using QorString = CStringT<char>;

TEST(QorStringTest, ConstructionTreatsNullAsEmpty)
{
    EXPECT_TRUE(QorString(static_cast<const char*>(nullptr)).IsEmpty());
    const char text[] = "meeting";
    // The range is half-open: text + 4 is excluded, which leaves the four characters "meet". With
    // the ends swapped, as below, the result is empty.
    EXPECT_EQ(QorString(text, text + 4).str(), "meet");
    EXPECT_TRUE(QorString(text + 4, text).IsEmpty());
    QorString assigned("x");
    assigned = static_cast<const char*>(nullptr);
    EXPECT_TRUE(assigned.IsEmpty());
}

TEST(QorStringTest, AppendingNullOrEmptyAddsNothing)
{
    QorString text("ab");
    text += static_cast<const char*>(nullptr);
    text += "";
    EXPECT_EQ(text.str(), "ab");
    EXPECT_EQ((text + "cd").str(), "abcd");
    EXPECT_EQ((text + static_cast<const char*>(nullptr)).str(), "ab");
    EXPECT_EQ((text + QorString("!")).str(), "ab!");
    EXPECT_EQ(text.str(), "ab") << "operator+ leaves its operands alone";
}

// Null and "" differ as the argument: against a non-empty string null gives a negative result and
// "" a positive one. Since "" against "a" is positive too, the result is no sort order once empty
// strings occur.
TEST(QorStringTest, CompareNoCase)
{
    struct Case {
        const char* self;
        const char* other;
        int expected; // sign only
    } cases[] = {
        { "", nullptr, 0 },  { "", "", 0 },     { "", "a", 1 },     { "a", nullptr, -1 },
        { "a", "A", 0 },     { "Vela", "vELA", 0 }, { "a", "b", -1 }, { "b", "a", 1 },
        { "abc", "", 1 },
    };
    for (const auto& c : cases) {
        const int result = QorString(c.self).CompareNoCase(c.other);
        // Reduces the result to -1, 0 or 1, so a result of -32 becomes 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.expected) << '"' << c.self << "\" vs " << (c.other ? c.other : "null");
    }
}

TEST(QorStringTest, TrimOnlyTabLineFeedCarriageReturnAndSpace)
{
    struct Case {
        const char* input;
        const char* left;
        const char* right;
    } cases[] = {
        { " \t \t", "", "" },
        { "\r\n x \n\r", "x \n\r", "\r\n x" },
        { "\vx\f", "\vx\f", "\vx\f" },
        { "\xc2\xa0x", "\xc2\xa0x", "\xc2\xa0x" },
        { "", "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QorString(c.input).TrimLeft().str(), c.left) << c.input;
        EXPECT_EQ(QorString(c.input).TrimRight().str(), c.right) << c.input;
    }
}

TEST(QorStringTest, MidStopsAtTheEnd)
{
    const QorString six("abcdef");
    struct Case {
        int first;
        int count;
        const char* expected;
    } cases[] = { { 3, 10, "def" }, { 6, 1, "" }, { 9, 1, "" }, { 0, 0, "" }, { 1, 2, "bc" }, { 0, 6, "abcdef" } };
    for (const auto& c : cases)
        EXPECT_EQ(six.Mid(c.first, c.count).str(), c.expected) << c.first << ", " << c.count;
}

TEST(QorStringDeathTest, MidWithANegativeArgumentStopsTheProgram)
{
    const QorString text("abc");
    // The pattern is a regular expression, so the parentheses of the message are escaped.
    EXPECT_DEATH(text.Mid(-1, 1), "\\(int\\)nFirst >= 0.*QorString");
    EXPECT_DEATH(text.Mid(0, -1), "\\(int\\)nCount >= 0");
}

TEST(QorStringTest, BufferAccessFixesTheLength)
{
    QorString text("ab");
    char* buffer = text.GetBuffer(8);
    std::memcpy(buffer, "xyz", 3);
    // memcpy copied no terminator, so the length must come from this argument.
    text.ReleaseBuffer(3);
    EXPECT_EQ(text.str(), "xyz");
    EXPECT_EQ(text.GetLength(), 3u);
}

} // namespace
} // namespace Qor
