#pragma once

#include <bitset>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// String helpers for UTF-8 text (std::string / std::string_view). Lengths,
// indexes and ranges are counted in UTF-16 code units, as the platform's strings
// count them: a character outside the Basic Multilingual Plane (an emoji, say)
// is two units.
//
// Invalid UTF-8 (stray continuation bytes, truncated sequences, overlong forms,
// encoded surrogates, code points past U+10FFFF) never crashes anything here:
// each invalid byte reads as one U+FFFD, one UTF-16 unit wide.
namespace base {

// The location of a range that was not found (the largest signed 64-bit value).
inline constexpr uint64_t kNotFound = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

// A span of positions: [location, location + length).
struct Range {
    uint64_t location { 0 };
    uint64_t length { 0 };

    // location + length, saturating instead of wrapping.
    uint64_t max() const;
    bool found() const { return location != kNotFound; }
    bool containsLocation(uint64_t position) const;
    // True when other lies wholly within this range (an empty range at either end counts).
    bool contains(const Range& other) const;
    // True when the two ranges share at least one position.
    bool intersects(const Range& other) const;

    friend bool operator==(const Range&, const Range&) = default;
};

// The positions both ranges share. Ranges that are apart give {0, 0}; ranges that
// only touch give an empty range at the touching position. A zero length means
// there is no overlap.
Range intersectionRange(const Range& a, const Range& b);

// ---- UTF-8 decoding and UTF-16 views ----

// One decoded character: its code point and its size in bytes. An invalid byte
// decodes as U+FFFD of size 1.
struct Utf8Char {
    char32_t codePoint { 0 };
    size_t size { 0 };
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character starting at byteOffset; {0, 0} at or past the end.
Utf8Char decodeUtf8(std::string_view text, size_t byteOffset);
// Appends the UTF-8 form of codePoint; a surrogate or a value past U+10FFFF
// appends U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);
bool isValidUtf8(std::string_view text);

uint64_t utf16Length(std::string_view text);

// The byte offset of UTF-16 offset utf16Offset. An offset between the two units
// of a surrogate pair moves back to the start of the pair; an offset past the
// end gives text.size().
size_t utf8OffsetFromUtf16(std::string_view text, uint64_t utf16Offset);
// The UTF-16 offset of byte offset byteOffset. An offset inside a multi-byte
// character moves back to the start of that character; an offset past the end
// gives utf16Length(text).
uint64_t utf16OffsetFromUtf8(std::string_view text, size_t byteOffset);

// The text in range (UTF-16 units). The range is clamped to the text: a location
// past the end gives "", a length past the end stops at the end. The result is
// the characters lying wholly inside the range: a start inside a surrogate pair
// moves past the pair, an end inside one moves back before it, so the result
// never holds half a character nor more than range.length units. Invalid bytes
// are copied as they stand.
std::string substringWithRange(std::string_view text, const Range& range);

// The UTF-16 unit at index (a high or low surrogate inside a pair); nullopt past the end.
std::optional<char16_t> characterAtIndex(std::string_view text, uint64_t index);

std::u16string utf8ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

// ---- Comparison and case ----

// Compares with simple case folding of ASCII and Latin letters (Latin-1 and
// Latin Extended-A; U+017F long s folds to s). Letters outside those blocks compare
// as they stand. The order is that of UTF-16 units, as the platform orders
// strings. Returns -1, 0 or 1.
int caseInsensitiveCompare(std::string_view a, std::string_view b);
bool caseInsensitiveEquals(std::string_view a, std::string_view b);

bool hasPrefix(std::string_view text, std::string_view prefix);
bool hasSuffix(std::string_view text, std::string_view suffix);
bool hasPrefixCaseInsensitive(std::string_view text, std::string_view prefix);
bool hasSuffixCaseInsensitive(std::string_view text, std::string_view suffix);

// Only A-Z / a-z change; every other byte is kept.
std::string asciiLowercase(std::string_view text);
std::string asciiUppercase(std::string_view text);

// ---- Character sets and trimming ----

// A set of Unicode code points, for trimming and percent-encoding: the platform's
// standard sets and sets made of explicit characters.
class CharacterSet {
public:
    explicit CharacterSet(std::u32string_view codePoints);
    // The code points of a UTF-8 string (an invalid byte adds U+FFFD).
    static CharacterSet characterSetWithCharactersInString(std::string_view characters);

