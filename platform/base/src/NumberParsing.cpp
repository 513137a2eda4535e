/*
 * Reads an integer or a double from text, giving nullopt unless the whole text, less the white
 * space around it, is a number that fits the type. Both entry points trim first, check the shape
 * of what is left and only then pass it to convert, which relies on that check.
 */
#include "base/NumberParsing.h"

#include <charconv>
#include <cmath>

namespace base {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes no "+" and, for doubles, also reads "inf", "nan" and
// hexadecimal forms; the grammar here is checked first.
bool isDecimalNumber(std::string_view text)
{
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    // Digits before and after the point count together, so "5." and ".5" pass while "." and "-"
    // fail.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        // An exponent needs at least one digit: "1e" and "1e+" are refused.
        if (i == exponentStart)
            return false;
    }
    return i == text.size();
}

template <class Number>
std::optional<Number> convert(std::string_view text)
{
    // The callers have already refused a second sign; without that, "+-5" would lose its plus here
    // and be read as -5.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end means trailing characters, such as the "a" of "12a", which
    // parseInteger leaves for this test.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int64_t> parseInteger(std::string_view text)
{
    text = trimmed(text);
    size_t sign = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // "+-5" and a bare sign are no number.
    if (text.size() == sign || !isDigit(text[sign]))
        return std::nullopt;
    return convert<int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text)
{
    text = trimmed(text);
    if (!isDecimalNumber(text))
        return std::nullopt;
    auto value = convert<double>(text);
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace base
