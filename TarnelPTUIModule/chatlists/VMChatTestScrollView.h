#pragma once

#include <memory>

#include "ui/ScrollView.h"

class VMChatViewController;

// The scroll view of a group chat's member table.
//
// Not built yet: a plain scroll view; the chat panes do not make it.
class VMChatTestScrollView : public ui::ScrollView {
public:
    // Not retained; nil detaches.
    virtual void setDelegate(const std::shared_ptr<VMChatViewController>& /*delegate*/) { }
    virtual void cleanUp() { }

protected:
    explicit VMChatTestScrollView(const ui::Rect& frame)
        : ui::ScrollView(frame)
    {
    }
};
