#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace base {

// Pixels passed between layers: 8-bit red, green, blue and alpha, not
// premultiplied, rows from the top without padding.
struct RasterPixels {
    int width { 0 };
    int height { 0 };
    std::vector<uint8_t> rgba;
};

// An object that can give its picture as pixels (the window system's
// images), so that code below the window system can pass a picture on to
// another process (the desktop's notification server) without knowing the
// image class.
class RasterImage {
public:
    virtual ~RasterImage() = default;
    // The picture at most `maxSide` pixels wide and high, its proportions
    // kept; nothing when there are no pixels to give.
    virtual std::optional<RasterPixels> rasterPixels(int maxSide) const = 0;
};

} // namespace base
