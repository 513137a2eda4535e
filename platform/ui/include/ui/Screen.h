#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/Geometry.h"

namespace ui {

// What a display looks like to the window system. The first screen carries
// the menu bar; its frame's origin is (0, 0) and other screens are placed
// around it (a monitor to the left has a negative x).
struct ScreenDescription {
    Rect frame;
    double menuBarHeight { 0 };   // only meaningful for the first screen
    double dockHeight { 0 };      // taken from the bottom of the visible frame
    double scale { 1 };
    uint32_t displayId { 0 };     // 0: numbered after its place in the list
};

// One display: its frame, the part windows may use (without menu bar and
// dock), its backing scale and its device description ("NSScreenNumber").
class Screen final : public base::Object {
public:
    static constexpr double kDefaultMenuBarHeight = 25;

    // The screens in the system's order, the menu-bar screen first.
    static std::vector<std::shared_ptr<Screen>> screens();
    // The screen of the key window, else the first screen.
    static std::shared_ptr<Screen> mainScreen();
    // Replaces the list (as when a monitor is plugged in) and posts
    // "NSApplicationDidChangeScreenParametersNotification". An empty list is
    // refused: the system always has a screen.
    static void setScreens(const std::vector<ScreenDescription>& descriptions);
    // The list of a fresh system: one 1440x900 screen with a 25-point menu bar.
    static std::vector<ScreenDescription> defaultDescriptions();
    // The screen holding most of `rect`, null when none does.
    static std::shared_ptr<Screen> screenForRect(const Rect& rect);
    // Whether each screen has a space of its own, so that a window in full
    // screen takes only its screen and the others stay usable; the user
    // chooses it in the system settings. A fresh system has separate spaces.
    static bool screensHaveSeparateSpaces();
    static void setScreensHaveSeparateSpaces(bool separate);
    // Whether the menu bar shows; the user may have it hide itself until the
    // pointer reaches the top of the screen. A fresh system shows it.
    static bool menuBarVisible();
    static void setMenuBarVisible(bool visible);

    const Rect& frame() const { return m_frame; }
    const Rect& visibleFrame() const { return m_visibleFrame; }
    double backingScaleFactor() const { return m_scale; }
    uint32_t displayId() const { return m_displayId; }
    // {"NSScreenNumber": display id, "NSDeviceSize": [w, h]}
    base::Dictionary deviceDescription() const;
    // YES with the menu bar's height in `height` when the menu bar shows on
    // this screen; NO (and `height` left alone) otherwise.
    bool isMenuBarVisible(double* height) const;

private:
    friend class ScreenList;
    explicit Screen(const ScreenDescription& description, bool first, uint32_t fallbackId);
    static std::vector<std::shared_ptr<Screen>> makeScreens(const std::vector<ScreenDescription>& descriptions);

    Rect m_frame;
    Rect m_visibleFrame;
    double m_scale { 1 };
    uint32_t m_displayId { 0 };
    double m_menuBarHeight { 0 };
};

using ScreenRef = std::shared_ptr<Screen>;

} // namespace ui
