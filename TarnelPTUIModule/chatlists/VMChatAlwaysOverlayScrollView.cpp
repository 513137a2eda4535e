/*
 * Builds a scroll view that stays in overlay style: create installs a clip view and the style.
 */
#include "chatlists/VMChatAlwaysOverlayScrollView.h"

#include "ui/ClipView.h"

std::shared_ptr<VMChatAlwaysOverlayScrollView> VMChatAlwaysOverlayScrollView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMChatAlwaysOverlayScrollView>(new VMChatAlwaysOverlayScrollView(frame));
    setUp(*view);
    return view;
}

void VMChatAlwaysOverlayScrollView::setUp(VMChatAlwaysOverlayScrollView& view)
{
    view.setContentView(ui::ClipView::create());
    view.setScrollerStyle(ui::ScrollerStyle::Overlay);
}

// Ignores the requested style, so later calls through this setter cannot bring back another one.
void VMChatAlwaysOverlayScrollView::setScrollerStyle(ui::ScrollerStyle)
{
    ui::ScrollView::setScrollerStyle(ui::ScrollerStyle::Overlay);
}
