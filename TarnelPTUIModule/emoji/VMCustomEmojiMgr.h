#pragma once

#include <memory>

#include <string>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/WindowController.h"

// The custom emoji of the chats and their window.
//
// Not built yet: only what the chat manager asks of it, doing nothing.
class VMCustomEmojiMgr : public base::Object {
public:
    // The emoji window's controller; nil while there is none.
    virtual std::shared_ptr<ui::WindowController> emojiWindowController() { return nullptr; }
    virtual void closeEmojiWindow() { }
    virtual void cleanUp() { }
    virtual void onPrepareRegister() { }
    // Sends a custom emoji (its sticker information) to the session.
    virtual void sendEmoji(const base::Value& /*stickerInfo*/, const std::string& /*sessionID*/) { }

protected:
    VMCustomEmojiMgr() = default;
};
