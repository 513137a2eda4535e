#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/RunLoop.h"
#include "ui/WindowSystemBackend.h"

// Xlib after the platform's headers: its macros (None, Above ...) would rename their names.
#include <X11/Xlib.h>

namespace ui::x11 {

// The window system on an X server (Xlib): each window of the model is a
// top-level X window of its frame's size, drawn by the window renderer and
// put on it as an image (only the rect asked for); the server's input comes back as the platform's events
// through Application::sendEvent, a close request from the window manager asks
// the window (performClose), and a change of the root window's size replaces
// the screens. The connection is watched by the main run loop, so input,
// timers and posted work interleave on the main thread.
class X11WindowSystem final : public WindowSystemBackend, public std::enable_shared_from_this<X11WindowSystem> {
public:
    // Null when the display cannot be opened.
    static std::shared_ptr<X11WindowSystem> connect(const std::string& displayName);
    ~X11WindowSystem() override;

    bool isOnScreen() const override { return true; }
    void createWindow(const Window& window) override;
    void destroyWindow(int windowNumber) override;
    void orderFront(const Window& window) override;
    void orderOut(int windowNumber) override;
    void setFrame(const Window& window) override;
    void setTitle(const Window& window) override;
    void setMiniaturized(const Window& window, bool miniaturized) override;
    void setFullScreen(const Window& window, bool fullScreen) override;
    void makeKey(const Window& window) override;
    void setCursor(Cursor::Kind kind) override;
    void redraw(Window& window, const Rect& rect) override;
    void flush() override;
    void disconnect() override;

    Display* display() const { return m_display; }
    // The X window that shows the model's window; 0 when none does.
    ::Window xWindowFor(int windowNumber) const;
    // Handles every event the connection holds now.
    void processPendingEvents();

private:
    struct Shown {
        ::Window xWindow { 0 };
        int width { 0 };
        int height { 0 };
    };
    explicit X11WindowSystem(Display* display);
    void adoptRootSize();
    // Top-left corner on the root window of a frame in screen coordinates (y up).
    std::pair<int, int> rootPosition(const Rect& frame) const;
    int windowNumberFor(::Window xWindow) const;
    void handle(XEvent& event);
    void handleConfigure(const XConfigureEvent& event);
    void handleClientMessage(const XClientMessageEvent& event);
    void handleFocus(::Window xWindow);
    void deactivateUnlessFocused();
    void dispatchInput(XEvent& event, int windowNumber);
    void keepAboveOwner(const Window& window, ::Window xWindow);
    void removeDecorations(::Window xWindow);
    void sendNetWmState(::Window xWindow, bool add, Atom property);
    int clickCount(const XButtonEvent& event);

    Display* m_display { nullptr };
    int m_screen { 0 };
    ::Window m_root { 0 };
    int m_rootHeight { 0 };
    Atom m_deleteWindow { 0 };
    Atom m_protocols { 0 };
    Atom m_netWmName { 0 };
    Atom m_utf8String { 0 };
    Atom m_netWmState { 0 };
    Atom m_netWmStateFullScreen { 0 };
    std::map<int, Shown> m_shown; // by window number
    base::RunLoop* m_runLoop { nullptr };
    uint64_t m_runLoopSource { 0 };
    Time m_lastClickTime { 0 };
    unsigned int m_lastClickButton { 0 };
    int m_clicks { 0 };
    bool m_focusLeft { false };
};

} // namespace ui::x11
