#pragma once

#include <memory>
#include <string>

#include "ui/Cursor.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// Where the application's windows appear. The window system is a retained
// model (ui::Window, ui::Application); beneath it a backend shows each window
// the model puts on screen and feeds what a person does back in as events,
// through Application::sendEvent, so hit-testing, tracking areas and the
// responder chain work the same with or without a display. The application
// keeps the backend in step with the model at the end of each run-loop pass:
// the calls below come from there, windows named by their window number.
class WindowSystemBackend {
public:
    virtual ~WindowSystemBackend() = default;

    // True when the windows appear on a display that a person can see.
    virtual bool isOnScreen() const = 0;

    virtual void createWindow(const Window& window) = 0;
    virtual void destroyWindow(int windowNumber) = 0;
    virtual void orderFront(const Window& window) = 0;
    virtual void orderOut(int windowNumber) = 0;
    // Moves and resizes the window to its frame (screen coordinates, y up).
    virtual void setFrame(const Window& window) = 0;
    virtual void setTitle(const Window& window) = 0;
    virtual void setMiniaturized(const Window& window, bool miniaturized) = 0;
    virtual void setFullScreen(const Window& window, bool fullScreen) = 0;
    virtual void makeKey(const Window& window) = 0;
    virtual void setCursor(Cursor::Kind kind) = 0;
    // Draws the rect (in the window's frame coordinates, y up) anew.
    virtual void redraw(Window& window, const Rect& rect) = 0;
    // Hands what was asked to the display.
    virtual void flush() = 0;
    // Takes every window off the display and lets it go; nothing shows after.
    // The application calls it when it stops using the backend (it may still
    // be running one of the backend's own callbacks then).
    virtual void disconnect() { }
};

// The model alone: nothing appears and no input comes but what the program
// (a test, a script) sends. The backend of tests and of runs without a display.
class HeadlessWindowSystem final : public WindowSystemBackend {
public:
    bool isOnScreen() const override { return false; }
    void createWindow(const Window&) override { }
    void destroyWindow(int) override { }
    void orderFront(const Window&) override { }
    void orderOut(int) override { }
    void setFrame(const Window&) override { }
    void setTitle(const Window&) override { }
    void setMiniaturized(const Window&, bool) override { }
    void setFullScreen(const Window&, bool) override { }
    void makeKey(const Window&) override { }
    void setCursor(Cursor::Kind) override { }
    void redraw(Window&, const Rect&) override { }
    void flush() override { }
};

// Whether the environment names a display server for the windows (DISPLAY
// set, VELA_HEADLESS not 1); whether it can be reached is another matter.
bool environmentNamesDisplay();

// The backend a program starts with: the display server the environment
// names (DISPLAY) unless VELA_HEADLESS=1, else, or when it cannot be reached
// (said on the log), the headless one.
std::shared_ptr<WindowSystemBackend> makeWindowSystemBackendFromEnvironment();
// A backend on the named display server ("" for the environment's); null
// when it cannot be reached.
std::shared_ptr<WindowSystemBackend> connectToDisplay(const std::string& displayName);

// What a program does at start: gives the application the environment's
// backend; on a display a person sees the windows, so alerts and panels wait
// for their answer (UserPresence) instead of answering themselves.
void useWindowSystemFromEnvironment();

constexpr const char* kHeadlessVariable = "VELA_HEADLESS";

} // namespace ui
