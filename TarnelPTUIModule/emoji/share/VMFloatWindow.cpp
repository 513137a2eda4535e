/*
 * Shows a view in a borderless child window just under another view and closes it when the user
 * turns elsewhere. showView sizes and places the window, attaches it to the anchor's window and
 * starts the observers. A click in another window goes through autoclose, where the delegate may
 * refuse, while the parent's loss of key status closes it without asking. close ends the
 * observers, so each showView starts them anew.
 */
#include "emoji/VMFloatWindow.h"

#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {
// Left and right mouse down, right mouse up.
constexpr ui::EventMask kClickEvents = ui::eventMaskFromType(ui::EventType::LeftMouseDown)
    | ui::eventMaskFromType(ui::EventType::RightMouseDown) | ui::eventMaskFromType(ui::EventType::RightMouseUp);
} // namespace

std::shared_ptr<VMFloatWindow> VMFloatWindow::create()
{
    std::shared_ptr<VMFloatWindow> window(new VMFloatWindow());
    window->setHasShadow(true);
    window->setBackgroundColor(ui::Color::clearColor());
    window->setOpaque(false);
    window->setReleasedWhenClosed(false);
    return window;
}

VMFloatWindow::VMFloatWindow()
    : ui::Window(ui::Rect(0, 0, 10, 10), ui::WindowStyle::Borderless)
{
}

VMFloatWindow::~VMFloatWindow() { m_observers.cancelAll(); }

void VMFloatWindow::showView(const ui::ViewRef& view, const ui::ViewRef& relativeView)
{
    ui::WindowRef parent = relativeView ? relativeView->window() : nullptr;
    if (!view || !parent)
        return;
    const ui::Size size = view->bounds().size;
    const ui::Point inWindow = relativeView->convertPointToView(relativeView->frame().origin, nullptr);
    const ui::Point onScreen = parent->convertPointToScreen(inWindow);
    // Screen y grows upward, so the height is subtracted to bring the top edge under the anchor:
    // with the anchor at 500 and a height of 120, the origin is 380 less the gap.
    setFrame(ui::Rect(onScreen.x, onScreen.y - size.height - kGapBelowAnchor, size.width, size.height), true);
    setContentView(view);
    parent->addChildWindow(self<VMFloatWindow>(), ui::WindowOrderingMode::Above);
    startObservers(parent);
}

void VMFloatWindow::startObservers(const ui::WindowRef& parent)
{
    m_observers.cancelAll();
    std::weak_ptr<VMFloatWindow> weak = self<VMFloatWindow>();
    // The weak pointer keeps the monitor from owning the window, and returning the event lets the
    // click still reach its target.
    const uint64_t monitor = ui::Event::addLocalMonitorForEvents(kClickEvents, [weak](const ui::EventRef& event) {
        auto shown = weak.lock();
        if (shown && event && event->windowNumber() != shown->windowNumber())
            shown->autoclose();
        return event;
    });
    m_observers.add([monitor] { ui::Event::removeMonitor(monitor); });
    m_observers.observe(ui::WindowNotification::DidResignKey, parent.get(), [weak](const base::Notification&) {
        if (auto shown = weak.lock())
            shown->close();
    });
}

void VMFloatWindow::autoclose()
{
    if (m_floatDelegate && !m_floatDelegate->floatWindowShouldAutoclose(*this))
        return;
    close();
}

void VMFloatWindow::close()
{
    if (auto parent = parentWindow())
        parent->removeChildWindow(this);
    orderOut();
    m_observers.cancelAll();
}
