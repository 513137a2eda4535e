#pragma once

#include <memory>

#include "chatwindows/VMChatTrackingAreaViewDelegate.h"
#include "ui/View.h"

// A chat pane's header: it tells its delegate when the mouse enters and
// leaves it, and draws "You have been removed from this group." when the
// delegate says so.
//
// Not built yet: it tracks and draws nothing; the chat window does not
// supply it to its panes (a test gives its stand-in one).
class VMChatTrackingAreaView : public ui::View {
public:
    // Not retained.
    virtual void setDelegate(const std::shared_ptr<VMChatTrackingAreaViewDelegate>& /*delegate*/) { }

protected:
    explicit VMChatTrackingAreaView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
