/*
 * Text helpers for UTF-8 strings whose positions and lengths, where a Range or index is used,
 * count UTF-16 units. The Unicode-aware functions walk the text through forEachCharacter and
 * decodeUtf8, which turns a bad byte into a one-byte U+FFFD, so malformed input is processed
 * rather than refused. Searching and splitting work on bytes, and rangeOfString converts its
 * result to UTF-16 units. Character sets serve both trimming and percent-encoding. The percent and
 * Base64 decoders return nullopt for malformed input instead of a partial result.
 */
#include "base/Strings.h"

#include <algorithm>
#include <array>

namespace base {

// ---- Range ----

uint64_t Range::max() const
{
    // Unsigned addition wraps, and a sum below location reveals it: location 5 with the largest
    // length gives 4, so the end is pinned to the maximum.
    uint64_t end = location + length;
    return end < location ? std::numeric_limits<uint64_t>::max() : end;
}

bool Range::containsLocation(uint64_t position) const
{
    // Subtracting after the first test avoids the overflow that location + length could have. The
    // end is exclusive, so an empty range contains no location.
    return position >= location && position - location < length;
}

bool Range::contains(const Range& other) const
{
    // An empty range at either edge counts as contained: {0, 3} contains {3, 0}.
    return other.location >= location && other.max() <= max();
}

bool Range::intersects(const Range& other) const
{
    return intersectionRange(*this, other).length > 0;
}

Range intersectionRange(const Range& a, const Range& b)
{
    // A gap has to be ruled out first, or the subtraction below would wrap. Ranges that merely
    // touch get past this: {0, 3} and {3, 2} give {3, 0}, which intersects treats as no overlap.
    if (a.max() < b.location || b.max() < a.location)
        return {};
    uint64_t start = std::max(a.location, b.location);
    return { start, std::min(a.max(), b.max()) - start };
}

// ---- UTF-8 decoding ----

namespace {

bool isContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

struct LeadByte {
    size_t size;     // 0: not a valid lead byte
    uint8_t secondMin; // the second byte's allowed span rules out overlongs,
    uint8_t secondMax; // surrogates and values past U+10FFFF
};

// E0 and ED have to be tested before the wider E1-EF span, which includes ED. C0 and C1 could only
// start overlong forms, and F5 upwards only values past U+10FFFF, so they end in the last return.
LeadByte classifyLead(uint8_t byte)
{
    if (byte < 0x80)
        return { 1, 0, 0 };
    if (byte >= 0xC2 && byte <= 0xDF)
        return { 2, 0x80, 0xBF };
    if (byte == 0xE0)
        return { 3, 0xA0, 0xBF };
    if (byte == 0xED)
        return { 3, 0x80, 0x9F };
    if (byte >= 0xE1 && byte <= 0xEF)
        return { 3, 0x80, 0xBF };
    if (byte == 0xF0)
        return { 4, 0x90, 0xBF };
    if (byte >= 0xF1 && byte <= 0xF3)
        return { 4, 0x80, 0xBF };
    if (byte == 0xF4)
        return { 4, 0x80, 0x8F };
    return { 0, 0, 0 };
}

uint64_t utf16Width(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

// The UTF-16 units of a code point: one, or a surrogate pair.
std::array<char16_t, 2> utf16Units(char32_t codePoint)
{
    if (codePoint < 0x10000)
        return { static_cast<char16_t>(codePoint), 0 };
    // U+1F600 leaves 0xF600: its upper bits 0x3D give D83D and its lower ten bits 0x200 give DE00.
    char32_t offset = codePoint - 0x10000;
    return { static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF)) };
}

// Calls visit(character, byteOffset) for each character until it returns false.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit)
{
    // decodeUtf8 returns a size of at least 1 while offset is inside the text, so the loop makes
    // progress even on bad bytes.
    for (size_t offset = 0; offset < text.size();) {
        Utf8Char c = decodeUtf8(text, offset);
        if (!visit(c, offset))
            return;
        offset += c.size;
    }
}

// Which side of a surrogate pair to choose when an offset falls between its two units.
enum class PairRounding { Down, Up };

// Take "a", U+1F600, "b", which start at bytes 0, 1 and 5. UTF-16 offset 2 falls inside the pair,
// so Down gives byte 1 and Up gives byte 5. An offset at or past the end gives text.size().
size_t byteOffsetOfUtf16(std::string_view text, uint64_t utf16Offset, PairRounding rounding)
{
    size_t result = text.size();
    uint64_t units = 0;
    forEachCharacter(text, [&](Utf8Char c, size_t offset) {
        uint64_t width = utf16Width(c.codePoint);
        if (units + width <= utf16Offset) {
            units += width;
            return true;
        }
        bool insidePair = units < utf16Offset;
        result = insidePair && rounding == PairRounding::Up ? offset + c.size : offset;
        return false;
    });
    return result;
}

} // namespace

