/*
 * Reaches the picker through the chat manager and its custom emoji manager, giving null when
 * either of them is missing.
 */
#include "emoji/SharedEmojiPicker.h"

#include "core/PTManagers.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "messaging/VMChatMgr.h"

namespace emoji_picker {

std::shared_ptr<VMChatEmojiWindowController> sharedPicker()
{
    auto chat = ptmanagers::chatMgr();
    auto custom = chat ? chat->customEmojiMgr() : nullptr;
    return custom ? custom->emojiWindowController() : nullptr;
}

} // namespace emoji_picker
