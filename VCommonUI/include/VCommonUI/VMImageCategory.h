#pragma once

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

// The framework's image category: pictures it draws itself.
class VMImageCategory {
public:
    // Directions of triangleImage: the way the tip points.
    enum TriangleDirection { kTriangleUp = 0, kTriangleDown = 1 };
    // Outline types of imageWithVMImage.
    enum OutlineType { kOutlineSquare = 0, kOutlineCircle = 1 };

    // A filled triangle of the tint colour, as wide and high as the size,
    // its tip at the middle of the top (direction 0) or bottom (direction 1)
    // edge and its base along the other. Null for an empty size, another
    // direction or no tint.
    static ui::ImageRef triangleImage(ui::Size size, int direction, const ui::ColorRef& tint);

    // A picture of the rectangle's size: the background fills the outline (a
    // square, or the circle inscribed in it), the border colour traces the
    // outline, and the central image, when there is one, is drawn inside the
    // outline inset by `border` on every side, scaled down to fit with its
    // proportions kept and centred. Position 5 (centred) is the one placement
    // the framework draws. Null for an empty rectangle.
    static ui::ImageRef imageWithVMImage(const ui::ImageRef& centralImage, ui::Rect rect, int position,
                                         int outlineType, const ui::ColorRef& background, float border,
                                         const ui::ColorRef& borderColor);
};
