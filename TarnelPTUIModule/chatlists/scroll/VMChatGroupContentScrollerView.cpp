/*
 * Asks its controller for more content when a downward wheel arrives at the bottom edge, and tells
 * it about each scroll reflection before the base class handles it; wheel events the controller
 * does not take scroll as usual.
 */
#include "chatlists/VMChatGroupContentScrollerView.h"

#include "chatlists/VMChatTestScrollView.h"
#include "chatlists/scroll/ScrollEdges.h"

std::shared_ptr<VMChatGroupContentScrollerView> VMChatGroupContentScrollerView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatGroupContentScrollerView> view(new VMChatGroupContentScrollerView(frame));
    setUp(*view);
    return view;
}

VMChatGroupContentScrollerView::~VMChatGroupContentScrollerView() { m_myController.reset(); }

void VMChatGroupContentScrollerView::scrollWheel(const ui::Event& event)
{
    if (chat_scroll::isAtBottom(*this) && chat_scroll::isWheelDown(event)) {
        if (auto* owner = controllerAnswering<VMChatTestScrollViewLoadMore>()) {
            // The event is used up here, so the same wheel turn does not also scroll the view.
            owner->loadMoreFile();
            return;
        }
    }
    VMChatAlwaysOverlayScrollView::scrollWheel(event);
}

void VMChatGroupContentScrollerView::reflectScrolledClipView(ui::ClipView& clipView)
{
    if (auto* owner = controllerAnswering<VMChatGroupContentScrollerViewReflecting>())
        owner->chatGroupContentScrollerViewIsReflecting(*this);
    VMChatAlwaysOverlayScrollView::reflectScrolledClipView(clipView);
}
