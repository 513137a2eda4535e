/*
 * Folds text one code point at a time and records, for the units each one yields, where it stood
 * in the source. The FoldedText constructor walks the range, foldCharacter turns a code point into
 * zero or more units, and append stores them with their source bounds. Code points that fold to
 * nothing are flagged instead, since they leave no unit to carry a position. foldedUnits runs the
 * same steps and keeps only the units.
 */
#include "TextFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "IcuSupport.h"
#include "base/Locale.h"

namespace base {

namespace {

bool isTurkic(const Locale* locale)
{
    if (!locale)
        return false;
    std::string language = locale->languageCode();
    return language == "tr" || language == "az";
}

// Full-width ASCII, half-width katakana and hangul, and the other width forms.
bool isWidthForm(UChar32 c) { return c >= 0xFF00 && c <= 0xFFEF; }

// ICU owns these shared instances, so callers must not delete them. On null, foldCharacter goes on
// with the character undecomposed.
const icu::Normalizer2* normalizer(bool compatibility)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance = compatibility ? icu::Normalizer2::getNFKDInstance(status)
                                                     : icu::Normalizer2::getNFDInstance(status);
    return U_SUCCESS(status) ? instance : nullptr;
}

icu::UnicodeString foldCharacter(UChar32 c, CompareOptions options, bool turkic)
{
    icu::UnicodeString piece(c);
    bool width = hasOption(options, CompareOptions::WidthInsensitive) && isWidthForm(c);
    // A width form is decomposed even under Literal, since compatibility decomposition is what
    // turns U+FF21 into "A". Other characters get the canonical form, so a ligature such as U+FB01
    // stays whole.
    if (!hasOption(options, CompareOptions::Literal) || width) {
        UErrorCode status = U_ZERO_ERROR;
        if (const auto* form = normalizer(width)) {
            icu::UnicodeString decomposed = form->normalize(piece, status);
            if (U_SUCCESS(status))
                piece = decomposed;
        }
    }
    // Works on the decomposed piece: "é" has become "e" plus U+0301, and only the "e" is kept.
    // Under Literal a precomposed "é" is a single letter, not a mark, and keeps its accent.
    if (hasOption(options, CompareOptions::DiacriticInsensitive)) {
        icu::UnicodeString kept;
        for (int32_t i = 0; i < piece.length();) {
            UChar32 part = piece.char32At(i);
            if (u_charType(part) != U_NON_SPACING_MARK)
                kept.append(part);
            i += U16_LENGTH(part);
        }
        piece = kept;
    }
    // Folding can lengthen the piece: "ß" becomes "ss".
    if (hasOption(options, CompareOptions::CaseInsensitive))
        piece.foldCase(turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT);
    return piece;
}

} // namespace

FoldedText::FoldedText(const icu::UnicodeString& source, int32_t from, int32_t to, CompareOptions options,
                       const Locale* locale)
    : m_from(from)
    , m_dropped(static_cast<size_t>(to - from) + 1, false)
{
    bool turkic = isTurkic(locale);
    for (int32_t i = from; i < to;) {
        UChar32 c = source.char32At(i);
        int32_t next = std::min(i + U16_LENGTH(c), to);
        icu::UnicodeString piece = foldCharacter(c, options, turkic);
        if (piece.isEmpty())
            m_dropped[static_cast<size_t>(i - from)] = true;
        append(piece, i, next);
        i = next;
    }
}

// Keeps the two position lists as long as m_units. For a "ß" at 4, both units of "ss" get start 4
// and end 5.
void FoldedText::append(const icu::UnicodeString& piece, int32_t start, int32_t end)
{
    m_units.append(piece.getBuffer(), static_cast<size_t>(piece.length()));
    m_sourceStart.insert(m_sourceStart.end(), static_cast<size_t>(piece.length()), start);
    m_sourceEnd.insert(m_sourceEnd.end(), static_cast<size_t>(piece.length()), end);
}

// A position outside the folded range answers false.
bool FoldedText::droppedAt(int32_t position) const
{
    auto index = static_cast<size_t>(position - m_from);
    return position >= m_from && index < m_dropped.size() && m_dropped[index];
}

std::u16string foldedUnits(const icu::UnicodeString& text, CompareOptions options, const Locale* locale)
{
    return FoldedText(text, 0, text.length(), options, locale).units();
}

} // namespace base
