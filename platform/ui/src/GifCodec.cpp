/*
 * Turns GIF bytes held in memory into RGBA pixels, and RGBA pixels into a single-image GIF, with
 * giflib doing the parsing and compression. Both directions give giflib a callback whose UserData
 * points at a local object. Decoding walks the records up to the first image, noting a transparent
 * index on the way, then sizes a canvas and paints that frame; later frames are not read. Encoding
 * reduces the pixels to at most 256 palette entries, exactly if possible and quantized otherwise,
 * before it writes anything. When giflib reports an error, the result is an empty optional.
 */
#include "ImageCodecs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace ui::codecs {

namespace {

// ---- Reading ----

struct MemoryReader {
    // Held by reference, so the bytes must outlive the reader and the giflib handle that points to
    // it.
    const base::Bytes& data;
    size_t at { 0 };
};

// Copies what is left, up to the requested length. The position never passes the end of the data,
// so the subtraction cannot wrap; a short count tells giflib that the input has run out.
int readFromMemory(GifFileType* file, GifByteType* buffer, int length)
{
    auto* reader = static_cast<MemoryReader*>(file->UserData);
    size_t count = std::min(size_t(std::max(length, 0)), reader->data.size() - reader->at);
    std::memcpy(buffer, reader->data.data() + reader->at, count);
    reader->at += count;
    return int(count);
}

struct GifCloser {
    void operator()(GifFileType* file) const
    {
        int error = 0;
        DGifCloseFile(file, &error);
    }
};
using GifReader = std::unique_ptr<GifFileType, GifCloser>;

// The transparent colour index of the graphic control block before the first
// frame; -1 for none. False when the extension's blocks cannot be read.
bool readExtension(GifFileType* file, int& transparentIndex)
{
    // The first byte of a block is its length and the payload follows it, hence block[0] for the
    // size test and block + 1 for the parse. A later control block overwrites the index of an
    // earlier one.
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(file, &code, &block) != GIF_OK)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock control {};
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparentIndex = control.TransparentColor;
    }
    // The remaining sub-blocks must be consumed even when they are of no interest, or the next
    // record would be read from the middle of this extension. giflib sets the pointer to null at
    // the end.
    while (block) {
        if (DGifGetExtensionNext(file, &block) != GIF_OK)
            return false;
    }
    return true;
}

// The rows of an interlaced frame come in four passes.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Start row and step of each pass. For a height of 10 the order is 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9.
    constexpr std::array<std::pair<int, int>, 4> passes { { { 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } } };
    for (auto [start, step] : passes)
        for (int y = start; y < height; y += step)
            rows.push_back(y);
    return rows;
}

// Reads the frame's indices and paints them onto the canvas, clipped to it.
bool paintFrame(GifFileType* file, int transparentIndex, DecodedImage& canvas)
{
    // The frame's own colour map takes precedence over the global one. Runs after makeCanvas,
    // which has checked the frame's size before a line buffer is allocated from it.
    const GifImageDesc& frame = file->Image;
    const ColorMapObject* colors = frame.ColorMap ? frame.ColorMap : file->SColorMap;
    std::vector<GifPixelType> line(size_t(frame.Width));
    for (int row : rowOrder(frame.Height, frame.Interlace)) {
        // Each line is decoded even if it falls outside the canvas, because the compressed data
        // can only be read in sequence.
        if (DGifGetLine(file, line.data(), frame.Width) != GIF_OK)
            return false;
        int y = frame.Top + row;
        if (y < 0 || y >= canvas.height)
            continue;
        for (int x = 0; x < frame.Width; ++x) {
            int cx = frame.Left + x;
            int index = line[size_t(x)];
            // Skipped pixels keep the canvas's initial zeros, that is, they stay fully
            // transparent. This covers the transparent index, indices past the colour map and
            // frames without any map.
            if (cx < 0 || cx >= canvas.width || index == transparentIndex || !colors || index >= colors->ColorCount)
                continue;
            uint8_t* p = canvas.rgba.data() + (size_t(y) * size_t(canvas.width) + size_t(cx)) * 4;
            const GifColorType& color = colors->Colors[index];
            p[0] = color.Red;
            p[1] = color.Green;
            p[2] = color.Blue;
            p[3] = 255;
        }
    }
    return true;
}

