/*
 * Derives new images from existing ones: tinted, resized or marked as templates. The functions
 * work on copies, so an image that is shared or looked up by name keeps its own pixels, size and
 * template flag. A missing source image gives null.
 */
#include "VCommonUI/VMImageAdditions.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"

namespace {

// Expects a component from 0 to 1 and rounds to the nearest step: 0.5 becomes 128.
uint8_t toByte(double component) { return static_cast<uint8_t>(std::lround(component * 255)); }

} // namespace

ui::ImageRef newImageWithTintColor(const ui::ImageRef& image, const ui::ColorRef& tintColor)
{
    if (!image || !tintColor)
        return nullptr;
    auto bitmap = image->bitmap() ? image->bitmap()->copy() : nullptr;
    // Without a bitmap there are no pixels to recolour, so the caller gets an untinted copy rather
    // than null.
    if (!bitmap)
        return image->copy();
    const double alpha = tintColor->alphaComponent();
    for (int y = 0; y < bitmap->pixelsHigh(); ++y) {
        for (int x = 0; x < bitmap->pixelsWide(); ++x) {
            auto pixel = bitmap->colorAt(x, y);
            // The tint replaces the colour and the source supplies the shape through its alpha: a
            // pixel of alpha 128 under a tint of alpha 0.5 ends at 64.
            bitmap->setColorAt(x, y, { toByte(tintColor->redComponent()), toByte(tintColor->greenComponent()),
                                       toByte(tintColor->blueComponent()),
                                       static_cast<uint8_t>(std::lround(pixel.alpha * alpha)) });
        }
    }
    auto tinted = ui::Image::imageWithBitmap(bitmap);
    // The bitmap counts pixels, which may differ from the image's logical size, so that size is
    // carried over.
    if (tinted)
        tinted->setSize(image->size());
    return tinted;
}

ui::ImageRef imageWithIndentifier(std::string_view identifier, const ui::ColorRef& tintColor, ui::Size size)
{
    auto image = VPBundleHelper::getImageByName(identifier);
    if (!image)
        return nullptr;
    auto result = tintColor ? newImageWithTintColor(image, tintColor) : image->copy();
    // A size with a zero or negative side means the image keeps its own size.
    if (result && size.width > 0 && size.height > 0)
        result->setSize(size);
    return result;
}

ui::ImageRef templatedImage(const ui::ImageRef& image)
{
    if (!image)
        return nullptr;
    auto copy = image->copy();
    copy->setTemplate(true);
    return copy;
}
