/*
 * Renders windows, single views and free drawings into bitmaps, each on a Canvas that lives for
 * one rendering. renderWindow() draws the content background, title bar, toolbar strip and content
 * view in that order. pictureOfWindow() puts a cache in front of it, kept in the window itself,
 * and pngOfWindow() adds the encoding to that cache when first asked. Failure to make a canvas
 * comes back as a null bitmap.
 */
#include "ui/WindowRenderer.h"

#include <cmath>
#include <fstream>

#include <cairo.h>

#include "CairoConversions.h"
#include "DrawingReplayer.h"
#include "FontFaceCache.h"
#include "ImagePainter.h"
#include "TextPainter.h"
#include "ViewTreePainter.h"
#include "base/Log.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

// What the renderer keeps of its last picture of a window.
struct WindowPicture {
    // The window's lookGeneration() for this picture; with scale and size it decides whether the
    // picture still holds.
    uint64_t generation;
    double scale;
    Size size;
    BitmapImageRepRef bitmap;
    // Empty until pngOfWindow() is first called for this bitmap.
    std::optional<base::Bytes> png;
};

namespace {

using namespace rendering;

// One rendering: an image surface of the device size and the painters that draw into it.
class Canvas {
public:
    Canvas(Size points, double scale)
        : m_scale(scale)
        , m_faces(TextMeasurer::shared()->fontDirectory())
        , m_text(m_faces)
        , m_images(m_text)
        , m_replayer(m_text, m_images, scale)
        , m_views(m_replayer, m_images)
        , m_height(points.height)
    {
        // Rounds up so that a part of a pixel at the edge still gets a pixel: 75.3 points at scale
        // 2 make 151. The product is taken in 64 bits, as two large int sides could overflow. A
        // size that is refused leaves both pointers null, which isValid() reports.
        int width = static_cast<int>(std::ceil(points.width * scale));
        int height = static_cast<int>(std::ceil(points.height * scale));
        if (width <= 0 || height <= 0 || uint64_t(width) * uint64_t(height) > BitmapImageRep::kMaxPixels)
            return;
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        m_cr = cairo_create(m_surface);
    }
    ~Canvas()
    {
        if (m_cr)
            cairo_destroy(m_cr);
        if (m_surface)
            cairo_surface_destroy(m_surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Cairo returns a context in an error state, not a null one, when it cannot create a surface,
    // so the status has to be checked too.
    bool isValid() const { return m_cr && cairo_status(m_cr) == CAIRO_STATUS_SUCCESS; }
    cairo_t* cr() const { return m_cr; }
    // From points with y up from the bottom of the image to device pixels.
    AffineTransform baseToDevice() const { return { m_scale, 0, 0, -m_scale, 0, m_scale * m_height }; }
    TextPainter& text() { return m_text; }
    ViewTreePainter& views() { return m_views; }
    void replay(const std::vector<DrawOperation>& operations) { m_replayer.replay(m_cr, operations, baseToDevice()); }
    BitmapImageRepRef bitmap() const { return bitmapFromSurface(m_surface); }

private:
    double m_scale;
    // The painters hold references to the members above them, so this order matters: they are
    // built from top to bottom and destroyed in reverse.
    FontFaceCache m_faces;
    TextPainter m_text;
    ImagePainter m_images;
    DrawingReplayer m_replayer;
    ViewTreePainter m_views;
    // In points and not rounded, so that the top edge falls exactly on device row 0: with height
    // 100 and scale 2, y 100 maps to 0 and y 0 to 200.
    double m_height;
    cairo_surface_t* m_surface { nullptr };
    cairo_t* m_cr { nullptr };
};

void fillRect(cairo_t* cr, const Rect& rect, const Color& color, const AffineTransform& toDevice)
{
    // The matrix stays set after the call; whatever draws next has to set its own.
    setMatrix(cr, toDevice);
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
    setSourceColor(cr, &color, color);
    cairo_fill(cr);
}

// A plain title bar across the top of the frame with the title in its middle.
void paintTitleBar(Canvas& canvas, const Window& window, const Rect& bar)
{
    fillRect(canvas.cr(), bar, *Color::colorWithDeviceWhite(0.92, 1), canvas.baseToDevice());
    // A darker line one point high along the bar's lower edge, which is minY because y runs up
    // here.
    fillRect(canvas.cr(), Rect(bar.minX(), bar.minY(), bar.width(), 1), *Color::colorWithDeviceWhite(0.75, 1),
             canvas.baseToDevice());
    TextDrawingAttributes title { .font = Font::systemFontOfSize(13), .alignment = TextAlignment::Center,
                                  .centredVertically = true, .wraps = false };
    canvas.text().paint(canvas.cr(), window.title(), rectInset(bar, 8, 0), title.toDictionary(),
                        Color::labelColor().get(), canvas.baseToDevice());
}

bool samePixels(const BitmapImageRep& a, const BitmapImageRep& b)
{
    return a.pixelsWide() == b.pixelsWide() && a.pixelsHigh() == b.pixelsHigh() && a.bitmapData() == b.bitmapData();
}

} // namespace

BitmapImageRepRef WindowRenderer::renderWindow(const Window& window)
{
    Size size = window.frame().size;
    Canvas canvas(size, window.backingScaleFactor());
    if (!canvas.isValid())
        return nullptr;
    // The frame is moved to the origin first, since the picture starts at the window's own corner
    // and not at its place on the screen.
    Rect content = window.contentRectForFrameRect(Rect(Point {}, size));
    auto background = window.backgroundColor() ? window.backgroundColor() : Color::windowBackgroundColor();
    if (window.isOpaque())
        background = background->colorWithAlphaComponent(1);
    fillRect(canvas.cr(), content, *background, canvas.baseToDevice());
    auto strip = window.toolbarStripView();
    // The title bar takes what is left above the content and the strip: in a window 500 high with
    // content up to 440 and a strip of 38, it runs from 478 to 500. With nothing left, as in a
    // window without a title bar, none is drawn.
    const double titleBarBottom = content.maxY() + (strip ? strip->frame().height() : 0);
    if (titleBarBottom < size.height)
        paintTitleBar(canvas, window, Rect(0, titleBarBottom, size.width, size.height - titleBarBottom));
    // paintRoot() ignores the view's frame origin, so the strip's height above the bottom is added
    // here. The content view needs no such shift and is painted at the window's lower left corner.
    if (strip)
        canvas.views().paintRoot(canvas.cr(), *strip,
                                 AffineTransform::translation(0, strip->frame().minY()).appending(canvas.baseToDevice()));
    if (auto view = window.contentView())
        canvas.views().paintRoot(canvas.cr(), *view, canvas.baseToDevice());
    return canvas.bitmap();
}

BitmapImageRepRef WindowRenderer::pictureOfWindow(const Window& window)
{
    auto& kept = window.m_picture;
    const double scale = window.backingScaleFactor();
    const Size size = window.frame().size;
    // All three must match: the scale or the size can differ while the generation stays the same.
    if (kept && kept->generation == window.lookGeneration() && kept->scale == scale && kept->size == size)
        return kept->bitmap;
    auto bitmap = renderWindow(window);
    if (!bitmap) {
        // Forgets the old picture, so that a window that cannot be drawn does not go on showing an
        // outdated one.
        kept.reset();
        return nullptr;
    }
    // A window marked for display often draws the very pixels it drew
    // before: the picture and its encoding made then serve again.
    if (kept && samePixels(*kept->bitmap, *bitmap)) {
        // The new record takes the current generation, so the next call returns early, but keeps
        // the old bitmap and its PNG if there was one.
        kept = std::make_shared<WindowPicture>(WindowPicture { window.lookGeneration(), scale, size, kept->bitmap, kept->png });
        return kept->bitmap;
    }
    kept = std::make_shared<WindowPicture>(WindowPicture { window.lookGeneration(), scale, size, bitmap, std::nullopt });
    return bitmap;
}

std::optional<base::Bytes> WindowRenderer::pngOfWindow(const Window& window)
{
    if (!pictureOfWindow(window))
        return std::nullopt;
    // A picture that is not null means m_picture has been set, so it can be dereferenced here.
    auto& kept = *window.m_picture;
    if (!kept.png)
        kept.png = kept.bitmap->representationUsingType(BitmapImageRep::FileType::PNG);
    return kept.png;
}

BitmapImageRepRef WindowRenderer::renderView(View& view, double scale)
{
    Canvas canvas(view.frame().size, scale);
    if (!canvas.isValid())
        return nullptr;
    // The view's own frame origin is left out, so it fills the image from the corner. A hidden
    // view leaves the image transparent.
    canvas.views().paintRoot(canvas.cr(), view, canvas.baseToDevice());
    return canvas.bitmap();
}

BitmapImageRepRef WindowRenderer::renderDrawing(Size size, const std::function<void()>& drawing, double scale)
{
    Canvas canvas(size, scale);
    if (!canvas.isValid())
        return nullptr;
    GraphicsContext context;
    {
        // Makes the context current only while the callback runs, so that its drawing calls are
        // recorded there. The replay follows once the scope has ended; an empty callback gives a
        // transparent image.
        GraphicsContext::CurrentScope scope(&context);
        if (drawing)
            drawing();
    }
    canvas.replay(context.operations());
    return canvas.bitmap();
}

bool WindowRenderer::writePNG(const BitmapImageRep& image, const std::filesystem::path& path)
{
    auto data = image.representationUsingType(BitmapImageRep::FileType::PNG);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (data && out)
        out.write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
    // A path that cannot be opened puts the stream in a failed state, so this one test covers it
    // along with a failed encoding.
    if (!data || !out) {
        base::Log::error("ui", "cannot write the image " + path.string());
        return false;
    }
    return true;
}

} // namespace ui
