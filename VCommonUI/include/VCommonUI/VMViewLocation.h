#pragma once

#include "ui/Geometry.h"

namespace ui {
class View;
} // namespace ui

// The framework's view category for the pointer: where the pointer is now
// (the last mouse event's place on the screen) in a view's own coordinates.
// A view in no window answers the screen point as it stands.
class VMViewLocation {
public:
    static ui::Point locationInView(const ui::View& view);
};
