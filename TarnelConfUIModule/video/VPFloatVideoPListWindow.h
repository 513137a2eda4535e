#pragma once

#include "ui/Geometry.h"
#include "ui/Window.h"

// The floating video window that shows over the screen in full screen or
// while sharing.
//
// Not built yet: only the sizes its frames are planned with are declared;
// nothing creates the window.
class VPFloatVideoPListWindow : public ui::Window {
public:
    // 244 x 169.
    static ui::Size getBaseViewSizeSmall() { return { 244, 169 }; }
    // The active speaker alone: 244 x 68.
    static ui::Size getActiveSpeakerViewSize() { return { 244, 68 }; }

protected:
    using ui::Window::Window;
};
