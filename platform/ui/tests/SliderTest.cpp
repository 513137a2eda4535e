/*
 * Checks how a slider turns values set in code and mouse positions into a value within its range,
 * and when it sends its action. The fixture starts at 0.5 in a range of 0 to 1 and collects the
 * value at each action, so an empty list means that nothing was sent.
 */
#include "ui/Slider.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace ui {
namespace {

class SliderTest : public test::UITest {
protected:
    // The closure uses sent, which is constructed after the slider, so creating the slider must
    // not send the action.
    SliderRef slider = Slider::sliderWithValue(0.5, 0, 1, [this](Control& s) { sent.push_back(s.doubleValue()); });
    std::vector<double> sent;
};

TEST_F(SliderTest, ValueIsHeldBetweenMinAndMax)
{
    struct Case {
        double set;
        double expected;
    };
    // Values outside the range go to the nearer end, and a NaN goes to the minimum.
    const Case cases[] = { { -3, 0 }, { 0, 0 }, { 0.25, 0.25 }, { 1, 1 }, { 7, 1 }, { std::nan(""), 0 } };
    for (const auto& c : cases) {
        slider->setDoubleValue(c.set);
        EXPECT_DOUBLE_EQ(slider->doubleValue(), c.expected) << c.set;
    }
    // The value was 0 after the NaN, so the 1 comes from this text: its leading 12 is read and
    // held to the maximum.
    slider->setStringValue("12abc");
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 1);
    slider->setDoubleValue(0.8);
    slider->setMaxValue(0.5);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.5); // a narrower range pulls the value in
    EXPECT_TRUE(sent.empty());
}

TEST_F(SliderTest, TickMarkValuesOnly)
{
    slider->setMaxValue(100);
    // Five marks over 0 to 100 stand 25 apart, with one at each end, so index 3 is 75.
    slider->setNumberOfTickMarks(5);
    EXPECT_DOUBLE_EQ(slider->tickMarkValueAtIndex(3), 75);
    slider->setAllowsTickMarkValuesOnly(true);
    // 62 is 12 away from 50 and 13 from 75, so it goes down; 63 is nearer to 75 and goes up.
    slider->setDoubleValue(62);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 50);
    slider->setDoubleValue(63);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 75);
    slider->setDoubleValue(1000);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 100);
}

TEST_F(SliderTest, DraggingSetsTheValueFromTheMouse)
{
    auto window = makeWindow({ 0, 0, 300, 100 });
    slider->setFrame({ 10, 10, 120, 20 }); // the knob's centre travels from x 20 to x 120
    window->contentView()->addSubview(slider);
    window->makeKeyAndOrderFront();

    sendMouse(window, EventType::LeftMouseDown, { 20, 20 });
    // (70 - 20) / 100 gives 0.5; the next drag runs past the end of the track and is held at 1.
    sendMouse(window, EventType::LeftMouseDragged, { 70, 20 });
    sendMouse(window, EventType::LeftMouseDragged, { 500, 20 });
    sendMouse(window, EventType::LeftMouseUp, { 500, 20 });
    EXPECT_EQ(sent, (std::vector<double> { 0, 0.5, 1 })); // continuous: every change

    sent.clear();
    slider->setContinuous(false);
    // This press alone stands for 0.25, which must not appear in sent.
    sendMouse(window, EventType::LeftMouseDown, { 45, 20 });
    sendMouse(window, EventType::LeftMouseDragged, { 70, 20 });
    sendMouse(window, EventType::LeftMouseUp, { 70, 20 });
    EXPECT_EQ(sent, std::vector<double> { 0.5 }); // once, on mouse up
}

} // namespace
} // namespace ui
