/*
 * Turns the pointer's enter and exit events into calls on the window that hosts the view, with the
 * exit held back by a one-shot timer. mouseExited sets a flag and starts the timer, mouseEntered
 * clears the flag, and onTimer passes the exit on if the flag is still set. The window is looked
 * up at each call, so a view in no such window tells nobody.
 */
#include "video/floating/VMFloatingWindowTrackingView.h"

#include "ui/Window.h"
#include "video/floating/VMFloatingVideoResetProtocol.h"

namespace {

VMFloatingVideoResetProtocol* trackedFloatingWindow(const ui::View& view)
{
    auto window = view.window();
    return dynamic_cast<VMFloatingVideoResetProtocol*>(window.get());
}

} // namespace

std::shared_ptr<VMFloatingWindowTrackingView> VMFloatingWindowTrackingView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMFloatingWindowTrackingView> view(new VMFloatingWindowTrackingView(frame));
    view->observeHiding();
    return view;
}

void VMFloatingWindowTrackingView::mouseEntered(const ui::Event& event)
{
    MacThumbnailTrackingView::mouseEntered(event);
    if (auto* window = trackedFloatingWindow(*this))
        window->onmouseEntered();
    m_ismouseExited = false;
}

void VMFloatingWindowTrackingView::mouseExited(const ui::Event& event)
{
    MacThumbnailTrackingView::mouseExited(event);
    m_ismouseExited = true;
    // A second exit within the delay drops the older timer, so the 0.6 seconds count from the last
    // exit.
    invalidateTimer();
    // Also while a modal panel runs or the mouse is being tracked, so that the
    // bar does not stay up for the length of a menu or a drag.
    std::weak_ptr<VMFloatingWindowTrackingView> weakSelf =
        std::static_pointer_cast<VMFloatingWindowTrackingView>(shared_from_this());
    // An entry does not stop this timer: it still fires, and onTimer then finds the flag cleared.
    m_timer = m_subscriptions.timer(
        kExitDelay, false,
        [weakSelf](base::Timer&) {
            if (auto self = weakSelf.lock())
                self->onTimer();
        },
        { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
}

void VMFloatingWindowTrackingView::onTimer()
{
    if (m_ismouseExited) {
        if (auto* window = trackedFloatingWindow(*this))
            window->onmouseExited();
    }
    invalidateTimer();
}

void VMFloatingWindowTrackingView::invalidateTimer()
{
    if (!m_timer)
        return;
    m_timer->invalidate();
    m_timer.reset();
}

void VMFloatingWindowTrackingView::cleanUp()
{
    MacThumbnailTrackingView::cleanUp();
    invalidateTimer();
}
