#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/Window.h"
#include "ui/WindowController.h"

class VMChatViewController;
class VMSysEmojiMgr;

// The one emoji picker of the process (the custom-emoji manager's
// emojiWindowController): a child window of the chat window in front of the
// user, pointing at the emoji button it was opened for. Its content view is
// a VMChatEmojiListView.
//
// Not built yet: only what the chat pane asks of it, doing nothing. Its owner
// makes none until then.
class VMChatEmojiWindowController : public ui::WindowController {
public:
    // The pane of the current session of the chat window the picker is
    // attached to, or of its single-chat window; nil otherwise.
    virtual std::shared_ptr<VMChatViewController> chatViewController() { return nullptr; }
    virtual void attached2ChatWindowController(const std::shared_ptr<ui::WindowController>& /*host*/) { }
    // Picked emoji go to the in-place edit panel (they come back to the
    // pane's addEmoji with "isFromEdit").
    virtual void setIsFromEditView(bool /*fromEdit*/) { }
    virtual void setIsCustomEmojiEnabled(bool /*enabled*/) { }
    // Leaves a previous parent, becomes a child above `parent`, comes to the
    // front and becomes key.
    virtual void showAsChildWindow(const ui::WindowRef& /*parent*/) { }
    // Detaches the picker and closes it with its own child windows.
    virtual void close() { }
    // Closes the picker 0.8 s later unless cancelled.
    virtual void schedule2CloseEmojiWnd() { }
    virtual void cancel2CloseEmojiWnd() { }
    virtual std::shared_ptr<VMSysEmojiMgr> sysEmojiMgr() { return nullptr; }
    // A system emoji (or a product picture's name) picked in the picker's
    // system page: it goes into the input box and the picker closes.
    virtual void clickedUnicodeEmojiItem(const std::string& /*emoji*/) { }

    // What the picker's toolbar reports: the tag of a page button (100 to
    // 102), of Delete Selected (105) or of an Edit menu item (200, 201).
    virtual void buttonClicked(long /*tag*/) { }
    // The toolbar entered or left its edit mode.
    virtual void customEmojiUIEditTypeChanged() { }
    // Whether the Edit menu offers "Delete emoji"; nullopt while the picker
    // has no answer (the item keeps its state).
    virtual std::optional<bool> isNeedShowDeleteMenuItem() { return std::nullopt; }

    // What the custom-emoji manager tells the custom page: how many custom
    // emoji there should be, how many are listed and how many downloads run
    // (after a download, or after one failed for good).
    virtual void updateSyncServerProgress(uint64_t /*expected*/, uint64_t /*completeNum*/, uint64_t /*reqNum*/) { }
    virtual void updateSyncServerProgressWhenDownloadFailed(uint64_t /*expected*/, uint64_t /*completeNum*/,
                                                            uint64_t /*reqNum*/) { }
    // A new custom emoji was uploaded: the custom page scrolls to its end.
    virtual void customEmojiViewScrollBottom() { }

protected:
    VMChatEmojiWindowController() = default;
};
