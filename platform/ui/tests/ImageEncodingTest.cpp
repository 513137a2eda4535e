#include "ui/ImageEncoding.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/BitmapImageRep.h"

namespace ui {
namespace {

using Pixel = BitmapImageRep::Pixel;

// A picture with detail everywhere, so that the JPEG factor shows in the size.
BitmapImageRepRef noisyBitmap(int width, int height)
{
    auto bitmap = BitmapImageRep::create(width, height);
    uint32_t state = 99;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            bitmap->setColorAt(x, y, { uint8_t(state >> 16), uint8_t(x * 3), uint8_t(y * 5), 255 });
        }
    return bitmap;
}

int channelDistance(Pixel a, Pixel b)
{
    return std::max({ std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue) });
}

// The well-known 1 x 1 GIF: a colour table of white and black, a graphic
// control block making index 0 transparent, one pixel of index 0.
base::Bytes onePixelGif(bool transparent)
{
    base::Bytes gif { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                      0x21, 0xF9, 4, uint8_t(transparent ? 1 : 0), 0, 0, 0, 0,
                      0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B };
    return gif;
}

class ImageEncodingTest : public base::test::PlatformTest { };

TEST_F(ImageEncodingTest, JpegFactorTradesSizeForFidelity)
{
    auto noisy = noisyBitmap(64, 48);
    auto best = JPEGRepresentation(*noisy, 1.0f);
    auto small = JPEGRepresentation(*noisy, 0.1f);
    ASSERT_TRUE(best && small);
    EXPECT_EQ(BitmapImageRep::typeOfData(*best), BitmapImageRep::FileType::JPEG);
    EXPECT_LT(small->size(), best->size() / 2);

    // A smooth picture at the best factor comes back close to every pixel.
    auto smooth = BitmapImageRep::create(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            smooth->setColorAt(x, y, { uint8_t(x * 3), uint8_t(y * 4), uint8_t(120 + x), 255 });
    auto decoded = BitmapImageRep::imageRepWithData(*JPEGRepresentation(*smooth, 1.0f));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelsWide(), 64);
    EXPECT_EQ(decoded->pixelsHigh(), 48);
    int worst = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            worst = std::max(worst, channelDistance(decoded->colorAt(x, y), smooth->colorAt(x, y)));
    EXPECT_LE(worst, 6);
    EXPECT_EQ(decoded->colorAt(10, 20).alpha, 255);
}

TEST_F(ImageEncodingTest, JpegDrawsTranslucentPixelsOverWhite)
{
    auto bitmap = BitmapImageRep::create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            bitmap->setColorAt(x, y, { 0, 0, 0, uint8_t(x < 8 ? 0 : 255) });
    auto decoded = BitmapImageRep::imageRepWithData(*JPEGRepresentation(*bitmap, 1.0f));
    ASSERT_TRUE(decoded);
    EXPECT_LE(channelDistance(decoded->colorAt(2, 8), { 255, 255, 255, 255 }), 8);
    EXPECT_LE(channelDistance(decoded->colorAt(13, 8), { 0, 0, 0, 255 }), 8);
}

TEST_F(ImageEncodingTest, GifKeepsFewColoursExactlyAndTransparency)
{
    auto bitmap = BitmapImageRep::create(9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            bitmap->setColorAt(x, y, x == y ? Pixel {} : Pixel { uint8_t(x * 20), uint8_t(y * 30), 77, 255 });
    auto gif = GIFRepresentation(*bitmap);
    ASSERT_TRUE(gif);
    EXPECT_EQ(std::string(gif->begin(), gif->begin() + 6), "GIF89a");
    auto decoded = BitmapImageRep::imageRepWithData(*gif);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bitmapData(), bitmap->bitmapData());
}

TEST_F(ImageEncodingTest, GifReducesManyColoursToAPalette)
{
    auto bitmap = noisyBitmap(40, 30);
    auto decoded = BitmapImageRep::imageRepWithData(*GIFRepresentation(*bitmap));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelsWide(), 40);
    EXPECT_EQ(decoded->pixelsHigh(), 30);
    EXPECT_LE(channelDistance(decoded->colorAt(5, 5), bitmap->colorAt(5, 5)), 64);
}

TEST_F(ImageEncodingTest, GifDecoderReadsTheFirstFrameAndItsTransparentColour)
{
    auto transparent = BitmapImageRep::imageRepWithData(onePixelGif(true));
    auto opaque = BitmapImageRep::imageRepWithData(onePixelGif(false));
    ASSERT_TRUE(transparent && opaque);
    EXPECT_EQ(transparent->colorAt(0, 0), Pixel {});
    EXPECT_EQ(opaque->colorAt(0, 0), (Pixel { 255, 255, 255, 255 }));
}

TEST_F(ImageEncodingTest, GifDecoderRefusesBrokenAndOversizedFiles)
{
    auto gif = onePixelGif(false);
    for (size_t length = 0; length + 1 < gif.size(); ++length)
        EXPECT_FALSE(BitmapImageRep::imageRepWithData(base::Bytes(gif.begin(), gif.begin() + long(length)))) << length;
    // A screen and a frame of 65,535 x 65,535 pixels: refused before any pixel is kept.
    auto huge = gif;
    for (size_t at : { 6u, 7u, 8u, 9u, 32u, 33u, 34u, 35u })
        huge[at] = 0xFF;
    EXPECT_FALSE(BitmapImageRep::imageRepWithData(huge));
    // A frame wholly outside its screen decodes to a transparent screen.
    auto outside = gif;
    outside[28] = 5;
    auto decoded = BitmapImageRep::imageRepWithData(outside);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->colorAt(0, 0), Pixel {});
}

} // namespace
} // namespace ui
