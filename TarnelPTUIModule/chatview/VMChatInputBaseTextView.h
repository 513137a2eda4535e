#pragma once

#include "ui/TextView.h"

// The base of the chat input boxes: guarded edits, mentions, emoji and
// command tokens.
//
// Not built yet: a plain text view.
class VMChatInputBaseTextView : public ui::TextView {
protected:
    explicit VMChatInputBaseTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
};
