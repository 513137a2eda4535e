#pragma once

#include <cstdint>
#include <memory>

#include "ui/Window.h"

// A window without title bar that still takes the keyboard (such windows
// otherwise never become key).
class VMNoneTitleBarWindow : public ui::Window {
public:
    static std::shared_ptr<VMNoneTitleBarWindow> create(const ui::Rect& contentRect, uint32_t styleMask);
    bool canBecomeKeyWindow() const override { return true; }

protected:
    VMNoneTitleBarWindow(const ui::Rect& contentRect, uint32_t styleMask)
        : ui::Window(contentRect, styleMask)
    {
    }
};
