#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>

namespace ui {

// A picture the size of a window is worked on in bands of rows at once, one
// thread a band (base::dispatch::apply); a smaller one is not worth a thread.
// The number of bands for a picture: 1 below 256 Ki pixels, else up to four,
// as the cores allow, each band at least 128 rows.
inline size_t pictureBands(int width, int height)
{
    constexpr size_t kMinPixels = 256 * 1024, kMinRows = 128, kMaxBands = 4;
    if (width <= 0 || height <= 0 || size_t(width) * size_t(height) < kMinPixels)
        return 1;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({ cores, kMaxBands, std::max(size_t(1), size_t(height) / kMinRows) });
}

// The first row of band `band` of `bands` in a picture of `height` rows (the
// band after the last starts at `height`).
inline int firstRowOfBand(int height, size_t band, size_t bands) { return static_cast<int>(size_t(height) * band / bands); }

} // namespace ui
