#pragma once

#include "ui/Geometry.h"

// The main window's window class: during a phone call a frame taller than
// the screen keeps its size and only moves down to the top of the visible
// area; otherwise the standard constraint applies.
//
// Not built yet: the main window is a plain window, which the standard
// constraint keeps on the screen in every case.
class VMSizeNotLimitWindow {
public:
    virtual ~VMSizeNotLimitWindow() = default;
    virtual ui::Rect constrainFrameRect(const ui::Rect& frame) { return frame; }
};
