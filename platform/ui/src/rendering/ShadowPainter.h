#pragma once

#include <functional>

#include <cairo.h>

#include "ui/GraphicsContext.h"

namespace ui::rendering {

// Draws the shadow a drawing casts: the drawing's coverage, moved by the
// shadow's offset, blurred by its radius and filled with its colour (a third
// of black when it names none), under the drawing itself.
class ShadowPainter {
public:
    // `drawShape` draws the shape into the cairo context it is given, which
    // has the same transform and device size as `cr`; `scale` is the device
    // pixels per point. Offsets are in points with y up, as the platform's are.
    static void paint(cairo_t* cr, const Shadow& shadow, double scale, const std::function<void(cairo_t*)>& drawShape);

private:
    static void blur(cairo_surface_t* mask, int radius);
};

} // namespace ui::rendering
