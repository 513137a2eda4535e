#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Image.h"

class VMMessageAdapter;
class VMPTGiphyData;
class VMPTIMVoiceCell;

// What the conversation list asks of the chat pane that owns it. Every call
// is optional: the defaults are a pane that does not answer (nothing done,
// nullopt).
class VMChatMessagesTextViewDelegate {
public:
    virtual ~VMChatMessagesTextViewDelegate() = default;

    // Turns mentions and emoji codes of a message's run into their look.
    virtual void checkAtListAndEmojisForMessage(const VMMessageAdapter& /*message*/, ui::AttributedString& /*run*/) { }
    // Gives emoji characters of a run the emoji font.
    virtual void changeEmojiStringFont(ui::AttributedString& /*run*/) { }
    // The avatar of a contact; nullopt when the pane does not answer.
    virtual std::optional<ui::ImageRef> getImageByFriendID(const std::string& /*jid*/) { return std::nullopt; }
    // A voice cell was made (the pane keeps the one that plays).
    virtual void updateCurrentVoiceCell(const std::shared_ptr<VMPTIMVoiceCell>& /*cell*/) { }
    // Fills a GIF's data (its picture's local path).
    virtual void updateGiphyCellContent(const std::shared_ptr<VMPTGiphyData>& /*data*/) { }
    // Whether sharing is disabled; nullopt when the pane does not answer.
    virtual std::optional<bool> isDisableShare() { return std::nullopt; }
};
