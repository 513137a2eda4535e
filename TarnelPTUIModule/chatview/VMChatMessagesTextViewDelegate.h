#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Image.h"

class VMChatMessagesTextView;
class VMChatViewController;
class VMMessageAdapter;
class VMPTBaseTextAttachmentCell;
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
    // A GIF placeholder's download spinner starts / a message's spinners stop.
    virtual void addAnimatedCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& /*cell*/) { }
    virtual void removeAniatedCellByID(const std::string& /*messageID*/) { }
    // Whether sharing is disabled; nullopt when the pane does not answer.
    virtual std::optional<bool> isDisableShare() { return std::nullopt; }

    // ---- Hover buttons: a pane that does not answer does nothing ----
    // A press in the list that the list handled as a click.
    virtual void textViewMouseDown(VMChatMessagesTextView& /*list*/) { }
    // The pointer has just entered a sender's avatar: the profile card may open.
    virtual void schedule2OpenUserProfileWnd() { }
    // The more button of a text, GIF or call was pressed; the message's run is selected.
    virtual void showTextMoreMenuInfo(VMChatMessagesTextView& /*list*/) { }
    // The more button over a picture, file or snippet was pressed; the list
    // names the file and message (selectedFilePath, selectedFileMessageID).
    virtual void showImageMoreMenuInfo(VMChatMessagesTextView& /*list*/) { }
    // "Share" over a picture, file or snippet of that message was pressed.
    virtual void shareFileWithMessageID(const std::string& /*messageID*/) { }

    // ---- End-to-end encrypted messages ----
    // An encrypted run was redrawn.
    virtual void resetE2EBarCheckValue() { }
    // Encrypted runs were redrawn a moment ago: the decryption notice may change.
    virtual void checkE2EPromotedBar() { }

    // ---- In-place edit panel ----
    // The pane that saves the panel's edits; nil when there is none.
    virtual std::shared_ptr<VMChatViewController> editPanelDelegate() { return nullptr; }
};