    // Tab and the Unicode space separators (U+0020, U+00A0, U+1680, U+2000-U+200A,
    // U+202F, U+205F, U+3000).
    static const CharacterSet& whitespaceCharacterSet();
    // The whitespace set plus LF, VT, FF, CR, U+0085, U+2028 and U+2029.
    static const CharacterSet& whitespaceAndNewlineCharacterSet();
    // ASCII letters and digits. The platform's set also holds non-ASCII letters;
    // percent-encoding, its use here, only looks at ASCII.
    static const CharacterSet& alphanumericCharacterSet();
    // The characters a URL query may hold unescaped: alphanumerics and !$&'()*+,-./:;=?@_~
    static const CharacterSet& urlQueryAllowedCharacterSet();
    // The characters a URL path may hold unescaped: alphanumerics and !$&'()*+,-./:=@_~
    static const CharacterSet& urlPathAllowedCharacterSet();

    bool contains(char32_t codePoint) const;

private:
    CharacterSet() = default;
    void add(char32_t codePoint) { addRange(codePoint, codePoint); }
    void addRange(char32_t first, char32_t last);
    void addCharacters(std::string_view asciiCharacters);

    std::bitset<128> m_ascii;
    std::vector<std::pair<char32_t, char32_t>> m_ranges; // inclusive, beyond ASCII
};

std::string stringByTrimmingCharactersInSet(std::string_view text, const CharacterSet& set);
std::string stringByTrimmingLeadingCharactersInSet(std::string_view text, const CharacterSet& set);
std::string stringByTrimmingTrailingCharactersInSet(std::string_view text, const CharacterSet& set);

// ---- Searching, splitting, joining, replacing ----

// The pieces between occurrences of separator: "a,,b" by "," gives "a", "", "b";
// "" gives one empty piece; an empty separator gives the whole text.
std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator);
std::string componentsJoinedByString(std::span<const std::string> components, std::string_view separator);
// Replaces every non-overlapping occurrence, left to right. An empty target
// leaves the text as it is.
std::string stringByReplacingOccurrencesOfString(std::string_view text, std::string_view target,
                                                 std::string_view replacement);
// The first occurrence of needle, in UTF-16 units; {kNotFound, 0} when absent or
// when needle is empty.
Range rangeOfString(std::string_view text, std::string_view needle);

// ---- Percent-encoding ----

// The value of one hexadecimal digit of either case (0 to 15); -1 for any
// other character.
int hexDigitValue(char c);

// Every byte that is not an ASCII member of allowed becomes %XX (upper-case hex);
// non-ASCII characters are therefore always escaped, byte by byte.
std::string stringByAddingPercentEncodingWithAllowedCharacters(std::string_view text,
                                                               const CharacterSet& allowed);
// Decodes %XX escapes (either case of hex). nullopt for a malformed escape
// ("%G1"), a truncated one ("%4") or a result that is not valid UTF-8.
std::optional<std::string> stringByRemovingPercentEncoding(std::string_view text);
// As stringByRemovingPercentEncoding, for HTML form data: a '+' is a space
// (an escaped %2B stays a plus).
std::optional<std::string> stringByRemovingFormEncoding(std::string_view text);

// ---- Base64 (standard alphabet, '=' padding) ----

enum class Base64DecodingOptions {
    None,
    // Skip characters outside the alphabet (line breaks, spaces) instead of failing.
    IgnoreUnknownCharacters,
};

std::string base64EncodedString(std::span<const uint8_t> bytes);
std::string base64EncodedString(std::string_view bytes);
// nullopt for a character outside the alphabet (unless ignored), missing or
// excess padding, or data after the padding. Unused low bits in the last
// character are not checked.
std::optional<std::vector<uint8_t>> dataWithBase64EncodedString(
    std::string_view text, Base64DecodingOptions options = Base64DecodingOptions::None);

} // namespace base
