#include "qa_polls/qa/VMQAWindow.h"

#include "VCommonUI/VMWindowWidges.h"
#include "ui/Button.h"

std::shared_ptr<VMQAWindow> VMQAWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VMQAWindow>(new VMQAWindow(contentRect, styleMask));
}

VMQAWindow::~VMQAWindow()
{
    setWidges(nullptr);
}

void VMQAWindow::performClose()
{
    if (m_widges && m_widges->closeButton())
        m_widges->closeButton()->performClick();
}

void VMQAWindow::performMiniaturize()
{
    if (m_widges && m_widges->miniaturizeButton())
        m_widges->miniaturizeButton()->performClick();
}

void VMQAWindow::performZoom()
{
    if (m_widges && m_widges->zoomButton())
        m_widges->zoomButton()->performClick();
}

std::shared_ptr<ui::Button> VMQAWindow::standardWindowButton(ui::WindowButton kind) const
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

void VMQAWindow::becomeKeyWindow()
{
    VMInvisibleWindow::becomeKeyWindow();
    redisplayWidges();
}

void VMQAWindow::resignKeyWindow()
{
    VMInvisibleWindow::resignKeyWindow();
    redisplayWidges();
}

void VMQAWindow::redisplayWidges()
{
    if (m_widges)
        m_widges->setNeedsDisplay(true);
}
