/*
 * Converts text between UTF-8, UTF-32LE, percent-encoding and decimal numbers, and applies
 * printf-style formats. The loops that read UTF-8 share one pattern: base::decodeUtf8 gives a code
 * point and the bytes it took, the code point is encoded afresh, and the offset moves on by that
 * size. Encoding again instead of copying bytes is what puts U+FFFD in place of invalid input.
 */
#include "qorlib/QorStringConvert.h"

#include <charconv>
#include <cstdio>

#include "base/Strings.h"

namespace {

bool isUtf8CodePage(int codePage) { return codePage == kQorCodePageLocal || codePage == kQorCodePageUTF8; }

std::string_view trimBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(blanks);
    // Past this check a non-blank character exists, so the length below cannot wrap: "  42 " has
    // first 2 and last 3, which gives length 2.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

int qor_str_convert(int dstCodePage, char* dst, int dstCapacity, int srcCodePage, const char* src, int srcLength)
{
    if (!dst || dstCapacity <= 0 || !src || srcLength <= 0 || !isUtf8CodePage(dstCodePage) || !isUtf8CodePage(srcCodePage))
        return 0;
    const std::string_view input(src, static_cast<size_t>(srcLength));
    size_t written = 0;
    std::string character;
    for (size_t offset = 0; offset < input.size();) {
        const base::Utf8Char decoded = base::decodeUtf8(input, offset);
        character.clear();
        base::appendUtf8(character, decoded.codePoint);
        // A character that does not fit whole ends the conversion: "a€€" needs 1 + 3 + 3 bytes, so
        // a capacity of 6 yields 4.
        if (written + character.size() > static_cast<size_t>(dstCapacity))
            break;
        character.copy(dst + written, character.size());
        written += character.size();
        offset += decoded.size;
    }
    return static_cast<int>(written);
}

size_t qor_urldec(const char* src, size_t srcLength, char* dst, size_t dstCapacity)
{
    if (!dst || dstCapacity == 0)
        return 0;
    size_t out = 0;
    // Stopping at out + 1 keeps one byte free for the terminator; longer input is cut off there.
    for (size_t i = 0; src && i < srcLength && out + 1 < dstCapacity; ++out) {
        // Both digits must lie inside the input: "%41" decodes to 4 * 16 + 1 = 65, 'A', while "%4"
        // is copied as it stands.
        const bool escape = src[i] == '%' && i + 2 < srcLength && base::hexDigitValue(src[i + 1]) >= 0 && base::hexDigitValue(src[i + 2]) >= 0;
        if (escape) {
            dst[out] = static_cast<char>(base::hexDigitValue(src[i + 1]) * 16 + base::hexDigitValue(src[i + 2]));
            i += 3;
        } else {
            dst[out] = src[i++];
        }
    }
    dst[out] = '\0';
    return out;
}

std::string qor_nstr_to_utf8(std::string_view platformText)
{
    std::string result;
    result.reserve(platformText.size());
    for (size_t offset = 0; offset < platformText.size();) {
        const base::Utf8Char decoded = base::decodeUtf8(platformText, offset);
        base::appendUtf8(result, decoded.codePoint);
        offset += decoded.size;
    }
    return result;
}

std::vector<uint8_t> qor_utf8_to_utf32le(std::string_view utf8)
{
    std::vector<uint8_t> units;
    // A code point takes at least one input byte, so this covers the largest result, with one unit
    // more for the NUL.
    units.reserve((utf8.size() + 1) * 4);
    const auto append = [&units](char32_t codePoint) {
        // Shifting puts the low byte first whatever the host's byte order: U+20AC becomes AC 20 00
        // 00.
        for (int shift = 0; shift < 32; shift += 8)
            units.push_back(static_cast<uint8_t>((static_cast<uint32_t>(codePoint) >> shift) & 0xff));
    };
    for (size_t offset = 0; offset < utf8.size();) {
        const base::Utf8Char decoded = base::decodeUtf8(utf8, offset);
        if (decoded.codePoint == 0)
            break;
        append(decoded.codePoint);
        offset += decoded.size;
    }
    append(0);
    return units;
}

std::optional<std::string> qor_utf32le_to_utf8(const std::vector<uint8_t>& utf32le)
{
    if (utf32le.size() % 4 != 0)
        return std::nullopt;
    std::string text;
    for (size_t offset = 0; offset < utf32le.size(); offset += 4) {
        // Each byte is widened to uint32_t before its shift; as a promoted int, a top byte of 0x80
        // or more would reach the sign bit.
        const uint32_t unit = static_cast<uint32_t>(utf32le[offset]) | static_cast<uint32_t>(utf32le[offset + 1]) << 8
                              | static_cast<uint32_t>(utf32le[offset + 2]) << 16 | static_cast<uint32_t>(utf32le[offset + 3]) << 24;
        if (unit == 0)
            return text;
        if (unit > 0x10ffff || (unit >= 0xd800 && unit <= 0xdfff))
            return std::nullopt;
        base::appendUtf8(text, static_cast<char32_t>(unit));
    }
    // The units ran out before a NUL, which is also how an empty vector ends up here.
    return std::nullopt;
}

namespace Qor {

int _cstring_vfmt(CStringT<char>& target, const char* format, va_list args)
{
    target.Empty();
    if (!format)
        return -1;
    va_list measure;
    // vsnprintf uses up the list it is given, so the measuring pass takes a copy and leaves args
    // for the pass that writes.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0)
        return -1;
    char* buffer = target.GetBuffer(static_cast<size_t>(length));
    // The extra byte is for the terminator, which lands on the one the string already keeps after
    // its last character.
    std::vsnprintf(buffer, static_cast<size_t>(length) + 1, format, args);
    target.ReleaseBuffer(static_cast<size_t>(length));
    return length;
}

int64_t StringToInt64(const CStringT<char>& text) { return StringToInt64(text.view()); }

int64_t StringToInt64(std::string_view text)
{
    std::string_view digits = trimBlanks(text);
    // from_chars accepts a minus sign but no plus, so the plus is dropped here; without the inner
    // check "+-5" would then read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return 0;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first character that is not a digit, so "12x" has no error but ends
    // early and gives 0; overflow and empty text set the error.
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return value;
}

CStringT<char> Int64ToString(int64_t value) { return CStringT<char>(std::to_string(value).c_str()); }

} // namespace Qor
