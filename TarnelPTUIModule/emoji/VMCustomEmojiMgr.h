#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

class VMChatEmojiWindowController;

// The custom emoji of the chats and their window.
//
// Not built yet: only what the chat manager asks of it, doing nothing.
class VMCustomEmojiMgr : public base::Object {
public:
    // The emoji picker; nil while there is none.
    virtual std::shared_ptr<VMChatEmojiWindowController> emojiWindowController() { return nullptr; }
    virtual void closeEmojiWindow() { }
    virtual void cleanUp() { }
    virtual void onPrepareRegister() { }
    // The sticker sink was unregistered: the list starts empty again.
    virtual void onUnregistered() { }
    // Sends a custom emoji to the session (a create view keeps it as its
    // pending first message); a refusal reaches the pane's onSendEmojiFailed.
    virtual void sendEmoji(const base::Dictionary& /*sticker*/, const std::string& /*sessionID*/) { }
    // Tips pointing at the pane's emoji button: the emoji was added, or exists already.
    virtual void try2ShowAddEmojiTip(const std::string& /*sessionID*/) { }
    virtual void try2ShowAlreadyExistedEmojiTip(const std::string& /*sessionID*/) { }
    // Uploads a local picture as a custom emoji.
    virtual void uploadAndMakeEmoji(const std::string& /*path*/, const std::string& /*sessionID*/) { }
    // Makes a custom emoji of a file already on the server, its tip at the frame in the window.
    virtual void makePrivateStickerByMsgWebFileID(const std::string& /*webFileID*/, const ui::Rect& /*tipFrame*/,
                                                  const ui::WindowRef& /*parentWindow*/) { }

protected:
    VMCustomEmojiMgr() = default;
};
