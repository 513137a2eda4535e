#include "ui/ImageSource.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/ImageEncoding.h"

namespace ui {
namespace {

using Pixel = BitmapImageRep::Pixel;

constexpr Pixel kRed { 255, 0, 0, 255 };
constexpr Pixel kWhite { 255, 255, 255, 255 };

// Stored 60 x 20: white with a red block in the top-left corner, so that
// every turn and mirror moves the block to a corner of its own.
BitmapImageRepRef cornerMarkedBitmap()
{
    auto bitmap = BitmapImageRep::create(60, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            bitmap->setColorAt(x, y, x < 10 && y < 10 ? kRed : kWhite);
    return bitmap;
}

// An Exif block (APP1) holding one orientation entry, in either byte order,
// put right after the JPEG's start marker.
base::Bytes withOrientation(const base::Bytes& jpeg, int orientation, bool bigEndian)
{
    auto u16 = [bigEndian](uint16_t v) {
        return bigEndian ? base::Bytes { uint8_t(v >> 8), uint8_t(v) } : base::Bytes { uint8_t(v), uint8_t(v >> 8) };
    };
    auto u32 = [&](uint32_t v) {
        auto high = u16(uint16_t(v >> 16)), low = u16(uint16_t(v));
        base::Bytes out = bigEndian ? high : low;
        const auto& second = bigEndian ? low : high;
        out.insert(out.end(), second.begin(), second.end());
        return out;
    };
    base::Bytes tiff { uint8_t(bigEndian ? 'M' : 'I'), uint8_t(bigEndian ? 'M' : 'I') };
    for (const auto& part : { u16(42), u32(8), u16(1), u16(0x0112), u16(3), u32(1), u16(uint16_t(orientation)), u16(0), u32(0) })
        tiff.insert(tiff.end(), part.begin(), part.end());
    base::Bytes segment { 0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0 };
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    size_t length = segment.size() - 2;
    segment[2] = uint8_t(length >> 8);
    segment[3] = uint8_t(length);
    base::Bytes out(jpeg.begin(), jpeg.begin() + 2);
    out.insert(out.end(), segment.begin(), segment.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

bool isRed(Pixel p) { return p.red > 200 && p.green < 60 && p.blue < 60; }

class ImageSourceTest : public base::test::PlatformTest { };

TEST_F(ImageSourceTest, ThumbnailIsTurnedUprightByEachOrientation)
{
    const auto jpeg = *JPEGRepresentation(*cornerMarkedBitmap(), 1.0f);
    // The displayed size and the corner where the stored top-left block shows.
    struct Case {
        int orientation;
        int width, height;
        int cornerX, cornerY;
    };
    const Case cases[] = { { 1, 60, 20, 0, 0 }, { 2, 60, 20, 59, 0 }, { 3, 60, 20, 59, 19 }, { 4, 60, 20, 0, 19 },
                           { 5, 20, 60, 0, 0 }, { 6, 20, 60, 19, 0 }, { 7, 20, 60, 19, 59 }, { 8, 20, 60, 0, 59 } };
    for (const auto& c : cases) {
        for (bool bigEndian : { true, false }) {
            auto source = ImageSource::imageSourceWithData(withOrientation(jpeg, c.orientation, bigEndian));
            ASSERT_TRUE(source);
            EXPECT_EQ(source->orientation(), c.orientation);
            auto thumbnail = source->thumbnailWithMaxPixelSize(360, true);
            ASSERT_TRUE(thumbnail);
            EXPECT_EQ(thumbnail->pixelsWide(), c.width) << c.orientation;
            EXPECT_EQ(thumbnail->pixelsHigh(), c.height) << c.orientation;
            EXPECT_TRUE(isRed(thumbnail->colorAt(c.cornerX, c.cornerY))) << c.orientation;
        }
    }
}

TEST_F(ImageSourceTest, ThumbnailFitsTheLongerSideAndNeverEnlarges)
{
    auto large = BitmapImageRep::create(1000, 400);
    auto source = ImageSource::imageSourceWithData(*JPEGRepresentation(*large, 0.5f));
    ASSERT_TRUE(source);
    auto thumbnail = source->thumbnailWithMaxPixelSize(360, true);
    EXPECT_EQ(thumbnail->pixelsWide(), 360);
    EXPECT_EQ(thumbnail->pixelsHigh(), 144);
    auto unturned = ImageSource::imageSourceWithData(
        withOrientation(*JPEGRepresentation(*large, 0.5f), 6, true))->thumbnailWithMaxPixelSize(360, false);
    EXPECT_EQ(unturned->pixelsWide(), 360);

    auto small = ImageSource::imageSourceWithData(*GIFRepresentation(*cornerMarkedBitmap()));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->orientation(), 1);
    EXPECT_EQ(small->thumbnailWithMaxPixelSize(360, true)->pixelsWide(), 60);
    EXPECT_FALSE(small->thumbnailWithMaxPixelSize(0, true));
}

TEST_F(ImageSourceTest, DamagedExifCountsAsUpright)
{
    const auto jpeg = *JPEGRepresentation(*cornerMarkedBitmap(), 1.0f);
    auto good = withOrientation(jpeg, 6, true);
    struct Case {
        const char* name;
        size_t at;
        uint8_t value;
    };
    // Offsets into the file: the TIFF header starts at 12, the one entry at 22.
    const Case cases[] = { { "byte order", 12, 'X' },         { "magic number", 15, 41 },    { "directory past the end", 16, 0xF0 },
                           { "no orientation entry", 23, 0x13 }, { "wrong value type", 25, 4 }, { "value out of range", 31, 9 },
                           { "block length too short", 5, 3 } };
    for (const auto& c : cases) {
        auto damaged = good;
        damaged[c.at] = c.value;
        auto source = ImageSource::imageSourceWithData(damaged);
        ASSERT_TRUE(source) << c.name;
        EXPECT_EQ(source->orientation(), 1) << c.name;
    }
    auto countPastTheEnd = good;
    countPastTheEnd[20] = 0x40;
    countPastTheEnd[23] = 0x13;
    EXPECT_EQ(ImageSource::imageSourceWithData(countPastTheEnd)->orientation(), 1);
    EXPECT_FALSE(ImageSource::imageSourceWithData(base::Bytes { 0xFF, 0xD8, 0xFF, 0xE1 }));
    EXPECT_FALSE(ImageSource::imageSourceWithURL(tempDir() / "missing.jpg"));
}

TEST_F(ImageSourceTest, ReadsAFileFromDisk)
{
    auto path = tempDir() / "photo.jpg";
    auto data = withOrientation(*JPEGRepresentation(*cornerMarkedBitmap(), 0.9f), 8, false);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    auto source = ImageSource::imageSourceWithURL(path);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->orientation(), 8);
    EXPECT_EQ(source->image()->pixelsWide(), 60);
}

} // namespace
} // namespace ui
