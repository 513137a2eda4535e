#include "ImageCodecs.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace ui::codecs {

namespace {

// libjpeg ends the program on an error unless the error handler jumps out;
// this one jumps back into decodeInto, which then gives up on the data.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool truncated { false };
};

[[noreturn]] void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are not printed; a premature end of the data marks the image as
// truncated (libjpeg would fill the missing rows with grey and carry on).
void noteWarning(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<ErrorManager*>(info->err)->truncated = true;
}

void discardMessage(j_common_ptr) { }

// libjpeg's error manager with the handlers above: errors jump, nothing is printed.
jpeg_error_mgr* quietErrors(ErrorManager& errors)
{
    jpeg_error_mgr* manager = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.emit_message = noteWarning;
    errors.base.output_message = discardMessage;
    return manager;
}

// Everything that a long jump may skip lives in the caller's frame (`out`) or
// in libjpeg's own memory, which jpeg_destroy_decompress frees.
bool decodeInto(const base::Bytes& data, uint64_t maxPixels, DecodedImage& out)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    info.err = quietErrors(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !sizeAccepted(info.image_width, info.image_height, maxPixels)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    size_t stride = size_t(info.output_width) * 4;
    out.rgba.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !errors.truncated;
}

// The output buffer that jpeg_mem_dest allocates with malloc, freed when the
// encoder is done with it.
struct MemoryDestination {
    unsigned char* buffer { nullptr };
    unsigned long size { 0 };
    ~MemoryDestination() { std::free(buffer); }
};

// JPEG has no alpha: a pixel is drawn over white by its alpha, as a picture
// shown on a white page.
void flattenRow(const uint8_t* rgba, int width, uint8_t* rgb)
{
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = rgba + size_t(x) * 4;
        for (int channel = 0; channel < 3; ++channel)
            rgb[size_t(x) * 3 + size_t(channel)] = uint8_t((p[channel] * p[3] + 255 * (255 - p[3]) + 127) / 255);
    }
}

bool encodeInto(int width, int height, const std::vector<uint8_t>& rgba, int quality, MemoryDestination& out)
{
    jpeg_compress_struct info {};
    ErrorManager errors {};
    info.err = quietErrors(errors);
    // The row buffer is libjpeg's own memory, so a long jump leaks nothing.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out.buffer, &out.size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, JDIMENSION(width) * 3, 1);
    while (info.next_scanline < info.image_height) {
        flattenRow(rgba.data() + size_t(info.next_scanline) * size_t(width) * 4, width, row[0]);
        jpeg_write_scanlines(&info, row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

int jpegQualityForCompressionFactor(float compressionFactor)
{
    return std::clamp(int(std::lround(double(compressionFactor) * 100)), 1, 100);
}

std::optional<base::Bytes> encodeJpeg(int width, int height, const std::vector<uint8_t>& rgba, float compressionFactor)
{
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4)
        return std::nullopt;
    MemoryDestination out;
    if (!encodeInto(width, height, rgba, jpegQualityForCompressionFactor(compressionFactor), out) || !out.buffer)
        return std::nullopt;
    return base::Bytes(out.buffer, out.buffer + out.size);
}

std::optional<DecodedImage> decodeJpeg(const base::Bytes& data, uint64_t maxPixels)
{
    if (data.empty())
        return std::nullopt;
    DecodedImage decoded;
    if (!decodeInto(data, maxPixels, decoded))
        return std::nullopt;
    return decoded;
}

} // namespace ui::codecs
