#include "ImageCodecs.h"

#include <csetjmp>
#include <cstdio>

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

// Everything that a long jump may skip lives in the caller's frame (`out`) or
// in libjpeg's own memory, which jpeg_destroy_decompress frees.
bool decodeInto(const base::Bytes& data, uint64_t maxPixels, DecodedImage& out)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.emit_message = noteWarning;
    errors.base.output_message = discardMessage;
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

} // namespace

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
