#include "VCommonUI/VMBOLeftIconButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMBOLeftIconButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    // "Share" in the 12-point system font is 5 x 6 = 30 points wide.
    static VMBOLeftIconButtonRef button(const ui::Rect& frame, VMBOIconType icon)
    {
        auto made = VMBOLeftIconButton::create(frame, icon);
        made->setFont(ui::Font::systemFontOfSize(12));
        made->setTitle("Share");
        made->setNormalTitleColor(ui::Color::whiteColor());
        made->setIconColor(ui::Color::whiteColor());
        return made;
    }
};

TEST_F(VMBOLeftIconButtonTest, CentredContentPlacesIconAndTitleTogetherInTheMiddle)
{
    const struct {
        const char* name;
        VMBOIconType icon;
        ui::Rect iconRect;
        ui::Rect titleRect;
    } cases[] = {
        // 8 + 6 + 30 = 44 wide: starts at (100 - 44) / 2.
        { "with an icon", VMBOIconType::Stop, ui::Rect(28, 7, 8, 14), ui::Rect(42, 5.5, 30, 17) },
        { "without an icon", VMBOIconType::None, ui::Rect(35, 7, 8, 14), ui::Rect(35, 5.5, 30, 17) },
    };
    for (const auto& c : cases) {
        auto made = button(ui::Rect(0, 0, 100, 28), c.icon);
        made->setContentCentered(true);
        EXPECT_EQ(made->titleRect(), c.titleRect) << c.name;
        if (c.icon != VMBOIconType::None) {
            EXPECT_EQ(made->iconRect(), c.iconRect) << c.name;
        }
    }
    auto leftAligned = button(ui::Rect(0, 0, 100, 28), VMBOIconType::None);
    leftAligned->setLeftMargin(4);
    EXPECT_EQ(leftAligned->titleRect().origin.x, 4 + 8 + 6) << "not centred: after the margin and the icon's room";
    EXPECT_EQ(leftAligned->titleRect().size.width, 100 - 18);
}

TEST_F(VMBOLeftIconButtonTest, TheStopIconIsASquareInTheIconColour)
{
    auto stop = button(ui::Rect(0, 0, 100, 28), VMBOIconType::Stop);
    auto pressed = ui::Color::colorWithDeviceRed(0.9, 0.7, 0.71, 1.0);
    stop->setPressIconColor(pressed);
    stop->setHighlighted(true);
    ui::GraphicsContext context;
    stop->displayInContext(context);
    const auto ops = context.operationsOf(stop.get());
    auto square = std::find_if(ops.begin(), ops.end(), [](const auto& op) {
        return op.kind == ui::DrawOperation::Kind::FillRect && op.rect.size == ui::Size(8, 8);
    });
    ASSERT_NE(square, ops.end());
    EXPECT_EQ(square->color, pressed);
    EXPECT_EQ(square->rect.origin, ui::Point(0, 10));
}

TEST_F(VMBOLeftIconButtonTest, FittingCountsTheIconAndItsGap)
{
    auto withIcon = button(ui::Rect(0, 0, 135, 28), VMBOIconType::Stop);
    auto plain = button(ui::Rect(0, 0, 135, 28), VMBOIconType::None);
    EXPECT_EQ(withIcon->fittingSize().width, plain->fittingSize().width + 8 + 6);
    plain->setTitle("");
    plain->setIconType(VMBOIconType::Stop);
    EXPECT_EQ(plain->fittingSize().width, 8) << "an icon alone: no gap";
}

} // namespace
