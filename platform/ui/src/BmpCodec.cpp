/*
 * Reads uncompressed 24-bit and 32-bit BMP files into RGBA rows from the top, and writes RGBA as
 * 32-bit BMP. Reading first turns the headers into a Layout, rejecting what it does not support,
 * then checks the size and the pixel array's extent before it copies anything. Writing uses the
 * channel masks that reading accepts, so alpha comes back when a written file is decoded.
 */
#include "ImageCodecs.h"

#include <cstdlib>

namespace ui::codecs {

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kCompressionRGB = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr uint32_t kRedMask = 0x00FF0000, kGreenMask = 0x0000FF00, kBlueMask = 0x000000FF, kAlphaMask = 0xFF000000;

// BMP numbers are little-endian: bytes 7A 00 00 00 give 122. There is no bounds check here, so
// callers must first make sure that four bytes exist at the position.
uint32_t readU32(const base::Bytes& d, size_t at)
{
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}
uint16_t readU16(const base::Bytes& d, size_t at) { return uint16_t(d[at] | d[at + 1] << 8); }

void writeU32(base::Bytes& d, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        d.push_back(uint8_t(v >> (8 * i)));
}
void writeU16(base::Bytes& d, uint16_t v)
{
    d.push_back(uint8_t(v));
    d.push_back(uint8_t(v >> 8));
}

// What the headers say about the pixel array.
struct Layout {
    uint32_t offset { 0 };
    // Wider than the file's 32-bit field, so that even the lowest negative height has a
    // representable absolute value.
    int64_t width { 0 };
    int64_t height { 0 }; // negative: rows from the top
    uint16_t bitsPerPixel { 0 };
    bool hasAlpha { false };
};

// 32-bit pixels with bit fields are read only in the usual BGRA arrangement.
bool standardMasks(const base::Bytes& d, uint32_t headerSize)
{
    // Both cases give byte 54: the masks follow a 40-byte header directly, and longer headers hold
    // them at the same place.
    size_t at = kFileHeaderSize + kInfoHeaderSize; // after a short header, or inside a longer one
    if (d.size() < at + 12 || (headerSize < 52 && headerSize != kInfoHeaderSize))
        return false;
    return readU32(d, at) == kRedMask && readU32(d, at + 4) == kGreenMask && readU32(d, at + 8) == kBlueMask;
}

std::optional<Layout> readLayout(const base::Bytes& d)
{
    // These 54 bytes cover all the fixed fields read below, and keep the later subtraction of the
    // file header size from wrapping.
    if (d.size() < kFileHeaderSize + kInfoHeaderSize || d[0] != 'B' || d[1] != 'M')
        return std::nullopt;
    uint32_t headerSize = readU32(d, 14);
    Layout l { readU32(d, 10), int32_t(readU32(d, 18)), int32_t(readU32(d, 22)), readU16(d, 28), false };
    uint32_t compression = readU32(d, 30);
    if (headerSize < kInfoHeaderSize || headerSize > d.size() - kFileHeaderSize || readU16(d, 26) != 1 || (l.bitsPerPixel != 24 && l.bitsPerPixel != 32))
        return std::nullopt;
    if (compression == kCompressionBitFields) {
        if (l.bitsPerPixel != 32 || !standardMasks(d, headerSize))
            return std::nullopt;
        // The alpha mask takes bytes 52 to 55 of the header, so only a header of 56 bytes or more
        // has one. The earlier check of headerSize against the data keeps this read in bounds.
        l.hasAlpha = headerSize >= 56 && readU32(d, kFileHeaderSize + 52) == kAlphaMask;
    } else if (compression != kCompressionRGB) {
        return std::nullopt;
    }
    return l;
}

} // namespace

std::optional<DecodedImage> decodeBmp(const base::Bytes& d, uint64_t maxPixels)
{
    auto l = readLayout(d);
    if (!l || !sizeAccepted(uint64_t(l->width > 0 ? l->width : 0), uint64_t(std::llabs(l->height)), maxPixels))
        return std::nullopt;
    uint64_t width = uint64_t(l->width), height = uint64_t(std::llabs(l->height));
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 9 bytes, and (72 + 31)
    // / 32 * 4 gives 12.
    uint64_t stride = (width * l->bitsPerPixel + 31) / 32 * 4;
    // The offset is tested first, so that the subtraction cannot wrap and let a too short file
    // through.
    if (l->offset > d.size() || stride * height > d.size() - l->offset)
        return std::nullopt;
    DecodedImage out { int(width), int(height), std::vector<uint8_t>(width * height * 4) };
    size_t bytesPerPixel = l->bitsPerPixel / 8;
    for (uint64_t y = 0; y < height; ++y) {
        // A positive height means that the bottom row comes first: with 3 rows, output row 0 is
        // read from file row 2.
        uint64_t fileRow = l->height > 0 ? height - 1 - y : y;
        const uint8_t* src = d.data() + l->offset + fileRow * stride;
        uint8_t* dst = out.rgba.data() + y * width * 4;
        for (uint64_t x = 0; x < width; ++x, src += bytesPerPixel, dst += 4) {
            // The file stores blue, green, red; the output wants red first.
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
            // Without a declared alpha mask the fourth byte has no agreed meaning, so the pixel is
            // made opaque.
            dst[3] = l->hasAlpha ? src[3] : 255;
        }
    }
    return out;
}

// 32 bits per pixel with an alpha mask in a version-4 header, rows from the
// bottom, so that transparency survives the trip.
base::Bytes encodeBmp(int width, int height, const std::vector<uint8_t>& rgba)
{
    // 14 + 108 = 122 bytes before the pixels; a 2 by 2 picture adds 16, for a file of 138.
    uint32_t offset = kFileHeaderSize + kV4HeaderSize;
    uint32_t imageSize = uint32_t(width) * uint32_t(height) * 4;
    base::Bytes d;
    d.reserve(offset + imageSize);
    d.push_back('B');
    d.push_back('M');
    writeU32(d, offset + imageSize);
    writeU32(d, 0);
    writeU32(d, offset);
    writeU32(d, kV4HeaderSize);
    writeU32(d, uint32_t(width));
    // Written as a positive number, which promises rows from the bottom; the loop over y below
    // must keep to that order.
    writeU32(d, uint32_t(height));
    writeU16(d, 1);
    writeU16(d, 32);
    writeU32(d, kCompressionBitFields);
    writeU32(d, imageSize);
    writeU32(d, 2835); // 72 dpi in pixels per metre
    writeU32(d, 2835);
    writeU32(d, 0);
    writeU32(d, 0);
    // 54 bytes have been written by now, so the masks land where standardMasks() and readLayout()
    // look for them.
    for (uint32_t mask : { kRedMask, kGreenMask, kBlueMask, kAlphaMask })
        writeU32(d, mask);
    writeU32(d, 0x73524742); // 'sRGB'
    d.resize(offset, 0);      // end points and gamma, unused for sRGB
    // Rows of 32-bit pixels are already multiples of four bytes, so no padding is written.
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* src = rgba.data() + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x, src += 4)
            for (uint8_t byte : { src[2], src[1], src[0], src[3] })
                d.push_back(byte);
    }
    return d;
}

} // namespace ui::codecs
