/*
 * Checks how a split view with two panes divides its length around a 9-point divider, when it is
 * resized, when the divider is moved in code and when it is dragged. The delegate supplies limits
 * and permissions that tests switch on through its flags, and the split view asks it again on
 * later moves and resizes. Most expectations are sums in which the panes and the divider fill the
 * whole length.
 */
#include "ui/SplitView.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace ui {
namespace {

// Keeps the left pane between 100 and 250 points; may let it collapse.
class Limits final : public SplitViewDelegate {
public:
    double constrainMinCoordinate(SplitView&, double proposed, long) override { return std::max(proposed, 100.0); }
    double constrainMaxCoordinate(SplitView&, double proposed, long) override { return std::min(proposed, 250.0); }
    // Only the first pane can ever collapse, and only once a test sets the flag.
    bool canCollapseSubview(SplitView& split, View& view) override { return collapsible && &view == split.subviews()[0].get(); }
    bool shouldHideDividerAtIndex(SplitView&, long) override { return hideDivider; }
    // With fixedLeft set, the first pane keeps its width and the other takes up the whole change.
    bool shouldAdjustSizeOfSubview(SplitView& split, View& view) override { return !fixedLeft || &view != split.subviews()[0].get(); }
    void splitViewDidResizeSubviews(SplitView&) override { ++resizes; }

    bool collapsible { false };
    bool hideDivider { false };
    bool fixedLeft { false };
    int resizes { 0 };
};

class SplitViewTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // 409 is 200 + 9 + 200, so two equal panes come out at whole numbers.
        split = SplitView::create({ 0, 0, 409, 200 });
        split->setVertical(true);
        split->addSubview(left);
        split->addSubview(right);
        split->adjustSubviews();
        // Set after the first layout, so that the limits do not affect it and the count of resizes
        // starts at 0.
        split->setDelegate(limits);
    }
    double leftWidth() const { return left->frame().width(); }
    double rightWidth() const { return right->frame().width(); }

    SplitViewRef split;
    ViewRef left = View::create({ 0, 0, 100, 200 });
    ViewRef right = View::create({ 0, 0, 100, 200 });
    std::shared_ptr<Limits> limits = std::make_shared<Limits>();
};

TEST_F(SplitViewTest, AdjustSubviewsFillsTheLength)
{
    EXPECT_EQ(left->frame(), (Rect { 0, 0, 200, 200 }));
    EXPECT_EQ(right->frame(), (Rect { 209, 0, 200, 200 })); // after the 9-point divider
    EXPECT_DOUBLE_EQ(split->positionOfDividerAtIndex(0), 200);
}

TEST_F(SplitViewTest, DividerPositionStaysWithinTheDelegatesLimits)
{
    struct Case {
        double asked;
        double position;
    };
    const Case cases[] = { { 150, 150 }, { 40, 100 }, { 300, 250 }, { -50, 100 }, { 1000, 250 } };
    for (const auto& c : cases) {
        split->setPosition(c.asked, 0);
        EXPECT_DOUBLE_EQ(split->positionOfDividerAtIndex(0), c.position) << c.asked;
        EXPECT_DOUBLE_EQ(leftWidth(), c.position);
        // Each move has to keep the panes joined: the right one starts just after the divider and
        // takes the rest of the 409 points.
        EXPECT_DOUBLE_EQ(right->frame().minX(), c.position + 9);
        EXPECT_DOUBLE_EQ(rightWidth(), 409 - 9 - c.position);
    }
    // One notice for each of the five moves, including those that a limit cut short.
    EXPECT_EQ(limits->resizes, 5);
}

