/*
 * Stores the new frame through the base class before telling the delegate, so a callback that
 * reads the frame finds the new one.
 */
#include "chatlists/contents/VMChatGroupView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMChatGroupView> VMChatGroupView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatGroupView>(new VMChatGroupView(frame));
}

void VMChatGroupView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    auto owner = m_delegate.lock();
    // A delegate that is gone, or isn't a VMChatGroupViewDelegate, is skipped.
    if (auto* listener = dynamic_cast<VMChatGroupViewDelegate*>(owner.get()))
        listener->frameDidChange();
}

void VMChatGroupView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}
