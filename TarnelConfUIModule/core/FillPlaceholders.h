#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Puts each value in place of the next "%@", "%d" or "%s" of a localized
// format, in order, by plain substitution: a translation holding another
// conversion, or more of them than values, reads nothing that was not given.
inline std::string fillPlaceholders(std::string_view format, std::initializer_list<std::string> values)
{
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        const char kind = i + 1 < format.size() ? format[i + 1] : '\0';
        if (format[i] == '%' && (kind == '@' || kind == 'd' || kind == 's') && next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}
