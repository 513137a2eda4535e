// The input box's emoji: typed short names and emoticons, pasted code
// characters and emoji from the emoji window become emoji cells.
#include <string>

#include "VCommonUI/VMPTTokenCells.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/input/InputText.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/BuiltInEmojiCell.h"
#include "ui/Image.h"
#include "ui/TextStorage.h"

namespace {

// One attachment character in UTF-8, given to shouldChangeTextInRange as the proposed text in
// place of a cell.
const std::string kAttachmentText = [] {
    std::string text;
    base::appendUtf8(text, ui::kAttachmentCharacter);
    return text;
}();

} // namespace

void VMChatInputBaseTextView::parseEmoji()
{
    const std::string plain = string();
    // This is the first colon only: "a:" waits for more typing, while "a:b:" goes on to the
    // lookup. The byte offset is compared with the byte size and never used as a cursor position.
    const size_t colon = plain.find(':');
    if (colon == std::string::npos) {
        m_shouldParseEmoji = false;
        return;
    }
    // A lone ":" typed last may still grow into a name: keep watching.
    if (colon + 1 == plain.size() || selectedRanges().empty())
        return;
    // With no match the flag stays set, so a later call can try again.
    if (replaceEmojiAtCursor(selectedRange().location))
        m_shouldParseEmoji = false;
}

// The first entry whose short name, or else whose emoticon, the text ends
// with at the cursor, and that the delegate lets in.
bool VMChatInputBaseTextView::replaceEmojiAtCursor(uint64_t cursor)
{
    // Converted because cursor and range count UTF-16 units, not UTF-8 bytes.
    const std::u16string text = base::utf8ToUtf16(string());
    for (const auto& entry : built_in_emoji::table()) {
        std::u16string matched = base::utf8ToUtf16(entry.shortName);
        if (!chat_input::endsAt(text, cursor, matched)) {
            matched = base::utf8ToUtf16(entry.emoticon);
            if (!chat_input::endsAt(text, cursor, matched))
                continue;
        }
        // If the text is "hi :ok:", the cursor 7 and a matched name of 4 units give the range at
        // 3, length 4. The subtraction relies on endsAt matching only when the whole name fits
        // before the cursor.
        const base::Range range { cursor - matched.size(), matched.size() };
        // Asked before anything changes. A refusal moves on to the next table entry, and the first
        // accepted one ends the search.
        if (!shouldChangeTextInRange(range, kAttachmentText))
            continue;
        auto cell = built_in_emoji::makeCell(entry.index, base::utf16ToUtf8(matched), false);
        replaceAsked(range, cell->attachmentString());
        didChangeText();
        return true;
    }
    return false;
}

void VMChatInputBaseTextView::parseEmojiUsingEmojiCode()
{
    const ui::TextStorageRef& storage = textStorage();
    storage->beginEditing();
    for (const auto& entry : built_in_emoji::table()) {
        const std::u16string code = built_in_emoji::codeUtf16(entry.index);
        // A refused replacement is passed over, so the search always moves on.
        size_t from = 0;
        for (;;) {
            // The text is read again each round because a replacement changes its length. A
            // two-unit code found at 5 becomes one attachment character, so the search resumes at
            // 6, or at 7 if the change was refused.
            const size_t found = base::utf8ToUtf16(string()).find(code, from);
            if (found == std::u16string::npos)
                break;
            auto cell = built_in_emoji::makeCell(entry.index, entry.shortName, true);
            from = changeTextInRange({ found, code.size() }, cell->attachmentString()) ? found + 1 : found + code.size();
        }
    }
    storage->endEditing();
    // Cleared whether or not a code was found.
    m_shouldParseEmoji = false;
}

void VMChatInputBaseTextView::addEmoji(const base::Dictionary& emoji)
{
    const base::Value* fromUnicode = emoji.find("isFromUnicode");
    if (fromUnicode && fromUnicode->boolValue()) {
        addUnicodeEmoji(chat_input::stringOf(emoji, "UnicodeEmoji"));
        return;
    }
    const base::Value* image = emoji.find("image");
    const base::Value* name = emoji.find("name");
    const base::Value* index = emoji.find("index");
    // All three values and a selection are needed; otherwise nothing is inserted and the view only
    // scrolls.
    if (image && name && index && !selectedRanges().empty()) {
        auto cell = VMPTEmojiCell::createImageCell(image->objectAs<ui::Image>());
        cell->setName(name->stringValue());
        cell->setIndex(index->intValue());
        // An index with no table entry still gives a cell, but one whose emoji code is not set
        // here.
        if (const auto* entry = built_in_emoji::entry(cell->index()))
            cell->setEmojiCode(built_in_emoji::codeUtf8(entry->index));
        cell->setAddByPanel(true);
        changeTextInRange(selectedRange(), cell->attachmentString());
    }
    scrollRangeToVisible(selectedRange());
}

void VMChatInputBaseTextView::addUnicodeEmoji(const std::string& emoji)
{
    // An empty string is skipped, since putting it in would delete the selected text.
    if (!emoji.empty())
        changeTextInRange(selectedRange(), std::string_view(emoji));
    scrollRangeToVisible(selectedRange());
}
