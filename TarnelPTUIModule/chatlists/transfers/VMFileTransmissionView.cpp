/*
 * Follows the pointer and the window's key state for one transfer row and turns them into a
 * background colour and hover calls. Mouse events, a rebuilt tracking area and key changes of the
 * window all end in refresh, which sets the colour and then tells the delegate. Moving to another
 * window renews both the subscriptions and the tracking area.
 */
#include "chatlists/transfers/VMFileTransmissionView.h"

#include "base/NotificationCenter.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Layer.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMFileTransmissionView> VMFileTransmissionView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMFileTransmissionView> view(new VMFileTransmissionView(frame));
    view->refresh();
    return view;
}

VMFileTransmissionView::VMFileTransmissionView(const ui::Rect& frame) : ui::View(frame) { setWantsLayer(true); }

VMFileTransmissionView::~VMFileTransmissionView()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
}

void VMFileTransmissionView::updateTrackingAreas()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea = ui::TrackingArea::create(
        bounds(),
        ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved | ui::TrackingOption::ActiveAlways,
        std::static_pointer_cast<ui::Responder>(shared_from_this()));
    addTrackingArea(m_trackingArea);
    auto shown = window();
    // The pointer is looked up afresh because the row may have moved under a resting pointer, with
    // no enter or exit event to tell of it. Without a window it counts as outside.
    m_mouseIn = shown && ui::rectContainsPoint(bounds(), convertPointFromView(shown->mouseLocationOutsideOfEventStream(), nullptr));
    refresh();
}

void VMFileTransmissionView::viewDidMoveToWindow()
{
    observeWindowKey();
    updateTrackingAreas();
}

void VMFileTransmissionView::observeWindowKey()
{
    // The old subscriptions go before the window is checked, so a view taken out of its window
    // stops listening to it.
    m_windowSubscriptions.cancelAll();
    auto shown = window();
    if (!shown)
        return;
    std::weak_ptr<ui::View> weak = self<ui::View>();
    // The callback uses the view only if the weak reference shows that it still exists.
    auto onKeyChange = [this, weak](const base::Notification&) {
        if (weak.lock())
            refresh();
    };
    m_windowSubscriptions.observe(ui::WindowNotification::DidBecomeKey, shown.get(), onKeyChange);
    m_windowSubscriptions.observe(ui::WindowNotification::DidResignKey, shown.get(), onKeyChange);
}

void VMFileTransmissionView::mouseEntered(const ui::Event&)
{
    m_mouseIn = true;
    refresh();
}

void VMFileTransmissionView::mouseExited(const ui::Event&)
{
    m_mouseIn = false;
    refresh();
}

void VMFileTransmissionView::refresh()
{
    auto shown = window();
    m_windowActive = shown && shown->isKeyWindow();
    if (!m_mouseIn)
        layer()->backgroundColor = ui::Color::colorWithCalibratedRed(1, 1, 1, 1);
    else if (m_windowActive)
        layer()->backgroundColor = ui::Color::colorWithCalibratedRed(0.96484375, 0.96484375, 0.984375, 1);
    else
        layer()->backgroundColor = ui::Color::colorWithCalibratedRed(0.9, 0.9, 0.9, 1);
    setNeedsDisplay(true);
    // The delegate is called even when nothing has changed, so its hover methods must bear being
    // repeated.
    if (!m_delegate)
        return;
    if (m_mouseIn)
        m_delegate->fileTransmissionViewHoverOn();
    else
        m_delegate->fileTransmissionViewHoverOut();
}
