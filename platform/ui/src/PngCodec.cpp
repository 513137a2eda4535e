#include "ImageCodecs.h"

#include <algorithm>
#include <memory>

#include <png.h>

namespace ui::codecs {

bool sizeAccepted(uint64_t width, uint64_t height, uint64_t maxPixels)
{
    return width > 0 && height > 0 && width <= maxPixels && height <= maxPixels && width * height <= maxPixels;
}

namespace {

uint32_t readBigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Walks the chunks up to the end chunk. libpng stops reading once it has the
// pixels, so a file cut after its image data would otherwise pass as whole.
bool reachesEndChunk(const base::Bytes& data)
{
    constexpr size_t kSignatureSize = 8, kChunkOverhead = 12;
    size_t at = kSignatureSize;
    while (data.size() - at >= kChunkOverhead) {
        uint64_t length = readBigEndian(data.data() + at);
        if (std::equal(data.begin() + long(at) + 4, data.begin() + long(at) + 8, "IEND"))
            return true;
        if (length > data.size() - at - kChunkOverhead)
            return false;
        at += kChunkOverhead + length;
    }
    return false;
}

} // namespace

// libpng's simplified interface reports errors through its return values, so
// no long jump crosses this code.
std::optional<DecodedImage> decodePng(const base::Bytes& data, uint64_t maxPixels)
{
    if (data.size() < 8 || !reachesEndChunk(data))
        return std::nullopt;
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return std::nullopt;
    if (!sizeAccepted(image.width, image.height, maxPixels)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    DecodedImage decoded { static_cast<int>(image.width), static_cast<int>(image.height), {} };
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

// Compressed once, into room for the largest file the pixels can make: asking
// libpng for the size first would compress them twice.
std::optional<base::Bytes> encodePng(int width, int height, const std::vector<uint8_t>& rgba)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (rgba.size() < PNG_IMAGE_SIZE(image))
        return std::nullopt;
    png_alloc_size_t room = PNG_IMAGE_PNG_SIZE_MAX(image);
    // Not cleared first: libpng writes every byte it reports.
    auto buffer = std::make_unique_for_overwrite<uint8_t[]>(room);
    png_alloc_size_t size = room;
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, rgba.data(), 0, nullptr)) {
        // Room too small (the bound can wrap on 32-bit systems): libpng says how much it needs.
        if (size <= room)
            return std::nullopt;
        room = size;
        buffer = std::make_unique_for_overwrite<uint8_t[]>(room);
        image.warning_or_error = 0;
        if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, rgba.data(), 0, nullptr))
            return std::nullopt;
    }
    return base::Bytes(buffer.get(), buffer.get() + size);
}

} // namespace ui::codecs
