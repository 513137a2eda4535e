#pragma once

#include <string_view>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

// Tinting and template images for monochrome icons.

// A new image of the same size in which every pixel takes the colour, keeping
// the pixel's own coverage (its alpha times the colour's). Null for a null
// image or colour; an image without pixels gives a copy of its size.
ui::ImageRef newImageWithTintColor(const ui::ImageRef& image, const ui::ColorRef& tintColor);

// The resource image of that name (as VPBundleHelper finds it), tinted with
// the colour when one is given and drawn at `size` when it is not empty
// (without artwork: a placeholder of that name and size); null for an empty
// identifier.
ui::ImageRef imageWithIndentifier(std::string_view identifier, const ui::ColorRef& tintColor, ui::Size size);

// A copy of the image marked as a template (the system colours it by its
// alpha); null for a null image.
ui::ImageRef templatedImage(const ui::ImageRef& image);
