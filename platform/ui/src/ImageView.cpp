/*
 * Shows one image inside a control's bounds. The scaling mode first gives the drawn size, the
 * alignment then gives its origin, and drawRect paints the image into the resulting rectangle. The
 * setters for image, scaling and alignment only store the value and request a redraw, so the
 * geometry is computed afresh from the current bounds each time.
 */
#include "ui/ImageView.h"

#include <algorithm>

#include "ui/Image.h"

namespace ui {

namespace {

Size scaledSize(Size image, Size box, ImageScaling scaling)
{
    // Also keeps the proportional modes from dividing by zero.
    if (image.width <= 0 || image.height <= 0)
        return {};
    switch (scaling) {
    case ImageScaling::AxesIndependently:
        return box;
    case ImageScaling::None:
        return image;
    case ImageScaling::ProportionallyDown:
        // An image that already fits keeps its size; a larger one falls through and is shrunk like
        // ProportionallyUpOrDown.
        if (image.width <= box.width && image.height <= box.height)
            return image;
        [[fallthrough]];
    case ImageScaling::ProportionallyUpOrDown: {
        // The smaller ratio makes both sides fit: 200 x 100 in a 100 x 100 box gives min(0.5, 1)
        // and so 100 x 50.
        double factor = std::min(box.width / image.width, box.height / image.height);
        return { image.width * factor, image.height * factor };
    }
    }
    return image;
}

// Places `size` in `box` as the alignment says (y grows upwards).
Point alignedOrigin(Size size, const Rect& box, ImageAlignment alignment)
{
    double left = box.minX();
    double right = box.maxX() - size.width;
    double centreX = box.midX() - size.width / 2;
    double bottom = box.minY();
    // The origin is the lower left corner, so the height is subtracted: a size 50 high in a box
    // from 0 to 100 starts at 50. A size larger than the box gives an origin below it.
    double top = box.maxY() - size.height;
    double centreY = box.midY() - size.height / 2;
    switch (alignment) {
    case ImageAlignment::Center: return { centreX, centreY };
    case ImageAlignment::Top: return { centreX, top };
    case ImageAlignment::TopLeft: return { left, top };
    case ImageAlignment::TopRight: return { right, top };
    case ImageAlignment::Left: return { left, centreY };
    case ImageAlignment::Bottom: return { centreX, bottom };
    case ImageAlignment::BottomLeft: return { left, bottom };
    case ImageAlignment::BottomRight: return { right, bottom };
    case ImageAlignment::Right: return { right, centreY };
    }
    return { centreX, centreY };
}

} // namespace

ImageViewRef ImageView::create(const Rect& frame) { return ImageViewRef(new ImageView(frame)); }

ImageViewRef ImageView::imageViewWithImage(std::shared_ptr<Image> image)
{
    auto view = create();
    view->setImage(std::move(image));
    // Must follow setImage, because fittingSize is zero while there is no image.
    view->sizeToFit();
    return view;
}

ImageView::ImageView(const Rect& frame)
    : Control(frame)
{
}

void ImageView::setImage(std::shared_ptr<Image> image)
{
    m_image = std::move(image);
    setNeedsDisplay(true);
}

void ImageView::setImageScaling(ImageScaling scaling)
{
    m_scaling = scaling;
    setNeedsDisplay(true);
}

void ImageView::setImageAlignment(ImageAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay(true);
}

Rect ImageView::imageRect() const
{
    if (!m_image)
        return {};
    // Such an image was made without a usable size, so scaling and alignment are ignored and it
    // takes the whole bounds.
    if (m_image->fillsDestination())
        return bounds();
    Size size = scaledSize(m_image->size(), bounds().size, m_scaling);
    return { alignedOrigin(size, bounds(), m_alignment), size };
}

Size ImageView::fittingSize() const { return m_image ? m_image->size() : Size {}; }

void ImageView::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context || !m_image)
        return;
    // A disabled view draws its image at half opacity.
    context->drawImage(m_image, imageRect(), {}, isEnabled() ? 1.0 : 0.5, CompositingOperation::SourceOver, true);
}

} // namespace ui
