#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qorlib/QorString.h"

// Code pages the library converts between. The local code page (0) of this
// platform is UTF-8, so both name the same encoding.
inline constexpr int kQorCodePageLocal = 0;
inline constexpr int kQorCodePageUTF8 = 65001;

// Converts `srcLength` bytes of `src` from `srcCodePage` into `dst` in
// `dstCodePage`, writing at most `dstCapacity` bytes and never half a
// character. Invalid UTF-8 input becomes U+FFFD. Returns the number of bytes
// written (no terminator is added); 0 for an unknown code page or null
// arguments.
int qor_str_convert(int dstCodePage, char* dst, int dstCapacity, int srcCodePage, const char* src, int srcLength);

// Percent-decodes `srcLength` bytes of `src` into `dst` (%XX in either case of
// hex; a malformed or truncated escape is copied as it stands; '+' stays a
// plus) and ends the result with a zero byte. The result is never longer than
// the input, so a buffer of srcLength + 1 bytes always suffices. Returns the
// number of bytes written before the terminator.
size_t qor_urldec(const char* src, size_t srcLength, char* dst, size_t dstCapacity);

// The UTF-8 form of a platform string; invalid bytes become U+FFFD.
std::string qor_nstr_to_utf8(std::string_view platformText);

// UTF-8 text as UTF-32 little-endian code units (4 bytes each), ending in a
// 4-byte NUL, the form wide-character paths take; invalid bytes become
// U+FFFD. An embedded NUL ends the text where it stands.
std::vector<uint8_t> qor_utf8_to_utf32le(std::string_view utf8);
// The UTF-8 form of NUL-terminated UTF-32LE code units: nullopt when the
// bytes are not whole units, hold no NUL unit, or a unit before the NUL is
// not a Unicode scalar value. Units after the NUL are ignored.
std::optional<std::string> qor_utf32le_to_utf8(const std::vector<uint8_t>& utf32le);

namespace Qor {

// printf-style formatting into `target`; returns the length of the result, or
// -1 (and an empty target) when the format cannot be applied.
int _cstring_vfmt(CStringT<char>& target, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

// A signed 64-bit decimal number (optional sign, digits, surrounding blanks
// allowed); any other text, and a number out of range, gives 0.
int64_t StringToInt64(const CStringT<char>& text);
int64_t StringToInt64(std::string_view text);
CStringT<char> Int64ToString(int64_t value);

} // namespace Qor
