/*
 * Checks images that are drawn in code by reading single pixels of the resulting bitmaps. One test
 * covers triangles in two directions, the other a filled circle with or without a picture in its
 * middle. Both also check that input which cannot give an image returns null.
 */
#include "VCommonUI/VMImageCategory.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace {

class VMImageCategoryTest : public ui::test::UITest { };

TEST_F(VMImageCategoryTest, TriangleImagesPointUpOrDownInTheirTint)
{
    auto tint = ui::Color::colorWithSRGBRed(197 / 255.0, 197 / 255.0, 197 / 255.0, 1);
    for (int direction : { 0, 1 }) {
        auto image = VMImageCategory::triangleImage({ 30, 10 }, direction, tint);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), (ui::Size { 30, 10 }));
        auto bitmap = image->bitmap();
        // Direction 0 has its tip in row 0 and its base in row 9, the last of ten rows; direction
        // 1 swaps the two.
        int tipRow = direction == 0 ? 0 : 9, baseRow = direction == 0 ? 9 : 0;
        // The tip lies at the middle of the 30 pixel width, so x 15 is solid there while x 0 is
        // still clear. In the base row the shape already covers x 1.
        EXPECT_EQ(bitmap->colorAt(15, tipRow).alpha, 255) << direction;
        EXPECT_EQ(bitmap->colorAt(0, tipRow).alpha, 0) << direction;
        EXPECT_EQ(bitmap->colorAt(1, baseRow).alpha, 255) << direction;
        EXPECT_EQ(bitmap->colorAt(15, baseRow).red, 197) << direction;
    }
    // An unknown direction, a size without width and a missing tint each give no image.
    EXPECT_EQ(VMImageCategory::triangleImage({ 30, 10 }, 2, tint), nullptr);
    EXPECT_EQ(VMImageCategory::triangleImage({ 0, 10 }, 0, tint), nullptr);
    EXPECT_EQ(VMImageCategory::triangleImage({ 30, 10 }, 0, nullptr), nullptr);
}

TEST_F(VMImageCategoryTest, CompositionFillsACircleAndTakesANullCentre)
{
    auto green = ui::Color::colorWithSRGBRed(72 / 255.0, 200 / 255.0, 0, 1);
    auto image = VMImageCategory::imageWithVMImage(nullptr, { 0, 0, 36, 36 }, 5, VMImageCategory::kOutlineCircle, green,
                                                   6.0f, ui::Color::clearColor());
    ASSERT_NE(image, nullptr);
    auto bitmap = image->bitmap();
    EXPECT_EQ(bitmap->colorAt(18, 18).green, 200);
    // The corner is about 25 pixels from the centre, while a circle in a 36 pixel square reaches
    // at most 18.
    EXPECT_EQ(bitmap->colorAt(0, 0).alpha, 0) << "outside the circle";

    auto central = ui::BitmapImageRep::create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            central->setColorAt(x, y, { 255, 255, 255, 255 });
    // The 4 by 4 picture, centred in 36 pixels at its own size, covers 16 to 19 each way, since
    // (36 - 4) / 2 is 16. So (17, 17) hits it, and (8, 18) is still circle background. Red tells
    // them apart: 255 in the white picture, 72 in the green.
    auto composed = VMImageCategory::imageWithVMImage(ui::Image::imageWithBitmap(central), { 0, 0, 36, 36 }, 5,
                                                      VMImageCategory::kOutlineCircle, green, 6.0f, nullptr);
    EXPECT_EQ(composed->bitmap()->colorAt(17, 17).red, 255) << "the centre picture sits in the middle";
    EXPECT_EQ(composed->bitmap()->colorAt(8, 18).red, 72) << "the background around it";
    EXPECT_EQ(VMImageCategory::imageWithVMImage(nullptr, {}, 5, 1, green, 0, nullptr), nullptr);
}

} // namespace
