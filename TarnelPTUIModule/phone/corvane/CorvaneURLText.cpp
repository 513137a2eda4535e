/*
 * Cuts commands into values and writes values for reports. A command passes from contentAfter to
 * getValueByKey to decoded, each step answering none when it finds nothing usable, so a caller can
 * stop at the first failure. Cutting comes before decoding, so that an escaped "&" cannot split a
 * value. The functions share no state.
 */
#include "phone/corvane/CorvaneURLText.h"

namespace corvane_url {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of the UTF-8 sequence that `lead` starts; 0 for a byte that cannot lead one.
size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isUTF8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = utf8SequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        // Refuses second bytes that give a longer form than needed (E0, F0), a surrogate (ED) or a
        // code point above U+10FFFF (F4). C0 and C1 are already refused as leads.
        const auto second = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90)
            || (lead == 0xF4 && second > 0x8F))
            return false;
        i += length;
    }
    return true;
}

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_'
        || c == '~';
}

} // namespace

std::optional<std::string> contentAfter(std::string_view url, std::string_view prefix)
{
    if (prefix.empty())
        return std::nullopt;
    const size_t at = url.find(prefix);
    if (at == std::string_view::npos)
        return std::nullopt;
    return std::string(url.substr(at + prefix.size()));
}

std::optional<std::string> getValueByKey(std::string_view key, std::string_view content)
{
    if (key.empty() || content.empty())
        return std::nullopt;
    // For "id=" in "xid=5&id=7" the hit at 1 follows an "x" and is passed over; the hit at 6
    // follows the "&" and gives "7".
    size_t at = content.find(key);
    while (at != std::string_view::npos && at != 0 && content[at - 1] != '&' && content[at - 1] != '?')
        at = content.find(key, at + 1);
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t start = at + key.size();
    const size_t end = content.find('&', start);
    const std::string_view value = content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (value.empty())
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string> percentDecoded(std::string_view value)
{
    std::string text;
    text.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        // Both digits must exist, so "%4" at the end fails. "%41" gives 4 * 16 + 1 = 65, an "A".
        const int high = i + 2 < value.size() ? hexDigit(value[i + 1]) : -1;
        const int low = i + 2 < value.size() ? hexDigit(value[i + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Checked on the whole result, since one character can span several escapes, as "%C3%A9" does
    // for "é".
    if (!isUTF8(text))
        return std::nullopt;
    return text;
}

std::optional<std::string> decoded(std::string_view value)
{
    // Done before the escapes, so that a "+" written as %2B survives: "a+b%2Bc" becomes "a b+c".
    std::string spaced(value);
    for (char& c : spaced)
        if (c == '+')
            c = ' ';
    return percentDecoded(spaced);
}

std::string escaped(std::string_view value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (char c : value) {
        if (isUnreserved(c)) {
            text += c;
            continue;
        }
        // Unsigned, because a negative char would give an index outside `digits`. Byte E9 gives 14
        // and 9, written %E9.
        const auto byte = static_cast<unsigned char>(c);
        text += '%';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

} // namespace corvane_url
