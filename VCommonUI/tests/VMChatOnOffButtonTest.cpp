/*
 * Clicks an on/off button through its states and checks after each click that the flag, the object
 * value, the title colour and the drawn bar agree. The drawing is recorded in a graphics context
 * and searched for the bar's exact rectangle. The state is then set directly, without a click, to
 * check the off and mixed cases.
 */
#include "VCommonUI/VMChatOnOffButton.h"

#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

class VMChatOnOffButtonTest : public ui::test::UITest { };

// Channels are given from 0 to 255. A null colour compares as different, and the expected colour
// is first converted to the colour space of the one under test.
bool chatOnOffSameColour(const ui::ColorRef& colour, double red, double green, double blue)
{
    auto expected = ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1);
    return colour && colour->isEqualToColor(*expected->colorUsingColorSpace(colour->colorSpace()));
}

// A click turns the state over (0, 1, 0); the title takes the on colour and
// the bar shows only while on; state values are only ever 0 or 1.
TEST_F(VMChatOnOffButtonTest, AClickTurnsTheStateOverAndOnlyTheOnStateShowsItsColourAndBar)
{
    auto button = VMChatOnOffButton::create(ui::Rect(0, 0, 80, 24));
    button->setTitle("Images");
    EXPECT_FALSE(button->isOn()) << "a new button is off";
    int actions = 0;
    button->setAction([&](auto&) { ++actions; }, "showImages:");
    struct Case {
        bool on;
        int state;
    };
    for (const Case& c : { Case { true, 1 }, Case { false, 0 }, Case { true, 1 } }) {
        button->performClick();
        EXPECT_EQ(button->isOn(), c.on);
        EXPECT_EQ(button->objectValue().intValue(), c.state);
        EXPECT_TRUE(c.on ? chatOnOffSameColour(button->getDisplayTitleColor(), 45, 140, 255)
                         : chatOnOffSameColour(button->getDisplayTitleColor(), 147, 147, 167));
        // A new context for each pass keeps a bar drawn in an earlier state out of this one's
        // operations.
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        button->drawRect(button->bounds());
        bool bar = false;
        for (const auto& op : context.operations())
            bar = bar || (op.kind == ui::DrawOperation::Kind::FillRect && op.rect == ui::Rect(0, 22, 80, 2));
        EXPECT_EQ(bar, c.on);
    }
    // The count is taken before the direct state changes below, so it covers the three clicks
    // alone.
    EXPECT_EQ(actions, 3);
    button->setOn(false);
    EXPECT_FALSE(button->isOn());
    button->setState(ui::ControlState::Mixed);
    EXPECT_EQ(button->objectValue().intValue(), 1) << "a mixed state is kept as on";
}

} // namespace