// A failed sequence consumes one byte only, so the next call can pick up a good character right
// behind it: E2 82 41 gives U+FFFD twice, then "A".
Utf8Char decodeUtf8(std::string_view text, size_t byteOffset)
{
    if (byteOffset >= text.size())
        return {};
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[byteOffset + i]); };
    LeadByte lead = classifyLead(byte(0));
    if (lead.size == 1)
        return { byte(0), 1 };
    const Utf8Char invalid { kReplacementCharacter, 1 };
    // The length test comes before byte(1) and the later bytes are read, so a sequence cut off by
    // the end of the text is not read past.
    if (lead.size == 0 || byteOffset + lead.size > text.size())
        return invalid;
    if (byte(1) < lead.secondMin || byte(1) > lead.secondMax)
        return invalid;
    // Indexed by sequence size; strips the length marker from the lead byte.
    static constexpr std::array<uint8_t, 5> kLeadMask { 0, 0, 0x1F, 0x0F, 0x07 };
    char32_t codePoint = byte(0) & kLeadMask[lead.size];
    for (size_t i = 1; i < lead.size; ++i) {
        if (!isContinuation(byte(i)))
            return invalid;
        // Each further byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return { codePoint, lead.size };
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, so replacing them keeps the
    // appended bytes well formed.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = kReplacementCharacter;
    auto put = [&](uint32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

bool isValidUtf8(std::string_view text)
{
    bool valid = true;
    forEachCharacter(text, [&](Utf8Char c, size_t) {
        // A genuine U+FFFD is three bytes; a one-byte one stands for an invalid byte.
        valid = !(c.codePoint == kReplacementCharacter && c.size == 1);
        // Handing the flag back ends the walk at the first bad byte, which also keeps a later good
        // character from setting it to true again.
        return valid;
    });
    return valid;
}

// ---- UTF-16 views ----

uint64_t utf16Length(std::string_view text)
{
    uint64_t units = 0;
    forEachCharacter(text, [&](Utf8Char c, size_t) {
        units += utf16Width(c.codePoint);
        return true;
    });
    return units;
}

size_t utf8OffsetFromUtf16(std::string_view text, uint64_t utf16Offset)
{
    return byteOffsetOfUtf16(text, utf16Offset, PairRounding::Down);
}

// Counts only characters that end at or before byteOffset, so an offset inside one rounds down:
// offset 1 in a two-byte letter gives 0.
uint64_t utf16OffsetFromUtf8(std::string_view text, size_t byteOffset)
{
    uint64_t units = 0;
    forEachCharacter(text, [&](Utf8Char c, size_t offset) {
        if (offset + c.size > byteOffset)
            return false;
        units += utf16Width(c.codePoint);
        return true;
    });
    return units;
}

// Rounds inwards, start up and end down, so half a pair is never returned. With "a", U+1F600, "b",
// the range {1, 2} gives the whole emoji, but {2, 1} gives nothing.
std::string substringWithRange(std::string_view text, const Range& range)
{
    size_t start = byteOffsetOfUtf16(text, range.location, PairRounding::Up);
    size_t end = byteOffsetOfUtf16(text, range.max(), PairRounding::Down);
    // The end can even fall before the start: an empty range inside a pair rounds its two edges
    // apart.
    if (end <= start)
        return {};
    return std::string(text.substr(start, end - start));
}

std::optional<char16_t> characterAtIndex(std::string_view text, uint64_t index)
{
    std::optional<char16_t> result;
    uint64_t position = 0;
    forEachCharacter(text, [&](Utf8Char c, size_t) {
        uint64_t width = utf16Width(c.codePoint);
        if (position + width <= index) {
            position += width;
            return true;
        }
        // The difference is 0, or 1 for the second half of a pair. An index past the end never
        // gets here and leaves nullopt.
        result = utf16Units(c.codePoint)[index - position];
        return false;
    });
    return result;
}

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for any text, since no character takes more UTF-16 units than it has UTF-8 bytes.
    out.reserve(text.size());
    forEachCharacter(text, [&](Utf8Char c, size_t) {
        std::array<char16_t, 2> units = utf16Units(c.codePoint);
        // The width leaves out the unused second slot of a character outside the surrogate range.
        out.append(units.data(), utf16Width(c.codePoint));
        return true;
    });
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool lowFollows = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (high && lowFollows) {
            // Reverses utf16Units: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The
            // extra ++i then skips the low half.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

// ---- Comparison and case ----

namespace {

// Simple case folding of ASCII, Latin-1 and Latin Extended-A letters.
char32_t foldLatinCase(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c < 0xC0 || c > 0x17F)
        return c;
    if (c <= 0xDE)
        return c == 0xD7 ? c : c + 0x20; // U+00D7 is the multiplication sign
    // This capital's small letter lies back in Latin-1, so the neighbour rule below does not fit
    // it.
    if (c == 0x178)
        return 0xFF;
    if (c == 0x17F)
        return 's';
    // In these blocks a capital is followed directly by its small letter, but the parity changes:
    // 0x100 folds to 0x101, and 0x139 to 0x13A. The gaps leave out letters without such a
    // neighbour, among them the dotted capital and dotless small i at 0x130 and 0x131.
    bool upperIsEven = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    bool upperIsOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((upperIsEven && c % 2 == 0) || (upperIsOdd && c % 2 == 1))
        return c + 1;
    return c;
}

// Yields one folded code point per character, so prefixes and suffixes can be compared without
// cutting through one. Every bad byte becomes U+FFFD, so different bad bytes compare as equal.
std::u32string foldedCodePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](Utf8Char c, size_t) {
        out.push_back(foldLatinCase(c.codePoint));
        return true;
    });
    return out;
}

