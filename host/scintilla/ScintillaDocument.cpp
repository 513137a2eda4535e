/*
 * Keeps a text and a parallel string of style bytes, and answers numbered messages about them.
 * Requests enter through message(), which reads the two untyped arguments as positions, counts or
 * pointers, depending on the message, and passes the larger jobs to helpers. The target and
 * styling positions are clamped when set and reset with the text, so they stay inside it between
 * calls. A message without a case of its own is filed for storedProperty to find.
 */
#include "ScintillaDocument.h"

#include <algorithm>
#include <cstring>

#include "ScintillaMessages.h"

using namespace scintilla;

intptr_t ScintillaDocument::message(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    const auto position = static_cast<intptr_t>(wParam);
    switch (message) {
    case SCI_GETLENGTH:
    case SCI_GETTEXTLENGTH: return length();
    case SCI_GETSTYLEAT: return styleAt(position);
    case SCI_STARTSTYLING: m_stylingPosition = clamp(position); return 0;
    case SCI_SETSTYLING: setStyling(position, lParam); return 0;
    case SCI_SETCODEPAGE: m_codePage = position; return 0;
    case SCI_GETCODEPAGE: return m_codePage;
    case SCI_SETTEXT: setText(lParam ? std::string(reinterpret_cast<const char*>(lParam)) : std::string()); return 0;
    case SCI_GETTEXT: return copyText(wParam, lParam);
    case SCI_SETTARGETSTART: m_targetStart = clamp(position); return 0;
    case SCI_GETTARGETSTART: return m_targetStart;
    case SCI_SETTARGETEND: m_targetEnd = clamp(position); return 0;
    case SCI_GETTARGETEND: return m_targetEnd;
    case SCI_SETTARGETRANGE: m_targetStart = clamp(position); m_targetEnd = clamp(lParam); return 0;
    // Both messages give the same bytes, as the text is handed out as it is held; m_codePage is
    // only remembered and converts nothing.
    case SCI_TARGETASUTF8:
    case SCI_GETTARGETTEXT: return copyOut(targetText(), lParam);
    case SCI_POSITIONAFTER: return positionAfter(position);
    case SCI_ANNOTATIONCLEARALL: return 0;
    case SCI_SETLEXER: m_lexer = position; return 0;
    case SCI_GETLEXER: return m_lexer;
    case SCI_COLOURISE: colourise(position, lParam); return 0;
    // The key includes wParam, so one message sent for two styles keeps two values; sending the
    // same pair again replaces the first.
    default: m_stored[{ message, wParam }] = lParam; return 0;
    }
}

void ScintillaDocument::setText(std::string text)
{
    m_text = std::move(text);
    // One style byte per text byte: styleAt, setStyling and colourise index m_styles with limits
    // taken from the text's length.
    m_styles.assign(m_text.size(), '\0');
    m_targetStart = m_targetEnd = m_stylingPosition = 0;
}

intptr_t ScintillaDocument::storedProperty(uint32_t message, uintptr_t wParam) const
{
    auto found = m_stored.find({ message, wParam });
    return found == m_stored.end() ? 0 : found->second;
}

intptr_t ScintillaDocument::clamp(intptr_t position) const { return std::clamp<intptr_t>(position, 0, length()); }

intptr_t ScintillaDocument::styleAt(intptr_t position) const
{
    if (position < 0 || position >= length())
        return 0;
    // Through unsigned char, a style such as 200 comes back as 200 and not as a negative number
    // where char is signed.
    return static_cast<unsigned char>(m_styles[static_cast<size_t>(position)]);
}

void ScintillaDocument::setStyling(intptr_t count, intptr_t style)
{
    // With 10 bytes of text, the position at 8 and a count of 5, the end is 10 and two bytes are
    // styled. A negative count styles nothing.
    const intptr_t end = std::min(length(), m_stylingPosition + std::max<intptr_t>(count, 0));
    for (intptr_t i = m_stylingPosition; i < end; ++i)
        m_styles[static_cast<size_t>(i)] = static_cast<char>(style & 0xFF);
    // The next call goes on from here, so a text can be styled run by run after one
    // SCI_STARTSTYLING.
    m_stylingPosition = end;
}

// The start of the next UTF-8 character, never past the end.
intptr_t ScintillaDocument::positionAfter(intptr_t position) const
{
    // For a two-byte character at 0, next starts at 1, finds a continuation byte (10xxxxxx) and
    // moves to 2. From the end of the text, next is length() + 1, which the final min brings back.
    intptr_t next = clamp(position) + 1;
    while (next < length() && (static_cast<unsigned char>(m_text[static_cast<size_t>(next)]) & 0xC0) == 0x80)
        ++next;
    return std::min(next, length());
}

intptr_t ScintillaDocument::copyOut(const std::string& bytes, intptr_t buffer)
{
    if (buffer) {
        auto* out = reinterpret_cast<char*>(buffer);
        // No capacity is known here: the buffer must have room for bytes.size() + 1.
        std::memcpy(out, bytes.data(), bytes.size());
        out[bytes.size()] = '\0';
    }
    return static_cast<intptr_t>(bytes.size());
}

// SCI_GETTEXT: at most capacity - 1 bytes and a zero.
intptr_t ScintillaDocument::copyText(uintptr_t capacity, intptr_t buffer) const
{
    // A capacity of 0 must stop here, because capacity - 1 would wrap round to the largest size
    // and let the whole text through.
    if (!buffer || capacity == 0)
        return 0;
    const size_t copied = std::min<size_t>(capacity - 1, m_text.size());
    return copyOut(m_text.substr(0, copied), buffer);
}

std::string ScintillaDocument::targetText() const
{
    // The ends may be set in either order: a start of 7 and an end of 3 give the four bytes from 3
    // to 6.
    const intptr_t start = std::min(m_targetStart, m_targetEnd);
    return m_text.substr(static_cast<size_t>(start), static_cast<size_t>(std::max(m_targetStart, m_targetEnd) - start));
}

// The container styles its text itself; the null lexer makes it all style 0.
void ScintillaDocument::colourise(intptr_t start, intptr_t end)
{
    if (m_lexer != SCLEX_NULL)
        return;
    const intptr_t from = clamp(start);
    // A negative end means the end of the text; a start at or past the end leaves the styles
    // alone.
    const intptr_t to = end < 0 ? length() : clamp(end);
    for (intptr_t i = from; i < to; ++i)
        m_styles[static_cast<size_t>(i)] = 0;
}
