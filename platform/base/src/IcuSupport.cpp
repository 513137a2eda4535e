/*
 * Converts text, locales and failure codes between the platform's types and ICU. Utf16Text lets a
 * caller run ICU over units() and map the UTF-16 positions it gets back to bytes of the original
 * UTF-8. It holds only a view of that text, so the text must outlive the object.
 */
#include "IcuSupport.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"

namespace base::icu_support {

icu::UnicodeString toIcu(std::string_view text)
{
    std::u16string units = utf8ToUtf16(text);
    return icu::UnicodeString(units.data(), static_cast<int32_t>(units.size()));
}

std::string fromIcu(const icu::UnicodeString& text)
{
    return utf16ToUtf8(std::u16string_view(text.getBuffer(), static_cast<size_t>(text.length())));
}

icu::Locale icuLocale(const Locale& locale) { return icu::Locale(locale.localeIdentifier().c_str()); }

bool failed(UErrorCode status, std::string_view what)
{
    if (U_SUCCESS(status))
        return false;
    Log::warning("locale", std::string(what) + ": " + u_errorName(status));
    return true;
}

Utf16Text::Utf16Text(std::string_view text)
    : m_text(text)
    , m_units(toIcu(text))
{
    // This walk must count characters as toIcu() does, or table and units fall out of step. "a",
    // U+00E9 and U+1F600 (1, 2 and 4 bytes) give 0, 1, 3, 3, 7.
    m_byteOffsets.reserve(static_cast<size_t>(m_units.length()) + 1);
    for (size_t offset = 0; offset < text.size();) {
        Utf8Char character = decodeUtf8(text, offset);
        m_byteOffsets.push_back(offset);
        if (character.codePoint > 0xFFFF)
            m_byteOffsets.push_back(offset); // the low surrogate has no byte of its own
        offset += character.size;
    }
    m_byteOffsets.push_back(text.size());
}

size_t Utf16Text::byteOffset(int32_t utf16Offset) const
{
    // Positions outside the text are clamped: -1 gives byte 0.
    auto index = static_cast<size_t>(std::clamp(utf16Offset, 0, length()));
    return m_byteOffsets[index];
}

std::string_view Utf16Text::slice(int32_t start, int32_t end) const
{
    size_t from = byteOffset(start);
    return m_text.substr(from, byteOffset(end) - from);
}

} // namespace base::icu_support
