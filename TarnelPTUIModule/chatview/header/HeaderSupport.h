#pragma once

#include <cstdint>
#include <optional>

#include "ui/Color.h"

class VMMessengerAdapter;
class VMSIPCallHelper;
class VPMainWindowController;

// What the one-to-one header reads: the messenger, the phone, the main
// window (each nil while it does not exist) and the presence words.
namespace chat_header {

VMMessengerAdapter* messenger();
VMSIPCallHelper* phone();
VPMainWindowController* mainWindow();

// The word (its localisation key) and colour of a presence; nil for a
// presence without a word.
struct PresenceWord {
    const char* key;
    ui::ColorRef color;
};
std::optional<PresenceWord> presenceWord(int64_t presence, int32_t presenceStatus);
// The word of a blocked contact, whatever its presence.
PresenceWord blockedWord();

} // namespace chat_header
