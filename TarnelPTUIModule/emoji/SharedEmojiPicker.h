#pragma once

#include <memory>

class VMChatEmojiWindowController;

namespace emoji_picker {

// The one emoji picker of the process: the chat manager's custom emoji
// manager's; nil without the chat manager or its custom emoji manager.
std::shared_ptr<VMChatEmojiWindowController> sharedPicker();

} // namespace emoji_picker
