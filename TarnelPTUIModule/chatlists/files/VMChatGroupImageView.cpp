/*
 * Draws one image as a rounded square tile centred on a white ground, with a shade and the
 * download's state over it when needed. Each drawing asks the controller for the image and state,
 * so a change shows only after a redraw. Data also flows back: while downloading,
 * drawDownloadState measures the cancel text and gives its place to the controller, which receives
 * the clicks. A second view in the same place of use simply takes mouse releases and does nothing
 * with them.
 */
#include "chatlists/files/VMChatGroupImageView.h"

#include <cmath>

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatGroupImageViewController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kImageTileSide = VMChatGroupImageViewController::kTileSide;

// Colour parts run from 0 to 255 and are divided here, while alpha is already between 0 and 1.
ui::ColorRef imageTileRGB(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, alpha);
}

} // namespace

std::shared_ptr<VMChatGroupImageView> VMChatGroupImageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatGroupImageView>(new VMChatGroupImageView(frame));
}

ui::Rect VMChatGroupImageView::tileRect() const
{
    const ui::Size size = bounds().size;
    // Rounding up keeps the tile's origin on whole units: 15 units to spare give 7.5 on each side,
    // which becomes 8.
    return ui::Rect(std::ceil((size.width - kImageTileSide) / 2), std::ceil((size.height - kImageTileSide) / 2),
                    kImageTileSide, kImageTileSide);
}

// The image at its own scale, cut to the tile's square and centred: a large
// image gives its middle square, a narrow or low one its middle band.
void VMChatGroupImageView::imageRects(ui::Size image, const ui::Rect& tile, ui::Rect& source, ui::Rect& destination)
{
    const double w = image.width;
    const double h = image.height;
    const double side = kImageTileSide;
    // This is the one case that scales: the middle square is fitted to the whole tile. With a side
    // of 100, a 300 by 200 image gives the source square (50, 0, 200, 200), drawn at half size.
    // The square is at least as large as the tile, so nothing is enlarged.
    if (w >= side && h >= side) {
        const double square = std::min(w, h);
        source = ui::Rect((w - square) / 2, (h - square) / 2, square, square);
        destination = tile;
    } else if (w >= side) {
        // Wide but low: with a side of 100, a 300 by 60 image gives the source (100, 0, 100, 60),
        // drawn unscaled 20 units in from the tile's edge.
        source = ui::Rect((w - side) / 2, 0, side, h);
        destination = ui::Rect(tile.origin.x, tile.origin.y + (side - h) / 2, side, h);
    } else if (h >= side) {
        source = ui::Rect(0, (h - side) / 2, w, side);
        destination = ui::Rect(tile.origin.x + (side - w) / 2, tile.origin.y, w, side);
    } else {
        source = ui::Rect(0, 0, w, h);
        destination = ui::Rect(tile.origin.x + (side - w) / 2, tile.origin.y + (side - h) / 2, w, h);
    }
}

void VMChatGroupImageView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    auto owner = controller();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    const ui::Rect tile = tileRect();
    // The clip below would otherwise affect later drawing, so no return may be added between here
    // and the restore at the end.
    ui::GraphicsContext::saveGraphicsState();
    context->clipToPath(*ui::BezierPath::bezierPathWithRoundedRect(tile, 3, 3));
    const ui::ImageRef& image = owner ? owner->image() : nullptr;
    // Without a controller, or with a missing, invalid or zero-sized image, a grey tile is drawn
    // instead.
    if (image && image->isValid() && image->size().width > 0 && image->size().height > 0) {
        ui::Rect source;
        ui::Rect destination;
        imageRects(image->size(), tile, source, destination);
        context->drawImage(image, destination, source, 1, ui::CompositingOperation::SourceOver);
    } else {
        context->setFillColor(ui::Color::colorWithCalibratedWhite(0.85, 1));
        context->fillRect(tile);
    }
    // The shade covers image and grey tile alike. It and the state drawn next are still inside the
    // rounded clip.
    if (owner && (owner->isDownloading() || owner->isFailed())) {
        context->setFillColor(ui::Color::colorWithCalibratedWhite(0, 0.4));
        context->fillRect(tile);
        drawDownloadState(*owner);
    }
    ui::GraphicsContext::restoreGraphicsState();
}

void VMChatGroupImageView::drawDownloadState(VMChatGroupImageViewController& owner)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    const ui::Size size = bounds().size;
    if (owner.isDownloading()) {
        const double x = (size.width - 100) / 2;
        context->setFillColor(imageTileRGB(200, 200, 200, 0.6));
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(x, 65, 100, 4), 2, 2));
        context->setFillColor(imageTileRGB(100, 160, 225));
        // The ratio serves directly as a width on the 100-wide track: 40 fills 40 units. It has to
        // stay between 0 and 100 to fit.
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(
            ui::Rect(x, 65, static_cast<double>(owner.ratio()), 4), 2, 2));
        const std::string cancel = VPBundleHelper::localizedString("Cancel");
        const ui::FontRef font = ui::Font::systemFontOfSize(13);
        const ui::Size text = ui::TextMeasurer::shared()->sizeOfString(cancel, font);
        // Centred across, but 23 units below the middle value of y: in a view 200 high, text 16
        // high starts at 92 - 23 = 69, where the bar at 65 with height 4 ends.
        const ui::Rect place((size.width - text.width) / 2, (size.height - text.height) / 2 - 23, text.width, text.height);
        const auto attributes = stringAttributesWithColor(imageTileRGB(45, 140, 255), font, ui::TextAlignment::Left);
        drawStringInRect(cancel, place, &attributes);
        // The place depends on the translated text and the view's size, so it is handed over
        // afresh at each drawing, in this view's coordinates.
        owner.setCancelRect(place);
        return;
    }
    // Reached only for a failed download; if the picture cannot be found, the shade alone marks
    // the failure.
    if (ui::ImageRef error = VPBundleHelper::getImageByName("imageerror"))
        context->drawImage(error, ui::Rect((size.width - 60) / 2, (size.height - 60) / 2, 60, 60));
}

void VMChatGroupImageView::mouseUp(const ui::Event& /*event*/)
{
    // The controller's mouseDown runs on release of the button, not on the press.
    if (auto owner = controller())
        owner->mouseDown();
}

void VMChatGroupImageView::resetCursorRects()
{
    addCursorRect(bounds(), ui::Cursor::pointingHandCursor());
}

std::shared_ptr<VMChatImageActionView> VMChatImageActionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatImageActionView>(new VMChatImageActionView(frame));
}

// The empty override keeps the base class's handling of the release from running.
void VMChatImageActionView::mouseUp(const ui::Event& /*event*/) { }
