#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"

#include "ui/Window.h"

std::shared_ptr<VMMouseDownCanMoveWindowButton> VMMouseDownCanMoveWindowButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMMouseDownCanMoveWindowButton>(new VMMouseDownCanMoveWindowButton(frame));
}

ui::Point VMMouseDownCanMoveWindowButton::screenPoint(const ui::Event& event) const
{
    auto window = this->window();
    return window ? window->convertPointToScreen(event.locationInWindow()) : event.locationInWindow();
}

void VMMouseDownCanMoveWindowButton::mouseDown(const ui::Event& event)
{
    m_moved = false;
    m_dragStart.reset();
    if (auto window = this->window(); window && isEnabled()) {
        m_dragStart = screenPoint(event);
        m_windowOriginAtStart = window->frame().origin;
    }
    VMButton::mouseDown(event);
}

// The window follows the pointer by the distance it moved since the press;
// the point is measured on the screen, as the window moves under it.
void VMMouseDownCanMoveWindowButton::mouseDragged(const ui::Event& event)
{
    auto window = this->window();
    if (!m_dragStart || !window)
        return VMButton::mouseDragged(event);
    auto now = screenPoint(event);
    double dx = now.x - m_dragStart->x;
    double dy = now.y - m_dragStart->y;
    if (dx == 0 && dy == 0)
        return;
    m_moved = true;
    setHighlighted(false);
    window->setFrameOrigin(ui::Point(m_windowOriginAtStart.x + dx, m_windowOriginAtStart.y + dy));
}

void VMMouseDownCanMoveWindowButton::mouseUp(const ui::Event& event)
{
    bool moved = m_moved;
    m_dragStart.reset();
    m_moved = false;
    if (!moved)
        return VMButton::mouseUp(event);
    // A drag is not a click: end the press without sending the action.
    setHighlighted(false);
    ui::Button::mouseUp(*event.withLocation(ui::Point(-1e9, -1e9), event.windowNumber()));
}
