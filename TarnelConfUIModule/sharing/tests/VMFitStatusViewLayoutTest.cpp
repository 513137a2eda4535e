/*
 * Checks the geometry and drawing of the fit bar's status view: where its subviews land, how wide
 * the bar asks to be, what it paints and what cleanUp removes. A test takes a bar of a given type
 * from the fixture, or creates a window directly, then reads subview frames by tag. Painting is
 * checked without a screen: drawn() runs drawRect into a recording context and hands back the
 * operations in the order they were made.
 */
#include <gtest/gtest.h>

#include "FitBarTestSupport.h"
#include "VCommonUI/VMTipWindow.h"
#include "core/VMTimer.h"
#include "sharing/fitbar/VMFitStatusShareButton.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace confui::test {
namespace {

using VMFitStatusViewLayoutTest = FitBarTest;

// Changes only the width, keeping origin and height. The frame is edited as a local copy, so
// nothing moves until setFrame puts it back. Forcing a width makes the expected sums independent
// of how text is measured.
void setWidth(const ui::ViewRef& view, double width)
{
    ui::Rect frame = view->frame();
    frame.size.width = width;
    view->setFrame(frame);
}

// What the view's drawRect records.
std::vector<ui::DrawOperation> drawn(const ui::ViewRef& view)
{
    ui::GraphicsContext context;
    // drawRect is given only a rectangle, so the drawing code has to find its context as the
    // current one. The scope must therefore stay alive across the call below.
    ui::GraphicsContext::CurrentScope scope(&context);
    view->drawRect(view->bounds());
    return context.operations();
}

// The sending bar's dock button is made 3 points from the bottom of its 28
// points and the first layout lifts it by 3 more; the label follows it.
TEST_F(VMFitStatusViewLayoutTest, TheSendingBarPlacesItsDockButtonAndLabel)
{
    auto window = VMFitStatusWindow::create(0);
    auto view = window->statusView();
    auto dock = subview(view, VMFitStatusView::kDockButtonTag);
    ASSERT_TRUE(dock);
    // y 6 is the 3 points plus the 3-point lift, and 6 + 22 reaches the bar's full 28 points. The
    // button ends at x 4 + 24 = 28, which leaves 17 points before the label at 45.
    EXPECT_EQ(dock->frame(), ui::Rect(4, 6, 24, 22));
    EXPECT_DOUBLE_EQ(subview(view, VMFitStatusView::kLabelTag)->frame().origin.x, 45);
    EXPECT_EQ(subview(view, VMFitStatusView::kAudioIconTag), nullptr);
}

TEST_F(VMFitStatusViewLayoutTest, IndicatorsPushTheViewingLabelRightAndRunFromTheRightEdge)
{
    auto view = barView(2);
    view->relayout();
    EXPECT_DOUBLE_EQ(subview(view, VMFitStatusView::kLabelTag)->frame().origin.x, 27);
    view->showRecordingIndicator();
    view->showMuteIndicator();
    // Both indicators together move the label by 6 points, from 27 to 33.
    EXPECT_DOUBLE_EQ(subview(view, VMFitStatusView::kLabelTag)->frame().origin.x, 33);
    auto button = subview(view, VMFitStatusView::kActionButtonTag);
    auto recording = subview(view, VMFitStatusView::kRecordingTag);
    // The action button sits flush with the right edge, and the recording indicator is placed from
    // the button's left edge. With a button starting at 300 and an indicator 20 wide, the
    // indicator would start at 300 - 2 - 26 = 272.
    const double buttonX = view->bounds().size.width - button->frame().size.width;
    EXPECT_DOUBLE_EQ(button->frame().origin.x, buttonX);
    EXPECT_DOUBLE_EQ(recording->frame().origin.x, buttonX - 2 - (recording->frame().size.width + 6));

    auto audio = barView(3);
    audio->showMuteIndicator();
    auto mute = subview(audio, VMFitStatusView::kMuteTag);
    ASSERT_TRUE(mute);
    EXPECT_EQ(subview(audio, VMFitStatusView::kActionButtonTag), nullptr) << "the viewing sound bar has no action button";
    EXPECT_DOUBLE_EQ(mute->frame().origin.x, 4 - (mute->frame().size.width + 6)) << "the right run starts at x 4";
}

// Only the whole part is rounded up to an even number; the fraction is kept. A label of 67.3 gives
// 4 + 20 + 67.3 + 10 = 101.3, whose whole part is odd, so 102.3 is needed. A label of 66.6 gives
// 100.6, whose whole part is already even, so it stays.
TEST_F(VMFitStatusViewLayoutTest, TheNeededWidthIsMadeEvenInItsWholePart)
{
    auto sending = VMFitStatusWindow::create(0)->statusView();
    setWidth(subview(sending, VMFitStatusView::kLabelTag), 200);
    setWidth(subview(sending, VMFitStatusView::kActionButtonTag), 100);
    EXPECT_FLOAT_EQ(sending->getNeededWidth(), 378) << "28 + 200 + 49 + 100 = 377, made even";

    auto sound = barView(3);
    struct Case {
        double label;
        float needed;
    };
    // 4 + the 20-point sound icon + the label + 10.
    for (const Case& c : { Case { 67.3, 102.3f }, Case { 66.6, 100.6f } }) {
        setWidth(subview(sound, VMFitStatusView::kLabelTag), c.label);
        // The tolerance is needed because values such as 102.3 have no exact float form.
        EXPECT_NEAR(sound->getNeededWidth(), c.needed, 1e-3) << c.label;
    }
}

// The share bar's background: its image in three slices, the 20-point ends
// unstretched, over the width the action button leaves.
TEST_F(VMFitStatusViewLayoutTest, AShareBarDrawsItsBackgroundInThreeSlices)
{
    // The window is resized, not the view, and the assertion below confirms that the view took the
    // new width. The slices expected later are all computed from that width.
    barWindow(2)->setFrame(ui::Rect(0, 0, 400, 28), false);
    auto view = barView(2);
    ASSERT_DOUBLE_EQ(view->bounds().size.width, 400) << "the view follows its window";
    const double button = subview(view, VMFitStatusView::kActionButtonTag)->frame().size.width;
    // The background stops where the button begins. With a 100-point button the width would be
    // 300: the middle slice would cover x 20 to 280 and the right end would start at 280.
    const double width = view->bounds().size.width - button;
    const auto ops = drawn(view);
    ASSERT_EQ(ops.size(), 3u);
    const ui::Size image = ops[0].image->size();
    EXPECT_EQ(ops[0].image->name(), "fit_status_bg_normal");
    // Sources are in image coordinates and take the image's full height. Each end is 20 points
    // wide in both source and destination, so only the middle slice stretches sideways.
    const ui::Rect sources[] = { ui::Rect(0, 0, 20, image.height), ui::Rect(20, 0, image.width - 40, image.height),
                                 ui::Rect(image.width - 20, 0, 20, image.height) };
    const ui::Rect destinations[] = { ui::Rect(0, 0, 20, 28), ui::Rect(20, 0, width - 40, 28), ui::Rect(width - 20, 0, 20, 28) };
    // The comparison is by index, so the slices must be drawn in the order left, middle, right.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ops[i].kind, ui::DrawOperation::Kind::DrawImage);
        EXPECT_EQ(ops[i].sourceRect, sources[i]) << i;
        EXPECT_EQ(ops[i].rect, destinations[i]) << i;
        EXPECT_EQ(ops[i].compositing, ui::CompositingOperation::SourceOver);
        EXPECT_DOUBLE_EQ(ops[i].fraction, 1.0);
        EXPECT_TRUE(ops[i].respectFlipped);
    }
}

