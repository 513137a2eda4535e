/*
 * Turns the input's attributed string into the body, mention list and emoji list of a message, one
 * attribute run at a time. Runs are cut and appended in UTF-16, and the body becomes UTF-8 only at
 * the end, so emoji positions can be read off the growing body. The trimming helpers share one set
 * of blank characters.
 */
#include "chatview/send/TextFlattening.h"

#include <memory>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/Strings.h"
#include "emoji/BuiltInEmoji.h"
#include "ui/TextAttachmentCell.h"

namespace chat_send {

namespace {

const base::CharacterSet& blanks() { return base::CharacterSet::whitespaceAndNewlineCharacterSet(); }

// A mention counts as a token only with a visible name and a JID.
bool isMention(const VMPTAtUserCell& cell)
{
    return cell.name() && !cell.name()->empty() && cell.jid();
}

MessageStyleItem_s styleItemOf(const VMPTEmojiCell& cell, size_t start, size_t length)
{
    MessageStyleItem_s item;
    item.start = static_cast<int32_t>(start);
    item.end = static_cast<int32_t>(start + length);
    item.kind = 0;
    item.emojiIndex = cell.index();
    item.name = Qor::CStringT<char>(cell.name().value_or(""));
    item.emojiCode = Qor::CStringT<char>(cell.emojiCode().value_or(""));
    return item;
}

// Appends what one attachment run stands for.
void appendAttachment(FlattenedText& out, std::u16string& body, const ui::TextAttachment& attachment,
                      std::u16string_view original)
{
    // A mention cell without a visible name or JID falls through to the last line and keeps its
    // original characters.
    if (auto mention = std::dynamic_pointer_cast<VMPTAtUserCell>(attachment.cell); mention && isMention(*mention)) {
        out.atList.push_back(*mention->jid());
        body += base::utf8ToUtf16(*mention->name());
        return;
    }
    if (auto emoji = std::dynamic_pointer_cast<VMPTEmojiCell>(attachment.cell)) {
        const std::u16string code = built_in_emoji::codeUtf16(emoji->index());
        // Must come before the append, while the body's size is still the place where the code
        // will start: with 3 units in the body and a code of 2, the item runs from 3 to 5.
        out.emojiItems.push_back(styleItemOf(*emoji, body.size(), code.size()));
        body += code;
        return;
    }
    body += original;
}

} // namespace

FlattenedText flatten(const ui::AttributedString& text)
{
    FlattenedText out;
    // Run ranges count UTF-16 units, so they can't index the UTF-8 string directly.
    const std::u16string units = base::utf8ToUtf16(text.string());
    std::u16string body;
    body.reserve(units.size());
    for (const ui::AttributedString::Run& run : text.runs()) {
        const std::u16string_view original = std::u16string_view(units).substr(run.range.location, run.range.length);
        if (run.attributes.attachment)
            appendAttachment(out, body, *run.attributes.attachment, original);
        else
            body += original;
    }
    out.body = base::utf16ToUtf8(body);
    return out;
}

void trimInPlace(ui::AttributedString& text)
{
    const std::string& string = text.string();
    const std::string trimmedTail = base::stringByTrimmingTrailingCharactersInSet(string, blanks());
    // The tail goes first. For " hi  " the kept part is 3 of 5 units, so { 3, 2 } is removed; the
    // second step then finds 3 - 2 = 1 leading unit and removes { 0, 1 }. A text of blanks alone
    // is emptied here, which leaves the second step nothing to do.
    const uint64_t end = base::utf16Length(trimmedTail);
    if (end < text.length())
        text.replaceCharactersInRange({ end, text.length() - end }, "");
    const std::string trimmed = base::stringByTrimmingLeadingCharactersInSet(text.string(), blanks());
    const uint64_t start = text.length() - base::utf16Length(trimmed);
    if (start > 0)
        text.replaceCharactersInRange({ 0, start }, "");
}

ui::ImageRef attachmentImage(const ui::TextAttachment& attachment)
{
    if (attachment.cell && attachment.cell->image())
        return attachment.cell->image();
    return attachment.image;
}

bool isBlank(std::string_view text) { return base::stringByTrimmingCharactersInSet(text, blanks()).empty(); }

} // namespace chat_send
