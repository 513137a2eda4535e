#pragma once

#include <cairo.h>

#include "ui/AffineTransform.h"
#include "ui/BezierPath.h"
#include "ui/BitmapImageRep.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

// The window system's drawing values in Cairo's terms.
namespace ui::rendering {

cairo_matrix_t toCairoMatrix(const AffineTransform& transform);
void setMatrix(cairo_t* cr, const AffineTransform& transform);
// True when the transform keeps the y axis pointing down the device, as in
// a flipped view; false for the window system's usual y-up coordinates.
bool isTopDown(const AffineTransform& toDevice);

// A null colour sets `fallback`.
void setSourceColor(cairo_t* cr, const Color* color, const Color& fallback);
void appendPath(cairo_t* cr, const BezierPath& path);
void appendRoundedRect(cairo_t* cr, const Rect& rect, double radius);
cairo_operator_t toCairoOperator(CompositingOperation operation);

// An ARGB32 surface holding the bitmap's pixels; null for a null bitmap.
cairo_surface_t* surfaceFromBitmap(const BitmapImageRep& bitmap);
// The pixels of an ARGB32 surface as a bitmap (straight alpha).
BitmapImageRepRef bitmapFromSurface(cairo_surface_t* surface);

} // namespace ui::rendering
