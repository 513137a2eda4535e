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
    for (size_t i = 0; src && i < srcLength && out + 1 < dstCapacity; ++out) {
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

namespace Qor {

int _cstring_vfmt(CStringT<char>& target, const char* format, va_list args)
{
    target.Empty();
    if (!format)
        return -1;
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0)
        return -1;
    char* buffer = target.GetBuffer(static_cast<size_t>(length));
    std::vsnprintf(buffer, static_cast<size_t>(length) + 1, format, args);
    target.ReleaseBuffer(static_cast<size_t>(length));
    return length;
}

int64_t StringToInt64(const CStringT<char>& text) { return StringToInt64(text.view()); }

int64_t StringToInt64(std::string_view text)
{
    std::string_view digits = trimBlanks(text);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return 0;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return value;
}

CStringT<char> Int64ToString(int64_t value) { return CStringT<char>(std::to_string(value).c_str()); }

} // namespace Qor
