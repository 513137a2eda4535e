// The text field's own border: none by default, the border colour at rest
// and the active colour while the user edits it.
#include "VCommonUI/VMTextField.h"

#include <gtest/gtest.h>

#include "ui/BitmapImageRep.h"
#include "ui/WindowRenderer.h"
#include "ui/test/UITest.h"

namespace {

class VMTextFieldBorderTest : public ui::test::UITest {
protected:
    // Each channel may be off by up to 29, so a slightly shifted colour still matches: against
    // 255, a rendered 226 passes and 225 does not.
    static bool near(const ui::BitmapImageRep::Pixel& pixel, int red, int green, int blue)
    {
        return std::abs(pixel.red - red) < 30 && std::abs(pixel.green - green) < 30 && std::abs(pixel.blue - blue) < 30;
    }
    // Whether a pixel of the colour lies on the field's middle row.
    static bool middleRowHas(const ui::BitmapImageRep& bitmap, int red, int green, int blue)
    {
        // The middle row crosses the left and right edges of the border well away from the rounded
        // corners, so one matching pixel anywhere along it is enough.
        const int y = bitmap.pixelsHigh() / 2;
        for (int x = 0; x < bitmap.pixelsWide(); ++x)
            if (near(bitmap.colorAt(x, y), red, green, blue))
                return true;
        return false;
    }

    // The test framework builds a new fixture for each test, so border settings made in one test
    // do not reach the next.
    std::shared_ptr<VMTextField> field = VMTextField::create(ui::Rect(20, 20, 200, 30));
};

TEST_F(VMTextFieldBorderTest, ByDefaultNoOwnBorderIsDrawn)
{
    field->setBorderColor(ui::Color::colorWithSRGBRed(1, 0, 0, 1));
    // A colour alone is not enough: with no width set, the current border colour is null, and
    // callers have to expect that.
    EXPECT_EQ(field->currentBorderColor(), nullptr) << "no border width";
}

TEST_F(VMTextFieldBorderTest, TheBorderTakesTheActiveColourOnlyWhileEditing)
{
    field->setBorderWidth(1.5);
    field->setCornerRadius(3);
    field->setBorderColor(ui::Color::colorWithSRGBRed(0, 1, 0, 1));
    field->setActiveBorderColor(ui::Color::colorWithSRGBRed(0, 0, 1, 1));
    auto window = makeWindow(ui::Rect(100, 100, 300, 100));
    window->contentView()->addSubview(field);
    window->makeKeyAndOrderFront();

    // Rendered before the field has the focus, so the resting green must be there and the active
    // blue must not.
    EXPECT_TRUE(middleRowHas(*ui::WindowRenderer::renderView(*field), 0, 255, 0));
    EXPECT_FALSE(middleRowHas(*ui::WindowRenderer::renderView(*field), 0, 0, 255));

    // Making the field first responder is what starts editing. The next checks depend on it, hence
    // the assertions.
    ASSERT_TRUE(window->makeFirstResponder(field));
    ASSERT_TRUE(field->isEditing());
    EXPECT_EQ(field->currentBorderColor(), field->activeBorderColor());
    EXPECT_TRUE(middleRowHas(*ui::WindowRenderer::renderView(*field), 0, 0, 255));

    // Ending the edit is enough to bring back the resting colour, with no setter called again.
    field->endEditing();
    EXPECT_EQ(field->currentBorderColor(), field->borderColor());
}

} // namespace
