#pragma once

#include <memory>

#include "ui/Forward.h"
#include "ui/Responder.h"

namespace ui {

// Owns and manages one window, made on first use: window() runs
// windowWillLoad, loadWindow and windowDidLoad, in this order. The window
// knows its controller (not retained) and passes unhandled events to it.
class WindowController : public Responder {
public:
    // A controller of an existing window (null: one that loads its own).
    static std::shared_ptr<WindowController> create(const WindowRef& window = nullptr);

    WindowRef window();
    void setWindow(const WindowRef& window);
    bool isWindowLoaded() const { return m_window != nullptr; }

    virtual void windowWillLoad() { }
    // Makes the window; overrides call setWindow. The default makes none.
    virtual void loadWindow() { }
    virtual void windowDidLoad() { }

    // Shows the window: key and front when it can become key, else front.
    virtual void showWindow();
    void close();

protected:
    WindowController() = default;

private:
    WindowRef m_window;
    bool m_loading { false };
};

} // namespace ui
