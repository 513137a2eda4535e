/*
 * Sorts code points into classes by their Unicode general category, reads the value of digits and
 * finds the first or last character of a class in UTF-8 text. The search decodes one character at
 * a time and asks isCharacterInClass() about each.
 */
#include "base/CharacterClass.h"

#include <unicode/uchar.h>

#include "IcuSupport.h"

namespace base {

namespace {

bool isNewline(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }
// Tab is a control character by category, so it is tested by itself. Line and paragraph separators
// have categories of their own and count only as newlines.
bool isWhitespace(char32_t c) { return c == '\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR; }

} // namespace

bool isCharacterInClass(char32_t codePoint, CharacterClass characterClass)
{
    auto c = static_cast<UChar32>(codePoint);
    // The category becomes a single bit, so one & tests it against several categories at once.
    uint32_t category = U_MASK(u_charType(c));
    switch (characterClass) {
    // Marks count as letters, so a combining accent does not break up a word.
    case CharacterClass::Letter: return category & (U_GC_L_MASK | U_GC_M_MASK);
    case CharacterClass::DecimalDigit: return category & U_GC_ND_MASK;
    case CharacterClass::Alphanumeric: return category & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK);
    case CharacterClass::Punctuation: return category & U_GC_P_MASK;
    case CharacterClass::Symbol: return category & U_GC_S_MASK;
    case CharacterClass::Control: return category & (U_GC_CC_MASK | U_GC_CF_MASK);
    case CharacterClass::Uppercase: return category & (U_GC_LU_MASK | U_GC_LT_MASK);
    case CharacterClass::Lowercase: return category & U_GC_LL_MASK;
    case CharacterClass::CapitalizedLetter: return category & U_GC_LT_MASK;
    case CharacterClass::NonBase: return category & U_GC_M_MASK;
    case CharacterClass::Whitespace: return isWhitespace(codePoint);
    case CharacterClass::Newline: return isNewline(codePoint);
    case CharacterClass::WhitespaceAndNewline: return isWhitespace(codePoint) || isNewline(codePoint);
    }
    return false;
}

// Works for the digits of any script: U+0663 gives 3. Since 0 is a real digit, callers must test
// for a negative answer.
int decimalDigitValue(char32_t codePoint)
{
    if (!isCharacterInClass(codePoint, CharacterClass::DecimalDigit))
        return -1;
    return u_charDigitValue(static_cast<UChar32>(codePoint));
}

// The range counts UTF-16 units while the loop steps through bytes: in "a", U+1F600, "1" the digit
// is at position 3 but at byte 5. Backwards still reads from the front and keeps the last match.
// Without a match the location is kNotFound and the length 0.
Range rangeOfCharacterFromClass(std::string_view text, CharacterClass characterClass, bool backwards)
{
    Range found { kNotFound, 0 };
    uint64_t position = 0;
    for (size_t offset = 0; offset < text.size();) {
        Utf8Char character = decodeUtf8(text, offset);
        uint64_t width = character.codePoint > 0xFFFF ? 2 : 1;
        if (isCharacterInClass(character.codePoint, characterClass)) {
            found = { position, width };
            if (!backwards)
                return found;
        }
        position += width;
        offset += character.size;
    }
    return found;
}

} // namespace base
