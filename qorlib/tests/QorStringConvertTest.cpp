/*
 * Checks the conversions between code pages, URL escapes, UTF-8 and UTF-32, and between numbers
 * and text. They treat bad input differently: an invalid UTF-8 byte becomes U+FFFD, a broken URL
 * escape stays as it was, bad UTF-32 is refused whole, and text that is not entirely a number
 * gives 0.
 */
#include "qorlib/QorStringConvert.h"

#include <gtest/gtest.h>

#include <climits>

namespace Qor {
namespace {

std::string convert(std::string_view input, int capacity, int dst = kQorCodePageUTF8, int src = kQorCodePageLocal)
{
    // The extra byte keeps the buffer from being empty at capacity 0, and max keeps a negative
    // capacity from turning into a huge size.
    std::string buffer(static_cast<size_t>(std::max(capacity, 0)) + 1, '#');
    const int written = qor_str_convert(dst, buffer.data(), capacity, src, input.data(), static_cast<int>(input.size()));
    return buffer.substr(0, static_cast<size_t>(written));
}

TEST(QorStringConvertTest, ConvertsUtf8WithinCapacityWithoutSplittingACharacter)
{
    EXPECT_EQ(convert("com.vela.app", 64), "com.vela.app");
    EXPECT_EQ(convert("\xc3\xa9t\xc3\xa9", 64), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(convert("a\xc3\xa9", 2), "a") << "the two-byte character does not fit in the one byte left";
    // The literal is split because the hex escape would otherwise take in the "b" as a further
    // digit.
    EXPECT_EQ(convert("a\xff" "b", 64), "a\xef\xbf\xbd" "b") << "an invalid byte becomes U+FFFD";
}

TEST(QorStringConvertTest, RefusesUnknownCodePagesAndBadArguments)
{
    EXPECT_EQ(convert("abc", 64, 1252), "");
    EXPECT_EQ(convert("abc", 64, kQorCodePageUTF8, 936), "");
    EXPECT_EQ(convert("abc", 0), "");
    EXPECT_EQ(qor_str_convert(kQorCodePageUTF8, nullptr, 10, 0, "abc", 3), 0);
    char buffer[4];
    EXPECT_EQ(qor_str_convert(kQorCodePageUTF8, buffer, 4, 0, nullptr, 3), 0);
}

TEST(QorStringConvertTest, UrlDecoding)
{
    // Incomplete or non-hex escapes are kept and "+" does not become a space. "%00" decodes to a
    // real NUL, so that expected string needs an explicit length.
    struct Case {
        std::string input;
        std::string expected;
    } cases[] = {
        { "a%20b", "a b" },     { "%41%6a", "Aj" },     { "100%", "100%" },   { "%4", "%4" },
        { "%G1x", "%G1x" },    { "a+b", "a+b" },      { "%e2%82%ac", "\xe2\x82\xac" }, { "", "" },
        { "a%00b", std::string("a\0b", 3) },
    };
    for (const auto& c : cases) {
        // Decoding never lengthens the text, so the input's size plus one byte for the closing NUL
        // is enough.
        std::string buffer(c.input.size() + 1, '#');
        const size_t written = qor_urldec(c.input.data(), c.input.size(), buffer.data(), buffer.size());
        EXPECT_EQ(buffer.substr(0, written), c.expected) << c.input;
        EXPECT_EQ(buffer[written], '\0') << c.input;
    }
}

TEST(QorStringConvertTest, UrlDecodingNeverWritesPastTheBuffer)
{
    char buffer[4] = { '#', '#', '#', '#' };
    // Of the three bytes offered, "ab" takes two and the NUL the third; the result does not count
    // the NUL.
    EXPECT_EQ(qor_urldec("abcdef", 6, buffer, 3), 2u);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(buffer[3], '#');
    // With no capacity there is no room even for the NUL, so nothing is written.
    EXPECT_EQ(qor_urldec("abc", 3, buffer, 0), 0u);
}

TEST(QorStringConvertTest, PlatformTextBecomesValidUtf8)
{
    EXPECT_EQ(qor_nstr_to_utf8("caf\xc3\xa9"), "caf\xc3\xa9");
    EXPECT_EQ(qor_nstr_to_utf8("x\x80"), "x\xef\xbf\xbd");
    EXPECT_EQ(qor_nstr_to_utf8(""), "");
}

TEST(QorStringConvertTest, Utf8BecomesNulTerminatedUtf32LittleEndian)
{
    // "a/é😀": one ASCII, one two-byte and one four-byte character.
    const std::vector<uint8_t> expected { 'a', 0, 0, 0, '/', 0, 0, 0, 0xe9, 0, 0, 0, 0x00, 0xf6, 0x01, 0, 0, 0, 0, 0 };
    // The last character is U+1F600, stored low byte first as 00 f6 01 00, and a zero unit closes
    // the text.
    EXPECT_EQ(qor_utf8_to_utf32le("a/\xc3\xa9\xf0\x9f\x98\x80"), expected);
    EXPECT_EQ(qor_utf8_to_utf32le(""), std::vector<uint8_t>(4, 0));
    // Conversion ends at the embedded NUL, so "y" is lost and the result looks like that of "x".
    EXPECT_EQ(qor_utf8_to_utf32le(std::string_view("x\0y", 3)), (std::vector<uint8_t> { 'x', 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(qor_utf8_to_utf32le("\x80"), (std::vector<uint8_t> { 0xfd, 0xff, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(qor_utf32le_to_utf8(qor_utf8_to_utf32le("F/Whiteboard[1].png")), "F/Whiteboard[1].png");
}

TEST(QorStringConvertTest, BadUtf32IsRefusedWhole)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The surrogate is 0xD800 and the last case 0x110000, one past the highest code point. One bad
    // unit gives nullopt, never a partial text.
    const Case cases[] {
        { "no units", {} },
        { "half a unit", { 'a', 0, 0 } },
        { "no NUL unit", { 'a', 0, 0, 0 } },
        { "a surrogate", { 0x00, 0xd8, 0, 0, 0, 0, 0, 0 } },
        { "past U+10FFFF", { 0x00, 0x00, 0x11, 0, 0, 0, 0, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(qor_utf32le_to_utf8(c.bytes), std::nullopt) << c.what;
}

// The attribute lets the compiler check arguments against the pattern. It sits on a separate
// declaration because GCC does not accept it in this place on a definition.
int format(CStringT<char>& target, const char* pattern, ...) __attribute__((format(printf, 2, 3)));
int format(CStringT<char>& target, const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    const int length = _cstring_vfmt(target, pattern, args);
    va_end(args);
    return length;
}

TEST(QorStringConvertTest, FormatsPrintfStyle)
{
    // The old text has to be replaced, not added to.
    CStringT<char> text("old");
    const int length = format(text, "Waiting for %s to join... %d", "Ann", 3);
    EXPECT_EQ(text.str(), "Waiting for Ann to join... 3");
    EXPECT_EQ(static_cast<size_t>(length), text.GetLength());
    // 5000 letters and two brackets make 5002, so long results must not be cut to a fixed buffer.
    const std::string longName(5000, 'n');
    format(text, "[%s]", longName.c_str());
    EXPECT_EQ(text.GetLength(), 5002u);
}

TEST(QorStringConvertTest, StringToInt64)
{
    // Whitespace around the number is accepted, but not inside it. One past INT64_MAX gives 0 and
    // is not clamped, so a result of 0 can mean either zero or a failure.
    struct Case {
        const char* text;
        int64_t expected;
    } cases[] = {
        { "48", 48 },   { "-7", -7 },  { "+12", 12 },  { " 30\n", 30 }, { "9223372036854775807", INT64_MAX },
        { "9223372036854775808", 0 },  { "abc", 0 },   { "12abc", 0 },  { "", 0 }, { "-", 0 }, { "+-3", 0 },
        { "0x10", 0 }, { "1 2", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToInt64(CStringT<char>(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(QorStringConvertTest, Int64ToStringRoundTrips)
{
    // INT64_MIN is the hard case: its digits without the sign do not fit in int64_t, so they
    // cannot be read as a positive number and then negated.
    for (int64_t value : { int64_t { 0 }, int64_t { -1 }, INT64_MIN, INT64_MAX, int64_t { 1234567890123 } })
        EXPECT_EQ(StringToInt64(Int64ToString(value)), value);
    EXPECT_EQ(Int64ToString(-42).str(), "-42");
}

} // namespace
} // namespace Qor
