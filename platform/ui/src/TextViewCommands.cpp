#include <algorithm>

#include "base/ComposedCharacters.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

namespace ui {

namespace {

// A unit of a word to complete: letters, digits, underscores, apostrophes
// and anything beyond Latin-1 but separators and attachments.
bool isWordUnit(char16_t unit)
{
    if (unit == u'_' || unit == u'\'' || (unit >= u'0' && unit <= u'9'))
        return true;
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z'))
        return true;
    return unit >= 0x00C0 && unit != kAttachmentCharacter && unit != 0x2028 && unit != 0x2029 && unit != 0x3000;
}

// The words of the text that begin with the partial word and are longer, each once, in order.
std::vector<std::string> wordsStartingWith(const std::u16string& text, base::Range partial)
{
    std::u16string prefix = text.substr(partial.location, partial.length);
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        size_t end = start;
        while (end < text.size() && isWordUnit(text[end]))
            ++end;
        std::u16string word = text.substr(start, end - start);
        if (end > start && start != partial.location && word.size() > prefix.size() && word.starts_with(prefix)) {
            std::string utf8 = base::utf16ToUtf8(word);
            if (std::find(words.begin(), words.end(), utf8) == words.end())
                words.push_back(std::move(utf8));
        }
        start = end + 1;
    }
    return words;
}

} // namespace

void TextView::doCommandBySelector(std::string_view selector)
{
    if (auto d = delegate(); d && d->doCommandBySelector(*this, selector))
        return;
    performCommand(selector);
}

// The view's own action for a command; false for commands it has none for.
bool TextView::performCommand(std::string_view selector)
{
    if (moveCommand(selector))
        return true;
    if (selector == "insertNewline:")
        insertText("\n");
    else if (selector == "insertTab:")
        insertText("\t");
    else if (selector == "deleteBackward:")
        deleteBackward();
    else if (selector == "deleteForward:")
        deleteForward();
    else if (selector == "cancelOperation:")
        cancelOperation(); // the view has no use for it: up the responder chain
    else if (selector == "complete:")
        complete();
    else if (selector == "selectAll:")
        selectAll();
    else if (selector == "copy:")
        copy();
    else if (selector == "cut:")
        cut();
    else if (selector == "paste:")
        paste();
    else if (selector == "scrollToBeginningOfDocument:")
        scrollToBeginningOfDocument();
    else if (selector == "scrollToEndOfDocument:")
        scrollToEndOfDocument();
    else
        return false;
    return true;
}

bool TextView::moveCommand(std::string_view selector)
{
    base::Range selection = selectedRange();
    uint64_t start = m_selection.front().location;
    uint64_t end = m_selection.back().max();
    if (selector == "moveLeft:")
        setSelectedRange({ selection.length || m_selection.size() > 1 ? start : composedBoundary(start, false), 0 });
    else if (selector == "moveRight:")
        setSelectedRange({ selection.length || m_selection.size() > 1 ? end : composedBoundary(end, true), 0 });
    else if (selector == "moveUp:")
        moveVertically(-1);
    else if (selector == "moveDown:")
        moveVertically(1);
    else if (selector == "moveToLeftEndOfLine:" || selector == "moveToRightEndOfLine:")
        moveToLineEnd(selector == "moveToRightEndOfLine:");
    else if (selector == "moveToBeginningOfDocument:")
        setSelectedRange({ 0, 0 });
    else if (selector == "moveToEndOfDocument:")
        setSelectedRange({ m_storage->length(), 0 });
    else
        return false;
    return true;
}

// The next (or previous) boundary of a user-perceived character: a
// surrogate pair, a letter with its marks or an emoji sequence moves as one.
uint64_t TextView::composedBoundary(uint64_t index, bool forward) const
{
    uint64_t length = m_storage->length();
    if (forward ? index >= length : index == 0)
        return forward ? length : 0;
    uint64_t probe = forward ? index : index - 1;
    base::Range paragraph = m_storage->paragraphRangeForRange({ probe, 0 });
    std::string text = m_storage->attributedSubstring(paragraph).string();
    base::Range character = base::rangeOfComposedCharacterSequenceAtIndex(text, probe - paragraph.location);
    if (character.length == 0)
        return forward ? index + 1 : index - 1;
    return paragraph.location + (forward ? character.max() : character.location);
}

