#pragma once

#include <memory>

#include "ui/ScrollView.h"

class VMChatViewController;

// The scroll view of a chat's history list: wheels at the top or the bottom
// ask the pane for the page before or after.
//
// Not built yet: a plain scroll view; the chat panes do not make it.
class VMChatCheckDownAndUpScrollView : public ui::ScrollView {
public:
    // Not retained; nil detaches.
    virtual void setMyController(const std::shared_ptr<VMChatViewController>& /*controller*/) { }

protected:
    explicit VMChatCheckDownAndUpScrollView(const ui::Rect& frame)
        : ui::ScrollView(frame)
    {
    }
};
