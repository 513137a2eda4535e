/*
 * Checks the layout, drawing, click and clean-up of a tip window: a bubble around a content view
 * with an arrow pointing at a place on the screen. Most tests build the same tip and vary only the
 * side code, so expected frames follow from one set of measures. Changes to those measures take
 * effect with reDisplay, while setPoint moves the window by itself. A click posts a notification
 * that carries the tip, and cleanUp takes the window off its parent and gives up the content view.
 */
#include "VCommonUI/VMTipWindow.h"

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "ui/test/UITest.h"

namespace {

class VMTipWindowTest : public ui::test::UITest {
protected:
    // A 100 x 40 content view in the standard bubble: margin 15, arrow 15 high.
    std::shared_ptr<VMTipWindow> makeTip(int side, ui::Point point = ui::Point(500, 400))
    {
        // The last argument is the distance of 5 kept between the point and the arrow tip. No
        // parent window is passed, since these tests only look at geometry, drawing and clicks.
        auto tip = VMTipWindow::create(ui::View::create(ui::Rect(0, 0, 100, 40)), point, nullptr, side, 5);
        tip->setViewMargin(15);
        tip->setArrowBaseWidth(25);
        tip->setArrowHeight(15);
        tip->setCornerRadius(8);
        // Lays the tip out with the measures just set. The bubble becomes 100 + 2 * 15 = 130 wide
        // and 40 + 2 * 15 = 70 high, and the arrow adds 15 on the side where it sticks out.
        tip->reDisplay();
        return tip;
    }
    // The arrow tip in screen coordinates.
    static ui::Point tipOnScreen(const VMTipWindow& tip)
    {
        // The arrow tip is known relative to the window's lower left corner, so the window's
        // origin is added to compare it with a point on the screen.
        auto inWindow = tip.arrowTipInWindow();
        return ui::Point(tip.frame().origin.x + inWindow.x, tip.frame().origin.y + inWindow.y);
    }
};

TEST_F(VMTipWindowTest, AClickPostsTheShouldCloseNotificationWithTheWindow)
{
    auto tip = makeTip(3);
    tip->orderFront();
    base::test::NotificationRecorder recorder({ kVelaShouldCloseTipWindowNotification });
    clickView(tip->view());
    ASSERT_EQ(recorder.count(), 1u);
    // The notification's object is the tip itself, so a listener can tell which window was
    // clicked.
    EXPECT_EQ(recorder.last()->object().object(), tip);
}

// The bubble sits on the side the code names, the arrow tip `distance` away
// from the point; the window takes the bubble and the arrow.
TEST_F(VMTipWindowTest, TheSideCodePlacesTheBubbleAroundThePoint)
{
    struct Case {
        int side;
        ui::Point tip;
        ui::Size size;
        ui::Rect bubble;
    };
    // Side 3 puts the bubble above: the arrow tip is at 400 + 5, the arrow fills the lowest 15
    // points and the bubble starts at y 15, giving 15 + 70 = 85. Side 1 mirrors this below the
    // point. Sides 0 and 2 put the bubble left and right, where the arrow adds to the width, 130 +
    // 15 = 145. The unknown code 42 is laid out like 3.
    const Case cases[] = {
        { 3, ui::Point(500, 405), ui::Size(130, 85), ui::Rect(0, 15, 130, 70) },
        { 9, ui::Point(500, 405), ui::Size(130, 85), ui::Rect(0, 15, 130, 70) },
        { 1, ui::Point(500, 395), ui::Size(130, 85), ui::Rect(0, 0, 130, 70) },
        { 0, ui::Point(495, 400), ui::Size(145, 70), ui::Rect(0, 0, 130, 70) },
        { 2, ui::Point(505, 400), ui::Size(145, 70), ui::Rect(15, 0, 130, 70) },
        { 42, ui::Point(500, 405), ui::Size(130, 85), ui::Rect(0, 15, 130, 70) },
    };
    for (const Case& c : cases) {
        auto tip = makeTip(c.side);
        EXPECT_EQ(tipOnScreen(*tip), c.tip) << c.side;
        EXPECT_EQ(tip->frame().size, c.size) << c.side;
        EXPECT_EQ(tip->bubbleRect(), c.bubble) << c.side;
        // The content view sits one margin inside the bubble, so it shifts along when the arrow
        // pushes the bubble away from the window's edge.
        EXPECT_EQ(tip->view()->frame().origin, ui::Point(c.bubble.origin.x + 15, c.bubble.origin.y + 15)) << c.side;
    }
}

// Off-centre codes keep the arrow near one end so the bubble opens inwards.
TEST_F(VMTipWindowTest, OffCentreCodesMoveTheArrowTowardsAnEnd)
{
    struct Case {
        int side;
        double arrowX;
    };
    // Side 3 centres the arrow at 130 / 2 = 65. The others put the arrow's base of 25 flush with
    // one end, so its tip lies half a base in: 12.5 from the left, or 117.5 for the right end.
    const Case cases[] = { { 3, 65 }, { 9, 12.5 }, { 8, 130 - 12.5 }, { 11, 12.5 }, { 10, 130 - 12.5 } };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(makeTip(c.side)->arrowTipInWindow().x, c.arrowX) << c.side;

    auto tip = makeTip(9);
    // The arrow now has to start after the corner's radius of 8, which moves its tip from 12.5 to
    // 20.5.
    tip->setDrawsRoundCornerBesizeArrow(true);
    tip->reDisplay();
    EXPECT_DOUBLE_EQ(tip->arrowTipInWindow().x, 12.5 + 8) << "clear of the rounded corner";
    // A margin set by hand replaces the computed place: the tip lies at exactly 50, with neither
    // the half base nor the radius added, although the corner option is still on.
    tip->setArrowMargin(50);
    tip->reDisplay();
    EXPECT_DOUBLE_EQ(tip->arrowTipInWindow().x, 50);
}

TEST_F(VMTipWindowTest, SetPointMovesTheTipAndWithoutAnArrowTheBubbleFillsTheWindow)
{
    auto tip = makeTip(3);
    // No reDisplay follows here, as setPoint applies the new point and side at once. Side 1 hangs
    // below, so the tip is at 100 - 5 = 95.
    tip->setPoint(ui::Point(200, 100), 1);
    EXPECT_EQ(tipOnScreen(*tip), ui::Point(200, 95));
    EXPECT_EQ(tip->side(), 1);

    tip->setHasArrow(false);
    tip->reDisplay();
    // Without the arrow its 15 points are gone from the height and only the bubble's 130 by 70
    // remains.
    EXPECT_EQ(tip->frame().size, ui::Size(130, 70));
}

TEST_F(VMTipWindowTest, CleanUpHidesItAndLetsTheViewGo)
{
    auto parent = makeWindow();
    parent->makeKeyAndOrderFront();
    // The test keeps its own reference to the view, so it can still ask for the superview after
    // the tip has let the view go.
    auto view = ui::View::create(ui::Rect(0, 0, 50, 20));
    auto tip = VMTipWindow::create(view, ui::Point(10, 10), parent, 3, 5);
    // The tip is made a child of the parent here so that the clean-up has a link to undo.
    parent->addChildWindow(tip, ui::WindowOrderingMode::Above);
    EXPECT_EQ(tip->attachedWindow(), parent);
    tip->cleanUp();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(parent->childWindows().empty());
    EXPECT_EQ(tip->view(), nullptr);
    EXPECT_EQ(view->superview(), nullptr);
    tip->cleanUp(); // twice is harmless
}

TEST_F(VMTipWindowTest, TheBubbleIsDrawnInTheWindowsColours)
{
    auto tip = makeTip(3);
    tip->setBorderColor(ui::Color::whiteColor());
    tip->setBorderWidth(2);
    ui::GraphicsContext context;
    // The bubble is drawn by the window's content view, not by the view handed to create, so the
    // operations are looked up under the content view.
    tip->contentView()->displayInContext(context);
    auto ops = context.operationsOf(tip->contentView().get());
    // The checks below index up to 3, so a wrong count has to stop the test here.
    ASSERT_EQ(ops.size(), 4u) << "bubble and arrow, filled then stroked";
    EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::FillPath);
    EXPECT_EQ(ops[0].path->shape()->rect, tip->bubbleRect());
    // No background colour was set, so 0.75 is the opacity the bubble has by default.
    EXPECT_DOUBLE_EQ(ops[0].color->alphaComponent(), 0.75);
    EXPECT_EQ(ops[3].kind, ui::DrawOperation::Kind::StrokePath);
    EXPECT_DOUBLE_EQ(ops[3].lineWidth, 2);
}

} // namespace
