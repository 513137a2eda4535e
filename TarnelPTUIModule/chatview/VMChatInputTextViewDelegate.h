#pragma once

#include <string>

#include "base/Value.h"
#include "ui/TextStorage.h"
#include "ui/TextViewDelegate.h"

// What a chat input box asks of the controller that owns it, beyond the text
// system's own delegate calls. A delegate overrides what it implements; the
// defaults do nothing.
class VMChatInputTextViewDelegate : public ui::TextViewDelegate {
public:
    // Whether the delegate takes pasted and dropped files (dragImageWithPath
    // and dragFileWithPath); a box whose delegate does not leaves them out.
    virtual bool takesDroppedFiles() { return false; }
    // A picture, or another file, pasted or dropped into the box, by path.
    virtual void dragImageWithPath(const std::string& /*path*/) { }
    virtual void dragFileWithPath(const std::string& /*path*/) { }
    // Folders or too-large files of a drop: {"isDirectory": BOOL, "fileName": the names, ", " between}.
    virtual void showSendFoldErrorInfo(const base::Dictionary& /*info*/) { }
    // Command-W in the box.
    virtual void onCloseCurrentSession() { }
    // The box's text was set from a saved draft: its emoji take the emoji font.
    virtual void changeEmojiStringFontOnEditor(ui::TextStorage& /*text*/) { }
};
