#pragma once

#include "ui/GraphicsContext.h"
#include "ui/Image.h"

namespace ui {

// Draws a three-part image across `frame`: the start cap at its own width
// (height, when vertical), the end cap likewise, and the fill stretched over
// what lies between. A missing part leaves its place empty; caps wider than
// the frame share it half and half and the fill is not drawn.
void drawThreePartImage(GraphicsContext& context, const Rect& frame, const ImageRef& start, const ImageRef& fill,
                        const ImageRef& end, bool vertical,
                        CompositingOperation op = CompositingOperation::SourceOver, double fraction = 1,
                        bool respectFlipped = false);

} // namespace ui
