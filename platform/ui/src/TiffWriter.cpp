#include "ui/TiffWriter.h"

#include <array>
#include <cmath>

#include "ui/BitmapImageRep.h"

namespace ui {

namespace {

// Tag, field type (3 short, 4 long), count, value or offset.
struct Entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;
};

constexpr uint16_t kShort = 3;
constexpr uint16_t kLong = 4;
constexpr size_t kEntryCount = 11;
constexpr uint32_t kIfdOffset = 8;
constexpr uint32_t kBitsOffset = kIfdOffset + 2 + kEntryCount * 12 + 4;
constexpr uint32_t kPixelsOffset = kBitsOffset + 4 * 2;

void put16(base::Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(base::Bytes& out, uint32_t value)
{
    put16(out, static_cast<uint16_t>(value));
    put16(out, static_cast<uint16_t>(value >> 16));
}

} // namespace

base::Bytes TiffWriter::write(const BitmapImageRep& bitmap)
{
    const auto width = static_cast<uint32_t>(bitmap.pixelsWide());
    const auto height = static_cast<uint32_t>(bitmap.pixelsHigh());
    const auto& pixels = bitmap.bitmapData();
    // Tags in ascending order, as the format asks.
    const std::array<Entry, kEntryCount> entries { {
        { 256, kLong, 1, width },                     // image width
        { 257, kLong, 1, height },                    // image length
        { 258, kShort, 4, kBitsOffset },              // bits per sample: 8, 8, 8, 8
        { 259, kShort, 1, 1 },                        // no compression
        { 262, kShort, 1, 2 },                        // RGB
        { 273, kLong, 1, kPixelsOffset },             // the one strip
        { 277, kShort, 1, 4 },                        // samples per pixel
        { 278, kLong, 1, height },                    // rows per strip
        { 279, kLong, 1, static_cast<uint32_t>(pixels.size()) },
        { 284, kShort, 1, 1 },                        // samples interleaved
        { 338, kShort, 1, 2 },                        // the fourth sample is unassociated alpha
    } };
    base::Bytes out { 'I', 'I', 42, 0 };
    put32(out, kIfdOffset);
    put16(out, static_cast<uint16_t>(entries.size()));
    for (const auto& entry : entries) {
        put16(out, entry.tag);
        put16(out, entry.type);
        put32(out, entry.count);
        // A short value sits in the first two bytes of its field.
        if (entry.type == kShort && entry.count == 1) {
            put16(out, static_cast<uint16_t>(entry.value));
            put16(out, 0);
        } else {
            put32(out, entry.value);
        }
    }
    put32(out, 0); // no further image
    for (int sample = 0; sample < 4; ++sample)
        put16(out, 8);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::optional<base::Bytes> TiffWriter::write(const Image& image)
{
    const Size size = image.size();
    auto bitmap = image.isVector()
        ? image.bitmapForPixelSize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)))
        : image.bitmap();
    if (!bitmap)
        return std::nullopt;
    return write(*bitmap);
}

} // namespace ui
