#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "ui/Color.h"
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

// An image carried in text. Zero bounds mean the image's size on the baseline,
// or the cell's size when a cell shows the attachment.
struct TextAttachment {
    ImageRef image {};
    Rect bounds {};
    std::shared_ptr<TextAttachmentCell> cell {};
    // The file the attachment stands for (dropped or pasted files, files shown in text).
    std::shared_ptr<FileWrapper> fileWrapper {};

    Size size() const;
    bool operator==(const TextAttachment& other) const;
};

// Which attribute an operation names.
enum class TextAttribute { Font, ForegroundColor, BackgroundColor, Link, UnderlineStyle, ParagraphStyle, Superscript, Attachment };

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

    // Sets every attribute that `other` has.
    void merge(const TextAttributes& other);
    void remove(TextAttribute attribute);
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

    void addAttributes(const TextAttributes& attributes, base::Range range);
    void setAttributes(const TextAttributes& attributes, base::Range range);
    void removeAttribute(TextAttribute attribute, base::Range range);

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
