/*
 * Parses SVG data with librsvg and renders it through cairo into bitmaps of a requested pixel
 * size, optionally tinted. Loading from a path goes through the shared file cache, which calls
 * back to read and parse the file when it has no current image. The parsed document sits in a
 * shared, non-copyable holder whose lock covers both measuring and drawing, while the image's size
 * is worked out once at creation.
 */
#include "ui/SvgImage.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "ImageCodecs.h"
#include "SvgFileCache.h"
#include "rendering/CairoConversions.h"

namespace ui {

namespace {

constexpr double kSizeWithoutDimensions = 16;

// Every painted pixel takes the tint, with its own alpha times the tint's.
void paintInTint(cairo_surface_t* drawing, const Color& tint)
{
    // The drawing is copied first because the next pass overwrites it while reading the copy's
    // alpha as the mask.
    auto* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(drawing),
                                            cairo_image_surface_get_height(drawing));
    auto* copy = cairo_create(mask);
    cairo_set_source_surface(copy, drawing, 0, 0);
    cairo_paint(copy);
    cairo_destroy(copy);
    auto* cr = cairo_create(drawing);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, tint.redComponent(), tint.greenComponent(), tint.blueComponent(), tint.alphaComponent());
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_destroy(cr);
    cairo_surface_destroy(mask);
}

} // namespace

// A parsed document, released with its owner. librsvg's handles may not be
// drawn from two threads at once: drawing takes the document's lock.
class SvgImage::Document {
public:
    explicit Document(const base::Bytes& data)
    {
        GError* error = nullptr;
        // Data that cannot be parsed leaves a null handle, which isValid() reports; the error
        // object is owned here and has to be freed.
        m_handle = rsvg_handle_new_from_data(data.data(), data.size(), &error);
        if (error)
            g_error_free(error);
    }
    ~Document()
    {
        if (m_handle)
            g_object_unref(m_handle);
    }
    // A copy would unref the same handle a second time.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool isValid() const { return m_handle != nullptr; }

    Size size() const
    {
        std::lock_guard lock(m_mutex);
        double width = 0, height = 0;
        // Explicit dimensions win, then the view box, then a fixed square: with no usable width or
        // height, a view box of 24 by 12 gives 24 by 12, and without one the size is 16 by 16.
        if (rsvg_handle_get_intrinsic_size_in_pixels(m_handle, &width, &height) && width > 0 && height > 0)
            return { width, height };
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength w {}, h {};
        RsvgRectangle box {};
        rsvg_handle_get_intrinsic_dimensions(m_handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
        if (hasViewBox && box.width > 0 && box.height > 0)
            return { box.width, box.height };
        return { kSizeWithoutDimensions, kSizeWithoutDimensions };
    }

    // Draws the whole document into the surface's pixels.
    bool render(cairo_surface_t* surface, int pixelsWide, int pixelsHigh) const
    {
        std::lock_guard lock(m_mutex);
        auto* cr = cairo_create(surface);
        const RsvgRectangle viewport { 0, 0, double(pixelsWide), double(pixelsHigh) };
        GError* error = nullptr;
        const bool drawn = rsvg_handle_render_document(m_handle, cr, &viewport, &error);
        if (error)
            g_error_free(error);
        cairo_destroy(cr);
        return drawn;
    }

private:
    // Mutable so that the const size() and render() can lock it.
    mutable std::mutex m_mutex;
    RsvgHandle* m_handle { nullptr };
};

SvgImage::SvgImage(std::shared_ptr<Document> document, Size size)
    : m_document(std::move(document))
    , m_size(size)
{
}

SvgImageRef SvgImage::imageWithData(const base::Bytes& data)
{
    if (data.empty())
        return nullptr;
    auto document = std::make_shared<Document>(data);
    // Checked before size() is called, since the librsvg calls there need a real handle.
    if (!document->isValid())
        return nullptr;
    const Size size = document->size();
    return SvgImageRef(new SvgImage(std::move(document), size));
}

SvgImageRef SvgImage::imageWithContentsOfFile(const std::filesystem::path& path)
{
    return SvgFileCache::shared().imageForFile(path, [](const std::filesystem::path& file) -> SvgImageRef {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return nullptr;
        base::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return in.bad() ? nullptr : imageWithData(bytes);
    });
}

BitmapImageRepRef SvgImage::bitmapOfSize(int pixelsWide, int pixelsHigh, const Color* tint) const
{
    // Signs are tested before the casts, as a negative int would turn into a huge unsigned value.
    if (pixelsWide <= 0 || pixelsHigh <= 0
        || !codecs::sizeAccepted(uint64_t(pixelsWide), uint64_t(pixelsHigh), BitmapImageRep::kMaxPixels))
        return nullptr;
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
    const bool drawn = m_document->render(surface, pixelsWide, pixelsHigh);
    if (drawn && tint)
        paintInTint(surface, *tint);
    // A failed render gives null, yet the surface is still destroyed below.
    auto bitmap = drawn ? rendering::bitmapFromSurface(surface) : nullptr;
    cairo_surface_destroy(surface);
    return bitmap;
}

} // namespace ui
