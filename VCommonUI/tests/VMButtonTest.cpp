#include "VCommonUI/VMButton.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMBadgeView.h"
#include "VCommonUI/VMColor.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        button = VMButton::create(ui::Rect(10, 10, 80, 40));
        button->setNormalImage(normal);
        button->setHoverImage(hover);
        button->setPressImage(press);
        button->setSelectImage(select);
        button->setDisableImage(disable);
        button->setNormalBackgroundColor(VMColor::colorWithRGBString("000001"));
        button->setHoverBackgroundColor(VMColor::colorWithRGBString("000002"));
        button->setPressBackgoundColor(VMColor::colorWithRGBString("000003"));
        button->setSelectBackgroundColor(VMColor::colorWithRGBString("000004"));
        button->setDisableBackgroundColor(VMColor::colorWithRGBString("000005"));
    }

    std::vector<ui::DrawOperation> draw()
    {
        ui::GraphicsContext context;
        button->displayInContext(context);
        return context.operationsOf(button.get());
    }

    ui::ImageRef normal = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef hover = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef press = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef select = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef disable = ui::Image::imageWithSize(ui::Size(20, 10));
    std::shared_ptr<VMButton> button;
};

// Disabled wins over everything, then pressed, hovered, selected.
TEST_F(VMButtonTest, TheStateChoosesImageAndBackground)
{
    struct Case {
        const char* name;
        bool enabled, pressed, hovered, selected;
        ui::ImageRef image;
        int background;
    };
    const Case cases[] = {
        { "normal", true, false, false, false, normal, 1 },
        { "hovered", true, false, true, false, hover, 2 },
        { "pressed while hovered", true, true, true, false, press, 3 },
        { "selected", true, false, false, true, select, 4 },
        { "disabled while pressed", false, true, true, true, disable, 5 },
    };
    for (const Case& c : cases) {
        button->setEnabled(c.enabled);
        button->setHighlighted(c.pressed);
        button->setHovered(c.hovered);
        button->setSelected(c.selected);
        EXPECT_EQ(button->getDisplayImage(), c.image) << c.name;
        EXPECT_DOUBLE_EQ(button->getDisplayBgColor()->blueComponent(), c.background / 255.0) << c.name;
    }
}

TEST_F(VMButtonTest, AStateWithoutItsOwnLookFallsBack)
{
    auto plain = VMButton::create();
    auto image = ui::Image::imageWithSize(ui::Size(4, 4));
    plain->setNormalImage(image);
    plain->setNormalTitleColor(ui::Color::whiteColor());
    plain->setHovered(true);
    plain->setHighlighted(true);
    EXPECT_EQ(plain->getDisplayImage(), image);
    EXPECT_TRUE(plain->getDisplayTitleColor()->isEqualToColor(*ui::Color::whiteColor()));
    EXPECT_EQ(plain->getDisplayBgColor(), nullptr) << "no colour anywhere: no background";
    auto red = ui::Color::redColor();
    plain->setBackgroundColor(red);
    EXPECT_EQ(plain->getDisplayBgColor(), red);
}

// The fixed metric: 6.5 points a character at 13 points.
TEST_F(VMButtonTest, WidthFitsTheContentAndMargins)
{
    button->setTitle("Record");
    button->setLeftMargin(3);
    button->setRightMargin(4);
    struct Case {
        ui::ImagePosition position;
        double width;
    };
    const Case cases[] = {
        { ui::ImagePosition::NoImage, 3 + 39 + 4 },
        { ui::ImagePosition::ImageOnly, 3 + 20 + 4 },
        { ui::ImagePosition::ImageLeft, 3 + 20 + 2 + 39 + 4 },
        { ui::ImagePosition::ImageAbove, 3 + 39 + 4 },
    };
    for (const Case& c : cases) {
        button->setImagePosition(c.position);
        button->widthToFit();
        EXPECT_DOUBLE_EQ(button->frame().size.width, c.width) << static_cast<int>(c.position);
        EXPECT_DOUBLE_EQ(button->frame().size.height, 40);
    }
    button->setImagePosition(ui::ImagePosition::NoImage);
    button->widthToFitWithMinWidth(60, 0);
    EXPECT_DOUBLE_EQ(button->frame().size.width, 60);
    button->widthToFitWithMinWidth(0, 30);
    EXPECT_DOUBLE_EQ(button->frame().size.width, 30);

    button->setTitle("Rec");
    EXPECT_DOUBLE_EQ(button->getTitleStringWidth(), 19) << "19.5 cut to a whole number";
}

