#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// The text of the editing component: UTF-8 bytes with a style number per
// byte, a target range, a lexer that styles the text when asked to colourise,
// and every other setting it is sent, kept to be read back.
class ScintillaDocument {
public:
    // Answers one documented message; a message it does not interpret is kept.
    intptr_t message(uint32_t message, uintptr_t wParam, intptr_t lParam);
    void setText(std::string text);
    const std::string& text() const { return m_text; }
    intptr_t storedProperty(uint32_t message, uintptr_t wParam) const;

private:
    intptr_t length() const { return static_cast<intptr_t>(m_text.size()); }
    intptr_t clamp(intptr_t position) const;
    intptr_t styleAt(intptr_t position) const;
    void setStyling(intptr_t length, intptr_t style);
    intptr_t positionAfter(intptr_t position) const;
    // Copies `bytes` into the caller's buffer with a terminating zero when
    // there is a buffer; answers the length without the zero.
    static intptr_t copyOut(const std::string& bytes, intptr_t buffer);
    intptr_t copyText(uintptr_t capacity, intptr_t buffer) const;
    std::string targetText() const;
    void colourise(intptr_t start, intptr_t end);

    std::string m_text;
    std::string m_styles;
    intptr_t m_stylingPosition { 0 };
    intptr_t m_targetStart { 0 };
    intptr_t m_targetEnd { 0 };
    intptr_t m_lexer { 0 };
    intptr_t m_codePage { 65001 };
    std::map<std::pair<uint32_t, uintptr_t>, intptr_t> m_stored;
};
