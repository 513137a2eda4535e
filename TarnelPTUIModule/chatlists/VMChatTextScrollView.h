#pragma once

#include <memory>

#include "ui/ScrollView.h"

class VMChatViewController;

// The scroll view of a chat's message list: an upward wheel at the top asks
// the pane for older messages.
//
// Not built yet: a plain scroll view; the chat panes do not make it.
class VMChatTextScrollView : public ui::ScrollView {
public:
    // Not retained; nil detaches.
    virtual void setMyController(const std::shared_ptr<VMChatViewController>& /*controller*/) { }

protected:
    explicit VMChatTextScrollView(const ui::Rect& frame)
        : ui::ScrollView(frame)
    {
    }
};
