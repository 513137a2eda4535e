/*
 * Builds the small bitmaps laid over video: an icon or a line of text on a translucent black plate
 * 20 pixels high. Icons are loaded from the bundle once and held in the shared manager's fields,
 * while plates are composed pixel by pixel anew on every request. Icons and text take the same
 * path: makePlate creates the canvas, then drawOver blends a bitmap into it through sourceOver. A
 * null result means that there was no input or no canvas.
 */
#include "video/VPConfImageMgr.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"

namespace {

constexpr double kPlateHeight = 20;
// The float literal matters: widened to double it lies just under 0.7, so channel gives 178
// (178.49999 rounded), where a double 0.7 would give 179.
constexpr double kPlateAlpha = 0.7f;

base::Singleton<VPConfImageMgr>& imageMgrSingleton()
{
    // The manager's constructor is protected and make_shared cannot reach it; this derived type
    // can.
    struct Maker : VPConfImageMgr { };
    static base::Singleton<VPConfImageMgr> singleton([] { return std::make_shared<Maker>(); });
    return singleton;
}

// Clamping comes before scaling so that a rounding excess such as 1.0000001 cannot wrap around in
// the cast to eight bits.
uint8_t channel(double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

// A canvas of whole pixels filled with device black at the plate's alpha.
ui::BitmapImageRepRef makePlate(double width)
{
    // Rounding up keeps fractional widths from losing their last column: 69.2 becomes 70.
    const int wide = static_cast<int>(std::ceil(width));
    auto plate = ui::BitmapImageRep::create(wide, static_cast<int>(kPlateHeight));
    if (!plate)
        return nullptr;
    const ui::BitmapImageRep::Pixel black { 0, 0, 0, channel(kPlateAlpha) };
    for (int y = 0; y < plate->pixelsHigh(); ++y) {
        for (int x = 0; x < plate->pixelsWide(); ++x)
            plate->setColorAt(x, y, black);
    }
    return plate;
}

// Blends colours that are not premultiplied, hence the division by the resulting alpha. White at
// alpha 128 over black at 178: a is 0.502, b is 0.348, out is 0.850, giving grey 151 at alpha 217.
ui::BitmapImageRep::Pixel sourceOver(ui::BitmapImageRep::Pixel source, ui::BitmapImageRep::Pixel destination)
{
    const double a = source.alpha / 255.0;
    const double b = destination.alpha / 255.0 * (1 - a);
    const double out = a + b;
    // Two fully transparent pixels would otherwise lead to a division by zero.
    if (out <= 0)
        return {};
    auto mix = [&](uint8_t s, uint8_t d) { return channel((s / 255.0 * a + d / 255.0 * b) / out); };
    return { mix(source.red, destination.red), mix(source.green, destination.green), mix(source.blue, destination.blue),
             channel(out) };
}

// Draws the image over the plate with its bottom-left corner at (left,
// bottom) in the plate's upward coordinates.
void drawOver(ui::BitmapImageRep& plate, const ui::Image& image, double left, double bottom)
{
    const int wide = static_cast<int>(std::lround(image.size().width));
    const int high = static_cast<int>(std::lround(image.size().height));
    auto bitmap = image.bitmap();
    if (!bitmap || wide <= 0 || high <= 0)
        return;
    // The bitmap may hold more pixels than the image's size in points, so it is scaled to one
    // pixel per point, the plate's own scale.
    if (bitmap->pixelsWide() != wide || bitmap->pixelsHigh() != high)
        bitmap = bitmap->resized(wide, high);
    if (!bitmap)
        return;
    const int x0 = static_cast<int>(std::lround(left));
    // Plate rows count downwards from the top while `bottom` counts upwards, hence the flip: on a
    // 20-high plate, a 16-high image with bottom 3 starts at row 1.
    const int top = plate.pixelsHigh() - static_cast<int>(std::lround(bottom)) - high;
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            const int px = x0 + x, py = top + y;
            // Parts outside the plate are cropped. An icon 24 high gets bottom -2 when centred, so
            // it starts at row -2 and loses two rows at each end.
            if (px < 0 || py < 0 || px >= plate.pixelsWide() || py >= plate.pixelsHigh())
                continue;
            plate.setColorAt(px, py, sourceOver(bitmap->colorAt(x, y), plate.colorAt(px, py)));
        }
    }
}

// Used for both measuring and drawing, so the measured width fits the font that is drawn.
ui::TextAttributes labelAttributes()
{
    ui::ParagraphStyle style;
    style.setAlignment(ui::TextAlignment::Left);
    style.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 12);
    attributes.foregroundColor = ui::Color::whiteColor();
    attributes.paragraphStyle = style;
    return attributes;
}

} // namespace