TEST_F(VMFitStatusViewLayoutTest, APausedSendingBarDrawsThePausedBackground)
{
    auto sending = sendShare();
    // The pause is set before updateUI so that the update already sees it.
    setSharePaused(true);
    sending->updateUI();
    const auto ops = drawn(sending->statusView());
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].image->name(), "fit_status_bg_pause");
}

TEST_F(VMFitStatusViewLayoutTest, SoundBarsAreFilledGreenInARoundedShape)
{
    for (int32_t type : { 1, 3 }) {
        auto view = barView(type);
        const auto ops = drawn(view);
        // A single operation means the sound bars use no image slices: one path is filled, and its
        // bounds match the whole view, with no width left out for an action button.
        ASSERT_EQ(ops.size(), 1u) << type;
        EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::FillPath);
        // Dividing by 255.0 keeps the components as fractions, 201 / 255.0 being about 0.79;
        // integer division would turn them into 0.
        EXPECT_TRUE(ops[0].color->isEqualToColor(*ui::Color::colorWithSRGBRed(78 / 255.0, 201 / 255.0, 8 / 255.0, 1.0)));
        EXPECT_EQ(ops[0].path->bounds(), view->bounds());
    }
}

// Without an image the title starts at the left edge (image left) or 10
// points in (image right).
TEST_F(VMFitStatusViewLayoutTest, TheActionButtonDrawsItsTitleWhereItsImageLeavesRoom)
{
    struct Case {
        ui::ImagePosition position;
        double titleX;
    };
    for (const Case& c : { Case { ui::ImagePosition::ImageLeft, 0 }, Case { ui::ImagePosition::ImageRight, 10 } }) {
        auto button = VMFitStatusShareButton::create(ui::Rect(0, 0, 100, 28));
        button->setTitle("Stop Share");
        button->setImagePosition(c.position);
        const auto ops = drawn(button);
        ASSERT_FALSE(ops.empty());
        // The title is expected as the last operation, so back() finds it whatever the button
        // draws beneath it.
        EXPECT_EQ(ops.back().kind, ui::DrawOperation::Kind::DrawText);
        EXPECT_DOUBLE_EQ(ops.back().rect.origin.x, c.titleX);
        // For the 28-point button this comes to 5.5 - 3 = 2.5, the same for both image positions.
        EXPECT_DOUBLE_EQ(ops.back().rect.origin.y, (28 - 17) * 0.5 - 3);
    }
}

// The indicator, the clock and the tip are all brought up first, and the tip and timer are
// asserted to exist; otherwise the checks after cleanUp could pass on a view that never had them.
TEST_F(VMFitStatusViewLayoutTest, CleanUpLeavesNoSubviewTimerOrTip)
{
    auto view = barView(2);
    viewShare();
    view->showRecordingIndicator();
    confApp().setShowConnectedTime(true);
    view->showTimeClock();
    view->showNewShareViewTipByUserName(std::string("Sam"));
    ASSERT_TRUE(view->commonTipWindow());
    // Kept in its own variable because the view no longer returns the tip after cleanUp, while its
    // visibility still has to be checked.
    auto tip = view->commonTipWindow();
    ASSERT_TRUE(VMTimer::shareTimer_1_0()->isExistObserver(view.get(), VMFitStatusView::kClockTimerTag));

    view->cleanUp();
    EXPECT_TRUE(view->subviews().empty());
    EXPECT_FALSE(VMTimer::shareTimer_1_0()->isExistObserver(view.get(), VMFitStatusView::kClockTimerTag));
    EXPECT_EQ(view->commonTipWindow(), nullptr);
    EXPECT_FALSE(tip->isVisible());
}

} // namespace
} // namespace confui::test