// A key that orders code points as their UTF-16 units order: U+E000-U+FFFF sort
// after the supplementary planes, whose leading surrogates are U+D800-U+DBFF.
uint32_t utf16OrderKey(char32_t c)
{
    // U+FF21 gets 0x11FF21 and so sorts after U+1F600, just as the unit FF21 sorts after D83D.
    return c >= 0xE000 && c <= 0xFFFF ? c + 0x110000 : c;
}

} // namespace

int caseInsensitiveCompare(std::string_view a, std::string_view b)
{
    std::u32string left = foldedCodePoints(a);
    std::u32string right = foldedCodePoints(b);
    auto less = [](char32_t x, char32_t y) { return utf16OrderKey(x) < utf16OrderKey(y); };
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), less))
        return -1;
    // Neither order holding means the folded texts are the same, which is why the comparison is
    // run both ways.
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(), less))
        return 1;
    return 0;
}

bool caseInsensitiveEquals(std::string_view a, std::string_view b)
{
    return foldedCodePoints(a) == foldedCodePoints(b);
}

bool hasPrefix(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool hasSuffix(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

bool hasPrefixCaseInsensitive(std::string_view text, std::string_view prefix)
{
    // Folding can change the byte length: the two-byte long s matches a plain "s". Cutting the
    // text at prefix.size() bytes would therefore go wrong.
    return foldedCodePoints(text).starts_with(foldedCodePoints(prefix));
}

bool hasSuffixCaseInsensitive(std::string_view text, std::string_view suffix)
{
    return foldedCodePoints(text).ends_with(foldedCodePoints(suffix));
}

namespace {

// Maps byte by byte, which suits UTF-8 as long as `map` leaves bytes from 0x80 up unchanged, as
// both callers do.
template <class Map>
std::string mapBytes(std::string_view text, Map map)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), map);
    return out;
}

} // namespace

std::string asciiLowercase(std::string_view text)
{
    return mapBytes(text, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; });
}

std::string asciiUppercase(std::string_view text)
{
    return mapBytes(text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; });
}

// ---- Character sets ----

CharacterSet::CharacterSet(std::u32string_view codePoints)
{
    for (char32_t c : codePoints)
        add(c);
}

CharacterSet CharacterSet::characterSetWithCharactersInString(std::string_view characters)
{
    CharacterSet set;
    forEachCharacter(characters, [&](Utf8Char c, size_t) {
        set.add(c.codePoint);
        return true;
    });
    return set;
}

// Splits the span at 0x80: 0x70 to 0xFF sets the bits 0x70 to 0x7F and stores the pair 0x80, 0xFF.
// A span with first above last adds nothing.
void CharacterSet::addRange(char32_t first, char32_t last)
{
    for (; first <= last && first < 0x80; ++first)
        m_ascii.set(first);
    if (first <= last)
        m_ranges.emplace_back(first, last);
}

