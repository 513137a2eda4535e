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
    if (!controller) {
        setEdgeHandler(nullptr);
        return;
    }
    setEdgeHandler([this](ui::ScrollEdge edge) { tellController(edge); });
}

void VMChatCheckDownAndUpScrollView::tellController(ui::ScrollEdge edge)
{
    auto controller = m_controller.lock();
    if (!controller)
        return;
    if (edge == ui::ScrollEdge::Top)
        controller->scrolledToTheTop(*this);
    else
        controller->scrolledToTheEnd(*this);
}