// The logical screen, or the frame's extent when the screen has no size.
bool makeCanvas(const GifFileType* file, uint64_t maxPixels, DecodedImage& canvas)
{
    // Frame and canvas are checked separately, since a small screen may carry a huge frame.
    // Negative values are raised to 0 first, as they would become enormous when cast to unsigned.
    const GifImageDesc& frame = file->Image;
    if (!sizeAccepted(uint64_t(std::max(frame.Width, 0)), uint64_t(std::max(frame.Height, 0)), maxPixels))
        return false;
    // With no screen width, a frame at left 2 and 10 wide gives a canvas 12 wide, so its offset is
    // kept.
    int width = file->SWidth > 0 ? file->SWidth : frame.Left + frame.Width;
    int height = file->SHeight > 0 ? file->SHeight : frame.Top + frame.Height;
    if (!sizeAccepted(uint64_t(std::max(width, 0)), uint64_t(std::max(height, 0)), maxPixels))
        return false;
    canvas.width = width;
    canvas.height = height;
    canvas.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    return true;
}

// ---- Writing ----

int writeToMemory(GifFileType* file, const GifByteType* buffer, int length)
{
    // Appends to the vector that encodeGif passed as UserData; reporting the full length tells
    // giflib that the write succeeded.
    auto* out = static_cast<base::Bytes*>(file->UserData);
    out->insert(out->end(), buffer, buffer + length);
    return length;
}

// Holds one index per pixel, row by row. While transparentIndex is set, it names an entry in
// colors that no opaque pixel uses.
struct Palette {
    std::vector<GifColorType> colors;
    std::vector<GifPixelType> indices;
    int transparentIndex { NO_TRANSPARENT_COLOR };
};

// GIF has no partial alpha: 127 becomes fully transparent and 128 fully opaque.
constexpr uint8_t kOpaqueFrom = 128;

bool isTransparent(const std::vector<uint8_t>& rgba, size_t pixel) { return rgba[pixel * 4 + 3] < kOpaqueFrom; }

// Every opaque colour its own entry, when there are few enough of them.
bool exactPalette(const std::vector<uint8_t>& rgba, size_t pixels, size_t limit, Palette& palette)
{
    // Maps a colour packed as 0xRRGGBB to its index. Transparent pixels are left at index 0 here
    // and get their real index in makePalette.
    std::map<uint32_t, GifPixelType> entries;
    palette.indices.resize(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        if (isTransparent(rgba, i))
            continue;
        uint32_t key = uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
        // The size is taken before the insertion, so the first colour gets index 0, the second 1,
        // and so on.
        auto [it, added] = entries.try_emplace(key, GifPixelType(entries.size()));
        if (added) {
            // With a limit of 256 the 257th colour gives up, leaving a half-filled palette that
            // the caller must reset.
            if (entries.size() > limit)
                return false;
            palette.colors.push_back({ rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2] });
        }
        palette.indices[i] = it->second;
    }
    return true;
}

bool quantizedPalette(int width, int height, const std::vector<uint8_t>& rgba, int limit, Palette& palette)
{
    size_t pixels = size_t(width) * size_t(height);
    // giflib's quantizer takes the three channels as separate planes.
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        red[i] = rgba[i * 4];
        green[i] = rgba[i * 4 + 1];
        blue[i] = rgba[i * 4 + 2];
    }
    // Goes in as the most colours allowed and comes back as the number used, to which the colour
    // list is then cut.
    int size = limit;
    palette.colors.assign(256, {});
    palette.indices.assign(pixels, 0);
    if (GifQuantizeBuffer(unsigned(width), unsigned(height), &size, red.data(), green.data(), blue.data(), palette.indices.data(),
                          palette.colors.data())
        != GIF_OK)
        return false;
    palette.colors.resize(size_t(size));
    return true;
}