TEST_F(VMButtonTest, HoverFollowsThePointerInAWindow)
{
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    window->contentView()->addSubview(button);
    window->makeKeyAndOrderFront();
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(50, 30));
    EXPECT_TRUE(button->hovered());
    EXPECT_EQ(button->getDisplayImage(), hover);
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(200, 200));
    EXPECT_FALSE(button->hovered());
    EXPECT_EQ(button->getRectInScreen(), ui::Rect(110, 110, 80, 40));
}

TEST_F(VMButtonTest, BadgesShowCountsUpTo99AndHideAtZero)
{
    button->showBadgeWithNumber(5, false);
    ASSERT_NE(button->badgeView(), nullptr);
    EXPECT_EQ(button->badgeView()->text().string(), "5");
    EXPECT_EQ(button->badgeView()->superview(), button);
    EXPECT_DOUBLE_EQ(button->badgeView()->frame().maxX(), 80) << "at the top right corner";

    button->showBadgeWithNumber(120, true);
    EXPECT_EQ(button->badgeView()->text().string(), "99+");
    EXPECT_EQ(button->subviews().size(), 1u) << "one badge at a time";

    button->showBadgeWithNumber(0, false);
    EXPECT_EQ(button->badgeView(), nullptr);
    EXPECT_TRUE(button->subviews().empty());

    ui::AttributedString text("New");
    button->showBadgeWithAttributeString(text, ui::Color::blueColor(), nullptr, 0, 3, -4, 2);
    auto frame = button->badgeView()->frame();
    EXPECT_DOUBLE_EQ(frame.maxX(), 80 - 4);
    EXPECT_DOUBLE_EQ(frame.origin.y, 2);
    button->hideBadge();
    EXPECT_EQ(button->badgeView(), nullptr);
}

TEST_F(VMButtonTest, CleanUpLeavesAButtonThatActsNoMore)
{
    int clicks = 0;
    button->setAction([&](ui::Control&) { ++clicks; }, "onClick:");
    button->showBadgeWithNumber(3, false);
    button->setAccessibilityDescriptionBlock([] { return std::string("Mute my audio"); });
    EXPECT_EQ(button->accessibilityLabel(), "Mute my audio");

    button->cleanUp();
    button->performClick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->badgeView(), nullptr);
    button->setTitle("Mute");
    EXPECT_EQ(button->accessibilityLabel(), "Mute");
}

TEST_F(VMButtonTest, DrawsItsBackgroundRoundedThenItsContent)
{
    button->setCornerRadius(4);
    button->setBorderColor(ui::Color::whiteColor());
    button->setBorderWidth(2);
    button->setTitle("Chat");
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setImagePosition(ui::ImagePosition::ImageLeft);
    auto ops = draw();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::FillPath);
    EXPECT_DOUBLE_EQ(ops[0].path->shape()->xRadius, 4);
    EXPECT_EQ(ops[1].kind, ui::DrawOperation::Kind::StrokePath);
    EXPECT_DOUBLE_EQ(ops[1].lineWidth, 2);
    EXPECT_EQ(ops[2].kind, ui::DrawOperation::Kind::DrawImage);
    EXPECT_EQ(ops[2].rect, ui::Rect(0, 15, 20, 10));
    EXPECT_TRUE(ops[2].respectFlipped);
    EXPECT_EQ(ops[3].kind, ui::DrawOperation::Kind::DrawText);
    EXPECT_EQ(ops[3].rect, ui::Rect(22, 11.5, 58, 17));
    EXPECT_EQ(ops[3].text, "Chat");
}

} // namespace
