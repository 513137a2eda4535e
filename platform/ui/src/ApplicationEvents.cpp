// How the application routes the events it receives.
#include "EventMonitors.h"
#include "ui/Application.h"
#include "ui/HotKeyService.h"
#include "ui/View.h"

namespace ui {

namespace {

// The key window, else the window of the modal session, takes key events.
WindowRef keyEventWindow(const Application& app, const Event& event)
{
    if (auto w = event.window())
        return w;
    return app.keyWindow() ? app.keyWindow() : app.modalWindow();
}

} // namespace

// Hot keys get the first claim on an event, then local monitors may replace or swallow it, then
// key equivalents are tried, and a window gets only what is left.
void Application::sendEvent(const EventRef& incoming)
{
    if (!incoming || HotKeyService::takeKeyEvent(*incoming))
        return;
    // A handler may send another event from inside this one; restoring the old value at the end
    // makes the outer event current again.
    auto previous = std::exchange(m_currentEvent, incoming);
    m_monitors->modifierFlags = incoming->modifierFlags();
    auto window = incoming->isMouseEvent() ? incoming->window() : keyEventWindow(*this, *incoming);
    if (incoming->isMouseEvent())
        m_monitors->mouseLocation = window ? window->convertPointToScreen(incoming->locationInWindow())
                                           : incoming->locationInWindow();
    EventRef event = m_monitors->runLocal(incoming);
    if (event) {
        // A monitor may have returned a different event, whose window must then be chosen afresh.
        m_currentEvent = event;
        if (event != incoming)
            window = event->isMouseEvent() ? event->window() : keyEventWindow(*this, *event);
        bool keyEquivalent = event->type() == EventType::KeyDown
            && (event->hasModifiers(Modifier::Command) || event->hasModifiers(Modifier::Control));
        // A key equivalent that nobody takes falls through to the window as an ordinary key event.
        if (keyEquivalent && performKeyEquivalent(*event)) {
            // handled as a key equivalent
        } else if (window && !isBlockedByModal(*window) && !window->attachedSheet()) {
            window->sendEvent(*event);
        }
    }
    m_currentEvent = previous;
}

// The window's views are asked before the main menu. A window blocked by a modal session is passed
// over, but the menu is still asked.
bool Application::performKeyEquivalent(const Event& event)
{
    auto window = keyEventWindow(*this, event);
    if (window && !isBlockedByModal(*window))
        if (auto content = window->contentView(); content && content->performKeyEquivalent(event))
            return true;
    return performMenuKeyEquivalent(event);
}

void Application::receiveEventForOtherApplication(const EventRef& event)
{
    if (!event || HotKeyService::takeKeyEvent(*event))
        return;
    if (event->isMouseEvent())
        m_monitors->mouseLocation = event->locationInWindow();
    m_monitors->runGlobal(*event);
}

} // namespace ui
