// A saved window frame read back from the settings, which anything may have
// written: any text gives a rectangle of finite numbers, and writing that
// rectangle and reading it again gives the same rectangle.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/GeometryText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ui::Rect rect = ui::rectFromString(text);
    for (double value : { rect.origin.x, rect.origin.y, rect.size.width, rect.size.height })
        if (!std::isfinite(value))
            std::abort();
    if (!(ui::rectFromString(ui::stringFromRect(rect)) == rect))
        std::abort();
    return 0;
}
