/*
 * Overrides the window's frame constraint so that, during a phone call, a frame taller than the
 * visible area is lowered instead of shrunk.
 */
#include "mainwindow/main/VMSizeNotLimitWindow.h"

#include "core/PTManagers.h"
#include "phone/VMSIPCallHelper.h"
#include "ui/Screen.h"

std::shared_ptr<VMSizeNotLimitWindow> VMSizeNotLimitWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VMSizeNotLimitWindow>(new VMSizeNotLimitWindow(contentRect, styleMask));
}

VMSizeNotLimitWindow::VMSizeNotLimitWindow(const ui::Rect& contentRect, uint32_t styleMask)
    : ui::Window(contentRect, styleMask)
{
}

ui::Rect VMSizeNotLimitWindow::constrainFrameRect(const ui::Rect& frame, const std::shared_ptr<ui::Screen>& screen) const
{
    const auto sip = ptmanagers::sipCallHelper();
    const auto shown = screen ? screen : this->screen();
    if (!sip || !sip->isInSIPCall() || !shown)
        return ui::Window::constrainFrameRect(frame, screen);
    const ui::Rect& visible = shown->visibleFrame();
    if (frame.height() <= visible.height() || frame.maxY() <= visible.maxY())
        return ui::Window::constrainFrameRect(frame, screen);
    ui::Rect moved = frame;
    // With a visible area from 0 to 900 and a frame at y 0 with height 1000, the top is 100 too
    // high: y becomes -100 and the height stays 1000.
    moved.origin.y -= frame.maxY() - visible.maxY();
    return moved;
}
