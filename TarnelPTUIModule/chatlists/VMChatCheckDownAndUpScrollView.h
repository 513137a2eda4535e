#pragma once

#include <memory>

#include "ui/EdgeScrollView.h"

class VMChatViewController;

// The scroll view of a chat's history list: an upward wheel at its top or a
// downward one at its bottom does not scroll but tells the pane
// (scrolledToTheTop / scrolledToTheEnd), which may load more messages there.
class VMChatCheckDownAndUpScrollView : public ui::EdgeScrollView {
public:
    static std::shared_ptr<VMChatCheckDownAndUpScrollView> create(const ui::Rect& frame = {});

    // Not retained; nil detaches (wheels past the edges then do nothing).
    virtual void setMyController(const std::shared_ptr<VMChatViewController>& controller);

protected:
    explicit VMChatCheckDownAndUpScrollView(const ui::Rect& frame)
        : ui::EdgeScrollView(frame)
    {
    }

private:
    void tellController(ui::ScrollEdge edge);

    std::weak_ptr<VMChatViewController> m_controller;
};
