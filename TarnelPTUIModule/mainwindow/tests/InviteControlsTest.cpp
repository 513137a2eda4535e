// The invite window's small controls: their arrows and underline, the
// centred address text and the focus moves of the pairing-code fields.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "mainwindow/invite/InviteControls.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

class InviteControlsTest : public ui::test::UITest {
protected:
    // Calls drawRect directly, without a window. The control draws into the current context, so
    // the scope makes the recording one current for the call; being declared after the context, it
    // ends before the context is destroyed.
    template <class Control>
    static std::vector<ui::DrawOperation> drawn(Control& control)
    {
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        control.drawRect(control.bounds());
        return context.operations();
    }
    template <class Kind>
    static size_t countOf(const std::vector<ui::DrawOperation>& operations, Kind kind)
    {
        return static_cast<size_t>(std::count_if(operations.begin(), operations.end(), [&](const auto& op) { return op.kind == kind; }));
    }
    // Components run from 0 to 1 and are scaled to 255 for comparison. The tolerance of 0.5
    // absorbs rounding but still separates neighbouring values: 116 matches a component of 116 /
    // 255, 117 does not. A null colour never matches.
    static bool sameColour(const ui::ColorRef& colour, double red, double green, double blue)
    {
        return colour && std::abs(colour->redComponent() * 255 - red) < 0.5 && std::abs(colour->greenComponent() * 255 - green) < 0.5
            && std::abs(colour->blueComponent() * 255 - blue) < 0.5;
    }
};

TEST_F(InviteControlsTest, APressedCountryButtonShowsNoArrow)
{
    auto button = VMCountryFlagButton::create(ui::Rect(0, 0, 100, 30));
    // Each call draws the button again, so the count reflects its present state. An arrow is a
    // filled path with this colour and these bounds: it ends at x = 98, 2 points from the right
    // edge, and spans y = 12 to 18, centred in the height of 30.
    const auto arrows = [&] {
        const auto shown = drawn(*button);
        return std::count_if(shown.begin(), shown.end(), [](const ui::DrawOperation& op) {
            return op.kind == ui::DrawOperation::Kind::FillPath && sameColour(op.color, 116, 116, 135)
                && op.path->bounds() == ui::Rect(88, 12, 10, 6);
        });
    };
    EXPECT_EQ(arrows(), 1);
    button->setHighlighted(true);
    EXPECT_EQ(arrows(), 0);
}

TEST_F(InviteControlsTest, OnlyASelectedPaneButtonIsUnderlined)
{
    auto button = VMInviteTabButton::create(ui::Rect(0, 0, 100, 24));
    button->setTitle("Dial In");
    EXPECT_EQ(countOf(drawn(*button), ui::DrawOperation::Kind::StrokePath), 0u);
    button->setState(ui::ControlState::On);
    const auto on = drawn(*button);
    ASSERT_EQ(countOf(on, ui::DrawOperation::Kind::StrokePath), 1u);
    // The underline is the first operation and the title the last, so front and back pick them
    // out.
    const auto& line = on.front();
    EXPECT_EQ(line.lineWidth, 4);
    // The line runs from x = 30 to 70, centred in the width of 100. The bounds are those of the
    // bare path, so a horizontal line has height 0 despite its line width of 4.
    EXPECT_EQ(line.path->bounds(), ui::Rect(30, 2, 40, 0));
    EXPECT_TRUE(sameColour(line.color, 45, 140, 255));
    EXPECT_EQ(on.back().text, "Dial In");
}

