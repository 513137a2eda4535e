#include "ui/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include "base/test/PlatformTest.h"
#include "ui/ImageScaling.h"

namespace ui {
namespace {

using Pixel = BitmapImageRep::Pixel;
namespace fs = std::filesystem;

// The colour of pixel (x, y) in the test pictures: a gradient, so that a
// swapped axis or channel shows.
Pixel patternAt(int x, int y) { return { uint8_t(x * 5), uint8_t(y * 7), uint8_t(100 + x + y), uint8_t(255 - y) }; }

// Written with libpng's classic interface, independently of the code under test.
void writePng(const fs::path& path, int width, int height)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> row(size_t(width) * 4);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Pixel p = patternAt(x, y);
                std::copy_n(&p.red, 4, row.data() + x * 4);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void writeJpeg(const fs::path& path, int width, int height)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(width) * 3, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel p = patternAt(x, y);
            row[size_t(x) * 3] = p.red;
            row[size_t(x) * 3 + 1] = p.green;
            row[size_t(x) * 3 + 2] = p.blue;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

base::Bytes readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return base::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const base::Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

uint32_t crc32Of(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG signature, a header chunk announcing a size, and the end chunk: no pixel data.
base::Bytes pngHeaderOnly(uint32_t width, uint32_t height)
{
    base::Bytes d { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R' };
    for (uint32_t v : { width, height })
        for (int shift : { 24, 16, 8, 0 })
            d.push_back(uint8_t(v >> shift));
    for (uint8_t b : { 8, 6, 0, 0, 0 })
        d.push_back(b);
    uint32_t crc = crc32Of(d.data() + 12, 17);
    for (int shift : { 24, 16, 8, 0 })
        d.push_back(uint8_t(crc >> shift));
    d.insert(d.end(), { 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82 });
    return d;
}

class ImageTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        unsetenv(Image::kResourceDirectoryVariable);
        PlatformTest::TearDown();
    }
};

TEST_F(ImageTest, PngAndJpegFilesGiveTheirPixelSizes)
{
    writePng(tempDir() / "avatar.png", 37, 23);
    writeJpeg(tempDir() / "avatar.jpg", 41, 17);
    struct Case {
        const char* file;
        Size size;
    };
    for (const auto& c : { Case { "avatar.png", { 37, 23 } }, Case { "avatar.jpg", { 41, 17 } } }) {
        for (auto image : { Image::imageWithContentsOfFile(tempDir() / c.file), Image::imageByReferencingFile(tempDir() / c.file) }) {
            ASSERT_TRUE(image) << c.file;
            EXPECT_TRUE(image->isValid()) << c.file;
            EXPECT_EQ(image->size(), c.size) << c.file;
            EXPECT_EQ(image->bitmap()->pixelsWide(), int(c.size.width)) << c.file;
        }
    }
}

TEST_F(ImageTest, DecodedPixelsKeepTheirPlace)
{
    writePng(tempDir() / "a.png", 20, 10);
    writeJpeg(tempDir() / "a.jpg", 20, 10);
    auto png = Image::imageWithContentsOfFile(tempDir() / "a.png")->bitmap();
    auto jpeg = Image::imageWithContentsOfFile(tempDir() / "a.jpg")->bitmap();
    for (auto [x, y] : { std::pair { 0, 0 }, { 19, 0 }, { 0, 9 }, { 13, 6 } }) {
        EXPECT_EQ(png->colorAt(x, y), patternAt(x, y)) << x << "," << y;
        Pixel j = jpeg->colorAt(x, y), want = patternAt(x, y);
        EXPECT_NEAR(j.red, want.red, 8) << x << "," << y;
        EXPECT_NEAR(j.green, want.green, 8) << x << "," << y;
        EXPECT_NEAR(j.blue, want.blue, 8) << x << "," << y;
        EXPECT_EQ(j.alpha, 255);
    }
}

TEST_F(ImageTest, TruncatedOrCorruptFilesAreInvalidAndNeverCrash)
{
    writePng(tempDir() / "full.png", 64, 64);
    writeJpeg(tempDir() / "full.jpg", 64, 64);
    auto png = readAll(tempDir() / "full.png");
    auto jpeg = readAll(tempDir() / "full.jpg");
    auto bmp = *BitmapImageRep::create(8, 8)->representationUsingType(BitmapImageRep::FileType::BMP);
    struct Case {
        const char* what;
        base::Bytes bytes;
    };
    std::vector<Case> cases {
        { "empty file", {} },
        { "PNG signature only", base::Bytes(png.begin(), png.begin() + 8) },
        { "PNG cut in half", base::Bytes(png.begin(), png.begin() + long(png.size() / 2)) },
        { "PNG without its end chunk", base::Bytes(png.begin(), png.end() - 12) },
        { "JPEG header only", base::Bytes(jpeg.begin(), jpeg.begin() + 200) },
        { "JPEG cut in half", base::Bytes(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)) },
        { "JPEG without its end marker", base::Bytes(jpeg.begin(), jpeg.end() - 2) },
        { "BMP cut short", base::Bytes(bmp.begin(), bmp.end() - 10) },
        { "PNG announcing 100000 x 100000 pixels", pngHeaderOnly(100000, 100000) },
        { "text", { 'h', 'e', 'l', 'l', 'o' } },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        fs::path path = tempDir() / ("bad" + std::to_string(i));
        writeAll(path, cases[i].bytes);
        EXPECT_EQ(Image::imageWithContentsOfFile(path), nullptr) << cases[i].what;
        auto referenced = Image::imageByReferencingFile(path);
        ASSERT_TRUE(referenced) << cases[i].what;
        EXPECT_FALSE(referenced->isValid()) << cases[i].what;
        EXPECT_EQ(referenced->size(), (Size {})) << cases[i].what;
    }
    EXPECT_FALSE(Image::imageByReferencingFile(tempDir() / "missing.png")->isValid());
}

TEST_F(ImageTest, BitmapEncodesPngAndBmpThatDecodeToTheSamePixels)
{
    auto bitmap = BitmapImageRep::create(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            bitmap->setColorAt(x, y, patternAt(x, y));
    for (auto type : { BitmapImageRep::FileType::PNG, BitmapImageRep::FileType::BMP }) {
        auto data = bitmap->representationUsingType(type);
        ASSERT_TRUE(data);
        EXPECT_EQ(BitmapImageRep::typeOfData(*data), type);
        auto decoded = BitmapImageRep::imageRepWithData(*data);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->bitmapData(), bitmap->bitmapData());
    }
    EXPECT_FALSE(bitmap->representationUsingType(BitmapImageRep::FileType::JPEG));
}

// Neighbouring bytes that differ by more than half the range, in both
// directions, and every alpha: what the row filter must carry exactly. The
// pictures the size of a window are compressed in bands at once, whose
// streams must join into one that decodes to every byte, with one checksum;
// the flat one has runs that cross the bands' borders.
TEST_F(ImageTest, PngKeepsEveryByteOfAPictureWithWideJumpsBetweenPixels)
{
    struct Case {
        int width, height;
        bool flat;
    };
    for (const Case c : { Case { 67, 41, false }, Case { 1031, 517, false }, Case { 1120, 762, true } }) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.flat ? " flat" : ""));
        std::vector<uint8_t> rgba(size_t(c.width) * size_t(c.height) * 4, 0xee);
        uint32_t state = 12345;
        for (size_t i = 0; i < rgba.size(); ++i) {
            state = state * 1103515245u + 12345u;
            if (!c.flat || (i / 4) % size_t(c.width) == 100)
                rgba[i] = static_cast<uint8_t>(state >> 16);
        }
        auto bitmap = BitmapImageRep::imageRepWithPixels(c.width, c.height, rgba);
        ASSERT_TRUE(bitmap);
        auto decoded = BitmapImageRep::imageRepWithData(*bitmap->representationUsingType(BitmapImageRep::FileType::PNG));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->pixelsWide(), c.width);
        EXPECT_EQ(decoded->pixelsHigh(), c.height);
        EXPECT_TRUE(decoded->bitmapData() == rgba);
    }

    constexpr int kWidth = 67, kHeight = 41;
    EXPECT_FALSE(BitmapImageRep::imageRepWithPixels(kWidth, kHeight, std::vector<uint8_t>(7)));
    EXPECT_FALSE(BitmapImageRep::imageRepWithPixels(0, kHeight, {}));
}

