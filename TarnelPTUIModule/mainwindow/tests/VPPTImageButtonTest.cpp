// The main window's large meeting buttons: the look by state, the mask and
// gradient, the caption and its place, and the title width.
#include <gtest/gtest.h>

#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPPTImageButton.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/GraphicsContext.h"

namespace mainwindow::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// Fixture that draws the button into a graphics context and checks the operations recorded for it,
// so no window is needed.
class VPPTImageButtonTest : public ptui::test::PreMeetingTest {
protected:
    // The expected rectangles below are worked out from this 135 by 135 size and change with it.
    std::shared_ptr<VPPTImageButton> button = VPPTImageButton::create(ui::Rect(0, 0, 135, 135));

    std::vector<ui::DrawOperation> draw()
    {
        ui::GraphicsContext context;
        button->displayInContext(context);
        return context.operationsOf(button.get());
    }
    static std::vector<ui::DrawOperation> only(const std::vector<ui::DrawOperation>& all, Kind kind)
    {
        std::vector<ui::DrawOperation> kept;
        for (const auto& op : all)
            if (op.kind == kind)
                kept.push_back(op);
        return kept;
    }
    // The two icons differ in size, 40 against 30, so the rectangle drawn also tells which one was
    // used.
    void dress(ui::Size mask)
    {
        button->setMaskImage(ui::Image::imageWithSize(mask));
        button->setNormalImage(ui::Image::imageWithSize(ui::Size(40, 40)));
        button->setDisabledImage(ui::Image::imageWithSize(ui::Size(30, 30)));
        VPMainWindowController::setColor4VPPTImageButton(*button, 1);
    }
};

TEST_F(VPPTImageButtonTest, CaptionsOfTheStartButtonsSitLower)
{
    struct Case {
        const char* title;
        ui::Point origin;
    };
    dress(ui::Size(100, 100));
    // The place of the caption follows from the title alone, as the images and colours stay the
    // same. Both start titles sit at -8, five units below the -3 of the others.
    for (const Case& c : { Case { "Start with video", ui::Point(0, -8) }, Case { "Start without video", ui::Point(0, -8) },
                           Case { "Join", ui::Point(0, -3) }, Case { "Schedule", ui::Point(0, -3) } }) {
        SCOPED_TRACE(c.title);
        button->setTitle(c.title);
        const auto texts = only(draw(), Kind::DrawText);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.title);
        EXPECT_EQ(texts[0].rect.origin, c.origin);
    }
}

TEST_F(VPPTImageButtonTest, TitleWidthIsFourForAnEmptyTitleAndZeroWithoutOne)
{
    EXPECT_EQ(button->getTitleWidth(), 0);
    button->setTitle("");
    // A title that is set but has no text still counts 4, while a button without a title counts 0,
    // so the two states must be kept apart.
    EXPECT_EQ(button->getTitleWidth(), 4);
    button->setTitle("Share screen");
    EXPECT_GT(button->getTitleWidth(), 4);
    button->removeTitle();
    EXPECT_EQ(button->getTitleWidth(), 0);
    EXPECT_TRUE(only(draw(), Kind::DrawText).empty()) << "no title, no caption";
}

TEST_F(VPPTImageButtonTest, AThinMaskDrawsNoGradient)
{
    // The gradient is inset by 1 on each side, so a mask 1 wide leaves it a width of 1 - 2 = -1
    // and nothing to fill.
    dress(ui::Size(1, 40));
    const auto ops = draw();
    EXPECT_TRUE(only(ops, Kind::Gradient).empty());
    EXPECT_EQ(only(ops, Kind::DrawImage).size(), 2u) << "the mask and the icon";

    dress(ui::Size(100, 100));
    const auto gradients = only(draw(), Kind::Gradient);
    ASSERT_EQ(gradients.size(), 1u);
    EXPECT_EQ(gradients[0].angle, -90);
    // The mask's x is (135 - 100) / 2 = 17.5, taken as 17, and its y is 135 - 100 = 35. The inset
    // makes that 18 and 36, with 100 - 2 = 98 for each side.
    EXPECT_EQ(gradients[0].rect, ui::Rect(18, 36, 98, 98)) << "the mask's rect, centred at the top, inset by 1";
}

TEST_F(VPPTImageButtonTest, ADisabledButtonUsesItsDisabledLookEvenWhenHovered)
{
    dress(ui::Size(100, 100));
    // Both states are set at once, so the checks show that disabled wins over hovered.
    button->setEnabled(false);
    button->setHovered(true);
    const auto ops = draw();
    const auto gradients = only(ops, Kind::Gradient);
    ASSERT_EQ(gradients.size(), 1u);
    EXPECT_EQ(gradients[0].colors[0], button->disabledStartColor());
    const auto images = only(ops, Kind::DrawImage);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].image, button->disabledImage());
    // The mask starts at 17, 35 and the 30-wide icon is centred in its 100: 17 + 35 = 52 and 35 +
    // 35 = 70. The 40-wide normal icon would give another rectangle.
    EXPECT_EQ(images[1].rect, ui::Rect(52, 70, 30, 30)) << "centred on the mask";
}

} // namespace
} // namespace mainwindow::test
