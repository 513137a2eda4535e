/*
 * Turns resource names, files, encoded data, bitmaps and SVG icons into Image objects, and serves
 * their pixels at requested sizes. A lookup by name asks the shared artwork first, then the name
 * cache, whose resolver tries a file in the resource folder and after it the theme icon table; a
 * valid name that neither knows yields a placeholder. Images drawn from an SVG keep the vector
 * beside the bitmap, so scaling and pixel requests redraw them instead of resampling.
 */
#include "ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "base/Singleton.h"
#include "FileBytes.h"
#include "ImageNameCache.h"
#include "ImageNames.h"
#include "SharedArtworkImages.h"
#include "ThemeIconTable.h"

#ifndef VELA_UI_RESOURCE_DIR
#define VELA_UI_RESOURCE_DIR "resources"
#endif

namespace ui {

namespace {

// The names a resource may be stored under: as given when it has an image
// extension, else with each extension added.
std::vector<std::filesystem::path> candidateFileNames(std::string_view name)
{
    std::filesystem::path given(name);
    // The extension test is case-sensitive and extensions are appended, not replaced: "logo.v2"
    // becomes "logo.v2.png", "logo.v2.jpg" and so on, and "logo.PNG" becomes "logo.PNG.png".
    if (hasImageExtension(given))
        return { given };
    std::vector<std::filesystem::path> names;
    for (auto extension : kImageExtensions)
        names.emplace_back(std::string(name) + extension);
    return names;
}

Size sizeOf(const BitmapImageRepRef& bitmap)
{
    return bitmap ? Size { double(bitmap->pixelsWide()), double(bitmap->pixelsHigh()) } : Size {};
}

bool isUsableSize(Size size)
{
    // Finiteness is tested first because lround has no meaningful result for infinity or NaN. The
    // test is on the rounded side, since that is what becomes the pixel count: 0.4 rounds to 0 and
    // is refused, 0.5 rounds to 1 and passes.
    return std::isfinite(size.width) && std::isfinite(size.height) && std::lround(size.width) > 0 && std::lround(size.height) > 0;
}

// A name is a file name, never a path that could leave the folder.
bool isResourceName(std::string_view name)
{
    return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

} // namespace

Image::Image(std::string name, Size size, BitmapImageRepRef bitmap)
    : m_name(std::move(name))
    , m_size(size)
    , m_bitmap(std::move(bitmap))
{
}

std::filesystem::path Image::resourceDirectory()
{
    // The variable is read on each call, and ImageNameCache::currentContext reads the same one, so
    // a changed folder also changes the cache's context.
    const char* overridden = std::getenv(kResourceDirectoryVariable);
    return overridden && *overridden ? std::filesystem::path(overridden) : std::filesystem::path(VELA_UI_RESOURCE_DIR);
}

std::optional<std::filesystem::path> Image::pathForImageResource(std::string_view name)
{
    if (!isResourceName(name))
        return std::nullopt;
    auto root = resourceDirectory();
    // Every extension is tried in the root before the images folder is looked at, so root/logo.bmp
    // wins over root/images/logo.png. The error_code overload makes an unreadable path count as
    // not found instead of throwing.
    for (const auto& folder : { root, root / "images" }) {
        for (const auto& file : candidateFileNames(name)) {
            std::error_code error;
            if (std::filesystem::is_regular_file(folder / file, error))
                return folder / file;
        }
    }
    return std::nullopt;
}

ImageRef Image::imageNamed(std::string_view name)
{
    if (!isResourceName(name))
        return nullptr;
    const std::string key(name);
    // Read once, so that the shared lookup, the cache and the later add all use the same context
    // even if the environment changes in between.
    const auto context = ImageNameCache::currentContext();
    auto* sharedArtwork = SharedArtworkImages::shared();
    if (auto shared = sharedArtwork ? sharedArtwork->find(context, key) : nullptr)
        return shared;
    // Runs while ImageNameCache holds its non-recursive mutex, so nothing called from here may
    // enter resolve again.
    auto resolve = [](const std::string& name) {
        auto path = pathForImageResource(name);
        // A file that exists but cannot be decoded is treated like a missing one, and the theme
        // icon gets its chance.
        if (auto artwork = path ? fromFile(*path) : nullptr)
            return ImageNameCache::Resolution { artwork->m_bitmap, nullptr };
        return ImageNameCache::Resolution { nullptr, themeImageNamed(name) };
    };
    const auto resolution = ImageNameCache::shared().resolve(context, key, resolve);
    if (resolution.artwork) {
        // Pixels of the caller's own: they may be changed through the image.
        auto image = ImageRef(new Image(key, sizeOf(resolution.artwork), resolution.artwork->copy()));
        if (sharedArtwork)
            sharedArtwork->add(context, key, image);
        return image;
    }
    // A theme icon or a placeholder is each caller's own: callers size theirs.
    if (resolution.themeIcon) {
        auto image = resolution.themeIcon->copy();
        // copy() drops the name of an image that is not a placeholder, so it has to be set again.
        image->m_name = key;
        return image;
    }
    return placeholderNamed(key);
}

ImageRef Image::themeImageNamed(const std::string& name)
{
    auto* table = ThemeIconTable::shared();
    auto entry = table ? table->entryFor(name) : std::nullopt;
    // An entry can exist only when the table does, so the table is dereferenced only when it is
    // non-null.
    auto image = entry ? imageWithSvg(table->svgForIcon(entry->icon), entry->size, entry->tint) : nullptr;
    if (image)
        image->m_name = name;
    return image;
}

ImageRef Image::imageWithSvg(SvgImageRef svg, Size size, ColorRef tint)
{
    if (!svg)
        return nullptr;
    // Without a usable size the icon is drawn at kPlaceholderSize and marked as filling its
    // destination, which makes ImageView stretch it over its bounds. A fractional size is kept as
    // the image's size while the bitmap is rounded: 24.4 x 24 gets 24 x 24 pixels.
    const bool given = isUsableSize(size);
    const Size shown = given ? size : kPlaceholderSize;
    auto bitmap = svg->bitmapOfSize(int(std::lround(shown.width)), int(std::lround(shown.height)), tint.get());
    if (!bitmap)
        return nullptr;
    auto image = ImageRef(new Image({}, shown, std::move(bitmap)));
    image->m_vector = std::move(svg);
    image->m_tint = std::move(tint);
    image->m_fillsDestination = !given;
    return image;
}

BitmapImageRepRef Image::bitmapForPixelSize(int pixelsWide, int pixelsHigh) const
{
    // An image without a vector returns its bitmap at whatever size it has, so callers that need
    // exact pixels must compare sizes, as drawImageIntoRGBABitmap does. The result can be the
    // image's own bitmap, not a copy.
    if (!m_vector || (m_bitmap && m_bitmap->pixelsWide() == pixelsWide && m_bitmap->pixelsHigh() == pixelsHigh))
        return m_bitmap;
    auto drawn = m_vector->bitmapOfSize(pixelsWide, pixelsHigh, m_tint.get());
    return drawn ? drawn : m_bitmap;
}

std::optional<base::RasterPixels> Image::rasterPixels(int maxSide) const
{
    const double longer = std::max(m_size.width, m_size.height);
    if (maxSide <= 0 || m_size.width <= 0 || m_size.height <= 0 || (!m_vector && !m_bitmap))
        return std::nullopt;
    // Scales the longer side to maxSide and keeps the other in proportion: 200 x 50 with maxSide
    // 100 gives 100 x 25. The minimum of 1 keeps very thin images from rounding to an empty side.
    // Proportions come from m_size, which may differ from the bitmap's pixel size.
    auto fitted = [&](double side) { return std::max(1, int(std::lround(side * maxSide / longer))); };
    BitmapImageRepRef pixels = m_bitmap;
    // A vector is redrawn to fit even when that enlarges it, whereas a bitmap is only ever
    // reduced.
    if (m_vector)
        pixels = bitmapForPixelSize(fitted(m_size.width), fitted(m_size.height));
    else if (m_bitmap->pixelsWide() > maxSide || m_bitmap->pixelsHigh() > maxSide)
        pixels = m_bitmap->resized(fitted(m_size.width), fitted(m_size.height));
    if (!pixels)
        return std::nullopt;
    return base::RasterPixels { pixels->pixelsWide(), pixels->pixelsHigh(), pixels->bitmapData() };
}

ImageRef Image::placeholderNamed(std::string name, Size size)
{
    bool given = isUsableSize(size);
    auto image = ImageRef(new Image(std::move(name), given ? size : kPlaceholderSize, nullptr));
    image->m_placeholder = true;
    image->m_fillsDestination = !given;
    return image;
}

ImageRef Image::fromFile(const std::filesystem::path& path)
{
    auto bytes = files::readFileBytes(path);
    if (!bytes)
        return nullptr;
    // A file that cannot be read gives null silently; only one that was read but not decoded is
    // logged.
    auto image = imageWithData(*bytes);
    if (!image)
        base::Log::warning("ui", "cannot decode the image file " + path.string());
    return image;
}

ImageRef Image::imageWithContentsOfFile(const std::filesystem::path& path) { return fromFile(path); }

ImageRef Image::imageByReferencingFile(const std::filesystem::path& path)
{
    if (auto image = fromFile(path))
        return image;
    // Unlike imageWithContentsOfFile, failure gives an image of zero size without pixels, so the
    // caller never receives null.
    return ImageRef(new Image({}, {}, nullptr));
}

ImageRef Image::imageWithData(const base::Bytes& data) { return imageWithBitmap(BitmapImageRep::imageRepWithData(data)); }

ImageRef Image::imageWithBitmap(BitmapImageRepRef bitmap)
{
    if (!bitmap)
        return nullptr;
    Size size = sizeOf(bitmap);
    return ImageRef(new Image({}, size, std::move(bitmap)));
}

ImageRef Image::imageWithSize(Size size)
{
    if (!isUsableSize(size))
        return nullptr;
    auto bitmap = BitmapImageRep::create(int(std::lround(size.width)), int(std::lround(size.height)));
    if (!bitmap)
        return nullptr;
    return ImageRef(new Image({}, size, std::move(bitmap)));
}

ImageRef Image::imageScaledToSize(Size size) const
{
    // Placeholders come first because they have no bitmap and would otherwise end in null; vectors
    // come before the resize so that they are redrawn sharply. An unusable size falls through both
    // to the null return.
    if (m_placeholder && isUsableSize(size))
        return placeholderNamed(m_name, size);
    if (m_vector && isUsableSize(size))
        return imageWithSvg(m_vector, size, m_tint);
    if (!m_bitmap || !isUsableSize(size))
        return nullptr;
    auto bitmap = m_bitmap->resized(int(std::lround(size.width)), int(std::lround(size.height)));
    if (!bitmap)
        return nullptr;
    return ImageRef(new Image({}, size, std::move(bitmap)));
}

ImageRef Image::copy() const
{
    // A copy is a new image: it does not carry the resource name, unless the
    // name is all a placeholder shows.
    auto image = ImageRef(new Image(m_placeholder ? m_name : std::string {}, m_size, m_bitmap ? m_bitmap->copy() : nullptr));
    image->m_template = m_template;
    // Without the vector and tint, a copied icon could only be resampled, not redrawn, when
    // scaled.
    image->m_vector = m_vector;
    image->m_tint = m_tint;
    image->m_placeholder = m_placeholder;
    image->m_fillsDestination = m_fillsDestination;
    return image;
}

std::optional<base::Bytes> Image::PNGRepresentation() const
{
    // A placeholder has no bitmap and so gives no data; a vector image is written at the size it
    // was last drawn for its own bitmap.
    return m_bitmap ? m_bitmap->representationUsingType(BitmapImageRep::FileType::PNG) : std::nullopt;
}

} // namespace ui
