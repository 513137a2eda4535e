/*
 * Reads monitors and client windows from an X server and asks for a process's window to be brought
 * forward. The public calls that use the connection take the mutex and return empty or false
 * without a display; the private helpers expect the mutex held and the display open, and must not
 * lock it again. The monitor list comes with the main display first, and its top left is
 * subtracted from display and window positions alike. Window calls fetch the stacking order, then
 * read properties of each window while X errors are suppressed, since a window can disappear
 * between two requests.
 */
#include "X11DisplayBackend.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <fstream>

#include "base/Log.h"

namespace devices {

namespace {

constexpr const char* kX11DisplayLog = "devices.display";

// Windows may vanish while they are being read; the errors that causes are
// expected, and must not end the process as the default handler would.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Suppresses X errors for the length of a scope. Errors arrive asynchronously, so the destructor
// first syncs to collect those of requests already sent, and only then restores the previous
// handler; the other way round, a late error would reach that handler. The handler belongs to the
// process, not to one connection, and the display must still be open when the scope ends.
class ErrorsIgnored {
public:
    explicit ErrorsIgnored(Display* display)
        : m_display(display)
        , m_previous(XSetErrorHandler(ignoreError))
    {
    }
    ~ErrorsIgnored()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }

private:
    Display* m_display;
    XErrorHandler m_previous;
};

// The items of a window property of a 32-bit format, as longs.
std::vector<unsigned long> longsOf(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // With True the atom is not created: None means no one has used the name, so no window can
    // have the property.
    Atom property = XInternAtom(display, name, True);
    if (property != None
        && XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after, &data) == Success
        && data && format == 32) {
        // Xlib hands over 32-bit items as an array of longs, which take 8 bytes each on 64-bit
        // Linux, so reading them as uint32_t would give wrong values. The request covers at most
        // 4096 items; a longer list is cut there.
        auto* values = reinterpret_cast<unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

// Prefers the UTF-8 title and falls back to the older WM_NAME when that is missing or empty. The
// UTF-8 type atom is created if need be, because None as the requested type would accept a
// property of any type. The length of 1024 counts 4-byte units, so up to 4096 bytes are read.
std::string textOf(Display* display, Window window)
{
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom property = XInternAtom(display, "_NET_WM_NAME", True);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (property != None
        && XGetWindowProperty(display, window, property, 0, 1024, False, utf8, &actualType, &format, &count, &after, &data) == Success
        && data && format == 8)
        text.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    char* name = nullptr;
    if (text.empty() && XFetchName(display, window, &name) && name)
        text = name;
    if (name)
        XFree(name);
    return text;
}

// Gives an empty string when the process has ended, as the file then cannot be opened. Linux cuts
// this name to 15 characters.
std::string processName(int32_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(file, name);
    return name;
}

// A window may list several types; one desktop or dock entry among them is enough.
bool isDesktopElement(Display* display, Window window)
{
    Atom desktop = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", True);
    Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", True);
    for (unsigned long type : longsOf(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM))
        if ((desktop != None && type == desktop) || (dock != None && type == dock))
            return true;
    return false;
}

} // namespace

X11DisplayBackend::X11DisplayBackend(std::optional<std::string> displayName)
{
    m_display = XOpenDisplay(displayName ? displayName->c_str() : nullptr);
    if (!m_display)
        base::Log::debug(kX11DisplayLog, "no X display: no displays and no windows");
}

X11DisplayBackend::~X11DisplayBackend()
{
    if (m_display)
        XCloseDisplay(m_display);
}

std::vector<DisplayDescription> X11DisplayBackend::displays()
{
    std::lock_guard lock(m_mutex);
    if (!m_display)
        return {};
    auto displays = monitors();
    // Copied before the loop, which moves the main display itself. With the main display at (1920,
    // 0) and another at (0, 0), the results are (0, 0) and (-1920, 0).
    ui::Point origin = displays.front().bounds.origin;
    for (auto& display : displays)
        display.bounds = ui::rectOffset(display.bounds, -origin.x, -origin.y);
    return displays;
}

// The monitors in root coordinates, the primary one first.
std::vector<DisplayDescription> X11DisplayBackend::monitors()
{
    std::vector<DisplayDescription> displays;
    int eventBase = 0, errorBase = 0, count = 0;
    Window root = DefaultRootWindow(m_display);
    XRRMonitorInfo* monitors = XRRQueryExtension(m_display, &eventBase, &errorBase) ? XRRGetMonitors(m_display, root, True, &count) : nullptr;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& monitor = monitors[i];
        char* name = monitor.name != None ? XGetAtomName(m_display, monitor.name) : nullptr;
        // The first output's id does not depend on the order of the list; the fallback, counted
        // from 1, does.
        uint32_t id = monitor.noutput > 0 ? static_cast<uint32_t>(monitor.outputs[0]) : static_cast<uint32_t>(i + 1);
        displays.push_back({ id, ui::Rect(monitor.x, monitor.y, monitor.width, monitor.height), monitor.primary != 0, name ? name : "" });
        if (name)
            XFree(name);
    }
    if (monitors)
        XRRFreeMonitors(monitors);
    // Without RandR or monitors the whole screen becomes one main display. The result is therefore
    // never empty, which the callers rely on when they take front().
    if (displays.empty()) {
        int screen = DefaultScreen(m_display);
        displays.push_back({ 1, ui::Rect(0, 0, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)), true, "" });
    }
    auto main = std::ranges::find(displays, true, &DisplayDescription::isMain);
    if (main == displays.end())
        main = displays.begin();
    main->isMain = true;
    // Moves the main display to the front and keeps the others in order: A, B, C, D with C as main
    // becomes C, A, B, D.
    std::rotate(displays.begin(), main, main + 1);
    return displays;
}

