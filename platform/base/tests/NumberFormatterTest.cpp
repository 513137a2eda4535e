/*
 * Checks how numbers turn into text and back. Each formatter test builds a formatter for one style
 * and locale, then compares its output, or the number it reads, with a fixed value. The parsing
 * tests call free functions that take no locale. On both sides a text counts only when all of it
 * is a number; otherwise the result is empty.
 */
#include "LocaleTestSupport.h"

#include <cmath>

#include "base/NumberFormatter.h"
#include "base/NumberParsing.h"

namespace base::test {
namespace {

using NumberFormatterTest = LocaleTest;

// Callers that change digits or grouping must do so on the returned formatter, because setting a
// style puts that style's own defaults back.
NumberFormatter formatterFor(NumberFormatter::Style style, const char* locale)
{
    NumberFormatter formatter;
    formatter.setNumberStyle(style);
    formatter.setLocale(Locale(locale));
    return formatter;
}

TEST_F(NumberFormatterTest, FormatsByStyleAndLocale)
{
    using Style = NumberFormatter::Style;
    // Decimal keeps at most three fraction digits, so 1234.5678 ends in .568. Percent multiplies
    // by 100 and keeps none: 0.256 becomes 25.6, then 26, and German puts a no-break space before
    // the sign.
    struct Case {
        Style style;
        const char* locale;
        double number;
        const char* expected;
    } cases[] = {
        { Style::None, "en_US", 1234.7, "1235" },
        { Style::None, "en_US", 2.5, "2" }, // half to even
        { Style::None, "en_US", 3.5, "4" },
        { Style::Decimal, "en_US", 1234.5678, "1,234.568" },
        { Style::Decimal, "de_DE", 1234.5678, "1.234,568" },
        { Style::Decimal, "en_US", -0.5, "-0.5" },
        { Style::Percent, "en_US", 0.5, "50%" },
        { Style::Percent, "de_DE", 0.256, "26\u00a0%" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatterFor(c.style, c.locale).stringFromNumber(c.number), c.expected) << c.number << " " << c.locale;
}

TEST_F(NumberFormatterTest, DigitsAndGrouping)
{
    auto formatter = formatterFor(NumberFormatter::Style::Decimal, "en_US");
    formatter.setUsesGroupingSeparator(false);
    formatter.setMinimumFractionDigits(2);
    EXPECT_EQ(formatter.stringFromNumber(1234), "1234.00");
    // A maximum below the current minimum pulls the minimum down with it, here from 2 to 1.
    formatter.setMaximumFractionDigits(1);
    EXPECT_EQ(formatter.minimumFractionDigits(), 1);
    EXPECT_EQ(formatter.stringFromNumber(1234.56), "1234.6");
    // Padding applies to the integer part alone; the fraction minimum of 1 still holds, so 7 gives
    // "007.0".
    formatter.setMinimumIntegerDigits(3);
    EXPECT_EQ(formatter.stringFromNumber(7), "007.0");
    // Setting the same style again is enough to undo the changes above: grouping comes back and
    // the maximum returns from 1 to 3.
    formatter.setNumberStyle(NumberFormatter::Style::Decimal);
    EXPECT_TRUE(formatter.usesGroupingSeparator());
    EXPECT_EQ(formatter.maximumFractionDigits(), 3);
}

TEST_F(NumberFormatterTest, ParsesWholeTextsOnly)
{
    auto decimal = formatterFor(NumberFormatter::Style::Decimal, "en_US");
    EXPECT_EQ(decimal.numberFromString("1,234.5"), 1234.5);
    EXPECT_EQ(decimal.numberFromString("-12"), -12);
    EXPECT_EQ(formatterFor(NumberFormatter::Style::Decimal, "de_DE").numberFromString("1.234,5"), 1234.5);
    EXPECT_EQ(formatterFor(NumberFormatter::Style::Percent, "en_US").numberFromString("50%"), 0.5);
    // "12abc" and "1.2.3" start with a valid number, so they would pass if parsing stopped at the
    // first bad character.
    for (const char* bad : { "12abc", "abc", "", "1.2.3", "\xff" })
        EXPECT_FALSE(decimal.numberFromString(bad)) << bad;
}

TEST_F(NumberFormatterTest, LocalizedStringUsesTheCurrentLocale)
{
    Locale::setCurrentLocale(Locale("fr_FR"));
    EXPECT_EQ(NumberFormatter::localizedStringFromNumber(1234.5, NumberFormatter::Style::Decimal), "1\u202f234,5");
}

TEST(NumberParsingTest, IntegersTakeTheWholeText)
{
    // Surrounding blanks, one sign and leading zeros are accepted. One past INT64_MAX gives no
    // value instead of a clamped one.
    struct Case {
        const char* text;
        std::optional<int64_t> expected;
    } cases[] = {
        { "42", 42 }, { " -42\t", -42 }, { "+7", 7 }, { "0007", 7 },
        { "9223372036854775807", INT64_MAX }, { "-9223372036854775808", INT64_MIN },
        { "9223372036854775808", std::nullopt }, { "", std::nullopt }, { "  ", std::nullopt },
        { "12abc", std::nullopt }, { "4 2", std::nullopt }, { "1.0", std::nullopt }, { "0x10", std::nullopt },
        { "+-5", std::nullopt }, { "-", std::nullopt }, { "\xd9\xa3", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.expected) << "\"" << c.text << "\"";
}

TEST(NumberParsingTest, DoublesTakeTheWholeText)
{
    // "1e400" is beyond the range of a double and gives no value, not infinity.
    struct Case {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        { "1.5", 1.5 }, { " -2 ", -2 }, { ".5", 0.5 }, { "5.", 5 }, { "+1e3", 1000 }, { "2.5E-1", 0.25 },
        { "", std::nullopt }, { ".", std::nullopt }, { "1.5x", std::nullopt }, { "nan", std::nullopt },
        { "inf", std::nullopt }, { "0x1p3", std::nullopt }, { "1e", std::nullopt }, { "1e400", std::nullopt },
        { "1,5", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDouble(c.text), c.expected) << "\"" << c.text << "\"";
}

} // namespace
} // namespace base::test
