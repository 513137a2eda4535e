#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Value.h"

// Decoders and encoders of image files, each reading or writing 8-bit RGBA
// pixels (not premultiplied, rows from the top). Decoders refuse truncated or
// corrupt data and images above maxPixels.
namespace ui::codecs {

struct DecodedImage {
    int width { 0 };
    int height { 0 };
    std::vector<uint8_t> rgba;
};

bool sizeAccepted(uint64_t width, uint64_t height, uint64_t maxPixels);

std::optional<DecodedImage> decodePng(const base::Bytes& data, uint64_t maxPixels);
std::optional<DecodedImage> decodeJpeg(const base::Bytes& data, uint64_t maxPixels);
std::optional<DecodedImage> decodeBmp(const base::Bytes& data, uint64_t maxPixels);

std::optional<base::Bytes> encodePng(int width, int height, const std::vector<uint8_t>& rgba);
base::Bytes encodeBmp(int width, int height, const std::vector<uint8_t>& rgba);

} // namespace ui::codecs
