#include "sharing/select/VMShareSelectWindow.h"

#include "ui/WindowConstants.h"

std::shared_ptr<VMShareSelectWindow> VMShareSelectWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMShareSelectWindow>(new VMShareSelectWindow(contentRect, ui::WindowStyle::Borderless));
}

VMShareSelectWindow::~VMShareSelectWindow() { m_widges = nullptr; }

void VMShareSelectWindow::performClose()
{
    if (m_widges)
        m_widges->closeButton()->performClick();
}

void VMShareSelectWindow::performMiniaturize()
{
    if (m_widges)
        m_widges->miniaturizeButton()->performClick();
}

void VMShareSelectWindow::performZoom()
{
    if (m_widges)
        m_widges->zoomButton()->performClick();
}

std::shared_ptr<ui::Button> VMShareSelectWindow::standardWindowButton(ui::WindowButton kind) const
{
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

void VMShareSelectWindow::becomeKeyWindow()
{
    VMInvisibleWindow::becomeKeyWindow();
    redrawWidges();
}

void VMShareSelectWindow::resignKeyWindow()
{
    VMInvisibleWindow::resignKeyWindow();
    redrawWidges();
}

void VMShareSelectWindow::redrawWidges()
{
    if (m_widges)
        m_widges->setNeedsDisplay(true);
}
