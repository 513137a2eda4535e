/*
 * Links a controller with its window and puts off loading the window until window() is first
 * called. showWindow() goes through window() and so may load it, while close() only looks at the
 * stored window.
 */
#include "ui/WindowController.h"

#include "ui/Window.h"

namespace ui {

std::shared_ptr<WindowController> WindowController::create(const WindowRef& window)
{
    auto controller = std::shared_ptr<WindowController>(new WindowController());
    if (window)
        controller->setWindow(window);
    return controller;
}

WindowRef WindowController::window()
{
    if (!m_window && !m_loading) {
        // Guarded: a windowDidLoad that asks for the window must not load it again.
        m_loading = true;
        windowWillLoad();
        loadWindow();
        if (m_window)
            windowDidLoad();
        m_loading = false;
    }
    return m_window;
}

void WindowController::setWindow(const WindowRef& window)
{
    // The old window loses its link before the new one is stored; passing the same window again
    // skips this.
    if (m_window && m_window != window)
        m_window->setWindowController(nullptr);
    m_window = window;
    if (window)
        window->setWindowController(self<WindowController>());
}

void WindowController::showWindow()
{
    auto w = window();
    if (!w)
        return;
    if (w->canBecomeKeyWindow())
        w->makeKeyAndOrderFront();
    else
        w->orderFront();
}

void WindowController::close()
{
    if (m_window)
        m_window->close();
}

} // namespace ui