void CharacterSet::addCharacters(std::string_view asciiCharacters)
{
    for (char c : asciiCharacters)
        add(static_cast<unsigned char>(c));
}

bool CharacterSet::contains(char32_t codePoint) const
{
    if (codePoint < 0x80)
        return m_ascii.test(codePoint);
    // Stored ranges are neither sorted nor merged, so all may have to be tried; overlaps and
    // duplicates do no harm.
    return std::any_of(m_ranges.begin(), m_ranges.end(), [&](const auto& range) {
        return codePoint >= range.first && codePoint <= range.second;
    });
}

// Holds the tab and the space characters but no line breaks; the next set adds those to a copy of
// this one.
const CharacterSet& CharacterSet::whitespaceCharacterSet()
{
    static const CharacterSet set(U"\t \u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                  U"\u2007\u2008\u2009\u200A\u202F\u205F\u3000");
    return set;
}

const CharacterSet& CharacterSet::whitespaceAndNewlineCharacterSet()
{
    static const CharacterSet set = [] {
        CharacterSet s = whitespaceCharacterSet();
        s.addRange('\n', '\r');
        s.add(0x85);
        s.addRange(0x2028, 0x2029);
        return s;
    }();
    return set;
}

// ASCII letters and digits only, which the URL sets below rely on.
const CharacterSet& CharacterSet::alphanumericCharacterSet()
{
    static const CharacterSet set = [] {
        CharacterSet s;
        s.addRange('0', '9');
        s.addRange('A', 'Z');
        s.addRange('a', 'z');
        return s;
    }();
    return set;
}

const CharacterSet& CharacterSet::urlQueryAllowedCharacterSet()
{
    static const CharacterSet set = [] {
        CharacterSet s = alphanumericCharacterSet();
        // "%" and "#" are left out, so they get escaped; a literal percent sign then cannot be
        // mistaken for the start of an escape.
        s.addCharacters("!$&'()*+,-./:;=?@_~");
        return s;
    }();
    return set;
}

const CharacterSet& CharacterSet::urlPathAllowedCharacterSet()
{
    static const CharacterSet set = [] {
        CharacterSet s = alphanumericCharacterSet();
        // Unlike the query set this lacks ";" and "?"; an unescaped "?" would end the path and
        // begin the query.
        s.addCharacters("!$&'()*+,-./:=@_~");
        return s;
    }();
    return set;
}

// ---- Trimming ----

namespace {

// What is left once members of set are cut from the chosen ends.
std::string trimmed(std::string_view text, const CharacterSet& set, bool leading, bool trailing)
{
    // The two start crossed over, so a text without any character to keep, the empty one included,
    // still has start >= end after the walk. For "  a b " they end as 2 and 5, and the inner space
    // stays.
    size_t start = text.size();
    size_t end = 0;
    forEachCharacter(text, [&](Utf8Char c, size_t offset) {
        if (!set.contains(c.codePoint)) {
            start = std::min(start, offset);
            end = offset + c.size;
        }
        return true;
    });
    if (start >= end)
        return {}; // every character is a member: either end takes them all
    size_t from = leading ? start : 0;
    size_t to = trailing ? end : text.size();
    return std::string(text.substr(from, to - from));
}

} // namespace

std::string stringByTrimmingCharactersInSet(std::string_view text, const CharacterSet& set)
{
    return trimmed(text, set, true, true);
}

std::string stringByTrimmingLeadingCharactersInSet(std::string_view text, const CharacterSet& set)
{
    return trimmed(text, set, true, false);
}

std::string stringByTrimmingTrailingCharactersInSet(std::string_view text, const CharacterSet& set)
{
    return trimmed(text, set, false, true);
}

// ---- Searching, splitting, joining, replacing ----

std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator)
{
    // An empty separator would be found at the same place for ever, as start would not move.
    if (separator.empty())
        return { std::string(text) };
    std::vector<std::string> components;
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string_view::npos;) {
        components.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest is added even when empty, so there is one component more than there are separators:
    // "a,,b," gives "a", "", "b" and "".
    components.emplace_back(text.substr(start));
    return components;
}

std::string componentsJoinedByString(std::span<const std::string> components, std::string_view separator)
{
    std::string out;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            out.append(separator);
        out.append(components[i]);
    }
    return out;
}

