/*
 * Shows a view in a popover at a host view and removes it at once or after a delay.
 * m_isDisappearing is set while a delayed removal is pending, and showing, disappear and cleanUp
 * each cancel it. The delegate is told before a show and after disappear closes a shown popover,
 * but not when cleanUp closes it.
 */
#include "VCommonUI/VMPopover.h"

#include "ui/Event.h"
#include "ui/View.h"
#include "ui/Window.h"

std::shared_ptr<VMPopover> VMPopover::popover()
{
    std::shared_ptr<VMPopover> popover(new VMPopover());
    popover->m_popover = ui::Popover::create();
    return popover;
}

VMPopover::~VMPopover() { cleanUp(); }

void VMPopover::setContentView(ui::ViewRef view)
{
    if (view)
        m_popover->setContentSize(view->frame().size);
    m_popover->setContentView(std::move(view));
}

void VMPopover::showAtHostView(const ui::ViewRef& hostView, bool makeKey)
{
    if (!hostView || !hostView->window() || !m_popover->contentView())
        return;
    // Otherwise a removal asked for earlier would close the popover just shown.
    m_disappearance.cancelAll();
    m_isDisappearing = false;
    if (auto owner = delegate())
        owner->popoverWillShow(*this);
    // Read again, as the content may have been resized since it was set.
    m_popover->setContentSize(m_popover->contentView()->frame().size);
    m_popover->showRelativeToRect(hostView->bounds(), hostView, ui::RectEdge::MaxY);
    if (auto window = m_popover->popoverWindow(); window && makeKey)
        window->makeKeyWindow();
}

void VMPopover::disappearWithDaley(double seconds)
{
    m_disappearance.cancelAll();
    m_isDisappearing = true;
    // The timer holds a bare pointer to this object, so the destructor has to cancel it, which it
    // does through cleanUp.
    m_disappearance.afterDelay(seconds, [this, seconds] { onDisappearTimer(seconds); });
}

// Held while the pointer is over the popover: looked at again after the same
// delay, so it goes soon after the pointer has left.
void VMPopover::onDisappearTimer(double seconds)
{
    if (m_holdWhenMouseHover && isShown() && isMouseOnPopover()) {
        m_disappearance.afterDelay(seconds, [this, seconds] { onDisappearTimer(seconds); });
        return;
    }
    disappear();
}

bool VMPopover::isMouseOnPopover() const
{
    auto window = m_popover->popoverWindow();
    return window && ui::rectContainsPoint(window->frame(), ui::Event::mouseLocation());
}

void VMPopover::disappear()
{
    m_disappearance.cancelAll();
    m_isDisappearing = false;
    // A popover already closed brings no second notice to the delegate.
    if (!m_popover->isShown())
        return;
    m_popover->close();
    if (auto owner = delegate())
        owner->popoverDidDisappeared(*this);
}

void VMPopover::cleanUp()
{
    m_disappearance.cancelAll();
    m_isDisappearing = false;
    if (m_popover && m_popover->isShown())
        m_popover->close();
    m_delegate.reset();
}