TEST_F(InviteControlsTest, MoreButtonsTurnTheirTriangleBlackWhileTheirListIsOpen)
{
    auto gateway = VMMoreButton::create(ui::Rect(0, 0, 20, 20));
    auto device = VMCalloutMoreButton::create(ui::Rect(0, 0, 20, 28));
    // The triangle is drawn last, so back() gives its colour.
    EXPECT_TRUE(sameColour(drawn(*gateway).back().color, 116, 116, 135));
    gateway->setIsSelected(true);
    device->setIsSelected(true);
    EXPECT_TRUE(sameColour(drawn(*gateway).back().color, 0, 0, 0));
    const auto box = drawn(*device);
    ASSERT_EQ(box.size(), 2u);
    // The box is inset by 2 on each side, which turns 20 by 28 into 16 by 24. The triangle spans y
    // = 11 to 17, so its middle is at 14, half the height.
    EXPECT_EQ(box[0].path->bounds(), ui::Rect(2, 2, 16, 24));
    EXPECT_EQ(box[1].path->bounds(), ui::Rect(4, 11, 8, 6));
    EXPECT_TRUE(sameColour(box[1].color, 0, 0, 0));
}

TEST_F(InviteControlsTest, TheAddressTextIsOneLineCentredInsideThePaddings)
{
    auto field = VMCalloutTextField::create(ui::Rect(0, 0, 200, 40));
    field->setPaddingH(6);
    field->setPaddingX(4);
    const auto font = field->font();
    // A font's descender is negative, so subtracting it adds the part below the baseline to the
    // line height.
    const double line = font->ascender() - font->descender();
    const ui::Rect text = field->drawingRectForBounds(field->bounds());
    EXPECT_EQ(text.origin.x, 6);
    // The horizontal padding of 6 is taken off both sides and the extra padding of 4 once, leaving
    // 184.
    EXPECT_EQ(text.size.width, 200 - 12 - 4);
    EXPECT_DOUBLE_EQ(text.size.height, line);
    EXPECT_EQ(text.origin.y, std::floor((40 - line) / 2));
}

TEST_F(InviteControlsTest, DeleteInAnEmptyFieldAndTheArrowsMoveAlongThePairingFieldsOnly)
{
    auto window = makeWindow();
    std::vector<std::shared_ptr<VMPairingCodeTextField>> fields;
    // An ordinary text field placed ahead of the pairing fields, to check that focus does not move
    // back out of them.
    auto before = ui::TextField::create(ui::Rect(0, 100, 30, 30));
    window->contentView()->addSubview(before);
    for (int index = 0; index < 3; ++index) {
        fields.push_back(VMPairingCodeTextField::create(ui::Rect(40 + index * 40, 100, 30, 30)));
        window->contentView()->addSubview(fields.back());
    }
    // The key view chain sets the order: the ordinary field, then the three pairing fields. The
    // last one is given no next view, so a right arrow there has nowhere to go.
    before->setNextKeyView(fields[0]);
    fields[0]->setNextKeyView(fields[1]);
    fields[1]->setNextKeyView(fields[2]);
    window->makeKeyAndOrderFront();
    const auto keyUp = [](const std::shared_ptr<VMPairingCodeTextField>& field, uint16_t key) {
        // The event carries no characters, so the field has just the key code to go by.
        field->keyUp(*ui::Event::keyEvent(ui::EventType::KeyUp, key, ""));
    };
    window->makeFirstResponder(fields[2]);
    fields[2]->setStringValue("x");
    keyUp(fields[2], VMPairingCodeTextField::kKeyDelete);
    EXPECT_EQ(window->firstResponder(), fields[2]) << "a field with a character keeps the focus";
    // The same key is sent again with the field now empty, which is the one difference that lets
    // the focus move back.
    fields[2]->setStringValue({});
    keyUp(fields[2], VMPairingCodeTextField::kKeyDelete);
    EXPECT_EQ(window->firstResponder(), fields[1]);
    keyUp(fields[1], VMPairingCodeTextField::kKeyRightArrow);
    EXPECT_EQ(window->firstResponder(), fields[2]);
    keyUp(fields[2], VMPairingCodeTextField::kKeyRightArrow);
    EXPECT_EQ(window->firstResponder(), fields[2]) << "nothing after the last";
    window->makeFirstResponder(fields[0]);
    keyUp(fields[0], VMPairingCodeTextField::kKeyLeftArrow);
    EXPECT_EQ(window->firstResponder(), fields[0]) << "the field before is not a pairing field";
}

} // namespace
