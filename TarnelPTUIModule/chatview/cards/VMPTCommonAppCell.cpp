// Building an app card's text from its model.
#include "chatview/cards/VMPTCommonAppCell.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "chatview/cards/CardLook.h"
#include "chatview/cards/VMCommonAppData.h"
#include "chatview/cards/VMPTCommonAppActionCell.h"
#include "chatview/cards/VMPTCommonAppFileCell.h"
#include "chatview/cards/VMPTCommonAppImageCell.h"
#include "messaging/VMChatCommonAPI.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"

using namespace chat_cards;

namespace {

// Action titles longer than this are cut and end with "...".
constexpr size_t kMaxActionTitle = 30;

// Nil and empty count alike as no text, so callers may dereference the text once this returns
// true.
bool hasCardText(const VMCommonAppBaseItem::Text& text) { return text && !text->empty(); }

std::string shortenedTitle(const std::string& title)
{
    // The limit counts UTF-16 units, not UTF-8 bytes, so accented or Cyrillic titles are not cut
    // sooner than Latin ones. A title of 30 units is kept whole; one of 31 becomes its first 30
    // followed by "...".
    const std::u16string units = base::utf8ToUtf16(title);
    if (units.size() <= kMaxActionTitle)
        return title;
    return base::stringWithFormat("%@...", { base::utf16ToUtf8(units.substr(0, kMaxActionTitle)) });
}

// Sizes come from the app's message: a total past the largest size stays there.
int64_t addedSize(int64_t total, int64_t size)
{
    int64_t sum = 0;
    // A sum can overflow only when both numbers have the same sign, so the sign of `size` alone
    // tells which limit was passed.
    if (__builtin_add_overflow(total, size, &sum))
        return size > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

void setCardParagraphStyle(ui::AttributedString& string, const ui::ParagraphStyle& style)
{
    ui::TextAttributes attributes;
    attributes.paragraphStyle = style;
    string.addAttributes(attributes, { 0, string.length() });
}

} // namespace

std::shared_ptr<VMPTCommonAppCell> VMPTCommonAppCell::create()
{
    return std::shared_ptr<VMPTCommonAppCell>(new VMPTCommonAppCell());
}

VMPTCommonAppCell::VMPTCommonAppCell() : VMPTBaseTextAttachmentCell({ 0, 20 }) { }

void VMPTCommonAppCell::setData(const std::shared_ptr<VMCommonAppData>& data)
{
    // Models are compared by pointer: passing the same object again does not rebuild the text,
    // even if its contents have changed since.
    if (data == m_data)
        return;
    m_data = data;
    constructTextStorage();
}

// Reached through the container, so it is null until prepareTextSystem has run for the first time.
std::shared_ptr<ui::LayoutManager> VMPTCommonAppCell::layoutManager() const
{
    return m_textContainer ? m_textContainer->layoutManager() : nullptr;
}

void VMPTCommonAppCell::prepareTextSystem()
{
    // The storage, layout manager and container are made and joined once, then reused for later
    // models. They must be joined before text is added, because appendHead asks the layout manager
    // for glyphs straight away.
    if (!m_textStorage) {
        m_textStorage = ui::TextStorage::create();
        auto layout = ui::LayoutManager::create();
        // Unbounded until the card is measured for the list's width.
        m_textContainer = ui::TextContainer::create({ ui::TextMeasurer::kUnbounded, ui::TextMeasurer::kUnbounded });
        layout->addTextContainer(m_textContainer);
        m_textStorage->addLayoutManager(layout);
    }
    m_textStorage->deleteCharactersInRange({ 0, m_textStorage->length() });
}

void VMPTCommonAppCell::constructTextStorage()
{
    // State of the previous model is reset before new text is built: appendBodyTexts counts
    // attachments up from zero, and the summary line reads m_isExpanded, so a new model starts
    // with its attachment rows shown.
    m_lastHoverIndex = -1;
    m_attachementRange = { 0, 0 };
    m_attachCount = 0;
    m_isExpanded = true;
    prepareTextSystem();
    // The old text is already deleted here, so a null model leaves the card blank.
    if (!m_data)
        return;
    m_headRange = { 0, 0 };
    // The order matters: the head's range is taken from the start of the storage, and the actions
    // are appended at its end.
    appendHead();
    appendBodyTexts();
    updateActions();
}

void VMPTCommonAppCell::appendHead()
{
    const auto& head = m_data->head();
    if (!head || !hasCardText(head->text()))
        return;
    // The paragraph end is added before styling, so it carries the head's attributes too.
    ui::AttributedString string(*head->text() + kParagraphEnd);
    addBaseAttributesForAttributeString(string, head.get(), true);
    m_textStorage->appendAttributedString(string);
    // The head is the first text in the storage, so the range from 0 to the current length is
    // exactly the head with its paragraph end.
    m_headRange = layoutManager()->glyphRangeForCharacterRange({ 0, m_textStorage->length() });
}

// Messages and fields in model order; attachments are counted and shown
// after them as one summary line with their rows; actions come last.
void VMPTCommonAppCell::appendBodyTexts()
{
    int64_t totalSize = 0;
    for (const auto& body : m_data->bodyItems()) {
        // A `return` inside the visitor skips just this block; the loop goes on. An actions block
        // matches none of the branches and is left to updateActions.
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, std::shared_ptr<VMCommonAppMessageItem>>) {
                    if (!item || !hasCardText(item->text()))
                        return;
                    ui::AttributedString string(*item->text());
                    // Base attributes go first, since the link step then puts its own colour over
                    // them and adds the paragraph end.
                    addBaseAttributesForAttributeString(string, item.get(), false);
                    checkEditableAndLinkWithAttributeString(string, item.get());
                    m_textStorage->appendAttributedString(string);
                } else if constexpr (std::is_same_v<Item, VMCommonAppData::Fields>) {
                    for (const auto& field : item)
                        if (field)
                            m_textStorage->appendAttributedString(fieldString(*field));
                } else if constexpr (std::is_same_v<Item, std::shared_ptr<VMCommonAppAttachItem>>) {
                    if (!item)
                        return;
                    ++m_attachCount;
                    totalSize = addedSize(totalSize, item->size());
                }
            },
            body);
    }
    // The summary waits for the whole loop because its line needs the final count and total size.
    if (m_attachCount > 0)
        appendAttachmentSummary(totalSize);
}

