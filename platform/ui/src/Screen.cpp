/*
 * Describes the displays and answers which one a window or rectangle belongs to. Screens are built
 * from plain descriptions, and the first description is the one that carries the menu bar. The
 * current list and the two system-wide flags live in the shared ScreenList, which the static
 * methods read and replace. Setting new screens builds new objects and then tells the application.
 */
#include "ui/Screen.h"

#include "base/Log.h"
#include "ui/Application.h"
#include "ScreenList.h"

namespace ui {

namespace {

// The menu bar is taken from the top of the first screen only, and the dock from the bottom of
// each. A first screen 900 high with a bar of 24 and a dock of 70 gets a visible origin 70 higher
// and a height of 806.
Rect visibleFrameOf(const ScreenDescription& d, bool first)
{
    double top = first ? d.menuBarHeight : 0;
    return Rect(d.frame.origin.x, d.frame.origin.y + d.dockHeight, d.frame.size.width,
                d.frame.size.height - top - d.dockHeight);
}

double overlapArea(const Rect& a, const Rect& b)
{
    Rect i = rectIntersection(a, b);
    return i.width() * i.height();
}

} // namespace

// A scale that is zero or negative becomes 1, and a display id of 0 is replaced by the fallback.
Screen::Screen(const ScreenDescription& description, bool first, uint32_t fallbackId)
    : m_frame(description.frame)
    , m_visibleFrame(visibleFrameOf(description, first))
    , m_scale(description.scale > 0 ? description.scale : 1)
    , m_displayId(description.displayId ? description.displayId : fallbackId)
    , m_menuBarHeight(first ? description.menuBarHeight : 0)
{
}

std::vector<ScreenDescription> Screen::defaultDescriptions()
{
    return { ScreenDescription { Rect(0, 0, 1440, 900), kDefaultMenuBarHeight, 0, 1, 1 } };
}

std::vector<ScreenRef> Screen::makeScreens(const std::vector<ScreenDescription>& descriptions)
{
    std::vector<ScreenRef> list;
    // Fallback ids are the position plus one, since 0 means that no id was given.
    for (size_t i = 0; i < descriptions.size(); ++i)
        list.push_back(ScreenRef(new Screen(descriptions[i], i == 0, static_cast<uint32_t>(i + 1))));
    return list;
}

std::vector<ScreenRef> Screen::screens() { return ScreenList::shared()->screens(); }

// Prefers the key window's screen; if the application, the key window or its screen is missing,
// the first screen in the list is used, and null is answered only for an empty list.
ScreenRef Screen::mainScreen()
{
    if (auto* app = Application::sharedApplication())
        if (auto key = app->keyWindow())
            if (auto screen = key->screen())
                return screen;
    auto list = screens();
    return list.empty() ? nullptr : list.front();
}

void Screen::setScreens(const std::vector<ScreenDescription>& descriptions)
{
    // An empty list is refused and the earlier screens stay in place.
    if (descriptions.empty()) {
        base::Log::error("ui", "setScreens with no screen ignored");
        return;
    }
    // The list is replaced before the application is told, so its handler already sees the new
    // screens.
    ScreenList::shared()->setScreens(makeScreens(descriptions));
    if (auto* app = Application::sharedApplication())
        app->screenParametersDidChange();
}

// The strict comparison starting from 0 means that a rectangle overlapping no screen gets null,
// and that on a tie the earlier screen wins.
ScreenRef Screen::screenForRect(const Rect& rect)
{
    ScreenRef best;
    double bestArea = 0;
    for (auto& screen : screens()) {
        double area = overlapArea(screen->frame(), rect);
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

bool Screen::screensHaveSeparateSpaces() { return ScreenList::shared()->separateSpaces(); }

void Screen::setScreensHaveSeparateSpaces(bool separate) { ScreenList::shared()->setSeparateSpaces(separate); }

bool Screen::menuBarVisible() { return ScreenList::shared()->menuBarVisible(); }

void Screen::setMenuBarVisible(bool visible) { ScreenList::shared()->setMenuBarVisible(visible); }

// Writes the height only when answering true. The stored height is 0 on every screen but the
// first, so the others answer false.
bool Screen::isMenuBarVisible(double* height) const
{
    if (m_menuBarHeight <= 0 || !menuBarVisible())
        return false;
    if (height)
        *height = m_menuBarHeight;
    return true;
}

base::Dictionary Screen::deviceDescription() const
{
    // The size is the unscaled frame size, while the resolution follows the scale: a scale of 2
    // gives 144.
    return base::Dictionary {
        { "NSScreenNumber", base::Value(m_displayId) },
        { "NSDeviceSize", base::Value(base::Array { m_frame.size.width, m_frame.size.height }) },
        { "NSDeviceResolution", base::Value(72.0 * m_scale) },
    };
}

} // namespace ui
