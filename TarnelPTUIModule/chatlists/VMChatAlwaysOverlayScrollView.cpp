#include "chatlists/VMChatAlwaysOverlayScrollView.h"

#include "ui/ClipView.h"

std::shared_ptr<VMChatAlwaysOverlayScrollView> VMChatAlwaysOverlayScrollView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMChatAlwaysOverlayScrollView>(new VMChatAlwaysOverlayScrollView(frame));
    view->setContentView(ui::ClipView::create());
    view->setScrollerStyle(ui::ScrollerStyle::Overlay);
    return view;
}

void VMChatAlwaysOverlayScrollView::setScrollerStyle(ui::ScrollerStyle)
{
    ui::ScrollView::setScrollerStyle(ui::ScrollerStyle::Overlay);
}