// A field's text after its label "key:   "; a field with only a label has no
// paragraph end, so what follows goes on on its line.
ui::AttributedString VMPTCommonAppCell::fieldString(const VMCommonAppFieldItem& field)
{
    ui::AttributedString string;
    // The value is styled and linked before the label is put in front, so a link covers the value
    // and not the label. Key "Status" with text "Open" gives "Status:   Open" and a paragraph end;
    // with neither, the result is empty and adds nothing to the card.
    if (hasCardText(field.text())) {
        string = ui::AttributedString(*field.text());
        addBaseAttributesForAttributeString(string, &field, false);
        checkEditableAndLinkWithAttributeString(string, &field);
    }
    if (hasCardText(field.key())) {
        ui::AttributedString label(base::stringWithFormat("%@:   ", { *field.key() }), plainText(13));
        label.append(string);
        string = label;
    }
    // Label and value share one paragraph, so the style is set across both.
    if (!string.empty())
        setCardParagraphStyle(string, spacing(12, 1));
    return string;
}

void VMPTCommonAppCell::appendAttachmentSummary(int64_t totalSize)
{
    // The English text serves as the lookup key for the translation, with its own singular form
    // for a count of one.
    const char* format = m_attachCount == 1 ? "%ld Attachment (%@)" : "%ld Attachments (%@)";
    ui::TextAttributes look;
    look.font = ui::Font::systemFontOfSize(13);
    look.foregroundColor = colorOf(kSummaryColor);
    look.paragraphStyle = spacing(12, 1);
    // The count fills "%ld", the total size "%@".
    std::string text = VPBundleHelper::localizedString(format);
    // The count is put in by hand, leaving just "%@" for stringWithFormat: three attachments turn
    // the format into "3 Attachments (%@)". A translation without "%ld" simply shows no count.
    if (const size_t at = text.find("%ld"); at != std::string::npos)
        text.replace(at, 3, std::to_string(m_attachCount));
    // A negative total is raised to zero before the cast, which would otherwise turn it into a
    // huge unsigned size.
    ui::AttributedString line(
        base::stringWithFormat(text, { VMChatCommonAPI::formattedSizeStringWith(uint64_t(std::max<int64_t>(totalSize, 0))) }),
        look);
    auto triangle = VMPTCommonAppExpandCell::create();
    triangle->setIsExpanded(m_isExpanded);
    line.append(attachmentOf(triangle));
    line.append(kParagraphEnd);
    m_textStorage->appendAttributedString(line);
    // The rows begin right after the summary line, so the location is taken once that line is in
    // the storage and before the rows are. Each row counts as two characters, the attachment and
    // its paragraph end: three attachments give a length of 6.
    m_attachementRange = { m_textStorage->length(), uint64_t(m_attachCount) * 2 };
    updateAttachments();
}

