#include "base/TextLinkDetector.h"

#include <algorithm>
#include <cctype>

namespace base {
namespace {

// The cast matters because a byte of a non-ASCII character may be a negative char, which
// std::isalpha does not accept.
bool isAsciiAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Characters that may appear in an address: ASCII graphics other than the
// delimiters of surrounding text, and any byte of a non-ASCII character.
bool isAddressByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80)
        return true;
    if (u <= 0x20 || u == 0x7f)
        return false;
    return c != '<' && c != '>' && c != '"' && c != '`' && c != '{' && c != '}' && c != '|' && c != '\\' && c != '^';
}

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The end of the address that runs from `begin`: the run of address
// characters less trailing punctuation and unbalanced closing brackets.
size_t addressEnd(std::string_view text, size_t begin)
{
    size_t end = begin;
    while (end < text.size() && isAddressByte(text[end]))
        ++end;
    // Drops one byte per pass, because removing one may expose another. "x_(y))." loses the full
    // stop, then one bracket as two close and one opens, and stops at "x_(y)" where they balance.
    while (end > begin) {
        const char last = text[end - 1];
        if (std::string_view(".,;:!?'").find(last) != std::string_view::npos) {
            --end;
            continue;
        }
        if (last == ')' || last == ']') {
            const char open = last == ')' ? '(' : '[';
            const auto body = text.substr(begin, end - begin);
            if (std::count(body.begin(), body.end(), open) < std::count(body.begin(), body.end(), last)) {
                --end;
                continue;
            }
        }
        break;
    }
    return end;
}

// The scheme that ends just before "://" or ":" at `colon`, walking back
// over letters, digits and "+-."; npos when there is none.
size_t schemeStart(std::string_view text, size_t colon)
{
    size_t start = colon;
    while (start > 0 && (isAsciiAlnum(text[start - 1]) || text[start - 1] == '+' || text[start - 1] == '-' || text[start - 1] == '.'))
        --start;
    // A scheme has to begin with a letter, so from "2-http" only "http" is kept.
    while (start < colon && !isAsciiAlpha(text[start]))
        ++start;
    return start < colon ? start : std::string_view::npos;
}

bool startsWord(std::string_view text, size_t at)
{
    return at == 0 || !isAsciiAlnum(text[at - 1]);
}

// A bare "name@host.tld" around the '@' at `at`: its bounds, or false.
bool mailAround(std::string_view text, size_t at, size_t& begin, size_t& end)
{
    const auto localByte = [](char c) { return isAsciiAlnum(c) || std::string_view("._%+-").find(c) != std::string_view::npos; };
    begin = at;
    while (begin > 0 && localByte(text[begin - 1]))
        --begin;
    end = at + 1;
    while (end < text.size() && (isAsciiAlnum(text[end]) || text[end] == '.' || text[end] == '-'))
        ++end;
    // A dot or hyphen at the end belongs to the sentence around the address, not to the host.
    while (end > at + 1 && (text[end - 1] == '.' || text[end - 1] == '-'))
        --end;
    const auto host = text.substr(at + 1, end - at - 1);
    const auto dot = host.rfind('.');
    // Asks for a local part, a dot that is not the host's first byte, and at least two bytes after
    // the last dot: "a.bc" gives 4 - 1 = 3 and passes, "a.b" gives 2 and does not.
    return begin < at && dot != std::string_view::npos && dot > 0 && host.size() - dot > 2;
}

} // namespace

std::vector<TextLinkDetector::Match> TextLinkDetector::matchesInString(std::string_view text)
{
    std::vector<Match> matches;
    // The scan counts bytes, while the range is given in UTF-16 units, so both ends are converted
    // here.
    const auto add = [&](size_t begin, size_t end, std::string url, std::string scheme) {
        const auto from = utf16OffsetFromUtf8(text, begin);
        matches.push_back({ Range { from, utf16OffsetFromUtf8(text, end) - from }, std::move(url), std::move(scheme) });
    };
    size_t at = 0;
    size_t lastEnd = 0;
    while (at < text.size()) {
        size_t begin = std::string_view::npos;
        size_t end = 0;
        std::string scheme;
        std::string prefix;
        if (text[at] == ':' && text.substr(at, 3) == "://") {
            begin = schemeStart(text, at);
            // Something must remain after "://" once trailing punctuation is trimmed; otherwise
            // this is no match.
            if (begin != std::string_view::npos && addressEnd(text, at + 3) > at + 3)
                scheme = lower(text.substr(begin, at - begin));
            else
                begin = std::string_view::npos;
        } else if (startsWord(text, at) && lower(text.substr(at, 7)) == "mailto:" && addressEnd(text, at + 7) > at + 7) {
            begin = at;
            scheme = "mailto";
        } else if (startsWord(text, at) && lower(text.substr(at, 4)) == "www." && addressEnd(text, at + 4) > at + 5) {
            begin = at;
            scheme = "http";
            prefix = "http://";
        } else if (size_t from = 0, to = 0; text[at] == '@' && mailAround(text, at, from, to)) {
            begin = from;
            end = to;
            scheme = "mailto";
            prefix = "mailto:";
        }
        if (begin == std::string_view::npos || begin < lastEnd) {
            ++at;
            continue;
        }
        // mailAround has already set the end for a bare mail address; the other forms run to the
        // end of the address characters.
        if (prefix != "mailto:")
            end = addressEnd(text, begin);
        // The prefix goes into the URL alone; the range covers the text as written.
        add(begin, end, prefix + std::string(text.substr(begin, end - begin)), scheme);
        // Resuming after the match keeps an '@' inside it, as in a "mailto:" address, from being
        // tried again.
        at = lastEnd = end;
    }
    return matches;
}

} // namespace base
