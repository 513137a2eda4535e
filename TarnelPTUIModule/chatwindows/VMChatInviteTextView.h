#pragma once

#include <memory>

#include "ui/TextView.h"

// The recipient box of a new chat: recipients are attachment tokens
// (VMChatInviteCell), with the text being typed after the last one.
//
// Built so far: the text view itself, which the chat pane's create view
// holds. Its own drawing of selected tokens comes with the chat window's
// work.
class VMChatInviteTextView : public ui::TextView {
public:
    static std::shared_ptr<VMChatInviteTextView> create(const ui::Rect& frame)
    {
        std::shared_ptr<VMChatInviteTextView> view(new VMChatInviteTextView(frame));
        view->didCreate();
        return view;
    }

protected:
    explicit VMChatInviteTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
};
