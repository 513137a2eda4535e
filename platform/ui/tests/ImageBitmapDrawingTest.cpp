#include "ui/ImageBitmapDrawing.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/Image.h"

namespace ui {
namespace {

using Pixel = BitmapImageRep::Pixel;

class ImageBitmapDrawingTest : public base::test::PlatformTest {
protected:
    // A 2 x 2 picture: red, green on top; blue, half-transparent white below;
    // decoded from its PNG file data, as an image file is.
    static ImageRef quadrants()
    {
        auto bitmap = BitmapImageRep::imageRepWithPixels(
            2, 2, { 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128 });
        return Image::imageWithData(*bitmap->representationUsingType(BitmapImageRep::FileType::PNG));
    }
};

TEST_F(ImageBitmapDrawingTest, AtItsOwnSizeTheBitmapHoldsTheImagesPixelsAlphaIncluded)
{
    ImageRef image = quadrants();
    auto drawn = drawImageIntoRGBABitmap(*image, 2, 2);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->bitmapData(), image->bitmap()->bitmapData());
    EXPECT_EQ(bytesPerRowOfRGBABitmap(*drawn), 8);
    // A bitmap of its own: drawing into it leaves the image alone.
    drawn->setColorAt(0, 0, Pixel { 1, 2, 3, 4 });
    EXPECT_EQ(image->bitmap()->colorAt(0, 0), (Pixel { 255, 0, 0, 255 }));
}

TEST_F(ImageBitmapDrawingTest, TheWholeImageIsStretchedToTheBitmapWithoutKeepingItsRatio)
{
    auto drawn = drawImageIntoRGBABitmap(*quadrants(), 40, 10);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->pixelsWide(), 40);
    EXPECT_EQ(drawn->pixelsHigh(), 10);
    EXPECT_EQ(bytesPerRowOfRGBABitmap(*drawn), 160);
    EXPECT_EQ(drawn->bitmapData().size(), 400u * 4);
    EXPECT_EQ(drawn->colorAt(0, 0), (Pixel { 255, 0, 0, 255 }));
    EXPECT_EQ(drawn->colorAt(39, 0), (Pixel { 0, 255, 0, 255 }));
    EXPECT_EQ(drawn->colorAt(0, 9), (Pixel { 0, 0, 255, 255 }));
    EXPECT_EQ(drawn->colorAt(39, 9), (Pixel { 255, 255, 255, 128 }));
}

TEST_F(ImageBitmapDrawingTest, NoPixelsOrAnUnusableSizeGiveNoBitmap)
{
    ImageRef image = quadrants();
    EXPECT_FALSE(drawImageIntoRGBABitmap(*Image::placeholderNamed("missing", Size(20, 20)), 20, 20));
    EXPECT_FALSE(drawImageIntoRGBABitmap(*Image::imageByReferencingFile("/nonexistent/picture.png"), 4, 4));
    EXPECT_FALSE(drawImageIntoRGBABitmap(*image, 0, 4));
    EXPECT_FALSE(drawImageIntoRGBABitmap(*image, 4, -1));
    EXPECT_FALSE(drawImageIntoRGBABitmap(*image, 100000, 100000));
}

} // namespace
} // namespace ui
