/*
 * Sets up the borderless pop-up, hosts the tone view in it and watches mouse events to close it.
 * The window must be owned by a shared pointer before its set-up runs, because the event monitor
 * takes a weak reference to it. The monitor lasts until cleanUp or the destructor removes it,
 * whichever comes first.
 */
#include "emoji/skintone/VMSkinToneWindow.h"

#include "emoji/skintone/VMSkinToneView.h"
#include "ui/Event.h"
#include "ui/WindowConstants.h"

namespace {
constexpr ui::EventMask kSkinToneWindowCloseEvents = ui::eventMaskFromType(ui::EventType::LeftMouseDown)
    | ui::eventMaskFromType(ui::EventType::RightMouseDown) | ui::eventMaskFromType(ui::EventType::RightMouseUp);
} // namespace

std::shared_ptr<VMSkinToneWindow> VMSkinToneWindow::create(const ui::Rect& contentRect)
{
    std::shared_ptr<VMSkinToneWindow> window(new VMSkinToneWindow(contentRect));
    window->initWithContentRect(contentRect);
    return window;
}

VMSkinToneWindow::VMSkinToneWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
}

VMSkinToneWindow::~VMSkinToneWindow()
{
    if (m_localMouseEventMonitor)
        ui::Event::removeMonitor(m_localMouseEventMonitor);
}

void VMSkinToneWindow::initWithContentRect(const ui::Rect& contentRect)
{
    setOpaque(false);
    setLevel(ui::WindowLevel::Normal + 1);
    setHasShadow(true);
    setReleasedWhenClosed(false);
    m_view = VMSkinToneView::create(ui::Rect(0, 0, contentRect.size.width, contentRect.size.height));
    setContentView(m_view);
    addLocalMouseEvt();
}

void VMSkinToneWindow::addLocalMouseEvt()
{
    std::weak_ptr<VMSkinToneWindow> weak = self<VMSkinToneWindow>();
    m_localMouseEventMonitor = ui::Event::addLocalMonitorForEvents(kSkinToneWindowCloseEvents, [weak](const ui::EventRef& event) {
        auto window = weak.lock();
        // A press on the pop-up's own buttons carries its window number and so leaves it open.
        if (window && event && window->isVisible() && event->windowNumber() != window->windowNumber())
            window->close();
        return event;
    });
}

void VMSkinToneWindow::cleanUp()
{
    if (m_localMouseEventMonitor)
        ui::Event::removeMonitor(m_localMouseEventMonitor);
    // Zero stands for no monitor, so the destructor or a second call does not remove the same one
    // again.
    m_localMouseEventMonitor = 0;
    if (m_view) {
        m_view->cleanUp();
        setContentView(nullptr);
        m_view.reset();
    }
}
