/*
 * Asks the chat controller for more messages on an upward wheel at the top edge, then ignores the
 * wheel for a short hold-off.
 */
#include "chatlists/VMChatTextScrollView.h"

#include "chatlists/scroll/ScrollEdges.h"
#include "chatview/VMChatViewController.h"

std::shared_ptr<VMChatTextScrollView> VMChatTextScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatTextScrollView> view(new VMChatTextScrollView(frame));
    setUp(*view);
    return view;
}

VMChatTextScrollView::~VMChatTextScrollView() { m_myController.reset(); }

void VMChatTextScrollView::setMyController(const std::shared_ptr<VMChatViewController>& controller)
{
    m_myController = controller;
}

bool VMChatTextScrollView::isHoldingOff() const
{
    return m_lastTime && base::Date::now().timeIntervalSinceDate(*m_lastTime) < kHoldOff;
}

void VMChatTextScrollView::scrollWheel(const ui::Event& event)
{
    // During the hold-off every wheel event is dropped, in both directions and away from the edge
    // too.
    if (isHoldingOff())
        return;
    if (chat_scroll::isAtTop(*this) && chat_scroll::isWheelUp(event)) {
        auto controller = myController();
        if (controller && controller->scrollToShowMoreMessages()) {
            // Stamped only when the controller accepts; a refusal starts no hold-off and the event
            // scrolls normally.
            m_lastTime = base::Date::now();
            return;
        }
    }
    VMChatAlwaysOverlayScrollView::scrollWheel(event);
}
