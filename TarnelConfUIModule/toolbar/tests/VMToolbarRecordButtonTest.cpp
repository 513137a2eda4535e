/*
 * Drives a two-halved recording button with mouse events sent to a real window and checks its half
 * tracking, tooltips, images and fills. A test moves or presses the pointer, then reads the result
 * from the button, from the shared tooltip manager, or from the operations recorded while drawing.
 * Pointer position, open tooltip and pressed state carry over from one step to the next, so the
 * order of the moves is part of the test. The set-up leaves the button recording with the pointer
 * outside, and the halves are tracked only while it records.
 */
#include "toolbar/buttons/VMToolbarRecordButton.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMTooltipMgr.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

using Kind = ui::DrawOperation::Kind;

// A recording button of 80 x 60 at (100, 20) of a window whose content
// starts at (100, 100) on the screen: its screen origin is (200, 120).
class VMToolbarRecordButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        button = VMToolbarRecordButton::create(ui::Rect(100, 20, 80, 60));
        button->setTitle("Pause/Stop Recording");
        button->setNormalTitleColor(ui::Color::whiteColor());
        // This image belongs to the undivided button. While recording, the pause and stop images
        // are drawn in its place.
        button->setNormalImage(wholeImage);
        button->setImagePosition(ui::ImagePosition::ImageAbove);
        button->setPauseResumeNormalImage(pauseNormal);
        button->setPauseResumePressImage(pausePress);
        button->setStopNormalImage(stopNormal);
        button->setStopPressImage(stopPress);
        button->setHoverBackgroundColor(ui::Color::darkGrayColor());
        button->setIsRecording(true);
        button->setLeftBtnCustomTooltip("Pause Recording");
        button->setRightBtnCustomTooltip("Stop Recording");
        window->contentView()->addSubview(button);
        window->makeKeyAndOrderFront();
        // The button's tracking assumes the pointer inside until it is seen
        // outside, as the pointer is before it comes to the button.
        moveTo(kOutside);
    }

    // Points of the window: the halves of the button and a point outside.
    static constexpr ui::Point kLeft { 120, 50 };
    // The button covers x 100 to 180 and y 20 to 80 of the window, so its centre line is at x =
    // 140: 120 falls in the left half and 160 in the right.
    static constexpr ui::Point kRight { 160, 50 };
    // Past the button's right edge at 180 and its far edge at 80, but still inside the 400 x 300
    // window.
    static constexpr ui::Point kOutside { 300, 250 };
    void moveTo(ui::Point point) { sendMouse(window, ui::EventType::MouseMoved, point); }

    // A new context for each call, so the counts in a test cover one drawing only.
    std::vector<ui::DrawOperation> draw()
    {
        ui::GraphicsContext context;
        button->displayInContext(context);
        return context.operationsOf(button.get());
    }
    static std::vector<ui::DrawOperation> only(const std::vector<ui::DrawOperation>& ops, Kind kind)
    {
        std::vector<ui::DrawOperation> result;
        for (const auto& op : ops)
            if (op.kind == kind)
                result.push_back(op);
        return result;
    }
    VMTooltipMgr& tooltips() { return *VMTooltipMgr::sharedMgr(); }

    ui::ImageRef wholeImage = ui::Image::imageWithSize(ui::Size(24, 24));
    // The four half images share one size, so they are told apart by reference.
    ui::ImageRef pauseNormal = ui::Image::imageWithSize(ui::Size(20, 20));
    ui::ImageRef pausePress = ui::Image::imageWithSize(ui::Size(20, 20));
    ui::ImageRef stopNormal = ui::Image::imageWithSize(ui::Size(20, 20));
    ui::ImageRef stopPress = ui::Image::imageWithSize(ui::Size(20, 20));
    ui::WindowRef window;
    std::shared_ptr<VMToolbarRecordButton> button;
};

TEST_F(VMToolbarRecordButtonTest, EnteringAHalfShowsItsTooltipOnceAtTheButtonsScreenOrigin)
{
    moveTo(kLeft);
    EXPECT_TRUE(button->isMouseInLeftPart());
    EXPECT_TRUE(tooltips().isTooltipShowingWith("Pause Recording"));
    // The tooltip lines up with the button and not with the pointer: 100 for the window plus 100
    // for the button. The right half gives the same 200 further down.
    EXPECT_EQ(tooltips().tooltipWindow()->frame().origin.x, 200);

    // Cleared so that the flag found set below must come from crossing into the other half.
    button->setNeedsDisplay(false);
    moveTo(kRight);
    EXPECT_FALSE(button->isMouseInLeftPart());
    EXPECT_TRUE(button->isMouseInRightPart());
    EXPECT_TRUE(button->needsDisplay());
    EXPECT_TRUE(tooltips().isTooltipShowingWith("Stop Recording"));
    EXPECT_EQ(tooltips().tooltipWindow()->frame().origin.x, 200);
    // The tooltip ends at y = 120, exactly where the button begins on the screen.
    EXPECT_DOUBLE_EQ(tooltips().tooltipWindow()->frame().maxY(), 120);

    // Closes the tooltip behind the button's back. The button still knows the pointer is in the
    // right half, so a move within that half is no new entry.
    tooltips().closeTooltip();
    moveTo(ui::Point(165, 40));
    EXPECT_FALSE(tooltips().isTooltipShowing()) << "moving inside the half shows nothing again";
}

