#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Strings.h"
#include "ui/AttributedString.h"

namespace ui {

class LayoutManager;

// The mutable text behind text views: characters and their attributes, with
// every index and length counted in UTF-16 code units (a character outside
// the basic plane is 2 units, U+FFFC stands for an attachment, U+2029 and
// U+2028 separate paragraphs and lines). Edits made between beginEditing and
// endEditing reach the layout managers as one change. Appending at the end
// costs the size of the appended text, whatever the length of the storage.
// The storage itself is not thread-safe: callers that share it across threads
// hold lock() around their work.
class TextStorage : public base::Object {
public:
    using Run = AttributedString::Run;
    using RunVisitor = AttributedString::RunVisitor; // return false to stop the enumeration
    using Direction = AttributedString::Direction;

    static std::shared_ptr<TextStorage> create(const AttributedString& text = {});

    uint64_t length() const { return m_text.size(); }
    const std::u16string& characters() const { return m_text; }
    std::string string() const;
    AttributedString attributedString() const { return attributedSubstring({ 0, length() }); }
    AttributedString attributedSubstring(base::Range range) const;

    // Attributes at an index with the range of its run; none past the end.
    TextAttributes attributesAtIndex(uint64_t index, base::Range* effectiveRange = nullptr) const;
    // The attributes at an index and the longest range inside rangeLimit over
    // which the named attribute (built-in or custom key) keeps the value it has at the index.
    TextAttributes attributeAtIndex(const TextAttributeKey& key, uint64_t index, base::Range* longestEffectiveRange,
                                    base::Range rangeLimit) const;
    // The value of a custom key at an index (null when absent), with its longest effective range.
    base::Value valueOfAttribute(const std::string& key, uint64_t index, base::Range* longestEffectiveRange = nullptr,
                                 base::Range rangeLimit = { 0, base::kNotFound }) const;
    // Visits the stretches of range over which the attribute keeps one value
    // (absent included), each with only that attribute, in the given
    // direction, until the visitor says stop.
    void enumerateAttribute(const TextAttributeKey& key, base::Range range, Direction direction,
                            const RunVisitor& visitor) const;

    void addAttributes(const TextAttributes& attributes, base::Range range);
    // Sets one custom key over the range, keeping the other attributes; a null value removes it.
    void addAttribute(const std::string& key, base::Value value, base::Range range);
    void setAttributes(const TextAttributes& attributes, base::Range range);
    void removeAttribute(const TextAttributeKey& key, base::Range range);

    // The new text takes the attributes of the first replaced character (of
    // the character before an insertion point, or the first one at the start).
    void replaceCharactersInRange(base::Range range, std::string_view text);
    // The new text keeps its own attributes.
    void replaceCharactersInRange(base::Range range, const AttributedString& text);
    void insertAttributedString(const AttributedString& text, uint64_t index);
    void appendAttributedString(const AttributedString& text);
    void deleteCharactersInRange(base::Range range);
    void setAttributedString(const AttributedString& text);

    // Groups edits; the outermost endEditing tells the layout managers.
    void beginEditing();
    void endEditing();
    // The range changed by the current (or last) group of edits, in the new text.
    base::Range editedRange() const { return m_editedRange; }
    int64_t changeInLength() const { return m_changeInLength; }

    // The paragraphs that range touches, each with its separator. CR LF is
    // one separator, as the platform counts it: it ends one paragraph.
    base::Range paragraphRangeForRange(base::Range range) const;
    static bool isParagraphSeparator(char16_t unit);
    // A character that ends a line: a paragraph separator or the line separator U+2028.
    static bool isLineBreak(char16_t unit) { return unit == 0x2028 || isParagraphSeparator(unit); }
    // The index past the separator that starts at index (2 for CR LF), else index.
    uint64_t endOfSeparatorAt(uint64_t index) const;

    // The storage owns its layout managers (each refers back to it weakly),
    // so a layout manager lives as long as the storage it lays out.
    void addLayoutManager(const std::shared_ptr<LayoutManager>& manager);
    void removeLayoutManager(const LayoutManager* manager);
    const std::vector<std::shared_ptr<LayoutManager>>& layoutManagers() const { return m_layoutManagers; }

    std::recursive_mutex& lock() { return m_lock; }

private:
    TextStorage() = default;

    base::Range clamped(base::Range range, const char* operation) const;
    void splitAt(uint64_t position);
    void joinAround(size_t first, size_t last);
    void replaceRuns(base::Range range, std::vector<Run> replacement, uint64_t newLength);
    template <class Change>
    void changeAttributes(base::Range range, const char* operation, Change change);
    void edited(base::Range newRange, int64_t delta);
    void processEditing();

    std::u16string m_text;
    std::vector<Run> m_runs; // in order, covering [0, length())
    int m_editingDepth { 0 };
    bool m_hasEdits { false };
    base::Range m_editedRange { base::kNotFound, 0 };
    int64_t m_changeInLength { 0 };
    std::vector<std::shared_ptr<LayoutManager>> m_layoutManagers;
    std::recursive_mutex m_lock;
};

using TextStorageRef = std::shared_ptr<TextStorage>;

} // namespace ui
