/*
 * Keeps editable text as UTF-16 units with attribute runs beside it, and tells the layout managers
 * what changed. Text changes go through replaceCharactersInRange and attribute changes through
 * changeAttributes; both clamp the range, update the runs and report to edited(). Edits made
 * between beginEditing and endEditing are folded into one range and length change, which
 * processEditing sends when the outermost pair closes. Outside such a pair each edit is sent at
 * once.
 */
#include "ui/TextStorage.h"

#include <algorithm>

#include "AttributeRuns.h"
#include "base/Log.h"
#include "ui/LayoutManager.h"

namespace ui {

TextStorageRef TextStorage::create(const AttributedString& text)
{
    auto storage = TextStorageRef(new TextStorage());
    storage->setAttributedString(text);
    // Filling in the first text went through the normal edit path; the new storage should not show
    // it as a change.
    storage->m_editedRange = { base::kNotFound, 0 };
    storage->m_changeInLength = 0;
    return storage;
}

// Converts the whole text on each call, and byte offsets in the result are not the UTF-16 indexes
// the other methods take.
std::string TextStorage::string() const { return base::utf16ToUtf8(m_text); }

base::Range TextStorage::clamped(base::Range range, const char* operation) const
{
    return attributeRuns::clamped(range, length(), "TextStorage", operation);
}

AttributedString TextStorage::attributedSubstring(base::Range range) const
{
    range = clamped(range, "attributedSubstring");
    AttributedString result(base::utf16ToUtf8(std::u16string_view(m_text).substr(range.location, range.length)));
    if (result.length() != range.length)
        return result; // a cut surrogate pair: keep the text, drop attributes rather than misplace them
    for (size_t i = attributeRuns::indexAt(m_runs, range.location); i < m_runs.size() && m_runs[i].range.location < range.max(); ++i) {
        auto overlap = base::intersectionRange(m_runs[i].range, range);
        // The result's positions start at 0. For the range {5, 4} and a run {3, 4} the overlap is
        // {5, 2}, which becomes {0, 2}.
        if (overlap.length)
            result.setAttributes(m_runs[i].attributes, { overlap.location - range.location, overlap.length });
    }
    return result;
}

TextAttributes TextStorage::attributesAtIndex(uint64_t index, base::Range* effectiveRange) const
{
    return attributeRuns::attributesAt(m_runs, index, effectiveRange);
}

TextAttributes TextStorage::attributeAtIndex(const TextAttributeKey& key, uint64_t index,
                                             base::Range* longestEffectiveRange, base::Range rangeLimit) const
{
    return attributeRuns::attributeAt(m_runs, key, index, longestEffectiveRange, rangeLimit);
}

base::Value TextStorage::valueOfAttribute(const std::string& key, uint64_t index, base::Range* longestEffectiveRange,
                                          base::Range rangeLimit) const
{
    // rangeLimit matters only to a caller that wants the effective range back.
    if (!longestEffectiveRange)
        return attributeRuns::customValueAt(m_runs, key, index);
    return attributeAtIndex(key, index, longestEffectiveRange, rangeLimit).customValue(key);
}

void TextStorage::enumerateAttribute(const TextAttributeKey& key, base::Range range, Direction direction,
                                     const RunVisitor& visitor) const
{
    attributeRuns::enumerate(m_runs, key, clamped(range, "enumerateAttribute"), direction, visitor);
}

void TextStorage::splitAt(uint64_t position)
{
    attributeRuns::splitAt(m_runs, position);
}

void TextStorage::joinAround(size_t first, size_t last)
{
    attributeRuns::joinAround(m_runs, first, last);
}

// Puts `replacement` (runs relative to the range's start, covering newLength) in place of the runs of range.
void TextStorage::replaceRuns(base::Range range, std::vector<Run> replacement, uint64_t newLength)
{
    // Splitting at both ends first makes the range cover whole runs, so the erase below takes no
    // attributes from the text around it.
    splitAt(range.location);
    splitAt(range.max());
    size_t first = attributeRuns::indexAt(m_runs, range.location);
    // An empty range, a plain insertion, erases no run. It needs its own case because range.max()
    // - 1 would then lie before the range.
    size_t last = range.length ? attributeRuns::indexAt(m_runs, range.max() - 1) + 1 : first;
    m_runs.erase(m_runs.begin() + std::ptrdiff_t(first), m_runs.begin() + std::ptrdiff_t(last));
    // Signed, because a replacement may be shorter than what it replaces: one unit in place of {2,
    // 3} gives -2, and a run at 5 moves to 3.
    int64_t delta = int64_t(newLength) - int64_t(range.length);
    for (size_t i = first; i < m_runs.size(); ++i)
        m_runs[i].range.location = uint64_t(int64_t(m_runs[i].range.location) + delta);
    std::erase_if(replacement, [](const Run& run) { return run.range.length == 0; });
    for (auto& run : replacement)
        run.range.location += range.location;
    size_t count = replacement.size();
    m_runs.insert(m_runs.begin() + std::ptrdiff_t(first), std::make_move_iterator(replacement.begin()),
                  std::make_move_iterator(replacement.end()));
    // New runs may carry the same attributes as their neighbours. When nothing was inserted, the
    // place to join is the seam where the two sides of the deletion meet.
    joinAround(first, count ? first + count - 1 : first);
}

// Applies change to each run of the range, after splitting the runs at its ends so that text
// outside keeps its attributes. The text's length stays the same, hence the 0 passed to edited().
template <class Change>
void TextStorage::changeAttributes(base::Range range, const char* operation, Change change)
{
    range = clamped(range, operation);
    // An empty range tells the managers nothing, and must not reach range.max() - 1 below, which
    // would wrap around at position 0.
    if (range.length == 0)
        return;
    splitAt(range.location);
    splitAt(range.max());
    size_t first = attributeRuns::indexAt(m_runs, range.location);
    size_t last = attributeRuns::indexAt(m_runs, range.max() - 1);
    for (size_t i = first; i <= last; ++i)
        change(m_runs[i].attributes);
    joinAround(first, last);
    edited(range, 0);
}

void TextStorage::addAttributes(const TextAttributes& attributes, base::Range range)
{
    changeAttributes(range, "addAttributes", [&](TextAttributes& a) { a.merge(attributes); });
}

void TextStorage::setAttributes(const TextAttributes& attributes, base::Range range)
{
    changeAttributes(range, "setAttributes", [&](TextAttributes& a) { a = attributes; });
}

void TextStorage::addAttribute(const std::string& key, base::Value value, base::Range range)
{
    // The value is not moved, because the range may span several runs and each of them needs it.
    changeAttributes(range, "addAttribute", [&](TextAttributes& a) { a.setCustom(key, value); });
}

void TextStorage::removeAttribute(const TextAttributeKey& key, base::Range range)
{
    changeAttributes(range, "removeAttribute", [&](TextAttributes& a) { a.remove(key); });
}

void TextStorage::replaceCharactersInRange(base::Range range, std::string_view text)
{
    range = clamped(range, "replaceCharactersInRange");
    // New text takes the attributes of the first character it replaces, or, when inserted, of the
    // character before it. Replacing {5, 2} looks at index 5, inserting at 5 looks at index 4, and
    // inserting at 0 looks at index 0.
    uint64_t source = range.length ? range.location : (range.location ? range.location - 1 : 0);
    replaceCharactersInRange(range, AttributedString(std::string(text), attributesAtIndex(source)));
}

void TextStorage::replaceCharactersInRange(base::Range range, const AttributedString& text)
{
    range = clamped(range, "replaceCharactersInRange");
    std::u16string units = base::utf8ToUtf16(text.string());
    // Runs and text must both be updated before edited(), which may notify the managers at once
    // and which reads the new length.
    replaceRuns(range, text.runs(), units.size());
    m_text.replace(range.location, range.length, units);
    edited({ range.location, units.size() }, int64_t(units.size()) - int64_t(range.length));
}

void TextStorage::insertAttributedString(const AttributedString& text, uint64_t index)
{
    replaceCharactersInRange(base::Range { index, 0 }, text);
}

void TextStorage::appendAttributedString(const AttributedString& text) { insertAttributedString(text, length()); }

void TextStorage::deleteCharactersInRange(base::Range range) { replaceCharactersInRange(range, AttributedString()); }

void TextStorage::setAttributedString(const AttributedString& text)
{
    replaceCharactersInRange(base::Range { 0, length() }, text);
}

// Pairs may nest; only the endEditing that brings the depth back to 0 sends the pending change.
void TextStorage::beginEditing() { ++m_editingDepth; }

void TextStorage::endEditing()
{
    if (m_editingDepth == 0) {
        base::Log::warning("ui", "TextStorage endEditing without beginEditing");
        return;
    }
    if (--m_editingDepth == 0)
        processEditing();
}

// Folds one edit into the pending change. newRange is in the text after the edit.
void TextStorage::edited(base::Range newRange, int64_t delta)
{
    if (!m_hasEdits) {
        m_editedRange = newRange;
        m_changeInLength = delta;
    } else {
        // The earlier edited range moves with the text after this edit.
        uint64_t oldStart = m_editedRange.location;
        uint64_t oldEnd = m_editedRange.max();
        // The end of the replaced part, in the text before this edit. Replacing {3, 2} with five
        // units gives newRange {3, 5} and delta 3, so 8 - 3 = 5.
        uint64_t replacedEnd = uint64_t(int64_t(newRange.max()) - delta);
        // A pending end at or past the replaced part shifts by delta, one inside it stretches to
        // the end of the new text, and one before it stays. With a pending {2, 6} and the edit {3,
        // 5} with delta 3, the end 8 becomes 11 and the merged range is {2, 9}.
        if (oldEnd >= replacedEnd)
            oldEnd = uint64_t(int64_t(oldEnd) + delta);
        else if (oldEnd > newRange.location)
            oldEnd = newRange.max();
        oldStart = std::min(oldStart, newRange.location);
        uint64_t end = std::max({ oldEnd, newRange.max(), oldStart });
        // length() is already that of the text after the edit, so the merged range cannot reach
        // past its end.
        m_editedRange = { oldStart, std::min<uint64_t>(end, length()) - oldStart };
        m_changeInLength += delta;
    }
    m_hasEdits = true;
    if (m_editingDepth == 0)
        processEditing();
}

void TextStorage::processEditing()
{
    if (!m_hasEdits)
        return;
    // Cleared before the managers are told, so that an edit one of them makes starts a new pending
    // change instead of being folded into this one.
    m_hasEdits = false;
    auto managers = m_layoutManagers; // a manager may add or remove managers while it hears of the edit
    for (const auto& manager : managers)
        manager->textStorageEdited(m_editedRange, m_changeInLength);
}

// The line separator 0x2028 is not listed, as it breaks a line within a paragraph.
bool TextStorage::isParagraphSeparator(char16_t unit) { return unit == u'\n' || unit == u'\r' || unit == 0x2029; }

// Returns index itself when no separator stands there, including at the end of the text; CR LF
// counts as one separator of two units.
uint64_t TextStorage::endOfSeparatorAt(uint64_t index) const
{
    if (index >= length() || !isParagraphSeparator(m_text[index]))
        return index;
    bool crlf = m_text[index] == u'\r' && index + 1 < length() && m_text[index + 1] == u'\n';
    return index + (crlf ? 2 : 1);
}

// Widens the range to whole paragraphs. In "ab\ncd\n" the range {1, 3} touches both paragraphs and
// gives {0, 6}.
base::Range TextStorage::paragraphRangeForRange(base::Range range) const
{
    range = clamped(range, "paragraphRangeForRange");
    uint64_t start = range.location;
    if (start > 0 && start < length() && m_text[start] == u'\n' && m_text[start - 1] == u'\r')
        --start; // between CR and LF: inside the separator of the paragraph before
    while (start > 0 && !isParagraphSeparator(m_text[start - 1]))
        --start;
    // The search starts at the last unit of the range, not past it, so a range that ends with a
    // separator does not draw in the next paragraph: {0, 3} in "ab\ncd\n" stays {0, 3}.
    uint64_t end = range.length ? range.max() - 1 : range.location;
    while (end < length() && !isParagraphSeparator(m_text[end]))
        ++end;
    return { start, endOfSeparatorAt(end) - start }; // the separator belongs to its paragraph
}

void TextStorage::addLayoutManager(const std::shared_ptr<LayoutManager>& manager)
{
    // A manager already in the list is not added again, so it hears of each edit once.
    if (!manager || std::ranges::find(m_layoutManagers, manager) != m_layoutManagers.end())
        return;
    m_layoutManagers.push_back(manager);
    manager->setTextStorage(self<TextStorage>());
}

void TextStorage::removeLayoutManager(const LayoutManager* manager)
{
    auto found = std::ranges::find_if(m_layoutManagers, [&](const auto& held) { return held.get() == manager; });
    if (found == m_layoutManagers.end())
        return;
    auto removed = *found; // keeps the manager alive until it has let go of the storage
    // Taken off the list before it is told, so an edit made while it lets go is no longer reported
    // to it.
    m_layoutManagers.erase(found);
    removed->setTextStorage(nullptr);
}

} // namespace ui
