/*
 * Builds small images pixel by pixel: solid triangles, and a central picture placed on a
 * background with an optional border. The composed image is painted in order, first border and
 * background, then the picture over them. One outline test decides which pixels belong to the
 * shape, so background, border and picture are all cut to the same rectangle or ellipse.
 */
#include "VCommonUI/VMImageCategory.h"

#include <algorithm>
#include <cmath>

#include "ui/BitmapImageRep.h"

namespace {

using Pixel = ui::BitmapImageRep::Pixel;

// Components are clamped first, because a value outside 0 to 1 would not fit a byte.
Pixel pixelOf(const ui::Color& color)
{
    auto channel = [](double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    return { channel(color.redComponent()), channel(color.greenComponent()), channel(color.blueComponent()),
             channel(color.alphaComponent()) };
}

// Outline types other than the circle accept every point, even one outside the bitmap. The circle
// becomes an ellipse when the sides differ.
bool insideOutline(int x, int y, int width, int height, int outlineType)
{
    if (outlineType != VMImageCategory::kOutlineCircle)
        return true;
    double rx = width / 2.0, ry = height / 2.0;
    // The 0.5 measures from the pixel's centre, and the division scales the ellipse to radius 1.
    // In a 10 by 10 image, pixel (0, 0) gives -0.9 on both axes, a sum of 1.62, and is outside;
    // pixel (5, 0) gives 0.82 and is inside.
    double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool onOutline(int x, int y, int width, int height, int outlineType)
{
    if (!insideOutline(x, y, width, height, outlineType))
        return false;
    // A pixel is on the outline when one of its four direct neighbours is outside, which makes the
    // line one pixel thick. The tests against the bitmap's edges are needed for rectangles, where
    // insideOutline never reports a neighbour as outside.
    return !insideOutline(x - 1, y, width, height, outlineType) || !insideOutline(x + 1, y, width, height, outlineType)
        || !insideOutline(x, y - 1, width, height, outlineType) || !insideOutline(x, y + 1, width, height, outlineType)
        || x == 0 || y == 0 || x == width - 1 || y == height - 1;
}

// Copies the central image, scaled to fit `place` (pixel coordinates from the
// top left), where the outline allows.
void drawCentral(ui::BitmapImageRep& into, const ui::Image& central, const ui::Rect& place, int outlineType)
{
    auto bitmap = central.bitmap();
    // A wide border can leave less than a pixel of room, in which case no picture is drawn.
    if (!bitmap || place.size.width < 1 || place.size.height < 1)
        return;
    // The smallest ratio keeps the proportions, and the 1.0 prevents enlarging: a 200 by 100
    // picture in a 50 by 50 place is scaled by 0.25 to 50 by 25.
    double scale = std::min({ 1.0, place.size.width / bitmap->pixelsWide(), place.size.height / bitmap->pixelsHigh() });
    // A very thin picture could round down to zero pixels, so each side keeps at least one.
    int w = std::max(1, static_cast<int>(bitmap->pixelsWide() * scale));
    int h = std::max(1, static_cast<int>(bitmap->pixelsHigh() * scale));
    auto scaled = bitmap->resized(w, h);
    if (!scaled)
        return;
    int left = static_cast<int>(place.midX() - w / 2.0), top = static_cast<int>(place.midY() - h / 2.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Pixel p = scaled->colorAt(x, y);
            int tx = left + x, ty = top + y;
            // Fully transparent pixels are skipped so that the background stays visible; the
            // others are written as they are, without blending here.
            if (p.alpha && insideOutline(tx, ty, into.pixelsWide(), into.pixelsHigh(), outlineType))
                into.setColorAt(tx, ty, p);
        }
}

} // namespace

ui::ImageRef VMImageCategory::triangleImage(ui::Size size, int direction, const ui::ColorRef& tint)
{
    int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    if (width <= 0 || height <= 0 || !tint || (direction != kTriangleUp && direction != kTriangleDown))
        return nullptr;
    auto bitmap = ui::BitmapImageRep::create(width, height);
    if (!bitmap)
        return nullptr;
    Pixel ink = pixelOf(*tint);
    for (int y = 0; y < height; ++y) {
        // Rows run from the top: the tip row is the top one for an upward triangle.
        double fromTip = direction == kTriangleUp ? y + 0.5 : height - y - 0.5;
        // The row's half width grows evenly from the tip. For an upward triangle 8 wide and 4
        // high, the top row has a half span of 0.5 and fills 2 pixels, while the bottom row has
        // 3.5 and fills all 8.
        double halfSpan = fromTip / height * width / 2.0;
        for (int x = 0; x < width; ++x)
            if (std::abs(x + 0.5 - width / 2.0) <= halfSpan)
                bitmap->setColorAt(x, y, ink);
    }
    auto image = ui::Image::imageWithBitmap(bitmap);
    if (image)
        image->setSize(size);
    return image;
}

// Only the size of rect is used, cut down to whole pixels. The border width insets the picture and
// does not thicken the outline.
ui::ImageRef VMImageCategory::imageWithVMImage(const ui::ImageRef& centralImage, ui::Rect rect, int position,
                                               int outlineType, const ui::ColorRef& background, float border,
                                               const ui::ColorRef& borderColor)
{
    (void)position; // every placement is centred
    int width = static_cast<int>(rect.size.width), height = static_cast<int>(rect.size.height);
    if (width <= 0 || height <= 0)
        return nullptr;
    auto bitmap = ui::BitmapImageRep::create(width, height);
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The border is tested first because its pixels are also inside the outline, and the
            // background would otherwise cover them. Without a border colour the background
            // reaches the edge.
            if (borderColor && onOutline(x, y, width, height, outlineType))
                bitmap->setColorAt(x, y, pixelOf(*borderColor));
            else if (background && insideOutline(x, y, width, height, outlineType))
                bitmap->setColorAt(x, y, pixelOf(*background));
        }
    if (centralImage) {
        // The border is taken off both sides: a width of 40 with a border of 4 leaves 32 for the
        // picture.
        ui::Rect place { border, border, width - 2.0 * border, height - 2.0 * border };
        drawCentral(*bitmap, *centralImage, place, outlineType);
    }
    return ui::Image::imageWithBitmap(bitmap);
}
