#pragma once

#include "ui/TextView.h"

// The recipient box of a new chat: recipients are attachment tokens.
//
// Not built yet: the chat window does not supply it to its panes.
class VMChatInviteTextView : public ui::TextView {
protected:
    explicit VMChatInviteTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
};