void TextView::deleteBackward()
{
    base::Range range = selectedRange();
    if (range.length == 0 && m_selection.size() == 1) {
        if (range.location == 0)
            return;
        uint64_t start = composedBoundary(range.location, false);
        range = { start, range.location - start };
    }
    replaceCharactersInRange(range, "");
}

void TextView::deleteForward()
{
    base::Range range = selectedRange();
    if (range.length == 0) {
        uint64_t end = composedBoundary(range.location, true);
        if (end == range.location)
            return;
        range.length = end - range.location;
    }
    replaceCharactersInRange(range, "");
}

// Up or down a line fragment, keeping to the x the moves started from;
// past the first or last line the insertion point goes to the start or end.
void TextView::moveVertically(int lines)
{
    uint64_t length = m_storage->length();
    uint64_t from = lines < 0 ? m_selection.front().location : m_selection.back().max();
    Rect caret = rectForGlyphs({ from, 0 });
    caret = rectOffset(caret, -m_inset.width, -m_inset.height);
    double x = m_goalX.value_or(caret.minX());
    double y = lines < 0 ? caret.minY() - caret.height() / 2 : caret.maxY() + caret.height() / 2;
    Rect used = layoutManager()->usedRectForTextContainer(m_container.get());
    uint64_t target;
    if (y < 0)
        target = 0;
    else if (length == 0 || y >= used.maxY())
        target = length;
    else
        target = characterIndexForInsertionAtPoint({ x + m_inset.width, y + m_inset.height });
    m_movingVertically = true;
    setSelectedRange({ target, 0 });
    m_movingVertically = false;
    m_goalX = x;
}

// To the start or end of the line fragment of the insertion point (before a line's break).
void TextView::moveToLineEnd(bool end)
{
    uint64_t from = end ? m_selection.back().max() : m_selection.front().location;
    uint64_t length = m_storage->length();
    if (length == 0)
        return;
    base::Range line;
    layoutManager()->lineFragmentRectForGlyphAtIndex(std::min(from, length - 1), &line);
    line = layoutManager()->characterRangeForGlyphRange(line);
    uint64_t target = line.location;
    if (end) {
        target = line.max();
        const std::u16string& text = m_storage->characters();
        if (target > line.location && TextStorage::isLineBreak(text[target - 1]))
            --target;
    }
    setSelectedRange({ target, 0 });
}

base::Range TextView::rangeForUserCompletion()
{
    base::Range selection = selectedRange();
    if (selection.length > 0 || m_selection.size() > 1)
        return { base::kNotFound, 0 };
    uint64_t start = selection.location;
    const std::u16string& text = m_storage->characters();
    while (start > 0 && isWordUnit(text[start - 1]))
        --start;
    if (start == selection.location)
        return { base::kNotFound, 0 };
    return { start, selection.location - start };
}

std::vector<std::string> TextView::completionsForPartialWordRange(base::Range range, long& index)
{
    index = -1;
    auto proposed = wordsStartingWith(m_storage->characters(), range);
    if (auto d = delegate())
        proposed = d->completions(*this, std::move(proposed), range, index);
    return proposed;
}

void TextView::insertCompletion(const std::string& completion, base::Range partialWord, TextMovement, bool isFinal)
{
    if (isFinal)
        replaceCharactersInRange(partialWord, completion);
}

// Without a completion list to show, the chosen completion is taken at once:
// the one the delegate selected, else the first.
void TextView::complete()
{
    base::Range word = rangeForUserCompletion();
    if (word.location == base::kNotFound)
        return;
    long index = -1;
    auto completions = completionsForPartialWordRange(word, index);
    if (completions.empty())
        return;
    size_t chosen = index >= 0 && static_cast<size_t>(index) < completions.size() ? static_cast<size_t>(index) : 0;
    insertCompletion(completions[chosen], word, TextMovement::Return, true);
}

} // namespace ui
