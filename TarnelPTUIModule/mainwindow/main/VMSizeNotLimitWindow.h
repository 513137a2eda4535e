#pragma once

#include <cstdint>
#include <memory>

#include "ui/Window.h"

// The main window's window class. During a phone call the window may have
// grown taller than the screen to make room for the call's reminder strip
// (the phone tab keeps the content at least that high); the standard
// constraint would shrink it again, so instead a frame taller than the
// screen's visible frame keeps its size and only moves down until its top
// meets the visible top. In every other case the standard constraint applies.
class VMSizeNotLimitWindow final : public ui::Window {
public:
    static std::shared_ptr<VMSizeNotLimitWindow> create(const ui::Rect& contentRect, uint32_t styleMask);

    ui::Rect constrainFrameRect(const ui::Rect& frame, const std::shared_ptr<ui::Screen>& screen) const override;

private:
    VMSizeNotLimitWindow(const ui::Rect& contentRect, uint32_t styleMask);
};
