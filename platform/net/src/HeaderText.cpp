/*
 * Picks pieces out of HTTP header text: the status code, a challenge's scheme and named
 * parameters, whose names are compared without regard to case. Absent pieces come back as 0 or an
 * empty result rather than an error. headerParameter() does the main work, walking name=value
 * pairs from left to right and using readQuoted() to step over quoted values.
 */
#include "HeaderText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace net {

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // tolower is undefined for most negative values, which a plain char above 0x7f can be, hence
    // the casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trimHeaderText(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

long parseStatusCode(std::string_view statusLine)
{
    auto space = statusLine.find(' ');
    if (space == std::string_view::npos)
        return 0;
    auto code = statusLine.substr(space + 1, 3);
    long status = 0;
    auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), status);
    // The whole piece must parse: "4x4" stops at the x and gives 0.
    return error == std::errc() && end == code.data() + code.size() ? status : 0;
}

std::string schemeOfChallenge(std::string_view value)
{
    value = trimHeaderText(value);
    return std::string(value.substr(0, value.find_first_of(" \t,")));
}

namespace {

// Reads a quoted string starting at text[0] == '"'; `used` gets its length.
std::string readQuoted(std::string_view text, size_t& used)
{
    std::string value;
    size_t i = 1;
    for (; i < text.size() && text[i] != '"'; ++i) {
        // A backslash keeps the next character as it is, so an escaped quote does not end the
        // string. Without a closing quote the value runs to the end of the text.
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        value += text[i];
    }
    used = std::min(i + 1, text.size());
    return value;
}

} // namespace

std::string headerParameter(std::string_view value, std::string_view name)
{
    size_t pos = 0;
    while (pos < value.size()) {
        auto equals = value.find('=', pos);
        if (equals == std::string_view::npos)
            return {};
        // The key is looked for back to where this part starts, never further:
        // searching back to the start of the header made parsing quadratic.
        auto keyStart = value.substr(pos, equals - pos).find_last_of(";, \t");
        keyStart = keyStart == std::string_view::npos ? pos : pos + keyStart + 1;
        auto key = trimHeaderText(value.substr(keyStart, equals - keyStart));
        auto rest = value.substr(equals + 1);
        rest = rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size()));
        size_t used = 0;
        std::string parameter;
        if (!rest.empty() && rest[0] == '"') {
            parameter = readQuoted(rest, used);
        } else {
            used = std::min(rest.find_first_of(";,"), rest.size());
            parameter = std::string(trimHeaderText(rest.substr(0, used)));
        }
        if (equalsNoCase(key, name))
            return parameter;
        // Resumes after the value just read, so a ';' or '=' inside quotes does not start a new
        // part. In attachment; filename="a;b.txt" the key starts at 12 and used is 9, quotes
        // included.
        pos = static_cast<size_t>(rest.data() - value.data()) + used;
    }
    return {};
}

} // namespace net
