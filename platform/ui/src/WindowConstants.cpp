/*
 * Turns a numeric level key into a window level by using the key as an index into a fixed table; a
 * key outside the table gets the normal level.
 */
#include "ui/WindowConstants.h"

#include <climits>
#include <iterator>

namespace ui {

int windowLevelForKey(int key)
{
    constexpr int kMinimum = INT_MIN + 5;
    // Offsets from INT_MIN keep these levels below the rest: the desktop is INT_MIN + 25, its
    // icons INT_MIN + 45.
    constexpr int kDesktop = kMinimum + 20;
    // Indexed by the window server's level keys.
    static constexpr int kLevels[] = {
        INT_MIN,                    // base
        kMinimum,                   // minimum
        kDesktop,                   // desktop
        -20,                        // backstop menu
        WindowLevel::Normal,
        WindowLevel::Floating,
        WindowLevel::TornOffMenu,
        WindowLevel::Dock,
        WindowLevel::MainMenu,
        WindowLevel::Status,
        WindowLevel::ModalPanel,
        WindowLevel::PopUpMenu,
        WindowLevel::Dragging,
        WindowLevel::ScreenSaver,
        INT_MAX - 16,               // maximum
        WindowLevel::Overlay,
        WindowLevel::Help,
        WindowLevel::Utility,
        kDesktop + 20,              // desktop icons
        INT_MAX - 17,               // cursor
        WindowLevel::AssistiveTechHigh,
    };
    // Keys 0 to 20 are valid; -1 or 21 gives Normal.
    if (key < 0 || key >= static_cast<int>(std::size(kLevels)))
        return WindowLevel::Normal;
    return kLevels[key];
}

} // namespace ui
