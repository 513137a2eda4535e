// The text view's hint: drawn in its colour while the text is empty, gone
// once there is text.
#include "VCommonUI/VMPlaceholderTextView.h"

#include <gtest/gtest.h>

#include "ui/BitmapImageRep.h"
#include "ui/WindowRenderer.h"
#include "ui/test/UITest.h"

namespace {

class VMPlaceholderTextViewTest : public ui::test::UITest {
protected:
    // Pixels of the bitmap close to the colour (red, green, blue).
    static int pixelsOf(const ui::BitmapImageRep& bitmap, int red, int green, int blue)
    {
        // A match needs each channel within 40 of the wanted one and an alpha above 128. For pure
        // red that means red of at least 216 with green and blue below 40, which leaves out the
        // faint edges of the letters. The condition adds 1 or 0 to the count.
        int count = 0;
        for (int y = 0; y < bitmap.pixelsHigh(); ++y) {
            for (int x = 0; x < bitmap.pixelsWide(); ++x) {
                const auto pixel = bitmap.colorAt(x, y);
                count += std::abs(pixel.red - red) < 40 && std::abs(pixel.green - green) < 40 && std::abs(pixel.blue - blue) < 40
                    && pixel.alpha > 128;
            }
        }
        return count;
    }

    VMPlaceholderTextViewRef view = VMPlaceholderTextView::create(ui::Rect(0, 0, 200, 40));
};

TEST_F(VMPlaceholderTextViewTest, TheHintShowsOnlyWhileTheTextIsEmpty)
{
    view->setPlaceholderString("e.g. budget");
    view->setPlaceholderColor(ui::Color::colorWithSRGBRed(1, 0, 0, 1));
    EXPECT_TRUE(view->isShowingPlaceholder());
    // The number of red pixels depends on the font, so a lower bound is used and not an exact
    // count.
    EXPECT_GT(pixelsOf(*ui::WindowRenderer::renderView(*view), 255, 0, 0), 10) << "the hint is drawn in its colour";

    view->setString("release");
    EXPECT_FALSE(view->isShowingPlaceholder());
    // Zero also shows that the typed text does not take over the hint's colour.
    EXPECT_EQ(pixelsOf(*ui::WindowRenderer::renderView(*view), 255, 0, 0), 0);

    view->setString("");
    // The hint outlives the text: clearing the text brings it back without setting it again.
    EXPECT_TRUE(view->isShowingPlaceholder());
}

TEST_F(VMPlaceholderTextViewTest, WithoutAHintNothingExtraIsDrawn)
{
    // A colour alone must not count as a hint, even though the text is empty.
    view->setPlaceholderColor(ui::Color::colorWithSRGBRed(1, 0, 0, 1));
    EXPECT_FALSE(view->isShowingPlaceholder());
    EXPECT_EQ(pixelsOf(*ui::WindowRenderer::renderView(*view), 255, 0, 0), 0);
}

} // namespace
