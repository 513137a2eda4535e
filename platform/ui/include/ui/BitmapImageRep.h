#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

namespace ui {

class BitmapImageRep;
using BitmapImageRepRef = std::shared_ptr<BitmapImageRep>;

// The pixels of an image: 8-bit red, green, blue and alpha (not premultiplied),
// rows from the top. Decodes PNG, JPEG and BMP data and encodes PNG and BMP.
// Decoding never trusts the data: truncated or corrupt data, or an image
// larger than kMaxPixels, gives no bitmap rather than a crash.
class BitmapImageRep final : public base::Object {
public:
    enum class FileType { PNG, JPEG, BMP };

    struct Pixel {
        uint8_t red { 0 };
        uint8_t green { 0 };
        uint8_t blue { 0 };
        uint8_t alpha { 0 };
        bool operator==(const Pixel&) const = default;
    };

    // The largest image accepted, in pixels (4096 x 4096 x 4).
    static constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;

    // A transparent bitmap; null for a size of 0 or above the limit.
    static BitmapImageRepRef create(int pixelsWide, int pixelsHigh);
    // A bitmap taking RGBA pixels as they are; null for a size of 0, above
    // the limit, or pixels that are not exactly that size.
    static BitmapImageRepRef imageRepWithPixels(int pixelsWide, int pixelsHigh, std::vector<uint8_t> rgba);
    // Null when the data is not a complete PNG, JPEG or BMP image.
    static BitmapImageRepRef imageRepWithData(const base::Bytes& data);
    // The format the data's signature announces.
    static std::optional<FileType> typeOfData(const base::Bytes& data);

    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    // (0, 0) is the top-left pixel; outside the bitmap reads transparent and
    // writes nothing.
    Pixel colorAt(int x, int y) const;
    void setColorAt(int x, int y, Pixel pixel);
    const std::vector<uint8_t>& bitmapData() const { return m_pixels; }

    // The bitmap encoded as a file; nullopt for a format it cannot write (JPEG).
    std::optional<base::Bytes> representationUsingType(FileType type) const;
    // An independent copy of the pixels.
    BitmapImageRepRef copy() const;
    // The pixels resampled (bilinear) to a new size; null for an invalid size.
    BitmapImageRepRef resized(int pixelsWide, int pixelsHigh) const;

private:
    BitmapImageRep(int width, int height, std::vector<uint8_t> pixels);

    int m_width { 0 };
    int m_height { 0 };
    std::vector<uint8_t> m_pixels;
};

} // namespace ui
