#pragma once

#include "ui/Geometry.h"
#include "ui/Window.h"

// The floating video window that shows over the screen in full screen or
// while sharing.
//
// Not built yet: the sizes its frames are planned with, and what its bar and
// its video panel send it, are declared doing nothing; nothing creates the
// window.
class VPFloatVideoPListWindow : public ui::Window {
public:
    // 244 x 169.
    static ui::Size getBaseViewSizeSmall() { return { 244, 169 }; }
    // The active speaker alone: 244 x 68.
    static ui::Size getActiveSpeakerViewSize() { return { 244, 68 }; }

    // The bar's display switches.
    virtual void onFloatingToggleMinimize() { }
    virtual void onFloatingToggleSingleSmall() { }
    virtual void onFloatingToggleUserList() { }
    virtual void onFloatingToggleSingleLarge() { }
    // The video panel hid (YES) or showed its videos.
    virtual void onHideVideos(bool /*hide*/) { }

protected:
    using ui::Window::Window;
};
