#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// The key colour of a virtual background and how it was chosen: red in bits
// 0-7, green 8-15, blue 16-23, alpha 24-31; `picked` is non-zero when the user
// picked the colour by hand, which chooses the apply operation.
struct QorVirtualBkgndKey {
    uint32_t color { 0 };
    int32_t picked { 0 };
};

// The virtual-background setting the video interface keeps: mode 1 is the
// empty setting (no image), 0 an applied image, whose UTF-8 path follows.
struct QorVirtualBkgndSetting {
    int32_t mode { 1 };
    QorVirtualBkgndKey key;
    Qor::CStringT<char> imagePath;
};

// Pixels handed to the video interface: 8-bit red, green, blue and alpha per
// pixel, rows from the top, `bytesPerRow` apart. The caller owns them; the
// call copies what it keeps.
struct QorRGBABitmap {
    const uint8_t* data { nullptr };
    int32_t width { 0 };
    int32_t height { 0 };
    int32_t bytesPerRow { 0 };
};
