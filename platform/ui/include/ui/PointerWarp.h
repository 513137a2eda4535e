#pragma once

#include <vector>

#include "ui/Geometry.h"

namespace ui {

// Moving the mouse pointer from code, as the window server's warp does: the
// pointer jumps to a point of the global display space (origin at the top
// left of the screen with the menu bar, y down). A warp makes no event, so
// what the last event said about the pointer (Event::mouseLocation) stays;
// every warp is kept, in order, for the tests and the demo to read.
class PointerWarp {
public:
    static void warpMouseCursorPosition(Point global);
    static std::vector<Point> warps();
};

} // namespace ui
