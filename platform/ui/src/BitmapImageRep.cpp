/*
 * Holds a bitmap as tightly packed RGBA bytes, row after row, and reads, writes, encodes and
 * scales it. The public factories check the size or decode the data before they use the
 * constructor, and give null on failure. File data is recognised by its leading bytes and goes to
 * the matching codec together with the kMaxPixels limit. Scaling reads the source through
 * colorAt() and fills a new bitmap, leaving the source unchanged.
 */
#include "ui/BitmapImageRep.h"

#include <algorithm>
#include <cmath>

#include "ImageCodecs.h"

namespace ui {

namespace {

// The length is compared first, so data shorter than the signature is a plain mismatch and is not
// read past its end.
bool startsWith(const base::Bytes& data, std::initializer_list<uint8_t> signature)
{
    return data.size() >= signature.size() && std::equal(signature.begin(), signature.end(), data.begin());
}

// One channel at a fractional position, from the four pixels around it.
double bilinear(const BitmapImageRep& source, double x, double y, uint8_t BitmapImageRep::Pixel::*channel)
{
    // Rounds down rather than towards zero: at x = -0.25 this gives x0 = -1 and fx = 0.75, while
    // truncation would give 0 and a negative weight.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    auto at = [&](int px, int py) {
        // Positions beyond the edge repeat the edge pixel. Without this, colorAt() would return
        // its out-of-range value and blend it into the border.
        px = std::clamp(px, 0, source.pixelsWide() - 1);
        py = std::clamp(py, 0, source.pixelsHigh() - 1);
        return double(source.colorAt(px, py).*channel);
    };
    double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Rounds to the nearest value, halves away from zero, so 127.5 becomes 128; the clamp keeps the
// narrowing cast from wrapping.
uint8_t toByte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

std::optional<codecs::DecodedImage> decodeBitmapData(const base::Bytes& data)
{
    // A GIF has no file type of its own here (nothing writes one through the
    // bitmap), but its pictures are read like the others.
    if (codecs::isGifData(data))
        return codecs::decodeGif(data, BitmapImageRep::kMaxPixels);
    auto type = BitmapImageRep::typeOfData(data);
    if (!type)
        return std::nullopt;
    switch (*type) {
    case BitmapImageRep::FileType::PNG: return codecs::decodePng(data, BitmapImageRep::kMaxPixels);
    case BitmapImageRep::FileType::JPEG: return codecs::decodeJpeg(data, BitmapImageRep::kMaxPixels);
    case BitmapImageRep::FileType::BMP: return codecs::decodeBmp(data, BitmapImageRep::kMaxPixels);
    }
    return std::nullopt;
}

} // namespace

// Checks nothing: the callers must pass positive sizes and exactly width * height * 4 bytes, since
// pixel access relies on that.
BitmapImageRep::BitmapImageRep(int width, int height, std::vector<uint8_t> pixels)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::move(pixels))
{
}

BitmapImageRepRef BitmapImageRep::create(int pixelsWide, int pixelsHigh)
{
    // The signs are tested before the casts, because a negative int would turn into a huge
    // unsigned number.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || !codecs::sizeAccepted(uint64_t(pixelsWide), uint64_t(pixelsHigh), kMaxPixels))
        return nullptr;
    // The bytes start at zero, so a new bitmap is fully transparent. The factors are widened
    // before they are multiplied, to keep the product out of int range limits.
    return BitmapImageRepRef(new BitmapImageRep(pixelsWide, pixelsHigh, std::vector<uint8_t>(size_t(pixelsWide) * size_t(pixelsHigh) * 4)));
}

BitmapImageRepRef BitmapImageRep::imageRepWithPixels(int pixelsWide, int pixelsHigh, std::vector<uint8_t> rgba)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0 || !codecs::sizeAccepted(uint64_t(pixelsWide), uint64_t(pixelsHigh), kMaxPixels))
        return nullptr;
    // The buffer must match exactly; a shorter one would let colorAt() read past its end.
    if (rgba.size() != size_t(pixelsWide) * size_t(pixelsHigh) * 4)
        return nullptr;
    return BitmapImageRepRef(new BitmapImageRep(pixelsWide, pixelsHigh, std::move(rgba)));
}

std::optional<BitmapImageRep::FileType> BitmapImageRep::typeOfData(const base::Bytes& data)
{
    if (startsWith(data, { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' }))
        return FileType::PNG;
    if (startsWith(data, { 0xFF, 0xD8, 0xFF }))
        return FileType::JPEG;
    if (startsWith(data, { 'B', 'M' }))
        return FileType::BMP;
    return std::nullopt;
}

BitmapImageRepRef BitmapImageRep::imageRepWithData(const base::Bytes& data)
{
    auto decoded = decodeBitmapData(data);
    if (!decoded)
        return nullptr;
    return BitmapImageRepRef(new BitmapImageRep(decoded->width, decoded->height, std::move(decoded->rgba)));
}

BitmapImageRep::Pixel BitmapImageRep::colorAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {};
    // Four bytes per pixel and no row padding: in a bitmap 10 wide, pixel (3, 2) starts at byte (2
    // * 10 + 3) * 4 = 92.
    const uint8_t* p = m_pixels.data() + (size_t(y) * size_t(m_width) + size_t(x)) * 4;
    return { p[0], p[1], p[2], p[3] };
}

// Writes outside the bitmap are ignored, so callers may draw over the edges without clipping
// first.
void BitmapImageRep::setColorAt(int x, int y, Pixel pixel)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    uint8_t* p = m_pixels.data() + (size_t(y) * size_t(m_width) + size_t(x)) * 4;
    p[0] = pixel.red;
    p[1] = pixel.green;
    p[2] = pixel.blue;
    p[3] = pixel.alpha;
}

std::optional<base::Bytes> BitmapImageRep::representationUsingType(FileType type) const
{
    switch (type) {
    case FileType::PNG: return codecs::encodePng(m_width, m_height, m_pixels);
    case FileType::BMP: return codecs::encodeBmp(m_width, m_height, m_pixels);
    // JPEG can be read but not written, so callers must handle an empty result.
    case FileType::JPEG: return std::nullopt;
    }
    return std::nullopt;
}

BitmapImageRepRef BitmapImageRep::copy() const { return BitmapImageRepRef(new BitmapImageRep(m_width, m_height, m_pixels)); }

BitmapImageRepRef BitmapImageRep::resized(int pixelsWide, int pixelsHigh) const
{
    auto result = create(pixelsWide, pixelsHigh);
    if (!result)
        return nullptr;
    // Pixel centres of the new bitmap mapped onto the old one.
    double sx = double(m_width) / pixelsWide, sy = double(m_height) / pixelsHigh;
    for (int y = 0; y < pixelsHigh; ++y) {
        for (int x = 0; x < pixelsWide; ++x) {
            // The half-pixel shifts keep the picture centred. Going from 4 to 2 pixels, sx is 2
            // and x = 0 maps to 0.5, midway between source pixels 0 and 1; x = 1 maps to 2.5.
            double px = (x + 0.5) * sx - 0.5, py = (y + 0.5) * sy - 0.5;
            result->setColorAt(x, y, { toByte(bilinear(*this, px, py, &Pixel::red)), toByte(bilinear(*this, px, py, &Pixel::green)),
                                       toByte(bilinear(*this, px, py, &Pixel::blue)), toByte(bilinear(*this, px, py, &Pixel::alpha)) });
        }
    }
    return result;
}

} // namespace ui