void VMPTCommonAppCell::addBaseAttributesForAttributeString(ui::AttributedString& string, const VMCommonAppBaseItem* item,
                                                            bool isHead)
{
    if (!item || string.empty())
        return;
    ui::TextAttributes look;
    if (item->isItalic())
        look.font = italicFont(item->isBold(), 13);
    else
        look.font = item->isBold() ? ui::Font::boldSystemFontOfSize(13) : ui::Font::systemFontOfSize(13);
    look.foregroundColor = colorOr(item->color());
    // The head gets 12 as its second spacing value where messages and fields get 1.
    look.paragraphStyle = spacing(12, isHead ? 12 : 1);
    string.addAttributes(look, { 0, string.length() });
}

void VMPTCommonAppCell::addAttributesForAttachmentItme(const VMCommonAppBaseItem* item, ui::AttributedString& string)
{
    if (!item || string.empty())
        return;
    ui::TextAttributes look;
    look.font = item->isItalic() ? italicFont(item->isBold(), 10) : ui::Font::boldSystemFontOfSize(10);
    look.foregroundColor = colorOr(item->color());
    ui::ParagraphStyle style;
    // Truncating in the middle keeps both the start and the end of a long file name visible,
    // including its extension.
    style.setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    look.paragraphStyle = style;
    string.addAttributes(look, { 0, string.length() });
}

void VMPTCommonAppCell::checkEditableAndLinkWithAttributeString(ui::AttributedString& string,
                                                                const VMCommonAppBaseItem* item)
{
    // The paragraph end is added whether or not there is a link; callers rely on this to close
    // their line. Coming first, it also falls inside the link's range.
    string.append(kParagraphEnd);
    // Fields derive from message items, so this cast lets both kinds carry a link, while a plain
    // base item gets none.
    const auto* message = dynamic_cast<const VMCommonAppMessageItem*>(item);
    if (!message || !hasCardText(message->link()))
        return;
    ui::TextAttributes look;
    look.foregroundColor = colorOf(kLinkColor);
    string.addAttributes(look, { 0, string.length() });
    string.addAttribute(kLinkAttribute, *message->link(), { 0, string.length() });
}

ui::AttributedString VMPTCommonAppCell::attachmentRow(const VMCommonAppAttachItem& item, bool isLast)
{
    auto cell = VMPTCommonAppFileCell::create();
    cell->setExtension(item.extention());
    cell->setResourceURL(item.resourceUrl());
    if (hasCardText(item.text())) {
        ui::AttributedString name(*item.text());
        addAttributesForAttachmentItme(&item, name);
        cell->setFileName(name);
    }
    if (const auto& description = item.descriptionItem(); description && hasCardText(description->text())) {
        ui::AttributedString text(*description->text());
        addAttributesForAttachmentItme(description.get(), text);
        cell->setFileDescription(text);
    }
    ui::AttributedString row = attachmentOf(cell);
    row.append(kParagraphEnd);
    // Set after the paragraph end is appended so that it covers the whole row; the last row takes
    // 6 instead of 1 as its second spacing value.
    setCardParagraphStyle(row, spacing(7, isLast ? 6 : 1));
    return row;
}