// The singleton keeps ownership; callers must not delete the pointer.
VPConfImageMgr* VPConfImageMgr::sharedImageMgr() { return imageMgrSingleton().get(); }

// Returns the field itself, which the getters copy. A failed load leaves it null, so the next call
// tries again.
ui::ImageRef& VPConfImageMgr::loadOnce(ui::ImageRef& field, const char* resource)
{
    if (!field)
        field = VPBundleHelper::resBundleImageForResource(resource, "png");
    return field;
}

ui::ImageRef VPConfImageMgr::mutedIconImage() { return loadOnce(m_mutedIconImage, "mutedmic"); }
ui::ImageRef VPConfImageMgr::mutedTeleIconImage() { return loadOnce(m_mutedTeleIconImage, "menu_unmute_tele_normal"); }
ui::ImageRef VPConfImageMgr::videoQualityNormal() { return loadOnce(m_videoQualityNormal, "network_normal"); }
ui::ImageRef VPConfImageMgr::videoQualityBad() { return loadOnce(m_videoQualityBad, "network_bad"); }
ui::ImageRef VPConfImageMgr::videoQualityExcellent() { return loadOnce(m_videoQualityExcellent, "network_good"); }

ui::BitmapImageRepRef VPConfImageMgr::getMutedIconImageRep() { return getBKRepFromImage(mutedIconImage()); }
ui::BitmapImageRepRef VPConfImageMgr::getMutedTeleIconImageRep() { return getBKRepFromImage(mutedTeleIconImage()); }
ui::BitmapImageRepRef VPConfImageMgr::getVideoQualityNormalImageRep() { return getBKRepFromImage(videoQualityNormal()); }
ui::BitmapImageRepRef VPConfImageMgr::getVideoQualityBadImageRep() { return getBKRepFromImage(videoQualityBad()); }
ui::BitmapImageRepRef VPConfImageMgr::getVideoQualityExcellentImageRep()
{
    return getBKRepFromImage(videoQualityExcellent());
}

ui::BitmapImageRepRef VPConfImageMgr::getRepFromImage(const ui::ImageRef& image) { return image ? image->bitmap() : nullptr; }

ui::BitmapImageRepRef VPConfImageMgr::getBKRepFromImage(const ui::ImageRef& image)
{
    if (!image)
        return nullptr;
    const ui::Size size = image->size();
    // The 4 extra points all go to the left of the image: a 16 x 16 icon gives a plate 20 wide,
    // with the icon at x 4 and bottom 2.
    auto plate = makePlate(size.width + 4);
    if (plate)
        drawOver(*plate, *image, 4, (kPlateHeight - size.height) * 0.5);
    return plate;
}

ui::BitmapImageRepRef VPConfImageMgr::getImageRepFromString(const std::string* name, int32_t maxLength)
{
    if (!name)
        return nullptr;
    const auto attributes = labelAttributes();
    const ui::Size measured = ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(*name, attributes));
    double width = measured.width;
    // The limit applies to the text, not the plate: text 100 wide with maxLength 60 gives a plate
    // of 68. Zero or a negative maxLength means no limit.
    if (maxLength > 0 && width > maxLength)
        width = maxLength;
    auto plate = makePlate(width + 8);
    if (!plate)
        return nullptr;
    // The text is drawn on its own transparent layer, then laid over the plate.
    const ui::Rect textRect { 4, (kPlateHeight - measured.height) * 0.5, width, measured.height };
    const ui::TextDrawingAttributes drawing { .font = attributes.font, .alignment = ui::TextAlignment::Left, .wraps = false };
    // The layer is as large as the plate, so textRect's margins hold when it is laid down at (0,
    // 0).
    const auto text = ui::WindowRenderer::renderDrawing({ double(plate->pixelsWide()), kPlateHeight }, [&] {
        auto* context = ui::GraphicsContext::current();
        context->setFillColor(attributes.foregroundColor);
        context->drawText(*name, textRect, drawing.toDictionary());
    });
    // If rendering yields nothing, the bare plate is returned.
    if (text)
        drawOver(*plate, *ui::Image::imageWithBitmap(text), 0, 0);
    return plate;
}

// Only the source icons are dropped; the manager stays usable and the getters load them again when
// asked.
void VPConfImageMgr::cleanUp()
{
    m_mutedIconImage = nullptr;
    m_mutedTeleIconImage = nullptr;
    m_videoQualityNormal = nullptr;
    m_videoQualityBad = nullptr;
    m_videoQualityExcellent = nullptr;
}
