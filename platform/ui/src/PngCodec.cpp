#include "ImageCodecs.h"

#include <algorithm>
#include <memory>

#include <png.h>
#include <zlib.h>

#include "rendering/PictureBands.h"
#include "base/Dispatch.h"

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

namespace {

void appendBigEndian(base::Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: length, type, data and the CRC of type and data.
void appendChunk(base::Bytes& out, const char (&type)[5], const uint8_t* data, size_t size)
{
    appendBigEndian(out, static_cast<uint32_t>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
    appendBigEndian(out, static_cast<uint32_t>(crc));
}

// A band of rows [first, last) and what compressing it made.
struct Band {
    int first = 0, last = 0;
    bool ends = false;
    base::Bytes out;
    uLong adler = 0;
    size_t filteredSize = 0;
    bool failed = false;
};

// A row of pixels as PNG stores it with the "sub" filter: the filter's type,
// then every byte minus the one a pixel before.
void filterRow(const uint8_t* pixels, size_t rowBytes, std::vector<uint8_t>& row)
{
    row[0] = 1;
    std::copy_n(pixels, 4, row.begin() + 1);
    for (size_t i = 4; i < rowBytes; ++i)
        row[i + 1] = static_cast<uint8_t>(pixels[i] - pixels[i - 4]);
}

// Compresses the band's rows of the picture, each through filterRow, to a
// raw deflate stream at zlib's fastest level: flat areas, most of a window,
// become runs of zeros that this level squeezes well. Choosing a filter per
// row, as libpng does, costs more than it saves on pictures of windows, and
// working a row at a time keeps the memory touched to the size of the output. The stream ends
// with Z_FINISH when `ends`, else with a sync flush on a byte boundary, so
// that another band's stream can follow it. `adler` gets the checksum of the
// filtered bytes.
void deflateBand(int width, const std::vector<uint8_t>& rgba, Band& band)
{
    z_stream stream {};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.failed = true;
        return;
    }
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> row(rowBytes + 1);
    uint8_t chunk[1 << 16];
    band.adler = adler32(0L, Z_NULL, 0);
    for (int y = band.first; y < band.last && !band.failed; ++y) {
        filterRow(rgba.data() + rowBytes * size_t(y), rowBytes, row);
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
        band.filteredSize += row.size();
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const bool lastRow = y + 1 == band.last;
        const int flush = !lastRow ? Z_NO_FLUSH : band.ends ? Z_FINISH : Z_SYNC_FLUSH;
        int result = Z_OK;
        do {
            stream.next_out = chunk;
            stream.avail_out = sizeof chunk;
            result = deflate(&stream, flush);
            band.out.insert(band.out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        } while (result != Z_STREAM_ERROR && stream.avail_out == 0);
        band.failed = result == Z_STREAM_ERROR || (flush == Z_FINISH && result != Z_STREAM_END);
    }
    deflateEnd(&stream);
}

// The zlib stream of the filtered rows: a header for the fastest level, the
// bands' raw deflate streams one after another (each but the last ends on a
// sync flush, so the concatenation is one valid stream), and the checksum of
// all filtered bytes, combined from the bands'.
std::optional<base::Bytes> deflatedRows(int width, int height, const std::vector<uint8_t>& rgba)
{
    const size_t count = pictureBands(width, height);
    std::vector<Band> bands(count);
    for (size_t i = 0; i < count; ++i) {
        bands[i].first = firstRowOfBand(height, i, count);
        bands[i].last = firstRowOfBand(height, i + 1, count);
        bands[i].ends = i + 1 == count;
    }
    base::dispatch::apply(count, [&](size_t i) { deflateBand(width, rgba, bands[i]); });
    base::Bytes out { 0x78, 0x01 };
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Band& band : bands) {
        if (band.failed)
            return std::nullopt;
        out.insert(out.end(), band.out.begin(), band.out.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filteredSize));
    }
    appendBigEndian(out, static_cast<uint32_t>(adler));
    return out;
}

} // namespace

// 8-bit RGBA, not interlaced, written with zlib directly: the fastest
// compression level and one filter for every row, since the pictures written
// most are of whole windows.
std::optional<base::Bytes> encodePng(int width, int height, const std::vector<uint8_t>& rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4)
        return std::nullopt;
    auto compressed = deflatedRows(width, height, rgba);
    if (!compressed)
        return std::nullopt;
    static constexpr uint8_t kSignature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    base::Bytes png(std::begin(kSignature), std::end(kSignature));
    base::Bytes header;
    appendBigEndian(header, static_cast<uint32_t>(width));
    appendBigEndian(header, static_cast<uint32_t>(height));
    // Bit depth 8, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), { 8, 6, 0, 0, 0 });
    appendChunk(png, "IHDR", header.data(), header.size());
    appendChunk(png, "IDAT", compressed->data(), compressed->size());
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace ui::codecs