std::vector<WindowDescription> X11DisplayBackend::windows()
{
    std::lock_guard lock(m_mutex);
    std::vector<WindowDescription> windows;
    if (!m_display)
        return windows;
    ui::Point origin = monitors().front().bounds.origin;
    ErrorsIgnored errors(m_display);
    auto stacking = clientWindows();
    // A window that vanished since the list was read gives no description and is left out.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) // front to back
        if (auto window = describe(*it, origin))
            windows.push_back(std::move(*window));
    return windows;
}

// The process's front window, made the active one: asked of the window
// manager (_NET_ACTIVE_WINDOW, from an application), or, without one that
// keeps the active window, raised and given the focus directly.
bool X11DisplayBackend::activateProcess(int32_t pid)
{
    std::lock_guard lock(m_mutex);
    if (!m_display || pid <= 0)
        return false;
    ErrorsIgnored errors(m_display);
    auto stacking = clientWindows();
    // Searching from the top of the stack finds the process's frontmost window. Windows that do
    // not state a process id never match.
    auto owned = std::find_if(stacking.rbegin(), stacking.rend(), [&](unsigned long window) {
        auto owner = longsOf(m_display, window, "_NET_WM_PID", XA_CARDINAL);
        return !owner.empty() && static_cast<int32_t>(owner.front()) == pid;
    });
    if (owned == stacking.rend())
        return false;
    Window root = DefaultRootWindow(m_display);
    Atom active = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", True);
    // The property's presence on the root shows that a window manager maintains it. A value of
    // None still counts, as the list then holds one item.
    if (active != None && !longsOf(m_display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW).empty()) {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = *owned;
        event.xclient.message_type = active;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1; // the request comes from an application
        event.xclient.data.l[1] = CurrentTime;
        // The message names the window to activate but is sent to the root, with the masks under
        // which a window manager listens there.
        XSendEvent(m_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(m_display, *owned);
        XSetInputFocus(m_display, *owned, RevertToParent, CurrentTime);
    }
    XSync(m_display, False);
    // True means a window was found and the request sent; the window manager may still decline it.
    return true;
}

// The window manager's stacking list, bottom to top; the root's children
// when no window manager keeps one.
std::vector<unsigned long> X11DisplayBackend::clientWindows()
{
    Window root = DefaultRootWindow(m_display);
    auto stacking = longsOf(m_display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    if (!stacking.empty())
        return stacking;
    Window rootReturn = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree also lists children bottom to top, so callers can treat both sources alike.
    if (XQueryTree(m_display, root, &rootReturn, &parent, &children, &count) && children)
        stacking.assign(children, children + count);
    if (children)
        XFree(children);
    return stacking;
}

// `origin`: the main display's top left in root coordinates.
std::optional<WindowDescription> X11DisplayBackend::describe(unsigned long window, const ui::Point& origin)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return std::nullopt;
    int x = 0, y = 0;
    Window child = None;
    Window root = DefaultRootWindow(m_display);
    // The position in the attributes is relative to the parent, which may be a window manager's
    // frame, so the window's own corner is translated to root coordinates instead.
    if (!XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child))
        return std::nullopt;
    WindowDescription description;
    description.number = static_cast<uint32_t>(window);
    auto pid = longsOf(m_display, window, "_NET_WM_PID", XA_CARDINAL);
    // 0 marks an unknown owner, whose name then stays empty.
    description.ownerPID = pid.empty() ? 0 : static_cast<int32_t>(pid.front());
    description.ownerName = description.ownerPID ? processName(description.ownerPID) : "";
    description.name = textOf(m_display, window);
    description.bounds = ui::Rect(x - origin.x, y - origin.y, attributes.width, attributes.height);
    // Viewable means that the window and all its ancestors are mapped; it can still be covered by
    // others.
    description.isOnscreen = attributes.map_state == IsViewable;
    description.isDesktopElement = isDesktopElement(m_display, window);
    return description;
}

} // namespace devices