TEST_F(ImageTest, ScaledImageHasTheNewSizeAndResampledPixels)
{
    auto image = Image::imageWithSize({ 4, 4 });
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image->bitmap()->setColorAt(x, y, { 200, 100, 50, 255 });
    auto scaled = image->imageScaledToSize({ 10, 6 });
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->size(), (Size { 10, 6 }));
    EXPECT_EQ(scaled->bitmap()->pixelsWide(), 10);
    EXPECT_EQ(scaled->bitmap()->colorAt(9, 5), (Pixel { 200, 100, 50, 255 }));
    EXPECT_EQ(image->imageScaledToSize({ 0, 6 }), nullptr);
    EXPECT_EQ(Image::imageByReferencingFile(tempDir() / "none")->imageScaledToSize({ 4, 4 }), nullptr);
}

TEST_F(ImageTest, ShrinkingAtHighInterpolationAveragesEveryCoveredPixel)
{
    // One-pixel black lines every fourth column of a white picture: a 4:1
    // shrink that samples misses them all, one that averages greys every column.
    auto image = Image::imageWithSize({ 40, 8 });
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 40; ++x)
            image->bitmap()->setColorAt(x, y, x % 4 == 1 ? Pixel { 0, 0, 0, 255 } : Pixel { 255, 255, 255, 255 });
    auto high = imageScaledToSize(*image, { 10, 2 }, ImageInterpolation::High);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->size(), (Size { 10, 2 }));
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(high->bitmap()->colorAt(x, 1), (Pixel { 191, 191, 191, 255 })) << x;
    // Transparent pixels do not darken their neighbours; enlarging stays bilinear.
    auto half = Image::imageWithSize({ 2, 1 });
    half->bitmap()->setColorAt(0, 0, { 200, 100, 0, 255 });
    auto averaged = imageScaledToSize(*half, { 1, 1 }, ImageInterpolation::High);
    ASSERT_TRUE(averaged);
    EXPECT_EQ(averaged->bitmap()->colorAt(0, 0), (Pixel { 200, 100, 0, 128 }));
    EXPECT_EQ(imageScaledToSize(*half, { 4, 2 }, ImageInterpolation::High)->bitmap()->colorAt(0, 0).red, 200);
    EXPECT_EQ(imageScaledToSize(*half, { 0, 2 }, ImageInterpolation::High), nullptr);
}