std::string stringByReplacingOccurrencesOfString(std::string_view text, std::string_view target,
                                                 std::string_view replacement)
{
    if (target.empty())
        return std::string(text);
    // Matches are taken from the left without overlap, and the replacement is not searched again:
    // "aa" replaced by "b" in "aaa" gives "ba".
    return componentsJoinedByString(componentsSeparatedByString(text, target), replacement);
}

Range rangeOfString(std::string_view text, std::string_view needle)
{
    size_t found = needle.empty() ? std::string_view::npos : text.find(needle);
    if (found == std::string_view::npos)
        return { kNotFound, 0 };
    // The search finds byte offsets, but callers get UTF-16 units: a match at byte 2, behind one
    // two-byte letter, starts at 1.
    uint64_t start = utf16OffsetFromUtf8(text, found);
    return { start, utf16OffsetFromUtf8(text, found + needle.size()) - start };
}

// ---- Percent-encoding ----

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '%') {
            // Only a literal "+" becomes a space; an escaped %2B is decoded below and stays a
            // plus.
            out.push_back(plusIsSpace && c == '+' ? ' ' : c);
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt; // truncated escape
        int high = hexDigitValue(text[i + 1]);
        int low = hexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, the letter "A".
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    // Checked on the finished bytes, because one character can span several escapes, as in
    // "%C3%A9".
    if (!isValidUtf8(out))
        return std::nullopt;
    return out;
}

} // namespace

std::string stringByAddingPercentEncodingWithAllowedCharacters(std::string_view text,
                                                               const CharacterSet& allowed)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<uint8_t>(c);
        // Bytes from 0x80 up are escaped even when the set holds the character, since they are
        // only pieces of one: U+00E9 becomes "%C3%A9".
        if (byte < 0x80 && allowed.contains(byte)) {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        out.push_back(kHexDigits[byte >> 4]);
        out.push_back(kHexDigits[byte & 0x0F]);
    }
    return out;
}

std::optional<std::string> stringByRemovingPercentEncoding(std::string_view text)
{
    return percentDecode(text, false);
}

std::optional<std::string> stringByRemovingFormEncoding(std::string_view text)
{
    return percentDecode(text, true);
}

// ---- Base64 ----

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The six-bit values of text, checked for the alphabet and the padding rules.
std::optional<std::vector<uint8_t>> base64Sextets(std::string_view text, Base64DecodingOptions options)
{
    std::vector<uint8_t> sextets;
    size_t padding = 0;
    for (char c : text) {
        int value = base64Value(c);
        // "=" has the value -1 too, so it has to be told from unknown characters first.
        if (c == '=') {
            ++padding;
        } else if (value >= 0 && padding == 0) {
            sextets.push_back(static_cast<uint8_t>(value));
        } else if (value >= 0 || options != Base64DecodingOptions::IgnoreUnknownCharacters) {
            return std::nullopt; // data after padding, or an unknown character
        }
    }
    // Complete groups of four are required: "TWE=" passes with 3 + 1, while "TWE" and "A===" fail.
    // Empty text passes and decodes to no bytes.
    if (padding > 2 || (sextets.size() + padding) % 4 != 0)
        return std::nullopt;
    return sextets;
}

} // namespace

std::string base64EncodedString(std::span<const uint8_t> bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = bytes[i] << 16;
        if (count > 1)
            group |= bytes[i + 1] << 8;
        if (count > 2)
            group |= bytes[i + 2];
        // A group of `count` bytes needs count + 1 letters, the rest being padding: the two bytes
        // of "Ma" give "TWE=".
        for (size_t k = 0; k < 4; ++k)
            out.push_back(k <= count ? kBase64Alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return out;
}

std::string base64EncodedString(std::string_view bytes)
{
    return base64EncodedString(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> dataWithBase64EncodedString(std::string_view text,
                                                                Base64DecodingOptions options)
{
    std::optional<std::vector<uint8_t>> sextets = base64Sextets(text, options);
    if (!sextets)
        return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(sextets->size() * 3 / 4);
    uint32_t bits = 0;
    int bitCount = 0;
    // Collects six bits at a time and emits a byte once eight are there. For "TWE=" the values 19,
    // 22 and 4 give 77 and 97, which is "Ma". Bits left over at the end are dropped without a
    // check.
    for (uint8_t sextet : *sextets) {
        bits = (bits << 6) | sextet;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<uint8_t>(bits >> bitCount));
            // Keeps only the bits not yet written, so the accumulator stays small however long the
            // input is.
            bits &= (1u << bitCount) - 1;
        }
    }
    return out;
}

} // namespace base
