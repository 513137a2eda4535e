// Emoji drawn larger than text: in the input box and the edit panel while
// text is edited, and in the message list (larger still for a message of
// emoji only). Without the emoji font texts keep the text font.
#include "chatview/VMChatViewController.h"

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/ComposedCharacters.h"
#include "chatview/emoji/EmojiText.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/SharedEmojiPicker.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMSysEmojiMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Font.h"

namespace {

std::shared_ptr<VMSysEmojiMgr> sharedSysEmojiMgr()
{
    auto picker = emoji_picker::sharedPicker();
    return picker ? picker->sysEmojiMgr() : nullptr;
}

ui::TextAttributes emojiFontOfSize(double size)
{
    ui::TextAttributes look;
    look.font = ui::Font::fontWithName(VMChatViewController::kEmojiFontName, size);
    return look;
}

} // namespace

bool VMChatViewController::isInEmojiFont(const std::string& text)
{
    auto manager = sharedSysEmojiMgr();
    return manager && manager->isInEmojiFont(text);
}

bool VMChatViewController::isFilterEmojiString(std::string_view text) { return chat_emoji::isNotAnEmoji(text); }

std::function<bool(std::string_view)> VMChatViewController::emojiFontCoverage()
{
    return [manager = sharedSysEmojiMgr()](std::string_view sequence) {
        return manager && manager->isInEmojiFont(std::string(sequence));
    };
}

void VMChatViewController::changeEmojchangeEmojiStringFont(ui::TextStorage& text, uint64_t fontSize)
{
    const ui::TextAttributes look = emojiFontOfSize(double(fontSize));
    if (!look.font)
        return;
    const std::vector<base::Range> ranges = chat_emoji::emojiFontRanges(text.string(), emojiFontCoverage());
    if (ranges.empty())
        return;
    text.beginEditing();
    for (const base::Range& range : ranges)
        text.addAttributes(look, range);
    text.endEditing();
}

void VMChatViewController::changeEmojiStringFontOnEditor(ui::TextStorage& text)
{
    changeEmojchangeEmojiStringFont(text, kEmojiInTextFontSize);
}

void VMChatViewController::changeEmojiStringFont(ui::AttributedString& text)
{
    if (!emojiFontOfSize(kEmojiInTextFontSize).font)
        return;
    const chat_emoji::Coverage covered = emojiFontCoverage();
    const bool emojiOnly = chat_emoji::isEmojiOnly(text, covered, kEmojiOnlyMaxLength);
    const ui::TextAttributes look = emojiFontOfSize(emojiOnly ? kEmojiOnlyFontSize : kEmojiInTextFontSize);
    std::vector<base::Range> ranges;
    base::enumerateComposedCharacterSequences(text.string(), [&](std::string_view sequence, base::Range range) {
        if (auto cell = chat_emoji::emojiCellAt(text, sequence, range))
            cell->setIsBigSize(emojiOnly);
        else if (!chat_emoji::isNotAnEmoji(sequence) && covered(sequence))
            chat_emoji::appendJoined(ranges, range);
        return true;
    });
    for (const base::Range& range : ranges)
        text.addAttributes(look, range);
}

// The notice tells why only when the user is offline, or in a group they are
// not a member of; the temporary number is taken in any case.
void VMChatViewController::onSendEmojiFailed(const base::Object* /*ignored*/)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto session = getChatSession();
    if (!adapter || !session)
        return;
    showRefusalNotice(membershipRefusal(*adapter, *session));
}
