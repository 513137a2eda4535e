#include "ui/TokenField.h"

#include <algorithm>

#include "base/Strings.h"

namespace ui {

TokenFieldRef TokenField::create(const Rect& frame)
{
    return TokenFieldRef(new TokenField(frame));
}

void TokenField::setTokenizingCharacterSet(std::u32string characters)
{
    m_tokenizers = characters.empty() ? std::u32string(U",") : std::move(characters);
}

bool TokenField::isTokenizer(char32_t c) const
{
    return m_tokenizers.find(c) != std::u32string::npos;
}

std::string TokenField::displayStringForToken(long index)
{
    if (index < 0 || index >= static_cast<long>(m_tokens.size()))
        return {};
    const base::Value& object = m_tokens[static_cast<size_t>(index)];
    std::optional<std::string> shown;
    if (m_tokenDelegate)
        shown = m_tokenDelegate->displayStringForRepresentedObject(*this, object);
    return shown ? *shown : object.stringValue();
}

void TokenField::setInsertionIndex(long index)
{
    m_insertionIndex = std::clamp(index, 0L, static_cast<long>(m_tokens.size()));
}

void TokenField::insertText(const std::string& text)
{
    for (size_t offset = 0; offset < text.size();) {
        auto c = base::decodeUtf8(text, offset);
        offset += std::max<size_t>(c.size, 1);
        if (isTokenizer(c.codePoint))
            tokenizeEditingString();
        else
            base::appendUtf8(m_editing, c.codePoint);
    }
    textDidChange();
}

void TokenField::deleteBackward()
{
    if (!m_editing.empty()) {
        size_t end = m_editing.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(m_editing[end]) & 0xC0) == 0x80)
            --end; // back to the first byte of the last character
        m_editing.erase(end);
    } else if (m_insertionIndex > 0) {
        m_tokens.erase(m_tokens.begin() + --m_insertionIndex);
    } else {
        return;
    }
    textDidChange();
}

void TokenField::tokenizeEditingString()
{
    std::string trimmed = base::stringByTrimmingCharactersInSet(m_editing, base::CharacterSet::whitespaceAndNewlineCharacterSet());
    m_editing.clear();
    if (trimmed.empty())
        return;
    std::vector<base::Value> objects { m_tokenDelegate ? m_tokenDelegate->representedObjectForEditingString(*this, trimmed) : base::Value(trimmed) };
    if (m_tokenDelegate)
        objects = m_tokenDelegate->shouldAddObjects(*this, std::move(objects), m_insertionIndex);
    m_tokens.insert(m_tokens.begin() + m_insertionIndex, objects.begin(), objects.end());
    m_insertionIndex += static_cast<long>(objects.size());
}

std::vector<std::string> TokenField::completions()
{
    std::string partial = base::stringByTrimmingLeadingCharactersInSet(m_editing, base::CharacterSet::whitespaceCharacterSet());
    if (!m_tokenDelegate || partial.empty())
        return {};
    return m_tokenDelegate->completionsForSubstring(*this, partial, m_insertionIndex);
}

std::string TokenField::text()
{
    std::string separator;
    base::appendUtf8(separator, m_tokenizers.front());
    std::string out;
    auto append = [&](const std::string& part) {
        if (!out.empty())
            out += separator;
        out += part;
    };
    for (long i = 0; i < static_cast<long>(m_tokens.size()); ++i) {
        if (i == m_insertionIndex && !m_editing.empty())
            append(m_editing);
        append(displayStringForToken(i));
    }
    if (m_insertionIndex == static_cast<long>(m_tokens.size()) && !m_editing.empty())
        append(m_editing);
    return out;
}

base::Value TokenField::objectValue() const
{
    base::Array objects(m_tokens.begin(), m_tokens.end());
    if (!m_editing.empty())
        objects.insert(objects.begin() + m_insertionIndex, base::Value(m_editing));
    return base::Value(std::move(objects));
}

void TokenField::setObjectValue(base::Value value)
{
    m_tokens.clear();
    m_editing.clear();
    if (const base::Array* objects = value.array())
        m_tokens.assign(objects->begin(), objects->end());
    else if (!value.isNull() && !value.stringValue().empty())
        m_editing = value.stringValue();
    m_insertionIndex = static_cast<long>(m_tokens.size());
}

void TokenField::textDidChange()
{
    if (m_tokenDelegate)
        m_tokenDelegate->tokenFieldTextDidChange(*this);
}

} // namespace ui
