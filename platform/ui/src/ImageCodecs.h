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
// "GIF87a" or "GIF89a".
bool isGifData(const base::Bytes& data);
// The first frame of a GIF, on the GIF's logical screen (transparent where the
// frame does not cover it).
std::optional<DecodedImage> decodeGif(const base::Bytes& data, uint64_t maxPixels);

std::optional<base::Bytes> encodePng(int width, int height, const std::vector<uint8_t>& rgba);
base::Bytes encodeBmp(int width, int height, const std::vector<uint8_t>& rgba);
// Compression factor 0.0 (smallest) to 1.0 (best), as libjpeg quality 1 to 100.
int jpegQualityForCompressionFactor(float compressionFactor);
std::optional<base::Bytes> encodeJpeg(int width, int height, const std::vector<uint8_t>& rgba, float compressionFactor);
// One frame; pixels of alpha below 128 become the transparent colour. Up to
// 255 colours are kept exactly; more are reduced to 255 by giflib's quantizer.
std::optional<base::Bytes> encodeGif(int width, int height, const std::vector<uint8_t>& rgba);

} // namespace ui::codecs
