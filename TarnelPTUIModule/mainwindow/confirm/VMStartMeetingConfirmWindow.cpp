/*
 * Keeps a borderless window centred and turns a cancel into a close by its controller. The factory
 * first constructs the window, then subscribes it to resize notifications and run loop passes, and
 * both callbacks end in the same centring step.
 */
#include "mainwindow/confirm/VMStartMeetingConfirmWindow.h"

#include "base/Notification.h"
#include "base/RunLoop.h"
#include "mainwindow/VPStartMeetingConfirmWindowController.h"
#include "ui/Color.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMStartMeetingConfirmWindow> VMStartMeetingConfirmWindow::create(const ui::Rect& contentRect)
{
    std::shared_ptr<VMStartMeetingConfirmWindow> window(new VMStartMeetingConfirmWindow(contentRect));
    window->observeParent();
    return window;
}

VMStartMeetingConfirmWindow::VMStartMeetingConfirmWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
    setOpaque(false);
    // A clear, non-opaque window lets the rounded corners of the background view inside it show.
    setBackgroundColor(ui::Color::clearColor());
    setReleasedWhenClosed(false);
}

void VMStartMeetingConfirmWindow::observeParent()
{
    // The null sender lets resizes of other windows through, so the handler compares the sender
    // with the current parent. The parent can therefore change without a new subscription.
    m_subscriptions.observe(ui::WindowNotification::DidResize, nullptr, [this](const base::Notification& notification) {
        const auto parent = parentWindow();
        if (parent && notification.object().identity() == static_cast<const base::Object*>(parent.get()))
            centerOnParent();
    });
    m_subscriptions.onRunLoopActivity(base::RunLoop::Activity::EndOfPass, [this] {
        if (isVisible())
            centerOnParent();
    });
}

void VMStartMeetingConfirmWindow::cancelOperation()
{
    if (auto controller = std::dynamic_pointer_cast<VPStartMeetingConfirmWindowController>(windowController()))
        controller->close();
}

void VMStartMeetingConfirmWindow::centerOnParent()
{
    const auto parent = parentWindow();
    if (!parent) {
        center();
        return;
    }
    const ui::Rect outer = parent->frame();
    const ui::Size size = frame().size;
    // A parent at x = 200 and 1000 wide puts a 400 wide window at 200 + 300 = 500.
    setFrameOrigin(ui::Point(outer.origin.x + (outer.size.width - size.width) / 2,
                             outer.origin.y + (outer.size.height - size.height) / 2));
}
