/*
 * Checks how a level indicator keeps its value and limits consistent, and how it draws the result.
 * Setting a value or a limit adjusts the others at once, so the order of the calls affects the
 * outcome. Drawing is checked through the operations recorded in a GraphicsContext, where the
 * second operation is the fill and is absent when the value is at the minimum.
 */
#include "ui/LevelIndicator.h"

#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class LevelIndicatorTest : public test::UITest { };

TEST_F(LevelIndicatorTest, TheValueIsHeldBetweenItsLimits)
{
    auto meter = LevelIndicator::create({ 0, 0, 100, 20 });
    meter->setMaxValue(10);
    struct Case {
        double set;
        double held;
        double fraction;
    };
    // The minimum is left at its default, which the case of -3 shows to be 0.
    for (const Case& c : { Case { 5, 5, 0.5 }, Case { 12, 10, 1 }, Case { -3, 0, 0 }, Case { 10, 10, 1 } }) {
        meter->setDoubleValue(c.set);
        EXPECT_EQ(meter->doubleValue(), c.held) << c.set;
        EXPECT_DOUBLE_EQ(meter->fraction(), c.fraction) << c.set;
    }
    meter->setDoubleValue(8);
    meter->setMaxValue(4);
    EXPECT_EQ(meter->doubleValue(), 4) << "a lower maximum pulls the value down";
    // The range shrinks to 6 up to 6, where dividing by its length would be a division by zero;
    // the fraction is defined as 0 instead.
    meter->setMinValue(6);
    EXPECT_EQ(meter->maxValue(), 6) << "a higher minimum lifts the maximum";
    EXPECT_EQ(meter->fraction(), 0) << "an empty range fills nothing";
}

// The fill takes the warning colour from the warning value on, the critical
// colour from the critical value on; 0 leaves either out.
TEST_F(LevelIndicatorTest, TheFillColourFollowsWarningAndCriticalValues)
{
    auto meter = LevelIndicator::create({ 0, 0, 100, 20 });
    meter->setMaxValue(10);
    meter->setWarningValue(6);
    meter->setCriticalValue(9);
    struct Case {
        double value;
        ColorRef colour;
        double width;
    };
    // The frame is 100 wide and the range 10 long, so each unit fills 10. The value 6 sits exactly
    // on the warning limit and already counts as a warning; 9.5 is past both limits, and critical
    // wins.
    for (const Case& c : { Case { 3, Color::greenColor(), 30 }, Case { 6, Color::yellowColor(), 60 }, Case { 9.5, Color::redColor(), 95 } }) {
        meter->setDoubleValue(c.value);
        GraphicsContext context;
        meter->displayInContext(context);
        auto drawn = context.operationsOf(meter.get());
        ASSERT_EQ(drawn.size(), 2u) << c.value;
        EXPECT_TRUE(drawn[1].color->isEqualToColor(*c.colour)) << c.value;
        EXPECT_DOUBLE_EQ(drawn[1].rect.size.width, c.width) << c.value;
    }
    meter->setWarningValue(0);
    meter->setCriticalValue(0);
    // The full value would reach any limit that was in force, so green shows that 0 switches a
    // limit off instead of matching everything.
    meter->setDoubleValue(10);
    GraphicsContext context;
    meter->displayInContext(context);
    EXPECT_TRUE(context.operationsOf(meter.get())[1].color->isEqualToColor(*Color::greenColor()));
    meter->setDoubleValue(0);
    GraphicsContext empty;
    meter->displayInContext(empty);
    EXPECT_EQ(empty.operationsOf(meter.get()).size(), 1u) << "nothing filled at the minimum";
}

} // namespace
} // namespace ui
