#pragma once

#include <memory>

#include "ui/EdgeScrollView.h"

class VMChatCheckDownAndUpScrollView;
class VMChatViewController;

// A controller other than a chat pane that wants to hear of the edges: it
// answers what it needs.
class VMScrollEdgeController {
public:
    virtual ~VMScrollEdgeController() = default;
    virtual void scrolledToTheEnd(VMChatCheckDownAndUpScrollView&) { }
    virtual void scrolledToTheTop(VMChatCheckDownAndUpScrollView&) { }
};

// The scroll view of a chat's history list, or of any list that loads more
// rows at its ends: an upward wheel at its top or a downward one at its
// bottom does not scroll but tells the controller (scrolledToTheTop /
// scrolledToTheEnd), which may load more there.
class VMChatCheckDownAndUpScrollView : public ui::EdgeScrollView {
public:
    static std::shared_ptr<VMChatCheckDownAndUpScrollView> create(const ui::Rect& frame = {});

    // Not retained; nil detaches (wheels past the edges then do nothing).
    virtual void setMyController(const std::shared_ptr<VMChatViewController>& controller);
    // The same for a controller that is not a chat pane.
    void setEdgeController(const std::shared_ptr<VMScrollEdgeController>& controller);

protected:
    explicit VMChatCheckDownAndUpScrollView(const ui::Rect& frame)
        : ui::EdgeScrollView(frame)
    {
    }

private:
    void tellController(ui::ScrollEdge edge);

    void listenToEdges(bool listen);

    std::weak_ptr<VMChatViewController> m_controller;
    std::weak_ptr<VMScrollEdgeController> m_edgeController;
};
