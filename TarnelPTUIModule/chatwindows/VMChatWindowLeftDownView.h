#pragma once

#include <cstdint>
#include <string>

#include "ui/View.h"

// The input area of a chat pane: the input box, the action row, the emoji
// button and the padlock; its status draws a message in place of the input
// (0 nothing, 1 and 2 encryption refusals, 4 waiting for the peer, 5 not a
// contact, 6 a meeting room, 7 a blocked contact).
//
// Not built yet: it keeps nothing and draws nothing; the chat window does not
// supply it to its panes (a test gives its stand-in one).
class VMChatWindowLeftDownView : public ui::View {
public:
    // The name the status messages use.
    virtual void setName(const std::string& /*name*/) { }
    virtual void setStatus(uint64_t /*status*/) { }

protected:
    explicit VMChatWindowLeftDownView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
