/*
 * Compares the window model with the state recorded at the previous call and turns the differences
 * into backend calls. Each window is handled first, then windows that left the model are
 * destroyed, then key window and cursor are settled, and one flush ends the pass.
 */
#include "WindowSystemSync.h"

#include <algorithm>

#include "ui/Window.h"

namespace ui {

void WindowSystemSync::synchronize(WindowSystemBackend& backend, const Model& model)
{
    std::set<int> alive;
    for (Window* window : model.windows) {
        alive.insert(window->windowNumber());
        bool visible = std::any_of(model.onScreen.begin(), model.onScreen.end(),
                                   [&](const WindowRef& shown) { return shown.get() == window; });
        synchronizeWindow(backend, *window, visible, model.redrawn.count(window->windowNumber()) > 0);
    }
    // erase returns the next iterator, so the loop steps forward by hand only when it keeps an
    // entry.
    for (auto it = m_known.begin(); it != m_known.end();) {
        if (alive.count(it->first)) {
            ++it;
            continue;
        }
        backend.destroyWindow(it->first);
        it = m_known.erase(it);
    }
    int key = model.keyWindow ? model.keyWindow->windowNumber() : 0;
    if (key != m_keyWindow && model.keyWindow && m_known[key].visible)
        backend.makeKey(*model.keyWindow);
    m_keyWindow = key;
    if (auto cursor = Cursor::currentCursor(); cursor && cursor->kind() != m_cursor) {
        m_cursor = cursor->kind();
        backend.setCursor(m_cursor);
    }
    backend.flush();
}

void WindowSystemSync::synchronizeWindow(WindowSystemBackend& backend, Window& window, bool visible, bool redrawn)
{
    auto found = m_known.find(window.windowNumber());
    if (found == m_known.end()) {
        // A window shows on the display once it first goes on screen.
        if (!visible)
            return;
        backend.createWindow(window);
        // Recorded as not visible, so the checks below still send orderFront; frame and title
        // already match and are not sent again.
        found = m_known.emplace(window.windowNumber(), Known { false, window.frame(), window.title() }).first;
        redrawn = true;
    }
    Known& known = found->second;
    bool resized = known.frame.size != window.frame().size;
    if (known.frame != window.frame())
        backend.setFrame(window);
    if (known.title != window.title())
        backend.setTitle(window);
    if (known.fullScreen != window.isFullScreen())
        backend.setFullScreen(window, window.isFullScreen());
    if (visible && !known.visible)
        backend.orderFront(window);
    // A miniaturized window also leaves the screen, but the backend hears of that through
    // setMiniaturized rather than orderOut.
    if (!visible && known.visible && !window.isMiniaturized())
        backend.orderOut(window.windowNumber());
    if (known.miniaturized != window.isMiniaturized())
        backend.setMiniaturized(window, window.isMiniaturized());
    if (visible && (redrawn || resized || !known.visible))
        backend.redraw(window, Rect({}, window.frame().size));
    // Must come last: the comparisons above need the old values.
    known = Known { visible, window.frame(), window.title(), window.isMiniaturized(), window.isFullScreen() };
}

} // namespace ui
