/*
 * Checks that SVG documents are read from memory or from a file, report their own size, and are
 * drawn into bitmaps of a requested size, with or without a tint. Single pixels are sampled inside
 * and outside the drawn shape to show its scale, place and colour. Input that cannot be drawn
 * gives an empty result, so tests assert an image before using it.
 */
#include "ui/SvgImage.h"

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"

namespace ui {
namespace {

using Pixel = BitmapImageRep::Pixel;

// A red square on the left half of a 16 x 8 document.
constexpr const char* kHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">)"
                                 R"(<rect x="0" y="0" width="8" height="8" fill="#ff0000"/></svg>)";

base::Bytes bytesOf(std::string_view text) { return base::Bytes(text.begin(), text.end()); }

class SvgImageTest : public base::test::PlatformTest { };

TEST_F(SvgImageTest, DrawsAtTheSizeAskedKeepingItsProportionsInTheMiddle)
{
    auto svg = SvgImage::imageWithData(bytesOf(kHalfRed));
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->intrinsicSize(), (Size { 16, 8 }));

    // Twice the document's size in both directions, so red covers x 0 to 15 and the right half
    // stays clear.
    auto wide = svg->bitmapOfSize(32, 16);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->pixelsWide(), 32);
    EXPECT_EQ(wide->pixelsHigh(), 16);
    EXPECT_EQ(wide->colorAt(4, 4), (Pixel { 255, 0, 0, 255 }));
    EXPECT_EQ(wide->colorAt(24, 8).alpha, 0);

    // The scale is the smaller of 32 / 16 and 32 / 8, which is 2. The drawing is thus 32 x 16 and
    // leaves 8 clear rows above and below, where rows 2 and 29 lie.
    auto square = svg->bitmapOfSize(32, 32);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->colorAt(4, 2).alpha, 0) << "above the drawing, which sits in the middle";
    EXPECT_EQ(square->colorAt(4, 16), (Pixel { 255, 0, 0, 255 }));
    EXPECT_EQ(square->colorAt(4, 29).alpha, 0);
}

TEST_F(SvgImageTest, ATintPaintsTheDrawingInOneColourAndKeepsItsShape)
{
    auto svg = SvgImage::imageWithData(bytesOf(kHalfRed));
    ASSERT_TRUE(svg);
    auto tinted = svg->bitmapOfSize(32, 16, Color::colorWithSRGBRed(0, 0, 1, 1).get());
    ASSERT_TRUE(tinted);
    // The red of the document is replaced by the tint, not mixed with it.
    EXPECT_EQ(tinted->colorAt(4, 4), (Pixel { 0, 0, 255, 255 }));
    EXPECT_EQ(tinted->colorAt(24, 8).alpha, 0) << "nothing drawn stays clear";
    auto faint = svg->bitmapOfSize(32, 16, Color::colorWithSRGBRed(1, 1, 1, 0.5).get());
    // The tint's own opacity carries over: half of 255 is 127.5, which may be rounded either way.
    EXPECT_NEAR(faint->colorAt(4, 4).alpha, 128, 1);
}

TEST_F(SvgImageTest, ReadsFilesAndRefusesWhatIsNotADrawableDocument)
{
    base::test::writeFile(tempDir() / "icon.svg", kHalfRed);
    auto fromFile = SvgImage::imageWithContentsOfFile(tempDir() / "icon.svg");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->intrinsicSize(), (Size { 16, 8 }));

    // The markup breaks off inside a tag, so the file exists but does not parse.
    base::test::writeFile(tempDir() / "broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    EXPECT_FALSE(SvgImage::imageWithContentsOfFile(tempDir() / "broken.svg"));
    EXPECT_FALSE(SvgImage::imageWithContentsOfFile(tempDir() / "missing.svg"));
    EXPECT_FALSE(SvgImage::imageWithData({}));
    EXPECT_FALSE(SvgImage::imageWithData(bytesOf("not an svg at all")));

    auto svg = SvgImage::imageWithData(bytesOf(kHalfRed));
    // A good document can still fail to give a bitmap: both sides must be above zero and the whole
    // must stay within the limit.
    EXPECT_FALSE(svg->bitmapOfSize(0, 16));
    EXPECT_FALSE(svg->bitmapOfSize(16, -1));
    EXPECT_FALSE(svg->bitmapOfSize(100000, 100000)) << "beyond the bitmap limit";
}

TEST_F(SvgImageTest, ADocumentWithoutASizeTakesItsViewBoxOrAnIconSize)
{
    // With no width and height, the last two numbers of the view box give the size.
    auto boxed = SvgImage::imageWithData(bytesOf(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 12"/>)"));
    ASSERT_TRUE(boxed);
    EXPECT_EQ(boxed->intrinsicSize(), (Size { 24, 12 }));
    auto bare = SvgImage::imageWithData(bytesOf(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"));
    ASSERT_TRUE(bare);
    // With no view box either, the size falls back to 16 x 16.
    EXPECT_EQ(bare->intrinsicSize(), (Size { 16, 16 }));
}

} // namespace
} // namespace ui
