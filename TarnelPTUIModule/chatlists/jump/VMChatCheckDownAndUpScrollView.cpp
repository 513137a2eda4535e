/*
 * Reports reaching the top or the end of the scroll view to one listener, either a chat view
 * controller or an edge controller. Both are held weakly, and setting one clears the other.
 * Setting null clears both and takes the edge handler off.
 */
#include "chatlists/VMChatCheckDownAndUpScrollView.h"

#include "chatview/VMChatViewController.h"

std::shared_ptr<VMChatCheckDownAndUpScrollView> VMChatCheckDownAndUpScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatCheckDownAndUpScrollView> view(new VMChatCheckDownAndUpScrollView(frame));
    setUp(*view);
    return view;
}

void VMChatCheckDownAndUpScrollView::setMyController(const std::shared_ptr<VMChatViewController>& controller)
{
    m_controller = controller;
    m_edgeController.reset();
    listenToEdges(controller != nullptr);
}

void VMChatCheckDownAndUpScrollView::setEdgeController(const std::shared_ptr<VMScrollEdgeController>& controller)
{
    m_edgeController = controller;
    m_controller.reset();
    listenToEdges(controller != nullptr);
}

void VMChatCheckDownAndUpScrollView::listenToEdges(bool listen)
{
    if (!listen) {
        setEdgeHandler(nullptr);
        return;
    }
    // The handler holds a plain this, so the view does not own itself through its own handler.
    setEdgeHandler([this](ui::ScrollEdge edge) { tellController(edge); });
}

void VMChatCheckDownAndUpScrollView::tellController(ui::ScrollEdge edge)
{
    // An edge controller that has gone locks to null and control falls through, but
    // setEdgeController() cleared m_controller, so nobody is told.
    if (auto other = m_edgeController.lock()) {
        if (edge == ui::ScrollEdge::Top)
            other->scrolledToTheTop(*this);
        else
            other->scrolledToTheEnd(*this);
        return;
    }
    auto controller = m_controller.lock();
    if (!controller)
        return;
    if (edge == ui::ScrollEdge::Top)
        controller->scrolledToTheTop(*this);
    else
        controller->scrolledToTheEnd(*this);
}