TEST_F(SplitViewTest, CollapsesPastHalfTheLimitWhenAllowed)
{
    limits->collapsible = true;
    split->setPosition(60, 0); // beyond the limit of 100 but not half way to 0
    EXPECT_DOUBLE_EQ(leftWidth(), 100);
    EXPECT_FALSE(split->isSubviewCollapsed(left.get()));

    // Half of the minimum of 100 is 50. 40 is below that and collapses the pane, whereas 60 above
    // was only held at 100.
    split->setPosition(40, 0);
    EXPECT_TRUE(split->isSubviewCollapsed(left.get()));
    EXPECT_TRUE(left->isHidden());
    // The divider now stands at 0 and still takes its 9 points.
    EXPECT_DOUBLE_EQ(right->frame().minX(), 9);

    limits->hideDivider = true;
    split->setPosition(0, 0);
    EXPECT_DOUBLE_EQ(right->frame().minX(), 0); // the hidden divider takes no room
    EXPECT_DOUBLE_EQ(rightWidth(), 409);

    // Moving the divider back within the limits is enough to show the pane again.
    split->setPosition(180, 0);
    EXPECT_FALSE(split->isSubviewCollapsed(left.get()));
    EXPECT_FALSE(left->isHidden());
    EXPECT_DOUBLE_EQ(leftWidth(), 180);
}

TEST_F(SplitViewTest, ResizeGoesToTheSubviewsTheDelegateLetsChange)
{
    split->setPosition(150, 0);
    limits->fixedLeft = true;
    split->setFrameSize({ 509, 200 });
    EXPECT_DOUBLE_EQ(leftWidth(), 150);
    // The 100 points gained all go to the right pane: 250 becomes 350.
    EXPECT_DOUBLE_EQ(rightWidth(), 509 - 9 - 150);
    EXPECT_EQ(left->frame().height(), 200);

    limits->fixedLeft = false;
    split->setFrameSize({ 1009, 300 });
    EXPECT_DOUBLE_EQ(leftWidth() + rightWidth(), 1000);
    // The left pane had 150 of 500 points, or 30 percent, and so gets about 300 of the new 1000;
    // the tolerance leaves room for rounding.
    EXPECT_NEAR(leftWidth(), 300, 1); // proportions kept
    EXPECT_EQ(right->frame().height(), 300);
}

TEST_F(SplitViewTest, DraggingTheDivider)
{
    auto window = makeWindow({ 0, 0, 409, 200 });
    window->contentView()->addSubview(split);
    window->makeKeyAndOrderFront();

    sendMouse(window, EventType::LeftMouseDown, { 204, 100 }); // inside the divider, 4 points in
    // The divider keeps its 4-point distance from the mouse: 164 - 4 = 160. The next drag asks for
    // 16 and is held at the minimum of 100.
    sendMouse(window, EventType::LeftMouseDragged, { 164, 100 });
    EXPECT_DOUBLE_EQ(split->positionOfDividerAtIndex(0), 160);
    sendMouse(window, EventType::LeftMouseDragged, { 20, 100 });
    EXPECT_DOUBLE_EQ(split->positionOfDividerAtIndex(0), 100);
    sendMouse(window, EventType::LeftMouseUp, { 20, 100 });
}

TEST_F(SplitViewTest, HorizontalSplitStacksFromTheTop)
{
    // Without a delegate there is no minimum, which is why the position of 50 below is accepted.
    split->setDelegate(nullptr);
    split->setFrameSize({ 300, 209 });
    split->setVertical(false);
    // Across the new direction, each pane gets (209 - 9) / 2 = 100 points of height.
    EXPECT_EQ(left->frame(), (Rect { 0, 0, 300, 100 }));
    EXPECT_EQ(right->frame(), (Rect { 0, 109, 300, 100 }));
    split->setPosition(50, 0);
    EXPECT_EQ(left->frame().height(), 50);
    EXPECT_EQ(split->dividerRect(0), (Rect { 0, 50, 300, 9 }));
}

TEST_F(SplitViewTest, UnknownDividerIsRefused)
{
    // Two panes have a single divider, index 0, so 1 and -1 are both refused and each is logged.
    split->setPosition(100, 1);
    split->setPosition(100, -1);
    EXPECT_DOUBLE_EQ(leftWidth(), 200);
    EXPECT_EQ(log().count("no divider"), 2u);
}

} // namespace
} // namespace ui
