// The shared button: what it draws in each state, and how wide it measures.
#include "VCommonUI/VMButton.h"

#include <gtest/gtest.h>

#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"
#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPTrackingButton.h"

namespace {

class VMButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
};

TEST_F(VMButtonTest, TitleWidthIsTheMeasuredWidthCutToAWholeNumber)
{
    auto button = VMButton::create({ 0, 0, 100, 30 });
    button->setFont(ui::Font::systemFontOfSize(13));
    button->setTitle("I Agree");
    double measured = ui::TextMeasurer::shared()->sizeOfString("I Agree", ui::Font::systemFontOfSize(13)).width;
    ASSERT_NE(measured, std::floor(measured)) << "the case needs a fractional width";
    EXPECT_EQ(button->getTitleStringWidth(), static_cast<int>(measured));

    button->setMargins({ 10, 20, 10, 20 });
    button->sizeToFit();
    EXPECT_EQ(button->frame().size.width, std::ceil(measured + 40));
}

TEST_F(VMButtonTest, EachStateDrawsItsOwnColoursAndFallsBackToNormal)
{
    auto window = makeWindow();
    auto button = VMButton::create({ 10, 10, 80, 30 });
    window->contentView()->addSubview(button);
    button->setTitle("Test");
    button->setButtonStyle(VMButtonStyle::Rounded);
    button->setCornerRadius(4);
    button->setBackgroundColor(NSColorRGB(223, 223, 233));
    button->setBackgroundColor(NSColorRGB(228, 228, 235), VMButtonState::Hover);
    button->setTitleColor(NSColorRGB(45, 140, 255));
    button->setTitleColor(NSColorRGB(86, 170, 203), VMButtonState::Pressed);

    struct Case {
        const char* name;
        bool enabled, highlighted;
        VMButtonState state;
        ui::ColorRef background, title;
    };
    const Case cases[] {
        { "normal", true, false, VMButtonState::Normal, NSColorRGB(223, 223, 233), NSColorRGB(45, 140, 255) },
        { "pressed", true, true, VMButtonState::Pressed, NSColorRGB(223, 223, 233), NSColorRGB(86, 170, 203) },
        { "disabled", false, false, VMButtonState::Disabled, NSColorRGB(223, 223, 233), NSColorRGB(45, 140, 255) },
    };
    for (const auto& c : cases) {
        button->setEnabled(c.enabled);
        button->setHighlighted(c.highlighted);
        EXPECT_EQ(button->currentState(), c.state) << c.name;
        button->display();
        const auto& drawn = button->lastDrawing();
        auto fill = std::find_if(drawn.begin(), drawn.end(), [](const auto& op) { return op.kind == ui::DrawOperation::Kind::FillPath; });
        auto text = std::find_if(drawn.begin(), drawn.end(), [](const auto& op) { return op.kind == ui::DrawOperation::Kind::DrawText; });
        ASSERT_NE(fill, drawn.end()) << c.name;
        ASSERT_NE(text, drawn.end()) << c.name;
        EXPECT_TRUE(fill->color->isEqualToColor(*c.background)) << c.name;
        EXPECT_TRUE(text->color->isEqualToColor(*c.title)) << c.name;
    }
}

TEST_F(VMButtonTest, TrackingButtonHoveredFollowsThePointer)
{
    auto window = makeWindow({ 100, 100, 400, 300 });
    window->makeKeyAndOrderFront();
    auto button = VPTrackingButton::create({ 50, 50, 100, 40 });
    window->contentView()->addSubview(button);
    button->setBackgroundColor(NSColorRGB(0, 0, 0));
    button->setBackgroundColor(NSColorRGB(255, 255, 255), VMButtonState::Hover);

    sendMouse(window, ui::EventType::MouseMoved, { 100, 70 });
    EXPECT_TRUE(button->hovered());
    EXPECT_EQ(button->currentState(), VMButtonState::Hover);
    sendMouse(window, ui::EventType::MouseMoved, { 300, 250 });
    EXPECT_FALSE(button->hovered());

    button->cleanUp();
    sendMouse(window, ui::EventType::MouseMoved, { 100, 70 });
    EXPECT_FALSE(button->hovered()) << "a cleaned-up button tracks no more";
}

TEST_F(VMButtonTest, LeftIconButtonDrawsItsArrowInTheStatesIconColour)
{
    auto window = makeWindow();
    auto button = VMBOLeftIconButton::create({ 0, 0, 60, 90 }, VMBOIconType::ArrowLeft);
    window->contentView()->addSubview(button);
    button->setIconColor(ui::Color::colorWithDeviceRed(0.18, 0.73, 1.0, 1.0));
    button->setIconColor(ui::Color::whiteColor(), VMButtonState::Pressed);
    button->setIconColor(ui::Color::colorWithDeviceRed(0.5, 0.5, 0.5, 1.0), VMButtonState::Disabled);
    button->setImagePosition(VMImagePosition::ImageAbove);

    struct Case {
        bool enabled, pressed;
        ui::ColorRef icon;
    };
    const Case cases[] {
        { true, false, ui::Color::colorWithDeviceRed(0.18, 0.73, 1.0, 1.0) },
        { true, true, ui::Color::whiteColor() },
        { false, false, ui::Color::colorWithDeviceRed(0.5, 0.5, 0.5, 1.0) },
    };
    for (const auto& c : cases) {
        button->setEnabled(c.enabled);
        button->setHighlighted(c.pressed);
        button->display();
        const auto& drawn = button->lastDrawing();
        auto stroke = std::find_if(drawn.begin(), drawn.end(), [](const auto& op) { return op.kind == ui::DrawOperation::Kind::StrokePath; });
        ASSERT_NE(stroke, drawn.end());
        EXPECT_TRUE(stroke->color->isEqualToColor(*c.icon));
        // An arrow pointing left: its tip is the leftmost point, centred in the button.
        auto box = stroke->path->bounds();
        EXPECT_EQ(box, ui::Rect(26, 38, 8, 14));
    }
}

} // namespace
