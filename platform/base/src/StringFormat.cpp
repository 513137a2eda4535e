/*
 * Fills the placeholders of a format with strings in one pass from left to right. "%@" takes the
 * next argument, "%N$@" the Nth, and "%%" gives a percent sign; a missing argument becomes empty
 * text.
 */
#include "base/StringFormat.h"

#include <cctype>

namespace base {
namespace {

// A positional placeholder "%N$@" at `at`: its index from 0 and its length,
// or a length of 0 when there is none.
size_t positionalPlaceholder(std::string_view format, size_t at, size_t& index)
{
    // For "%12$@" the digits give 12, so index becomes 11 and the length 5. The bound of 1000
    // stops the number from overflowing.
    size_t i = at + 1;
    size_t number = 0;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])) && number < 1000)
        number = number * 10 + static_cast<size_t>(format[i++] - '0');
    if (i == at + 1 || number == 0 || format.substr(i, 2) != "$@")
        return 0;
    index = number - 1;
    return i + 2 - at;
}

} // namespace

std::string stringWithFormat(std::string_view format, const std::vector<std::string>& arguments)
{
    std::string result;
    size_t next = 0;
    const auto argument = [&](size_t index) { return index < arguments.size() ? arguments[index] : std::string(); };
    for (size_t i = 0; i < format.size(); ++i) {
        size_t index = 0;
        size_t length = 0;
        if (format[i] != '%') {
            result += format[i];
        } else if (format.substr(i, 2) == "%@") {
            // Positional placeholders leave `next` alone, so "%2$@ %@" gives the second argument,
            // then the first.
            result += argument(next++);
            ++i;
        } else if (format.substr(i, 2) == "%%") {
            result += '%';
            ++i;
        } else if ((length = positionalPlaceholder(format, i, index)) > 0) {
            result += argument(index);
            // The loop's own ++i steps over the last character.
            i += length - 1;
        } else {
            result += '%';
        }
    }
    return result;
}

} // namespace base
