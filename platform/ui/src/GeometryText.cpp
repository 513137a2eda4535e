/*
 * Writes a rectangle as text such as "{{0, 0}, {100, 50}}" and reads it back. Reading ignores
 * braces and commas: it takes the first four numbers it finds, in order, and leaves missing ones
 * at 0.
 */
#include "ui/GeometryText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ui {
namespace {

std::string numberText(double value)
{
    // Text such as "inf" would be skipped on reading, and the numbers after it would move up one
    // place.
    if (!std::isfinite(value))
        return "0";
    if (value == 0)
        value = 0; // no "-0"
    // The longest shortest-form double takes 24 characters, so the buffer suffices and the result
    // needs no error check.
    std::array<char, 32> buffer {};
    // Whole numbers as plain digits ("1000000", not "1e+06").
    const bool whole = std::trunc(value) == value && std::fabs(value) < 1e15;
    const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<long long>(value))
                              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Needs at < text.size(). A sign or dot counts only when a digit follows: "-.5" starts a number, a
// lone "-" does not.
bool startsNumber(std::string_view text, size_t at)
{
    const char c = text[at];
    if (c >= '0' && c <= '9')
        return true;
    const bool sign = (c == '-' || c == '+') && at + 1 < text.size();
    const size_t next = sign ? at + 1 : at;
    return (text[next] == '.' && next + 1 < text.size() && text[next + 1] >= '0' && text[next + 1] <= '9')
           || (sign && text[next] >= '0' && text[next] <= '9');
}

} // namespace

std::string stringFromRect(const Rect& rect)
{
    return "{{" + numberText(rect.origin.x) + ", " + numberText(rect.origin.y) + "}, {" + numberText(rect.size.width)
           + ", " + numberText(rect.size.height) + "}}";
}

Rect rectFromString(std::string_view text)
{
    std::array<double, 4> numbers {};
    size_t found = 0;
    size_t at = 0;
    while (found < numbers.size() && at < text.size()) {
        if (!startsNumber(text, at)) {
            ++at;
            continue;
        }
        // from_chars accepts a leading minus but no plus.
        const size_t begin = text[at] == '+' ? at + 1 : at;
        double value = 0;
        const auto result = std::from_chars(text.data() + begin, text.data() + text.size(), value);
        if (result.ec == std::errc::invalid_argument) {
            ++at;
            continue;
        }
        // Out of range reads as unreadable: 0, and the scan goes on after it.
        numbers[found++] = (result.ec == std::errc() && std::isfinite(value)) ? value : 0;
        // The pointer lies past the number even when it was out of range: "1e999, 5" reads as 0,
        // then 5.
        at = static_cast<size_t>(result.ptr - text.data());
    }
    return Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace ui
