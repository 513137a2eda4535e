/*
 * Draws a strip from three images along one axis: the end pieces keep their own extent where there
 * is room, and the fill takes what lies between them.
 */
#include "ui/ThreePartImage.h"

#include <algorithm>

namespace ui {

namespace {

double extentOf(const ImageRef& image, bool vertical)
{
    if (!image)
        return 0;
    return vertical ? image->size().height : image->size().width;
}

// The part of `frame` from `offset` along the axis, `length` long.
Rect slice(const Rect& frame, double offset, double length, bool vertical)
{
    if (vertical)
        return Rect(frame.minX(), frame.minY() + offset, frame.width(), length);
    return Rect(frame.minX() + offset, frame.minY(), length, frame.height());
}

} // namespace

void drawThreePartImage(GraphicsContext& context, const Rect& frame, const ImageRef& start, const ImageRef& fill,
                        const ImageRef& end, bool vertical, CompositingOperation op, double fraction, bool respectFlipped)
{
    const double length = vertical ? frame.height() : frame.width();
    double first = extentOf(start, vertical);
    double last = extentOf(end, vertical);
    // End pieces too long for the frame are cut down so they never overlap. With a length of 10,
    // pieces of 8 and 4 become 5 and 4, leaving 1 for the fill; pieces of 3 and 9 become 3 and 7,
    // leaving none.
    if (first + last > length) {
        first = std::min(first, length / 2);
        last = std::min(last, length - first);
    }
    auto draw = [&](const ImageRef& image, const Rect& place) {
        // A missing image leaves its place undrawn, and a fill without room is skipped.
        if (image && place.width() > 0 && place.height() > 0)
            context.drawImage(image, place, {}, fraction, op, respectFlipped);
    };
    draw(start, slice(frame, 0, first, vertical));
    draw(fill, slice(frame, first, length - first - last, vertical));
    draw(end, slice(frame, length - last, last, vertical));
}

} // namespace ui
