/*
 * Shows the model's windows as top-level X windows and feeds the server's events back to them.
 * m_shown links the two sides: calls from the model look up the X window by window number, and
 * arriving events look up the number by X window. connect opens the display and hooks its
 * descriptor to the main run loop, which runs processPendingEvents; that drains the queue through
 * handle, which deals with window changes itself and leaves input to dispatchInput. Once
 * disconnect has emptied m_shown and cleared m_display, calls for a window find nothing and
 * return.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "../rendering/CairoConversions.h"
#include "base/Log.h"
#include "ui/Application.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

// Xlib after the platform's headers: its macros (None, Above ...) would rename their names.
#include "X11EventTranslator.h"
#include "X11WindowSystem.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

namespace ui::x11 {

namespace {

// The server sends only what is selected here, so a new case in handle or dispatchInput may need
// its mask added. StructureNotifyMask brings the ConfigureNotify and MapNotify events;
// ClientMessage and MappingNotify come without a mask.
constexpr long kInputMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask
    | LeaveWindowMask | KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask;
constexpr Time kDoubleClickInterval = 400; // milliseconds

// A failed request (focusing a window the server has not mapped yet) is
// logged; Xlib's default handler would end the process.
int logXError(Display* display, XErrorEvent* error)
{
    // Xlib reports errors when it reads the server's reply, often well after the failing call, so
    // the log line may not stand next to its cause. No X request may be made from in here.
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text - 1);
    base::Log::info("ui", std::string("X request failed: ") + text);
    return 0;
}

unsigned int fontCursorShape(Cursor::Kind kind)
{
    switch (kind) {
    case Cursor::Kind::IBeam: return XC_xterm;
    case Cursor::Kind::PointingHand: return XC_hand2;
    case Cursor::Kind::Crosshair: return XC_crosshair;
    case Cursor::Kind::OpenHand:
    // The X cursor font has no open or closed hand, so both share the four-way move cursor.
    case Cursor::Kind::ClosedHand: return XC_fleur;
    case Cursor::Kind::ResizeLeftRight:
    case Cursor::Kind::ResizeLeft:
    case Cursor::Kind::ResizeRight: return XC_sb_h_double_arrow;
    case Cursor::Kind::ResizeUpDown:
    case Cursor::Kind::ResizeUp:
    case Cursor::Kind::ResizeDown: return XC_sb_v_double_arrow;
    case Cursor::Kind::OperationNotAllowed: return XC_X_cursor;
    default: return XC_left_ptr;
    }
}

// Pictures go to the server as 32-bit pixels of 8-bit red, green and blue.
bool hasThirtyTwoBitTrueColor(Display* display)
{
    int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    // redraw hands over Cairo's pixels unconverted, so the three masks must match Cairo's layout
    // exactly; with red and blue exchanged, for example, the colors would come out swapped.
    return DefaultDepth(display, screen) >= 24 && visual->c_class == TrueColor && visual->red_mask == 0xff0000
        && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

// X refuses a window of zero width or height, hence the minimum: 0.3 gives 1, 200.4 gives 200.
// handleConfigure compares sizes through this same rounding.
int pixels(double points) { return std::max(1, int(std::lround(points))); }

// Null when there is no application, so event handlers can run before it exists or after it is
// gone.
WindowRef modelWindow(int windowNumber)
{
    auto* app = Application::sharedApplication();
    return app ? app->windowWithWindowNumber(windowNumber) : nullptr;
}

} // namespace

std::shared_ptr<X11WindowSystem> X11WindowSystem::connect(const std::string& displayName)
{
    // A null name makes Xlib read the DISPLAY environment variable.
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display)
        return nullptr;
    if (!hasThirtyTwoBitTrueColor(display)) {
        base::Log::warning("ui", "the display has no 24-bit TrueColor visual; the windows stay off screen");
        XCloseDisplay(display);
        return nullptr;
    }
    // The handler belongs to the whole process, not to this connection, so it also receives the
    // errors of other displays opened here.
    XSetErrorHandler(logXError);
    auto system = std::shared_ptr<X11WindowSystem>(new X11WindowSystem(display));
    // The run loop's callbacks hold only a weak reference; a strong one would keep the system
    // alive for as long as its source is registered.
    std::weak_ptr<X11WindowSystem> weak = system;
    system->m_runLoop = base::RunLoop::main();
    system->m_runLoopSource = system->m_runLoop->addFileDescriptorSource(
        ConnectionNumber(display),
        [weak] {
            if (auto alive = weak.lock())
                alive->processPendingEvents();
        },
        [weak] {
            auto alive = weak.lock();
            // Xlib may have read events into its own queue while waiting for a reply. The
            // descriptor no longer shows those as readable, so without this question they would
            // wait until the server sent something more.
            return alive && alive->m_display && XEventsQueued(alive->m_display, QueuedAlready) > 0;
        });
    return system;
}

X11WindowSystem::X11WindowSystem(Display* display)
    : m_display(display)
    , m_screen(DefaultScreen(display))
    , m_root(RootWindow(display, m_screen))
{
    m_deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    m_protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    m_netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    m_utf8String = XInternAtom(display, "UTF8_STRING", False);
    m_netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    m_netWmStateFullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    // Selecting structure events on the root makes a change of the screen size arrive as a
    // ConfigureNotify for m_root, which handleConfigure picks up.
    XSelectInput(display, m_root, StructureNotifyMask);
    adoptRootSize();
}

X11WindowSystem::~X11WindowSystem() { disconnect(); }

void X11WindowSystem::disconnect()
{
    if (!m_display)
        return;
    // The source goes before the connection closes, so the loop never watches a closed descriptor.
    // m_runLoop is null until connect has set it, and the source is removed only while that loop
    // is still the main one.
    if (m_runLoop && base::RunLoop::main() == m_runLoop)
        m_runLoop->removeFileDescriptorSource(m_runLoopSource);
    for (auto& [number, shown] : m_shown)
        XDestroyWindow(m_display, shown.xWindow);
    m_shown.clear();
    // m_display turns null here, which makes a second call, such as the destructor's after an
    // explicit disconnect, return at the top.
    XCloseDisplay(std::exchange(m_display, nullptr));
}

// The screens are the root window: one screen of its size, scale 1.
void X11WindowSystem::adoptRootSize()
{
    XWindowAttributes root {};
    XGetWindowAttributes(m_display, m_root, &root);
    // The height is stored even when the screens stay as they are, since rootPosition and
    // handleConfigure flip y with it.
    m_rootHeight = root.height;
    auto screens = Screen::screens();
    Rect frame(0, 0, root.width, root.height);
    // Replacing the screens with an identical one is avoided; the constructor and each root change
    // come through here.
    if (screens.size() == 1 && screens.front()->frame() == frame)
        return;
    Screen::setScreens({ ScreenDescription { .frame = frame } });
}

std::pair<int, int> X11WindowSystem::rootPosition(const Rect& frame) const
{
    // The frame's top edge becomes the distance from the root's top: with a root height of 1080, a
    // frame at y 100 and 300 high has maxY 400 and lands at row 680.
    return { int(std::lround(frame.minX())), int(std::lround(m_rootHeight - frame.maxY())) };
}

::Window X11WindowSystem::xWindowFor(int windowNumber) const
{
    auto found = m_shown.find(windowNumber);
    return found == m_shown.end() ? 0 : found->second.xWindow;
}

int X11WindowSystem::windowNumberFor(::Window xWindow) const
{
    // A linear search, as the map is keyed by window number. The 0 at the end covers the root,
    // foreign windows and windows already destroyed whose events were still queued.
    for (const auto& [number, shown] : m_shown)
        if (shown.xWindow == xWindow)
            return number;
    return 0;
}

void X11WindowSystem::createWindow(const Window& window)
{
    if (!m_display || m_shown.count(window.windowNumber()))
        return;
    auto [x, y] = rootPosition(window.frame());
    int width = pixels(window.frame().width()), height = pixels(window.frame().height());
    ::Window xWindow = XCreateSimpleWindow(m_display, m_root, x, y, unsigned(width), unsigned(height), 0,
                                           BlackPixel(m_display, m_screen), WhitePixel(m_display, m_screen));
    XSelectInput(m_display, xWindow, kInputMask);
    // With this protocol registered, the window manager's close button sends a message, which
    // handleClientMessage answers, instead of cutting the connection.
    XSetWMProtocols(m_display, xWindow, &m_deleteWindow, 1);
    XSizeHints hints {};
    // Static gravity: positions name the window's own corner, not the window
    // manager's frame, so a position read back and set again stays put.
    hints.flags = USPosition | PPosition | PWinGravity;
    hints.x = x;
    hints.y = y;
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(m_display, xWindow, &hints);
    keepAboveOwner(window, xWindow);
    if (!(window.styleMask() & WindowStyle::Titled))
        removeDecorations(xWindow);
    // The entry must exist before setTitle, which finds the X window through m_shown. The window
    // stays unmapped until orderFront.
    m_shown[window.windowNumber()] = Shown { xWindow, width, height };
    setTitle(window);
}

// Sheets and child windows stay with their owner (transient for it).
void X11WindowSystem::keepAboveOwner(const Window& window, ::Window xWindow)
{
    auto owner = window.sheetParent() ? window.sheetParent() : window.parentWindow();
    // The hint is set only when the owner already has an X window, so an owner has to be created
    // before its sheets and children.
    if (::Window ownerWindow = owner ? xWindowFor(owner->windowNumber()) : 0)
        XSetTransientForHint(m_display, xWindow, ownerWindow);
}

// A window without a title bar asks the window manager for no decorations
// (the hints most managers read for that).
void X11WindowSystem::removeDecorations(::Window xWindow)
{
    constexpr long kDecorationsFlag = 1L << 1;
    // Xlib takes format 32 data as an array of long, even where long has 64 bits, so the element
    // type must not become a 32-bit integer.
    long hints[5] = { kDecorationsFlag, 0, 0, 0, 0 };
    Atom property = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(m_display, xWindow, property, property, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
}

void X11WindowSystem::destroyWindow(int windowNumber)
{
    auto found = m_shown.find(windowNumber);
    if (found == m_shown.end())
        return;
    XDestroyWindow(m_display, found->second.xWindow);
    m_shown.erase(found);
}

void X11WindowSystem::orderFront(const Window& window)
{
    if (auto xWindow = xWindowFor(window.windowNumber()))
        XMapRaised(m_display, xWindow);
}

void X11WindowSystem::orderOut(int windowNumber)
{
    if (auto xWindow = xWindowFor(windowNumber))
        XUnmapWindow(m_display, xWindow);
}

void X11WindowSystem::setFrame(const Window& window)
{
    auto found = m_shown.find(window.windowNumber());
    if (found == m_shown.end())
        return;
    auto [x, y] = rootPosition(window.frame());
    Shown& shown = found->second;
    // redraw clips to this stored size, so it has to change together with the X window's.
    shown.width = pixels(window.frame().width());
    shown.height = pixels(window.frame().height());
    XMoveResizeWindow(m_display, shown.xWindow, x, y, unsigned(shown.width), unsigned(shown.height));
}

void X11WindowSystem::setTitle(const Window& window)
{
    auto xWindow = xWindowFor(window.windowNumber());
    if (!xWindow)
        return;
    const std::string& title = window.title();
    // XStoreName serves window managers that read only the older property; the second property
    // carries the same title marked as UTF-8.
    XStoreName(m_display, xWindow, title.c_str());
    XChangeProperty(m_display, xWindow, m_netWmName, m_utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
}

void X11WindowSystem::setMiniaturized(const Window& window, bool miniaturized)
{
    auto xWindow = xWindowFor(window.windowNumber());
    if (!xWindow)
        return;
    if (miniaturized)
        XIconifyWindow(m_display, xWindow, m_screen);
    else
        XMapRaised(m_display, xWindow);
}

void X11WindowSystem::setFullScreen(const Window& window, bool fullScreen)
{
    // This only asks: the window manager carries out the change, and the new size comes back
    // through handleConfigure.
    if (auto xWindow = xWindowFor(window.windowNumber()))
        sendNetWmState(xWindow, fullScreen, m_netWmStateFullScreen);
}

// Asks the window manager, as the window-manager conventions say.
void X11WindowSystem::sendNetWmState(::Window xWindow, bool add, Atom property)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = xWindow;
    event.xclient.message_type = m_netWmState;
    event.xclient.format = 32;
    event.xclient.data.l[0] = add ? 1 : 0;
    event.xclient.data.l[1] = long(property);
    event.xclient.data.l[3] = 1;
    // Window managers select substructure events on the root, so the message goes there with those
    // masks, while the window it concerns is named inside the event.
    XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void X11WindowSystem::makeKey(const Window& window)
{
    auto xWindow = xWindowFor(window.windowNumber());
    // The check comes first because focusing a window that is not viewable is an X error. For a
    // window still being mapped, the MapNotify case in handle calls this again.
    XWindowAttributes attributes {};
    // Only a viewable window can take the focus; one just mapped takes it when it shows.
    if (xWindow && XGetWindowAttributes(m_display, xWindow, &attributes) && attributes.map_state == IsViewable)
        XSetInputFocus(m_display, xWindow, RevertToParent, CurrentTime);
}

void X11WindowSystem::setCursor(Cursor::Kind kind)
{
    if (!m_display)
        return;
    ::Cursor cursor = XCreateFontCursor(m_display, fontCursorShape(kind));
    for (const auto& [number, shown] : m_shown)
        XDefineCursor(m_display, shown.xWindow, cursor);
    // Freeing the cursor at once is fine: the server keeps it for as long as a window uses it.
    XFreeCursor(m_display, cursor);
}

void X11WindowSystem::redraw(Window& window, const Rect& rect)
{
    auto found = m_shown.find(window.windowNumber());
    if (found == m_shown.end())
        return;
    // The picture covers the whole window whatever the rect; the rect only limits what is sent to
    // the server.
    auto picture = WindowRenderer::pictureOfWindow(window);
    cairo_surface_t* source = picture ? rendering::surfaceFromBitmap(*picture) : nullptr;
    if (!source)
        return;
    // Cairo may still hold drawing back; flushing makes the pixels complete before their memory is
    // read directly.
    cairo_surface_flush(source);
    const Shown& shown = found->second;
    // Window and picture can differ in size, and the smaller bounds keep the copy inside both.
    int width = std::min(shown.width, cairo_image_surface_get_width(source));
    int height = std::min(shown.height, cairo_image_surface_get_height(source));
    // The rect is y-up in the frame; the X window's rows go down.
    int left = std::clamp(int(std::floor(rect.minX())), 0, width);
    // Flooring the near edges and rounding the far ones up includes partly covered pixels. In a
    // window 300 high, a rect from y 10 to 30 gives rows 270 to 290. The far edges are clamped
    // from the near ones, so a rect outside the window ends up empty rather than negative.
    int top = std::clamp(int(std::floor(shown.height - rect.maxY())), 0, height);
    int right = std::clamp(int(std::ceil(rect.maxX())), left, width);
    int bottom = std::clamp(int(std::ceil(shown.height - rect.minY())), top, height);
    // Cairo's ARGB32 rows are the server's 32-bit TrueColor pixels (checked at connection).
    XImage* image = XCreateImage(m_display, DefaultVisual(m_display, m_screen), unsigned(DefaultDepth(m_display, m_screen)),
                                 ZPixmap, 0, reinterpret_cast<char*>(cairo_image_surface_get_data(source)),
                                 unsigned(cairo_image_surface_get_width(source)),
                                 unsigned(cairo_image_surface_get_height(source)), 32,
                                 cairo_image_surface_get_stride(source));
    if (image) {
        // XCreateImage presets the server's byte order, but this memory was written by Cairo on
        // our side. Naming its order lets Xlib swap the bytes when the server's differs.
        image->byte_order = LSBFirst;
        XPutImage(m_display, shown.xWindow, DefaultGC(m_display, m_screen), image, left, top, left, top,
                  unsigned(right - left), unsigned(bottom - top));
        image->data = nullptr; // the surface owns the pixels
        XDestroyImage(image);
    }
    cairo_surface_destroy(source);
}

void X11WindowSystem::flush()
{
    if (m_display)
        XFlush(m_display);
}

void X11WindowSystem::processPendingEvents()
{
    // A handler may end the connection (the application terminating).
    while (m_display && XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        handle(event);
    }
    // Looked at only after the queue is empty: when the focus moves between two of our windows,
    // FocusOut and FocusIn come as a pair, and judging at the first would be too early. The
    // exchange also resets the flag for the next round.
    if (std::exchange(m_focusLeft, false))
        deactivateUnlessFocused();
}

// The focus left one of the windows: when it went to no window of ours (not
// merely from one of ours to another), another application is active now.
void X11WindowSystem::deactivateUnlessFocused()
{
    if (!m_display)
        return;
    ::Window focus = 0;
    int revertTo = 0;
    // This asks the server for the focus as it is now, not as the events told it. When nothing has
    // the focus, the value returned matches no window in m_shown, so that counts as having left
    // too.
    XGetInputFocus(m_display, &focus, &revertTo);
    auto* app = Application::sharedApplication();
    if (app && app->isActive() && !windowNumberFor(focus))
        app->deactivate();
}

void X11WindowSystem::handle(XEvent& event)
{
    switch (event.type) {
    case Expose:
        // X splits one exposure into several events and counts down to 0. As the whole window is
        // redrawn, only the last one matters.
        if (event.xexpose.count == 0)
            if (auto window = modelWindow(windowNumberFor(event.xexpose.window)))
                redraw(*window, Rect({}, window->frame().size));
        break;
    case ConfigureNotify:
        handleConfigure(event.xconfigure);
        break;
    case ClientMessage:
        handleClientMessage(event.xclient);
        break;
    case FocusIn:
        handleFocus(event.xfocus.window);
        break;
    case FocusOut:
        // A pointer grab's or an inner window's focus changes are no leaving.
        if (event.xfocus.mode != NotifyGrab && event.xfocus.mode != NotifyUngrab && event.xfocus.detail != NotifyInferior)
            m_focusLeft = true;
        break;
    case MapNotify:
        // The key window takes the focus once the server shows it.
        if (auto window = modelWindow(windowNumberFor(event.xmap.window)); window && window->isKeyWindow())
            makeKey(*window);
        break;
    case MappingNotify:
        // Xlib caches the keyboard mapping; without the refresh, XLookupString would go on using
        // the old layout.
        XRefreshKeyboardMapping(&event.xmapping);
        break;
    default:
        if (int number = windowNumberFor(event.xany.window))
            dispatchInput(event, number);
        break;
    }
}

void X11WindowSystem::handleConfigure(const XConfigureEvent& event)
{
    if (event.window == m_root) {
        // The screens are replaced first, so the application finds the new size when it is told of
        // the change.
        adoptRootSize();
        if (auto* app = Application::sharedApplication())
            app->screenParametersDidChange();
        return;
    }
    auto window = modelWindow(windowNumberFor(event.window));
    if (!window)
        return;
    const Size size { static_cast<double>(event.width), static_cast<double>(event.height) };
    // Our own moves and resizes come back too; only the user's change the model.
    if (pixels(window->frame().width()) != event.width || pixels(window->frame().height()) != event.height)
        window->resizeByUser(size);
    // A window manager's frame makes the event's position relative to it: ask the root.
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(m_display, event.window, m_root, 0, 0, &rootX, &rootY, &child))
        return;
    // The reverse of rootPosition: with a root height of 1080, row 680 and height 300 give y 100.
    const Point origin { static_cast<double>(rootX), static_cast<double>(m_rootHeight - rootY - event.height) };
    if (std::lround(window->frame().minX()) != rootX || std::lround(window->frame().minY()) != std::lround(origin.y))
        window->moveByUser(origin);
}

void X11WindowSystem::handleClientMessage(const XClientMessageEvent& event)
{
    if (event.message_type != m_protocols || Atom(event.data.l[0]) != m_deleteWindow)
        return;
    // Nothing is destroyed here; the window itself decides whether it closes.
    if (auto window = modelWindow(windowNumberFor(event.window)))
        window->performClose();
}

void X11WindowSystem::handleFocus(::Window xWindow)
{
    auto window = modelWindow(windowNumberFor(xWindow));
    // The focus came back from another application.
    if (auto* app = Application::sharedApplication(); app && window && !app->isActive())
        app->activateIgnoringOtherApps(true);
    // The test for the key window ends the round trip: a focus that makeKey requested for the key
    // window comes back as FocusIn and changes nothing more.
    if (window && !window->isKeyWindow() && window->canBecomeKeyWindow())
        window->makeKeyWindow();
}

int X11WindowSystem::clickCount(const XButtonEvent& event)
{
    // The interval runs from the previous press, in the server's time: presses of one button at
    // 1000, 1300 and 1900 count 1, 2 and 1, since the last gap of 600 exceeds 400.
    bool again = event.button == m_lastClickButton && event.time - m_lastClickTime <= kDoubleClickInterval;
    m_clicks = again ? m_clicks + 1 : 1;
    m_lastClickButton = event.button;
    m_lastClickTime = event.time;
    return m_clicks;
}

void X11WindowSystem::dispatchInput(XEvent& event, int windowNumber)
{
    auto window = modelWindow(windowNumber);
    auto* app = Application::sharedApplication();
    if (!window || !app)
        return;
    double height = window->frame().height();
    EventRef translated;
    switch (event.type) {
    case ButtonPress:
        // clickCount changes the stored count, so it must run exactly once for each press; the
        // release below reuses m_clicks and so carries the same number as its press.
        translated = X11EventTranslator::mouseButton(event.xbutton, windowNumber, height, clickCount(event.xbutton));
        break;
    case ButtonRelease:
        translated = X11EventTranslator::mouseButton(event.xbutton, windowNumber, height, m_clicks);
        break;
    case MotionNotify:
        translated = X11EventTranslator::mouseMotion(event.xmotion, windowNumber, height);
        break;
    case EnterNotify:
    case LeaveNotify:
        // Tracking areas follow the pointer's moves; crossing the edge is one.
        translated = Event::mouseEvent(EventType::MouseMoved,
                                       X11EventTranslator::baseLocation(event.xcrossing.x, event.xcrossing.y, height),
                                       windowNumber, 0, X11EventTranslator::modifiersFromState(event.xcrossing.state));
        break;
    case KeyPress:
    case KeyRelease:
        translated = X11EventTranslator::key(event.xkey, windowNumber);
        break;
    default:
        break;
    }
    // Null stands for input that has no platform event, such as a wheel button's release. A
    // handler may close the connection during sendEvent, so nothing after it may touch the
    // display.
    if (translated)
        app->sendEvent(translated);
}

} // namespace ui::x11

namespace ui {

// Hands the X backend out through its general interface; a null from connect passes through to the
// caller.
std::shared_ptr<WindowSystemBackend> connectToDisplay(const std::string& displayName)
{
    return x11::X11WindowSystem::connect(displayName);
}

} // namespace ui
