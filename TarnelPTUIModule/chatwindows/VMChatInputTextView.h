#pragma once

#include <cstdint>
#include <string>

#include "chatview/VMChatInputBaseTextView.h"

// The input box of a chat pane. Command-W in it asks the pane to close its
// session (onCloseCurrentSession); drafts go in and out as JSON text.
//
// Not built yet: it keeps no draft and answers the empty string; the chat
// window does not supply it to its panes (a test gives its stand-in one).
class VMChatInputTextView : public VMChatInputBaseTextView {
public:
    // 0 "Type your message", 1 the create view, 2 a robot without command prefix.
    virtual void setPlaceholderType(int64_t /*type*/) { }
    virtual void setSavedString(const std::string& /*draft*/) { }
    virtual std::string getSavedString() { return {}; }

protected:
    explicit VMChatInputTextView(const ui::Rect& frame)
        : VMChatInputBaseTextView(frame)
    {
    }
};
