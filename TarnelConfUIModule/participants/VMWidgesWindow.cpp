/*
 * Routes close, miniaturize and zoom to the buttons of the widgets view set on the window. Without
 * that view or the button in question, the operation does nothing.
 */
#include "participants/VMWidgesWindow.h"

#include "ui/Button.h"

VMWidgesWindow::~VMWidgesWindow() { m_widges = nullptr; }

void VMWidgesWindow::performClose()
{
    if (m_widges && m_widges->closeButton())
        m_widges->closeButton()->performClick();
}

void VMWidgesWindow::performMiniaturize()
{
    if (m_widges && m_widges->miniaturizeButton())
        m_widges->miniaturizeButton()->performClick();
}

void VMWidgesWindow::performZoom()
{
    if (m_widges && m_widges->zoomButton())
        m_widges->zoomButton()->performClick();
}

std::shared_ptr<ui::Button> VMWidgesWindow::standardWindowButton(ui::WindowButton kind) const
{
    // The base window's own buttons are offered only while no widgets are set; once they are, a
    // missing widgets button is returned as null.
    if (!m_widges)
        return VMInvisibleWindow::standardWindowButton(kind);
    switch (kind) {
    case ui::WindowButton::Close:
        return m_widges->closeButton();
    case ui::WindowButton::Miniaturize:
        return m_widges->miniaturizeButton();
    case ui::WindowButton::Zoom:
        return m_widges->zoomButton();
    default:
        return VMInvisibleWindow::standardWindowButton(kind);
    }
}

// The base handles the key change first, and the widgets are marked for redrawing after it.
void VMWidgesWindow::becomeKeyWindow()
{
    VMInvisibleWindow::becomeKeyWindow();
    redisplayWidges();
}

void VMWidgesWindow::resignKeyWindow()
{
    VMInvisibleWindow::resignKeyWindow();
    redisplayWidges();
}

void VMWidgesWindow::redisplayWidges()
{
    if (m_widges)
        m_widges->setNeedsDisplay(true);
}
