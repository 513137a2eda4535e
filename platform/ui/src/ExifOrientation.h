#pragma once

#include <optional>

#include "base/Value.h"

namespace ui::exif {

// The orientation tag (1 to 8) of a JPEG's Exif block: how the stored pixels
// are turned for display. Nullopt when the data has no readable tag or a
// value outside 1 to 8; never reads past the data.
std::optional<int> jpegOrientation(const base::Bytes& data);

} // namespace ui::exif
