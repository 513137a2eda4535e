/*
 * Describes displays and windows by joining two sources: the windows of this process, read from
 * the application object, and everything else, read from the display backend. Window queries build
 * one front-to-back list, filter it by option bits or look up numbers in it, and turn the entries
 * into dictionaries. Own windows are visible to these queries only on the main thread; elsewhere
 * the backend's list is all they see. Without a backend, the display queries give empty or zero
 * results.
 */
#include "devices/DisplayServices.h"

#include <algorithm>

#include <unistd.h>

#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/WindowRenderer.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "linux/X11DisplayBackend.h"

namespace devices {

namespace {

base::Singleton<DisplayBackend>& displayBackendSlot()
{
    static base::Singleton<DisplayBackend> instance([] { return std::make_shared<X11DisplayBackend>(); });
    return instance;
}

std::vector<DisplayDescription> currentDisplays()
{
    auto backend = DisplayBackend::current();
    return backend ? backend->displays() : std::vector<DisplayDescription> {};
}

// A window of this process as the window server describes it: its frame
// turned into the server's space (origin at the top left of the first screen).
WindowDescription describeOwnWindow(const ui::Window& window, double firstScreenHeight)
{
    WindowDescription description;
    description.number = static_cast<uint32_t>(window.windowNumber());
    description.ownerPID = static_cast<int32_t>(getpid());
    description.name = window.title();
    const ui::Rect& frame = window.frame();
    // Window frames measure y upwards from the bottom, the server's space downwards from the top,
    // so the top edge is subtracted from the screen height. On a screen 900 high, a window at y
    // 100 with height 300 gets y 900 - (100 + 300) = 500.
    description.bounds = ui::Rect(frame.origin.x, firstScreenHeight - (frame.origin.y + frame.size.height),
                                  frame.size.width, frame.size.height);
    description.isOnscreen = window.isVisible();
    description.layer = window.level();
    description.alpha = window.alphaValue();
    return description;
}

// This process's own windows, front to back: those on screen in their order,
// then the others. Only the main thread may look at them.
std::vector<WindowDescription> ownWindows()
{
    auto* app = ui::Application::sharedApplication();
    // An empty list is also the answer off the main thread, which callers cannot tell from a
    // process without windows.
    if (!app || !base::RunLoop::isMainThread())
        return {};
    auto screens = ui::Screen::screens();
    const double height = screens.empty() ? 0 : screens.front()->frame().size.height;
    std::vector<WindowDescription> windows;
    auto ordered = app->orderedWindows();
    for (const auto& window : ordered)
        windows.push_back(describeOwnWindow(*window, height));
    // Windows that are missing from the ordered list are added behind it, so each window of the
    // application is described without repeating the ordered ones.
    for (const auto& window : app->windows())
        if (std::ranges::find(ordered, window) == ordered.end())
            windows.push_back(describeOwnWindow(*window, height));
    return windows;
}

std::vector<WindowDescription> currentWindows()
{
    // Own windows go in front of the backend's, whatever the real stacking between processes. This
    // order decides what counts as above or below, and which entry a lookup finds first if two
    // share a number.
    auto windows = ownWindows();
    if (auto backend = DisplayBackend::current()) {
        auto others = backend->windows();
        windows.insert(windows.end(), others.begin(), others.end());
    }
    return windows;
}

bool has(uint32_t options, uint32_t option) { return (options & option) != 0; }

// The windows the options choose, front to back.
std::vector<WindowDescription> chooseWindows(uint32_t options, uint32_t relativeTo)
{
    auto windows = currentWindows();
    // This is the end iterator when no window has the number; the choices below depend on that.
    auto relative = std::ranges::find(windows, relativeTo, &WindowDescription::number);
    bool above = has(options, kWindowListOptionOnScreenAboveWindow);
    bool below = has(options, kWindowListOptionOnScreenBelowWindow);
    bool including = has(options, kWindowListOptionIncludingWindow);
    std::vector<WindowDescription> chosen;
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        bool keep;
        // Above and below compare positions in the list. With windows 7, 4, 9 all on screen and 4
        // as reference, above keeps 7, below keeps 9, and the including bit adds 4. The end test
        // matters because every position lies before the end, so an unknown reference would
        // otherwise make above keep all. Including alone picks just the reference; joined with the
        // on-screen-only bit it has no effect, and all windows on screen are kept.
        if (above || below)
            keep = relative != windows.end() && it->isOnscreen
                && ((above && it < relative) || (below && it > relative) || (including && it == relative));
        else if (including && !has(options, kWindowListOptionOnScreenOnly))
            keep = it == relative;
        else
            keep = !has(options, kWindowListOptionOnScreenOnly) || it->isOnscreen;
        // This runs last, so it can drop even the reference window.
        if (keep && has(options, kWindowListExcludeDesktopElements) && it->isDesktopElement)
            keep = false;
        if (keep)
            chosen.push_back(*it);
    }
    return chosen;
}

base::Dictionary describe(const WindowDescription& window)
{
    base::Dictionary info { { kWindowNumberKey, window.number },
                            { kWindowOwnerPIDKey, window.ownerPID },
                            { kWindowLayerKey, window.layer },
                            { kWindowAlphaKey, window.alpha },
                            { kWindowBoundsKey, DisplayServices::dictionaryFromRect(window.bounds) } };
    // Empty names are left out rather than stored as empty strings, so readers must expect these
    // two keys to be missing.
    if (!window.ownerName.empty())
        info.set(kWindowOwnerNameKey, window.ownerName);
    if (!window.name.empty())
        info.set(kWindowNameKey, window.name);
    // As the window server does, the on-screen key is only there for windows on screen.
    if (window.isOnscreen)
        info.set(kWindowIsOnscreenKey, true);
    return info;
}

} // namespace