bool makePalette(int width, int height, const std::vector<uint8_t>& rgba, Palette& palette)
{
    size_t pixels = size_t(width) * size_t(height);
    bool transparent = false;
    for (size_t i = 0; i < pixels && !transparent; ++i)
        transparent = isTransparent(rgba, i);
    // One of the 256 possible indices is kept free for transparency. With 255 colours the
    // transparent entry gets index 255, the highest a pixel byte can hold.
    size_t limit = transparent ? 255 : 256;
    if (!exactPalette(rgba, pixels, limit, palette)) {
        palette = {};
        if (!quantizedPalette(width, height, rgba, int(limit), palette))
            return false;
    }
    if (transparent) {
        palette.transparentIndex = int(palette.colors.size());
        palette.colors.push_back({ 0, 0, 0 });
        // Overwrites whatever index the palette step gave these pixels, so the quantizer's choice
        // for them does not matter.
        for (size_t i = 0; i < pixels; ++i) {
            if (isTransparent(rgba, i))
                palette.indices[i] = GifPixelType(palette.transparentIndex);
        }
    }
    // A colour map holds a power of two of entries.
    size_t size = 2;
    // Five colours and a transparent entry make 6, which is padded to 8 with unused black entries.
    while (size < palette.colors.size())
        size *= 2;
    palette.colors.resize(size);
    return true;
}

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Writes in the order the format demands: screen with the global colour map, control block, image
// descriptor, then the rows.
bool writeImage(GifFileType* file, int width, int height, Palette& palette)
{
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(int(palette.colors.size()), palette.colors.data()));
    if (!map)
        return false;
    // Selects GIF89a, the version that defines the graphic control extension used for
    // transparency.
    EGifSetGifVersion(file, true);
    if (EGifPutScreenDesc(file, width, height, 8, 0, map.get()) != GIF_OK)
        return false;
    if (palette.transparentIndex != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control {};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = palette.transparentIndex;
        std::array<GifByteType, 4> block {};
        size_t length = EGifGCBToExtension(&control, block.data());
        if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(length), block.data()) != GIF_OK)
            return false;
    }
    // The null colour map makes the image use the global one written with the screen.
    if (EGifPutImageDesc(file, 0, 0, width, height, false, nullptr) != GIF_OK)
        return false;
    for (int y = 0; y < height; ++y) {
        if (EGifPutLine(file, palette.indices.data() + size_t(y) * size_t(width), width) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

bool isGifData(const base::Bytes& data)
{
    static constexpr std::array<const char*, 2> kSignatures { "GIF87a", "GIF89a" };
    return std::any_of(kSignatures.begin(), kSignatures.end(),
                       [&](const char* signature) { return data.size() >= 6 && std::memcmp(data.data(), signature, 6) == 0; });
}

std::optional<DecodedImage> decodeGif(const base::Bytes& data, uint64_t maxPixels)
{
    // Declared before the file handle so that it is destroyed after it; giflib keeps a pointer to
    // it.
    MemoryReader reader { data };
    int error = 0;
    GifReader file(DGifOpen(&reader, readFromMemory, &error));
    if (!file)
        return std::nullopt;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(file.get(), &record) != GIF_OK)
            return std::nullopt;
        if (record == EXTENSION_RECORD_TYPE && !readExtension(file.get(), transparentIndex))
            return std::nullopt;
        if (record == IMAGE_DESC_RECORD_TYPE) {
            DecodedImage canvas;
            if (DGifGetImageDesc(file.get()) != GIF_OK || !makeCanvas(file.get(), maxPixels, canvas)
                || !paintFrame(file.get(), transparentIndex, canvas))
                return std::nullopt;
            return canvas;
        }
    } while (record != TERMINATE_RECORD_TYPE);
    // The trailer was reached without an image, so there is nothing to show.
    return std::nullopt;
}

std::optional<base::Bytes> encodeGif(int width, int height, const std::vector<uint8_t>& rgba)
{
    // GIF stores width and height in 16 bits each. The exact buffer size is required because the
    // pixel loops index it without further checks.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF || rgba.size() != size_t(width) * size_t(height) * 4)
        return std::nullopt;
    Palette palette;
    if (!makePalette(width, height, rgba, palette))
        return std::nullopt;
    base::Bytes out;
    int error = 0;
    GifFileType* file = EGifOpen(&out, writeToMemory, &error);
    if (!file)
        return std::nullopt;
    bool written = writeImage(file, width, height, palette);
    // Closing comes first in the condition so that the handle is released even after a failed
    // write. It also writes the trailer, so the bytes are complete only after it succeeds.
    if (EGifCloseFile(file, &error) != GIF_OK || !written)
        return std::nullopt;
    return out;
}

} // namespace ui::codecs
