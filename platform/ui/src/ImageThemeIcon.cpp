/*
 * Makes an image from a theme icon's name: the theme finds a file for the longer requested side,
 * which is then drawn as SVG or decoded as a bitmap.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

#include "ui/IconTheme.h"

namespace ui {

ImageRef Image::imageWithThemeIcon(std::string_view iconName, Size size, ColorRef tint)
{
    if (!(size.width > 0 && size.height > 0))
        return nullptr;
    IconTheme* theme = IconTheme::defaultTheme();
    auto path = theme ? theme->lookupIcon(iconName, int(std::lround(std::max(size.width, size.height)))) : std::nullopt;
    if (!path)
        return nullptr;
    ImageRef image = path->extension() == ".svg" ? imageWithSvg(SvgImage::imageWithContentsOfFile(*path), size, std::move(tint))
                                                 : imageWithContentsOfFile(*path);
    if (image) {
        // A decoded bitmap starts with its pixel dimensions as its size, so the requested size is
        // imposed here.
        image->setSize(size);
        image->m_name = std::string(iconName);
    }
    return image;
}

} // namespace ui