// Brings the rows in line with m_isExpanded: inserts them when expanded, deletes them when
// collapsed. Expanding expects the rows to be absent, as it does not remove earlier ones first.
void VMPTCommonAppCell::updateAttachments()
{
    if (!m_textStorage)
        return;
    if (m_isExpanded && m_attachCount > 0 && m_data) {
        m_attachementRange.length = uint64_t(m_attachCount) * 2;
        uint64_t at = m_attachementRange.location;
        int64_t number = 0;
        for (const auto& body : m_data->bodyItems()) {
            const auto* item = std::get_if<std::shared_ptr<VMCommonAppAttachItem>>(&body);
            // Skips the same null items as the count in appendBodyTexts, so `number` reaches
            // m_attachCount exactly at the last row.
            if (!item || !*item)
                continue;
            ++number;
            const ui::AttributedString row = attachmentRow(**item, number == m_attachCount);
            m_textStorage->insertAttributedString(row, at);
            // Moving past the inserted row keeps the rows in model order; a fixed position would
            // reverse them.
            at += row.length();
        }
    } else if (m_attachementRange.length != 0) {
        // The location is kept and just the length is zeroed, so a later expansion puts the rows
        // back in the same place and a repeated collapse deletes nothing.
        m_textStorage->deleteCharactersInRange(m_attachementRange);
        m_attachementRange.length = 0;
    }
}

// The first actions block only: buttons up to the limit, the last shown one
// More when actions remain after it.
void VMPTCommonAppCell::updateActions()
{
    // Appends at the end without removing an earlier row of buttons, so it counts on the storage
    // having been cleared and filled with the other texts first.
    if (!m_textStorage || !m_data)
        return;
    const uint64_t start = m_textStorage->length();
    uint64_t rowLength = 0;
    const VMCommonAppData::Actions* actions = nullptr;
    // Without an actions block the last get_if leaves the pointer null, and no buttons are made.
    for (const auto& body : m_data->bodyItems())
        if ((actions = std::get_if<VMCommonAppData::Actions>(&body)))
            break;
    if (actions) {
        int64_t number = 1;
        for (size_t i = 0; i < actions->array.size(); ++i) {
            const auto& item = actions->array[i];
            // Actions without a title are passed over before the limit is checked and take up no
            // place in it.
            if (!item || !hasCardText(item->text()))
                continue;
            if (number > actions->limited)
                break;
            auto cell = VMPTCommonAppActionCell::create();
            // With a limit of 6 and eight titled actions, the first five keep their titles and the
            // sixth becomes More; with exactly six, the sixth keeps its own title because nothing
            // follows it.
            cell->setIsMoreButton(number == actions->limited && i + 1 < actions->array.size());
            // A More button still carries the event and event ID of the action whose place it
            // takes.
            cell->setEvent(item->event());
            cell->setEventID(item->eventID());
            const std::string title = cell->isMoreButton() ? VPBundleHelper::localizedString("More") : shortenedTitle(*item->text());
            cell->setName(ui::AttributedString(title, plainText(12)));
            ui::AttributedString button = attachmentOf(cell);
            // The spaces separate neighbouring buttons and are counted in rowLength, so the row's
            // style covers them as well.
            button.append("    ");
            m_textStorage->appendAttributedString(button);
            rowLength += button.length();
            ++number;
        }
    }
    // Added even when there are no buttons, so the card's text ends with a paragraph end either
    // way. It lies outside the range styled below.
    m_textStorage->appendAttributedString(ui::AttributedString(kParagraphEnd));
    if (rowLength > 0) {
        ui::TextAttributes look;
        look.paragraphStyle = spacing(12, 1);
        m_textStorage->addAttributes(look, { start, rowLength });
    }
}
