/*
 * Holds a row of token values with a stretch of unfinished text, m_editing, standing at
 * m_insertionIndex among them. Typed characters gather there until a tokenizer character or the
 * end of editing passes them to tokenize, where the delegate may change or refuse the resulting
 * values before insertObjects puts them in the row. Deleting, selecting and reading the value all
 * work from the same three fields: the tokens, the index and the editing text. The index has to
 * stay between 0 and the token count, so changes to the tokens are followed by setting it again.
 */
#include "ui/TokenField.h"

#include <algorithm>

namespace ui {

TokenFieldRef TokenField::create(const Rect& frame)
{
    return TokenFieldRef(new TokenField(frame));
}

std::shared_ptr<TokenFieldDelegate> TokenField::tokenDelegate() const
{
    // Null both without a delegate and with one that is no TokenFieldDelegate, so callers test the
    // result and fall back to the field's own behaviour.
    return std::dynamic_pointer_cast<TokenFieldDelegate>(delegate());
}

void TokenField::setTokenizingCharacterSet(std::u32string characters)
{
    // The set is never left empty, because joinedWithTokenizer reads its first character.
    m_tokenizers = characters.empty() ? std::u32string(U",") : std::move(characters);
}

void TokenField::setTokenStyle(TokenStyle style)
{
    m_tokenStyle = style;
    setNeedsDisplay(true);
}

bool TokenField::isTokenizer(char32_t c) const
{
    return m_tokenizers.find(c) != std::u32string::npos;
}

std::string TokenField::displayStringForToken(long index) const
{
    if (index < 0 || index >= static_cast<long>(m_tokens.size()))
        return {};
    return displayStringForObject(m_tokens[static_cast<size_t>(index)]);
}

std::string TokenField::displayStringForObject(const base::Value& object) const
{
    std::optional<std::string> shown;
    if (auto watcher = tokenDelegate())
        shown = watcher->displayStringForRepresentedObject(asking(), object);
    // Only a missing answer falls back to the object's own string; an empty string from the
    // delegate is used as it is.
    return shown ? *shown : object.stringValue();
}

TokenStyle TokenField::styleForToken(long index) const
{
    if (index < 0 || index >= static_cast<long>(m_tokens.size()))
        return TokenStyle::None;
    TokenStyle style = TokenStyle::Default;
    if (auto watcher = tokenDelegate())
        style = watcher->styleForRepresentedObject(asking(), m_tokens[static_cast<size_t>(index)]);
    // Default means undecided at each stage: first the delegate, then the field's style, and at
    // last Rounded.
    if (style == TokenStyle::Default)
        style = m_tokenStyle;
    return style == TokenStyle::Default ? TokenStyle::Rounded : style;
}

bool TokenField::tokenHasMenu(long index) const
{
    auto watcher = tokenDelegate();
    return watcher && index >= 0 && index < static_cast<long>(m_tokens.size())
        && watcher->hasMenuForRepresentedObject(asking(), m_tokens[static_cast<size_t>(index)]);
}

void TokenField::setInsertionIndex(long index)
{
    m_insertionIndex = std::clamp(index, 0L, static_cast<long>(m_tokens.size()));
    // Moving the caret also empties the token selection. Code that needs both a caret and a
    // selection sets the fields itself, as setSelectedTokenRange does.
    m_selection = { static_cast<uint64_t>(m_insertionIndex), 0 };
    deselectAll();
}

// Editing.

void TokenField::insertText(std::string_view text)
{
    if (!isEditable() || !isEnabled())
        return;
    performEdit([&] {
        // Deleting first moves the caret to where the selection began, so the typed text takes its
        // place.
        deleteSelection();
        typeCharacters(text);
    });
}

void TokenField::typeCharacters(std::string_view text)
{
    for (size_t offset = 0; offset < text.size();) {
        auto c = base::decodeUtf8(text, offset);
        // The step is at least one byte, so the loop ends even if a decoded character reports no
        // size. With "," as tokenizer and no delegate, "a,b" adds the token "a" and leaves "b" as
        // editing text.
        offset += std::max<size_t>(c.size, 1);
        if (isTokenizer(c.codePoint))
            tokenizeEditingString();
        else
            base::appendUtf8(m_editing, c.codePoint);
    }
}

void TokenField::deleteBackward()
{
    if (!isEditable() || !isEnabled())
        return;
    // One press does one thing, tried in this order: remove the selection, then the last character
    // being typed, then the token before the caret.
    if (effectiveSelection().length > 0 || (isAllSelected() && !m_editing.empty())) {
        performEdit([&] { deleteSelection(); });
    } else if (!m_editing.empty()) {
        performEdit([&] {
            size_t end = m_editing.size() - 1;
            // Bytes of the form 10xxxxxx continue a character. For C3 A9 the index steps back from
            // A9 to C3 and both bytes go; erasing only the last would leave broken UTF-8.
            while (end > 0 && (static_cast<unsigned char>(m_editing[end]) & 0xC0) == 0x80)
                --end; // back to the first byte of the last character
            m_editing.erase(end);
        });
    } else if (m_insertionIndex > 0) {
        performEdit([&] {
            // The token is erased while the index still points just behind it; only then does the
            // caret step back.
            m_tokens.erase(m_tokens.begin() + m_insertionIndex - 1);
            setInsertionIndex(m_insertionIndex - 1);
        });
    }
}

bool TokenField::tokenize(bool keepRefused)
{
    std::string trimmed = base::stringByTrimmingCharactersInSet(m_editing, base::CharacterSet::whitespaceAndNewlineCharacterSet());
    // Text of blanks alone is dropped without asking the delegate, even when refused text is to be
    // kept.
    if (trimmed.empty()) {
        m_editing.clear();
        return false;
    }
    auto watcher = tokenDelegate();
    std::vector<base::Value> objects { watcher ? watcher->representedObjectForEditingString(*this, trimmed) : base::Value(trimmed) };
    if (watcher)
        objects = watcher->shouldAddObjects(*this, std::move(objects), m_insertionIndex);
    // An empty list is a refusal. While typing, the code goes on and clears the text; when editing
    // ends, it returns here with the text untouched.
    if (objects.empty() && keepRefused)
        return false;
    m_editing.clear();
    insertObjects(std::move(objects));
    return true;
}

void TokenField::tokenizeEditingString() { tokenize(false); }

// Text the delegate refuses when editing ends stays as text: leaving the
// field never throws the user's typing away.
void TokenField::editingWillEnd() { tokenize(true); }

void TokenField::insertObjects(std::vector<base::Value> objects)
{
    long at = std::clamp(m_insertionIndex, 0L, static_cast<long>(m_tokens.size()));
    m_tokens.insert(m_tokens.begin() + at, objects.begin(), objects.end());
    // The caret lands behind the new tokens: two objects put in at 1 leave it at 3.
    setInsertionIndex(at + static_cast<long>(objects.size()));
}

void TokenField::addObjects(std::vector<base::Value> objects)
{
    // The delegate is consulted here because insertObjects does not ask it; tokenize makes the
    // same call for typed text.
    if (auto watcher = tokenDelegate())
        objects = watcher->shouldAddObjects(*this, std::move(objects), m_insertionIndex);
    insertObjects(std::move(objects));
}

std::vector<std::string> TokenField::completions() const
{
    // Only leading blanks go, since a trailing one may belong to the phrase being typed: " new y"
    // is looked up as "new y".
    std::string partial = base::stringByTrimmingLeadingCharactersInSet(m_editing, base::CharacterSet::whitespaceCharacterSet());
    auto watcher = tokenDelegate();
    if (!watcher || partial.empty())
        return {};
    return watcher->completionsForSubstring(asking(), partial, m_insertionIndex);
}

void TokenField::insertCompletion(const std::string& completion)
{
    if (!isEditable() || !isEnabled() || completion == m_editing)
        return;
    // The completion replaces the whole editing text and stays editable; it becomes a token only
    // when tokenized later.
    performEdit([&] { m_editing = completion; });
}

// Selection.

void TokenField::setSelectedTokenRange(base::Range range)
{
    // Pending text becomes tokens first, so the count and the range below refer to the row as it
    // then stands.
    tokenizeEditingString();
    uint64_t count = m_tokens.size();
    uint64_t location = std::min(range.location, count);
    m_selection = { location, std::min(range.length, count - location) };
    // Set directly, because setInsertionIndex would empty the selection just made. The caret
    // stands at its end.
    m_insertionIndex = static_cast<long>(m_selection.max());
    deselectAll();
    setNeedsDisplay(true);
}

base::Range TokenField::effectiveSelection() const
{
    if (isAllSelected())
        return { 0, m_tokens.size() };
    // Clamped again on reading, since the tokens may have changed after the selection was set.
    uint64_t count = m_tokens.size();
    uint64_t location = std::min(m_selection.location, count);
    return { location, std::min(m_selection.length, count - location) };
}

base::Range TokenField::selectedRange() const
{
    auto lengthOfToken = [&](long index) {
        // Positions are in UTF-16 units. A token drawn in a style counts as one, while a token
        // with style None counts as its text.
        return styleForToken(index) == TokenStyle::None ? base::utf16Length(displayStringForToken(index)) : 1;
    };
    base::Range tokens = effectiveSelection();
    uint64_t position = 0;
    uint64_t start = 0;
    uint64_t caret = 0;
    // Runs one past the last token because the caret and the editing text may stand there. With
    // two rounded tokens, "ab" behind them and nothing selected, the position goes from 2 to 4 and
    // the result is {4, 0}.
    for (long i = 0; i <= static_cast<long>(m_tokens.size()); ++i) {
        if (i == static_cast<long>(tokens.location))
            start = position;
        if (i == m_insertionIndex) {
            position += base::utf16Length(m_editing);
            caret = position;
        }
        // Tested after the editing text is added, so text standing at the end of the selection
        // falls inside the range.
        if (i == static_cast<long>(tokens.max()) && tokens.length > 0)
            return { start, position - start };
        if (i < static_cast<long>(m_tokens.size()))
            position += lengthOfToken(i);
    }
    // Reached with everything selected only when there are no tokens; the range then covers just
    // the editing text.
    if (isAllSelected())
        return { 0, position };
    return { caret, 0 };
}

// Removes the selected tokens (and the editing text when everything is
// selected); the caret takes their place. False when nothing was selected.
bool TokenField::deleteSelection()
{
    base::Range range = effectiveSelection();
    // Worked out before the editing text is cleared, as its being non-empty is part of the answer.
    bool removed = range.length > 0 || (isAllSelected() && !m_editing.empty());
    if (isAllSelected())
        m_editing.clear();
    auto first = m_tokens.begin() + static_cast<long>(range.location);
    m_tokens.erase(first, first + static_cast<long>(range.length));
    if (removed)
        setInsertionIndex(static_cast<long>(range.location));
    return removed;
}

// Value and text.

std::string TokenField::joinedWithTokenizer(const std::vector<std::string>& parts) const
{
    std::string separator;
    // The first tokenizer serves as separator, so with "," the parts "a" and "b" read "a,b".
    base::appendUtf8(separator, m_tokenizers.front());
    return base::componentsJoinedByString(parts, separator);
}

std::string TokenField::text() const
{
    std::vector<std::string> parts;
    for (long i = 0; i <= static_cast<long>(m_tokens.size()); ++i) {
        // Unfinished text appears where the caret stands: tokens "a" and "c" with "b" being typed
        // at 1 give "a,b,c".
        if (i == m_insertionIndex && !m_editing.empty())
            parts.push_back(m_editing);
        if (i < static_cast<long>(m_tokens.size()))
            parts.push_back(displayStringForToken(i));
    }
    return joinedWithTokenizer(parts);
}

std::string TokenField::displayedString() const
{
    std::string shown = text();
    return shown.empty() ? placeholderString() : shown;
}

base::Value TokenField::objectValue() const
{
    base::Array objects(m_tokens.begin(), m_tokens.end());
    // Unfinished text is included as a plain string without asking the delegate, and the field
    // itself stays unchanged.
    if (!m_editing.empty())
        objects.insert(objects.begin() + m_insertionIndex, base::Value(m_editing));
    return base::Value(std::move(objects));
}

void TokenField::setObjectValue(base::Value value)
{
    m_tokens.clear();
    m_editing.clear();
    // An array becomes tokens as it is. Any other non-empty value becomes editing text, not a
    // token, and null leaves the field empty.
    if (const base::Array* objects = value.array())
        m_tokens.assign(objects->begin(), objects->end());
    else if (!value.isNull() && !value.stringValue().empty())
        m_editing = value.stringValue();
    setInsertionIndex(static_cast<long>(m_tokens.size()));
    deselectAll();
    setNeedsDisplay(true);
}

} // namespace ui