TEST_F(ImageTest, PixelsHandedToAnotherProcessAreAtMostTheSizeAsked)
{
    struct Case {
        ImageRef image;
        int maxSide;
        int width;
        int height;
    } cases[] = {
        { Image::imageWithSize({ 4, 2 }), 128, 4, 2 },
        { Image::imageWithSize({ 200, 100 }), 128, 128, 64 },
        { Image::imageWithSize({ 50, 300 }), 60, 10, 60 },
    };
    for (const auto& c : cases) {
        c.image->bitmap()->setColorAt(0, 0, { 10, 20, 30, 40 });
        auto pixels = c.image->rasterPixels(c.maxSide);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width, c.width);
        EXPECT_EQ(pixels->height, c.height);
        EXPECT_EQ(pixels->rgba.size(), size_t(c.width * c.height * 4));
    }
    auto small = Image::imageWithSize({ 4, 2 })->rasterPixels(128);
    EXPECT_EQ(small->rgba[3], 0) << "transparent, not premultiplied";
    EXPECT_FALSE(Image::placeholderNamed("missing")->rasterPixels(128)) << "a placeholder has no pixels to give";
    EXPECT_FALSE(Image::imageWithSize({ 4, 2 })->rasterPixels(0));
}

TEST_F(ImageTest, CopyAndSetSizeLeaveTheOriginalAlone)
{
    auto image = Image::imageWithSize({ 2, 2 });
    auto copy = image->copy();
    copy->bitmap()->setColorAt(0, 0, { 1, 2, 3, 4 });
    copy->setSize({ 20, 20 });
    EXPECT_EQ(image->bitmap()->colorAt(0, 0), (Pixel {}));
    EXPECT_EQ(image->size(), (Size { 2, 2 }));
    EXPECT_EQ(copy->bitmap()->pixelsWide(), 2);
}

TEST_F(ImageTest, ResourceImagesAreFoundByNameAndShared)
{
    fs::create_directories(tempDir() / "res" / "images");
    writePng(tempDir() / "res" / "VPLogo.png", 12, 8);
    writeJpeg(tempDir() / "res" / "images" / "Avatar_Default.jpg", 30, 30);
    writeAll(tempDir() / "res" / "Broken.png", { 1, 2, 3 });
    setenv(Image::kResourceDirectoryVariable, (tempDir() / "res").c_str(), 1);

    auto logo = Image::imageNamed("VPLogo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->name(), "VPLogo");
    EXPECT_EQ(logo->size(), (Size { 12, 8 }));
    EXPECT_EQ(Image::imageNamed("VPLogo"), logo);
    EXPECT_EQ(Image::imageNamed("VPLogo.png")->size(), (Size { 12, 8 }));
    EXPECT_EQ(Image::imageNamed("Avatar_Default")->size(), (Size { 30, 30 }));
    EXPECT_EQ(Image::pathForImageResource("Avatar_Default"), tempDir() / "res" / "images" / "Avatar_Default.jpg");
    for (const char* missing : { "Nothing", "Broken" })
        EXPECT_TRUE(Image::imageNamed(missing)->isPlaceholder()) << missing;
    for (const char* notAName : { "", "../res/VPLogo", "images/Avatar_Default" })
        EXPECT_EQ(Image::imageNamed(notAName), nullptr) << notAName;
    EXPECT_FALSE(logo->isPlaceholder());
}

TEST_F(ImageTest, ResourceDirectoryDefaultsToTheRepository)
{
    EXPECT_EQ(Image::resourceDirectory().filename(), "resources");
}

} // namespace
} // namespace ui
