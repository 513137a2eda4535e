#pragma once

#include <mutex>
#include <vector>

#include "ui/Screen.h"

namespace ui {

// The system's current screens, one per process; a fresh one (as after a
// test's reset) holds the default screen.
class ScreenList {
public:
    static ScreenList* shared();

    std::vector<ScreenRef> screens() const;
    void setScreens(std::vector<ScreenRef> screens);
    bool separateSpaces() const;
    void setSeparateSpaces(bool separate);
    bool menuBarVisible() const;
    void setMenuBarVisible(bool visible);

private:
    mutable std::mutex m_mutex;
    std::vector<ScreenRef> m_screens;
    bool m_separateSpaces { true };
    bool m_menuBarVisible { true };
};

} // namespace ui
