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

private:
    mutable std::mutex m_mutex;
    std::vector<ScreenRef> m_screens;
};

} // namespace ui
