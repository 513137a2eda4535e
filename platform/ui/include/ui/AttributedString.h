#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "base/Value.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/ParagraphStyle.h"

namespace ui {

// Underline styles (the platform's values).
inline constexpr int kUnderlineStyleNone = 0;
inline constexpr int kUnderlineStyleSingle = 1;
inline constexpr int kUnderlineStyleThick = 2;
inline constexpr int kUnderlineStyleDouble = 9;

// The object character that stands for an attachment in the text.
inline constexpr char32_t kAttachmentCharacter = 0xFFFC;

class TextAttachmentCell;
class FileWrapper;

// Something carried in text at an attachment character: an image, a cell that
// draws it, or a file. Its size on the line: non-zero bounds, else the cell's
// size, else the image's, else (a file with nothing to show it) the size of a
// file icon, kFileIconSize, as the platform shows a file it has no image for.
struct TextAttachment {
    static constexpr Size kFileIconSize { 32, 32 };

    ImageRef image {};
    Rect bounds {};
    std::shared_ptr<TextAttachmentCell> cell {};
    // The file the attachment stands for (dropped or pasted files, files shown in text).
    std::shared_ptr<FileWrapper> fileWrapper {};

    Size size() const;
    bool operator==(const TextAttachment& other) const;
};

// The attributes the platform defines.
enum class TextAttribute {
    Font, ForegroundColor, BackgroundColor, Link, UnderlineStyle, ParagraphStyle, Superscript, Attachment, ToolTip, Cursor
};

// Names the attribute an operation works on: one the platform defines, or a
// custom key under which text carries any value (a number, a string, an
// object), as callers store their own data on runs of text.
class TextAttributeKey {
public:
    TextAttributeKey(TextAttribute attribute) : m_builtIn(attribute) { }
    TextAttributeKey(std::string name) : m_name(std::move(name)) { }
    TextAttributeKey(const char* name) : m_name(name) { }

    bool isCustom() const { return !m_builtIn; }
    TextAttribute builtIn() const { return m_builtIn.value_or(TextAttribute::Font); }
    const std::string& name() const { return m_name; }

private:
    std::optional<TextAttribute> m_builtIn;
    std::string m_name;
};

// The attributes of a stretch of text; an empty member is an absent attribute.
// Absent attributes take the platform's defaults when text is measured or
// drawn (the default font, black, the default paragraph style).
struct TextAttributes {
    FontRef font {};
    ColorRef foregroundColor {};
    ColorRef backgroundColor {};
    std::optional<std::string> link {}; // the address's absolute string
    std::optional<int> underlineStyle {};
    std::optional<ParagraphStyle> paragraphStyle {};
    std::optional<int> superscript {}; // 1 raises, -1 lowers, by a third of the font size per step
    std::optional<TextAttachment> attachment {};
    std::optional<std::string> toolTip {}; // shown when the pointer rests over the text
    CursorRef cursor {};                    // the pointer's shape over the text in a text view
    std::map<std::string, base::Value> custom {}; // by custom key; never a null value

    // Sets every attribute that `other` has.
    void merge(const TextAttributes& other);
    void remove(const TextAttributeKey& key);
    // A null value removes the key.
    void setCustom(const std::string& key, base::Value value);
    // The value under a custom key; null when absent.
    base::Value customValue(const std::string& key) const;
    // These attributes with only the named one kept, so that two sets compare on it.
    TextAttributes only(const TextAttributeKey& key) const;
    bool empty() const;
    bool operator==(const TextAttributes& other) const;
};

// Text with attributes over UTF-16 ranges, as the platform's attributed
// strings index them. A value: copies are independent. Every character has
// exactly one set of attributes; neighbouring runs with equal attributes are
// joined. A range that reaches past the end is cut at the end (and logged),
// never a crash.
class AttributedString {
public:
    struct Run {
        base::Range range;
        TextAttributes attributes;
        bool operator==(const Run&) const = default;
    };
    // Return false to stop an enumeration.
    using RunVisitor = std::function<bool(const TextAttributes& attributes, base::Range range)>;
    enum class Direction { Forwards, Backwards };

    AttributedString() = default;
    explicit AttributedString(std::string text, const TextAttributes& attributes = {});
    // One attachment character carrying the attachment.
    static AttributedString withAttachment(TextAttachment attachment, TextAttributes attributes = {});

    const std::string& string() const { return m_text; }
    uint64_t length() const { return m_length; }
    bool empty() const { return m_length == 0; }

    const std::vector<Run>& runs() const { return m_runs; }
    // The attributes at a UTF-16 index, and the range of its run; none past the end.
    TextAttributes attributesAtIndex(uint64_t index, base::Range* effectiveRange = nullptr) const;
    // The attributes at an index and the longest range inside rangeLimit over
    // which the named attribute keeps the value it has at the index.
    TextAttributes attributeAtIndex(const TextAttributeKey& key, uint64_t index, base::Range* longestEffectiveRange,
                                    base::Range rangeLimit) const;
    // The value of a custom key at an index (null when absent), with its longest effective range.
    base::Value valueOfAttribute(const std::string& key, uint64_t index, base::Range* longestEffectiveRange = nullptr,
                                 base::Range rangeLimit = { 0, base::kNotFound }) const;
    // Visits the stretches of range over which the attribute keeps one value
    // (absent included), each with only that attribute, until the visitor says stop.
    void enumerateAttribute(const TextAttributeKey& key, base::Range range, Direction direction,
                            const RunVisitor& visitor) const;

    void addAttributes(const TextAttributes& attributes, base::Range range);
    // Sets one custom key over the range, keeping the other attributes; a null value removes it.
    void addAttribute(const std::string& key, base::Value value, base::Range range);
    void setAttributes(const TextAttributes& attributes, base::Range range);
    void removeAttribute(const TextAttributeKey& key, base::Range range);

    void append(const AttributedString& other);
    void append(std::string_view text, const TextAttributes& attributes = {});
    // The new text takes the attributes of the first replaced character (of the
    // character before an insertion point, or of the first one at the start).
    void replaceCharactersInRange(base::Range range, std::string_view text);
    AttributedString attributedSubstring(base::Range range) const;

    bool operator==(const AttributedString& other) const;

private:
    base::Range clamped(base::Range range, const char* operation) const;
    void splitAt(uint64_t position);
    void coalesce();
    template <class Change>
    void changeAttributes(base::Range range, const char* operation, Change change);

    std::string m_text;
    uint64_t m_length { 0 };
    std::vector<Run> m_runs; // in order, covering [0, m_length)
};

} // namespace ui