std::shared_ptr<DisplayBackend> DisplayBackend::current() { return displayBackendSlot().strong(); }

void DisplayBackend::setBackendForTesting(std::shared_ptr<DisplayBackend> backend) { displayBackendSlot().setForTesting(std::move(backend)); }

std::vector<uint32_t> DisplayServices::activeDisplayList()
{
    std::vector<uint32_t> ids;
    for (const auto& display : currentDisplays())
        ids.push_back(display.displayID);
    return ids;
}

uint32_t DisplayServices::mainDisplayID()
{
    auto displays = currentDisplays();
    auto main = std::ranges::find(displays, true, &DisplayDescription::isMain);
    if (main != displays.end())
        return main->displayID;
    // If no display is marked as main, the first one listed stands in; 0 means that there are no
    // displays.
    return displays.empty() ? 0 : displays.front().displayID;
}

ui::Rect DisplayServices::displayBounds(uint32_t displayID)
{
    for (const auto& display : currentDisplays())
        if (display.displayID == displayID)
            return display.bounds;
    return ui::kZeroRect;
}

std::vector<uint32_t> DisplayServices::displaysWithRect(const ui::Rect& rect, uint32_t maxDisplays)
{
    std::vector<uint32_t> ids;
    // The limit keeps the first matches in the backend's order, and a limit of 0 gives an empty
    // list.
    for (const auto& display : currentDisplays())
        if (ids.size() < maxDisplays && ui::rectIntersects(display.bounds, rect))
            ids.push_back(display.displayID);
    return ids;
}

std::vector<uint32_t> DisplayServices::windowList(uint32_t options, uint32_t relativeToWindow)
{
    std::vector<uint32_t> numbers;
    for (const auto& window : chooseWindows(options, relativeToWindow))
        numbers.push_back(window.number);
    return numbers;
}

bool DisplayServices::bringProcessToFront(int32_t pid)
{
    if (pid <= 0)
        return false;
    if (pid == static_cast<int32_t>(getpid())) {
        auto* app = ui::Application::sharedApplication();
        // Activating this process needs at least one window, and since ownWindows is empty off the
        // main thread, the call fails there too.
        if (!app || ownWindows().empty())
            return false;
        app->activateIgnoringOtherApps(true);
        return true;
    }
    auto backend = DisplayBackend::current();
    return backend && backend->activateProcess(pid);
}

base::Array DisplayServices::windowInfoList(uint32_t options, uint32_t relativeToWindow)
{
    base::Array list;
    for (const auto& window : chooseWindows(options, relativeToWindow))
        list.push_back(describe(window));
    return list;
}

base::Array DisplayServices::windowDescriptions(const std::vector<uint32_t>& windowNumbers)
{
    // The list is read once, so all answers come from the same state. They follow the order of the
    // request: a repeated number is described twice and an unknown one is skipped, so the result
    // can be shorter than the request.
    auto windows = currentWindows();
    base::Array list;
    for (uint32_t number : windowNumbers) {
        auto found = std::ranges::find(windows, number, &WindowDescription::number);
        if (found != windows.end())
            list.push_back(describe(*found));
    }
    return list;
}

base::Dictionary DisplayServices::dictionaryFromRect(const ui::Rect& rect)
{
    return { { "X", rect.origin.x }, { "Y", rect.origin.y }, { "Width", rect.size.width }, { "Height", rect.size.height } };
}

bool DisplayServices::rectFromDictionary(const base::Dictionary& dictionary, ui::Rect& rect)
{
    const base::Value* values[] = { dictionary.find("X"), dictionary.find("Y"), dictionary.find("Width"), dictionary.find("Height") };
    // All four entries must be present and numeric before the rectangle is written, so a failed
    // call leaves the caller's value as it was.
    if (!std::ranges::all_of(values, [](const base::Value* v) { return v && v->isNumber(); }))
        return false;
    rect = ui::Rect(values[0]->doubleValue(), values[1]->doubleValue(), values[2]->doubleValue(), values[3]->doubleValue());
    return true;
}

std::shared_ptr<ui::Image> DisplayServices::windowImage(uint32_t windowNumber)
{
    // Own windows are drawn afresh by the renderer instead of being fetched from the backend. Off
    // the main thread, or for a number that is not ours, the backend is asked.
    if (auto* app = ui::Application::sharedApplication(); app && base::RunLoop::isMainThread())
        for (const auto& window : app->windows())
            if (window && static_cast<uint32_t>(window->windowNumber()) == windowNumber)
                return ui::Image::imageWithBitmap(ui::WindowRenderer::renderWindow(*window));
    auto backend = DisplayBackend::current();
    return backend ? backend->windowImage(windowNumber) : nullptr;
}

} // namespace devices
