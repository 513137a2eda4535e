/*
 * Keeps a UTF-8 text beside attribute runs measured in UTF-16 units, and edits both so that they
 * stay in step. Attribute changes go through changeAttributes, which cuts the runs at the edges of
 * the range, alters those inside and joins equal neighbours again. Text changes are assembled from
 * substrings and append. Equality of TextAttributes decides which runs join, and the joined form
 * in turn lets two strings be compared run by run. Ranges given to the editing methods are first
 * cut to the text's length.
 */
#include "ui/AttributedString.h"

#include <algorithm>

#include "AttributeRuns.h"
#include "ui/TextAttachmentCell.h"

namespace ui {

namespace {

// The objects' own comparison is called only when both pointers are set and differ; a null equals
// only another null.
template <class T>
bool sameObject(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b, bool (T::*equal)(const T&) const)
{
    if (!a || !b)
        return a == b;
    return a == b || ((*a).*equal)(*b);
}

// Cursors of one shape are equal: each request for a standard cursor makes a new object.
bool sameCursor(const CursorRef& a, const CursorRef& b)
{
    if (!a || !b)
        return a == b;
    return a->kind() == b->kind() && a->image() == b->image() && a->hotSpot() == b->hotSpot();
}

std::string attachmentText()
{
    std::string text;
    base::appendUtf8(text, kAttachmentCharacter);
    return text;
}

} // namespace

// Explicit bounds win over the cell, the cell over the image, and the image over the file icon.
// One positive dimension is enough for the bounds to count, so a width of 0 with a height of 12 is
// returned as it is.
Size TextAttachment::size() const
{
    if (bounds.size.width > 0 || bounds.size.height > 0)
        return bounds.size;
    if (cell)
        return cell->cellSize();
    if (image)
        return image->size();
    return fileWrapper ? kFileIconSize : Size {};
}

bool TextAttachment::operator==(const TextAttachment& other) const
{
    return image == other.image && bounds == other.bounds && cell == other.cell && fileWrapper == other.fileWrapper;
}

// An attribute that is unset in other leaves the present one alone, so merging can add or replace
// but not clear; remove does the clearing.
void TextAttributes::merge(const TextAttributes& other)
{
    if (other.font)
        font = other.font;
    if (other.foregroundColor)
        foregroundColor = other.foregroundColor;
    if (other.backgroundColor)
        backgroundColor = other.backgroundColor;
    if (other.link)
        link = other.link;
    if (other.underlineStyle)
        underlineStyle = other.underlineStyle;
    if (other.paragraphStyle)
        paragraphStyle = other.paragraphStyle;
    if (other.superscript)
        superscript = other.superscript;
    if (other.attachment)
        attachment = other.attachment;
    if (other.toolTip)
        toolTip = other.toolTip;
    if (other.cursor)
        cursor = other.cursor;
    for (const auto& [key, value] : other.custom)
        custom[key] = value;
}

void TextAttributes::remove(const TextAttributeKey& key)
{
    if (key.isCustom()) {
        custom.erase(key.name());
        return;
    }
    switch (key.builtIn()) {
    case TextAttribute::Font: font.reset(); break;
    case TextAttribute::ForegroundColor: foregroundColor.reset(); break;
    case TextAttribute::BackgroundColor: backgroundColor.reset(); break;
    case TextAttribute::Link: link.reset(); break;
    case TextAttribute::UnderlineStyle: underlineStyle.reset(); break;
    case TextAttribute::ParagraphStyle: paragraphStyle.reset(); break;
    case TextAttribute::Superscript: superscript.reset(); break;
    case TextAttribute::Attachment: attachment.reset(); break;
    case TextAttribute::ToolTip: toolTip.reset(); break;
    case TextAttribute::Cursor: cursor.reset(); break;
    }
}

void TextAttributes::setCustom(const std::string& key, base::Value value)
{
    // A null value erases the key, so that setting null and never having set the key compare as
    // equal.
    if (value.isNull())
        custom.erase(key);
    else
        custom[key] = std::move(value);
}

base::Value TextAttributes::customValue(const std::string& key) const
{
    // Uses find because indexing the map would insert the missing key, which a const method cannot
    // do.
    auto it = custom.find(key);
    return it == custom.end() ? base::Value() : it->second;
}

// Leaves every other attribute unset, so that comparing two results with == compares just this
// attribute. If the attribute is missing, the result is empty.
TextAttributes TextAttributes::only(const TextAttributeKey& key) const
{
    TextAttributes result;
    if (key.isCustom()) {
        // For a missing key customValue gives null, which setCustom does not store, so the result
        // stays empty.
        result.setCustom(key.name(), customValue(key.name()));
        return result;
    }
    switch (key.builtIn()) {
    case TextAttribute::Font: result.font = font; break;
    case TextAttribute::ForegroundColor: result.foregroundColor = foregroundColor; break;
    case TextAttribute::BackgroundColor: result.backgroundColor = backgroundColor; break;
    case TextAttribute::Link: result.link = link; break;
    case TextAttribute::UnderlineStyle: result.underlineStyle = underlineStyle; break;
    case TextAttribute::ParagraphStyle: result.paragraphStyle = paragraphStyle; break;
    case TextAttribute::Superscript: result.superscript = superscript; break;
    case TextAttribute::Attachment: result.attachment = attachment; break;
    case TextAttribute::ToolTip: result.toolTip = toolTip; break;
    case TextAttribute::Cursor: result.cursor = cursor; break;
    }
    return result;
}

bool TextAttributes::empty() const { return *this == TextAttributes {}; }

// Fonts, colours and cursors are compared by content, since separate objects may describe the same
// thing; by pointer alone, runs that look the same would stay apart.
bool TextAttributes::operator==(const TextAttributes& other) const
{
    return sameObject(font, other.font, &Font::isEqualToFont)
        && sameObject(foregroundColor, other.foregroundColor, &Color::isEqualToColor)
        && sameObject(backgroundColor, other.backgroundColor, &Color::isEqualToColor)
        && link == other.link && underlineStyle == other.underlineStyle && paragraphStyle == other.paragraphStyle
        && superscript == other.superscript && attachment == other.attachment && toolTip == other.toolTip
        && sameCursor(cursor, other.cursor) && custom == other.custom;
}

// The length counts UTF-16 units, not bytes: a character outside the basic plane takes four bytes
// in the text but adds 2 here. An empty text gets no run, so its attributes are dropped.
AttributedString::AttributedString(std::string text, const TextAttributes& attributes)
    : m_text(std::move(text))
    , m_length(base::utf16Length(m_text))
{
    if (m_length)
        m_runs.push_back({ { 0, m_length }, attributes });
}

AttributedString AttributedString::withAttachment(TextAttachment attachment, TextAttributes attributes)
{
    // Replaces any attachment that the passed attributes already carried.
    attributes.attachment = std::move(attachment);
    return AttributedString(attachmentText(), attributes);
}

TextAttributes AttributedString::attributesAtIndex(uint64_t index, base::Range* effectiveRange) const
{
    return attributeRuns::attributesAt(m_runs, index, effectiveRange);
}

TextAttributes AttributedString::attributeAtIndex(const TextAttributeKey& key, uint64_t index,
                                                  base::Range* longestEffectiveRange, base::Range rangeLimit) const
{
    return attributeRuns::attributeAt(m_runs, key, index, longestEffectiveRange, rangeLimit);
}

base::Value AttributedString::valueOfAttribute(const std::string& key, uint64_t index, base::Range* longestEffectiveRange,
                                               base::Range rangeLimit) const
{
    // Without a range to report, the value can be read from its run directly, sparing the copy of
    // all attributes that attributeAtIndex returns.
    if (!longestEffectiveRange)
        return attributeRuns::customValueAt(m_runs, key, index);
    return attributeAtIndex(key, index, longestEffectiveRange, rangeLimit).customValue(key);
}

void AttributedString::enumerateAttribute(const TextAttributeKey& key, base::Range range, Direction direction,
                                          const RunVisitor& visitor) const
{
    // The range is cut to the text first because the walk expects each position it visits to lie
    // in a run.
    attributeRuns::enumerate(m_runs, key, clamped(range, "enumerateAttribute"), direction, visitor);
}

base::Range AttributedString::clamped(base::Range range, const char* operation) const
{
    return attributeRuns::clamped(range, m_length, "AttributedString", operation);
}

// Makes sure a run starts at `position`.
void AttributedString::splitAt(uint64_t position)
{
    attributeRuns::splitAt(m_runs, position);
}

// Rebuilds the runs in one pass, dropping empty ones. A join only adds lengths, so the runs must
// already be in order and adjacent.
void AttributedString::coalesce()
{
    std::vector<Run> joined;
    for (auto& run : m_runs) {
        if (run.range.length == 0)
            continue;
        if (!joined.empty() && joined.back().attributes == run.attributes)
            joined.back().range.length += run.range.length;
        else
            joined.push_back(std::move(run));
    }
    m_runs = std::move(joined);
}

// Applies change to exactly the runs inside the range. For one run {0, 10} and the range {3, 4},
// the splits give {0, 3}, {3, 4} and {7, 3}, and only the middle one is changed. If the change
// made no difference, joinAround merges the three again.
template <class Change>
void AttributedString::changeAttributes(base::Range range, const char* operation, Change change)
{
    range = clamped(range, operation);
    if (range.length == 0)
        return;
    // Only the runs of the range and their two neighbours are touched, so a
    // text of many runs (a long message with many emoji) is changed in
    // logarithmic time plus the runs changed.
    splitAt(range.location);
    splitAt(range.max());
    size_t first = attributeRuns::indexAt(m_runs, range.location);
    // Looks up the last unit inside the range; range.max() itself belongs to the following run, or
    // to none at the end of the text.
    size_t last = attributeRuns::indexAt(m_runs, range.max() - 1);
    for (size_t i = first; i <= last; ++i)
        change(m_runs[i].attributes);
    attributeRuns::joinAround(m_runs, first, last);
}

void AttributedString::addAttributes(const TextAttributes& attributes, base::Range range)
{
    changeAttributes(range, "addAttributes", [&](TextAttributes& a) { a.merge(attributes); });
}

void AttributedString::setAttributes(const TextAttributes& attributes, base::Range range)
{
    // Assigns instead of merging, so attributes missing from the argument are cleared throughout
    // the range.
    changeAttributes(range, "setAttributes", [&](TextAttributes& a) { a = attributes; });
}

void AttributedString::addAttribute(const std::string& key, base::Value value, base::Range range)
{
    // The value is copied, not moved, because the change may run once for each of several runs. A
    // null value removes the key.
    changeAttributes(range, "addAttribute", [&](TextAttributes& a) { a.setCustom(key, value); });
}

void AttributedString::removeAttribute(const TextAttributeKey& key, base::Range range)
{
    changeAttributes(range, "removeAttribute", [&](TextAttributes& a) { a.remove(key); });
}

// Both texts' runs are already joined, so only the two runs that meet at the
// seam may join: appending costs the appended runs, not the whole text's.
void AttributedString::append(const AttributedString& other)
{
    // Appending to itself would grow m_runs while the loop below walks it, which can invalidate
    // the iterators, so a copy is walked instead.
    if (&other == this) {
        const AttributedString copy = other;
        append(copy);
        return;
    }
    for (auto run : other.m_runs) {
        if (run.range.length == 0)
            continue;
        // Shifts the run behind the present text: with a length of 5, {0, 3} becomes {5, 3}. For
        // this m_length must keep its old value until the loop is done.
        run.range.location += m_length;
        if (!m_runs.empty() && m_runs.back().attributes == run.attributes)
            m_runs.back().range.length += run.range.length;
        else
            m_runs.push_back(std::move(run));
    }
    m_text += other.m_text;
    m_length += other.m_length;
}

void AttributedString::append(std::string_view text, const TextAttributes& attributes)
{
    append(AttributedString(std::string(text), attributes));
}

void AttributedString::replaceCharactersInRange(base::Range range, std::string_view text)
{
    range = clamped(range, "replaceCharactersInRange");
    // New text takes the attributes of the first replaced unit. A pure insertion takes those of
    // the unit before it, or at location 0 those of the first unit; in an empty text there are
    // none to take.
    uint64_t source = range.length ? range.location : (range.location ? range.location - 1 : 0);
    AttributedString replacement(std::string(text), attributesAtIndex(source));
    // The head, the replacement and the tail are joined in a separate string, since the tail must
    // still be read from the unchanged text.
    AttributedString result = attributedSubstring({ 0, range.location });
    result.append(replacement);
    result.append(attributedSubstring({ range.max(), m_length - range.max() }));
    *this = std::move(result);
}

AttributedString AttributedString::attributedSubstring(base::Range range) const
{
    range = clamped(range, "attributedSubstring");
    AttributedString result;
    result.m_text = base::substringWithRange(m_text, range);
    // Measured again instead of copied from the range, so that a cut through a surrogate pair
    // shows up as a difference below.
    result.m_length = base::utf16Length(result.m_text);
    for (const auto& run : m_runs) {
        auto overlap = base::intersectionRange(run.range, range);
        // Runs are rebased to the start of the substring: for the range {4, 6}, a run {2, 5}
        // overlaps in {4, 3} and is stored as {0, 3}.
        if (overlap.length)
            result.m_runs.push_back({ { overlap.location - range.location, overlap.length }, run.attributes });
    }
    // A range that cuts a surrogate pair loses half a character; keep runs within the text.
    if (result.m_length != range.length) {
        // The offsets no longer match the text, so the whole result takes the attributes found at
        // the start of the range.
        result.m_runs.clear();
        if (result.m_length)
            result.m_runs.push_back({ { 0, result.m_length }, attributesAtIndex(range.location) });
    }
    result.coalesce();
    return result;
}

bool AttributedString::operator==(const AttributedString& other) const
{
    // Run boundaries count too: the same text and attributes held in two unjoined runs would
    // differ from one run, which is why edits join equal neighbours.
    return m_text == other.m_text && m_runs == other.m_runs;
}

} // namespace ui