TEST_F(VMToolbarRecordButtonTest, LeavingTheButtonClosesTheTooltipAndClearsBothHalves)
{
    // Entering a half first gives the leave something to clear.
    moveTo(kLeft);
    moveTo(kOutside);
    EXPECT_FALSE(tooltips().isTooltipShowing());
    EXPECT_FALSE(button->isMouseInLeftPart());
    EXPECT_FALSE(button->isMouseInRightPart());
    EXPECT_FALSE(button->hovered());
}

TEST_F(VMToolbarRecordButtonTest, ANewHalfTooltipClosesTheShownOneAndForgetsTheHalf)
{
    moveTo(kRight);
    // Changing the text while the tooltip is up closes it and drops the half, although the pointer
    // has not moved.
    button->setRightBtnCustomTooltip("Stop");
    EXPECT_FALSE(tooltips().isTooltipShowing());
    EXPECT_FALSE(button->isMouseInRightPart());
}

TEST_F(VMToolbarRecordButtonTest, NotRecordingTheHalvesAreNotTracked)
{
    button->setIsRecording(false);
    moveTo(kLeft);
    EXPECT_FALSE(button->isMouseInLeftPart());
    EXPECT_FALSE(tooltips().isTooltipShowing());
    auto ops = draw();
    auto images = only(ops, Kind::DrawImage);
    ASSERT_EQ(images.size(), 1u) << "drawn as a toolbar button";
    EXPECT_EQ(images[0].image, wholeImage);
    // The single 24 x 24 image is centred over the whole button, (80 - 24) / 2 = 28, at 3 from the
    // top.
    EXPECT_EQ(images[0].rect, ui::Rect(28, 3, 24, 24));
}

TEST_F(VMToolbarRecordButtonTest, PressingTheLeftHalfPressesOnlyItWhileThePointerStaysThere)
{
    moveTo(kLeft);
    sendMouse(window, ui::EventType::LeftMouseDown, kLeft);
    EXPECT_EQ(button->getDisplayPauseResumeRecordImage(), pausePress);
    EXPECT_EQ(button->getDisplayStopRecordImage(), stopNormal);
    // The left half is drawn before the right one, so index 0 is pause and index 1 is stop.
    auto images = only(draw(), Kind::DrawImage);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].image, pausePress);
    EXPECT_EQ(images[1].image, stopNormal);

    // The mouse button is still down here. Leaving the half is enough to end its pressed look.
    sendMouse(window, ui::EventType::LeftMouseDragged, kOutside);
    EXPECT_EQ(button->getDisplayPauseResumeRecordImage(), pauseNormal) << "the pointer left the button";
    // Ends the first press before the right half is tried.
    sendMouse(window, ui::EventType::LeftMouseUp, kOutside);

    moveTo(kRight);
    sendMouse(window, ui::EventType::LeftMouseDown, kRight);
    EXPECT_EQ(button->getDisplayPauseResumeRecordImage(), pauseNormal);
    EXPECT_EQ(button->getDisplayStopRecordImage(), stopPress);
    sendMouse(window, ui::EventType::LeftMouseUp, kRight);
}

TEST_F(VMToolbarRecordButtonTest, DrawsBothHalvesAroundTheCentreLine)
{
    auto ops = draw();
    EXPECT_TRUE(only(ops, Kind::FillRect).empty()) << "neither hovered nor pressed: no half is filled";
    auto images = only(ops, Kind::DrawImage);
    ASSERT_EQ(images.size(), 2u);
    // The images meet at the centre line x = 40: the left one covers 20 to 40, the right one 40 to
    // 60. Both sit 6 above the vertical middle: (60 - 20) * 0.5 - 6 = 14.
    EXPECT_EQ(images[0].rect, ui::Rect(40 - 20, (60 - 20) * 0.5 - 6, 20, 20));
    EXPECT_EQ(images[1].rect, ui::Rect(40, (60 - 20) * 0.5 - 6, 20, 20));
    // One title serves both halves: it spans the full 80 and starts at y = 38.
    EXPECT_EQ(only(ops, Kind::DrawText).at(0).rect, ui::Rect(0, 60 - 22, 80, 17));
}

TEST_F(VMToolbarRecordButtonTest, TheHalfUnderThePointerIsFilled)
{
    moveTo(kRight);
    auto fills = only(draw(), Kind::FillRect);
    // No background colour is set yet, so the hovered half is the only fill.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, ui::Rect(40, 0, 40, 60));
    EXPECT_TRUE(fills[0].color->isEqualToColor(*ui::Color::darkGrayColor()));

    sendMouse(window, ui::EventType::LeftMouseDown, kRight);
    // With a background the order matters: the half has to be painted after it, or the background
    // would cover it.
    button->setBackgroundColor(ui::Color::blackColor());
    fills = only(draw(), Kind::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect, ui::Rect(0, 0, 80, 60)) << "the button's own background first";
    EXPECT_TRUE(fills[1].color->isEqualToColor(*ui::Color::colorWithDeviceRed(0.2, 0.2, 0.2, 1)));
    // Releases the mouse so the press does not outlive the test.
    sendMouse(window, ui::EventType::LeftMouseUp, kRight);
}

} // namespace
