#pragma once

#include <memory>

#include "chatwindows/VMChatHistoryBackgroundViewDelegate.h"
#include "ui/View.h"

// The background of a chat pane's history list; after each change of its
// frame it asks its delegate to place what it carries.
//
// Not built yet: it asks nothing; the chat window does not supply it to its
// panes (a test gives its stand-in one).
class VMChatHistoryBackgroundView : public ui::View {
public:
    // Not retained.
    virtual void setDelegate(const std::shared_ptr<VMChatHistoryBackgroundViewDelegate>& /*delegate*/) { }

protected:
    explicit VMChatHistoryBackgroundView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
