/*
 * Tests two pop-up windows, a bubble with an arrow and a list. The bubble must close when it loses
 * the keyboard or gets Escape, and its background view works out the box and the arrow from the
 * arrow point. The list passes the keyboard on when it closes. Shapes are checked through the
 * bounds of the filled paths that a recording context collects.
 */
#include "VCommonUI/VMBOPopupDlg.h"
#include "VCommonUI/VMUILibPopupDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

class VMBOPopupDlgTest : public ui::test::UITest {
protected:
    VMBOPopupDlgRef bubble = VMBOPopupDlg::create(ui::Rect(100, 100, 260, 60));
};

TEST_F(VMBOPopupDlgTest, TheBubbleGoesAwayWhenItStopsBeingKeyOrOnEscape)
{
    bubble->makeKeyAndOrderFront();
    ASSERT_TRUE(bubble->isKeyWindow());
    auto other = makeWindow();
    other->makeKeyAndOrderFront();
    EXPECT_FALSE(bubble->isVisible()) << "another window took the keyboard";

    // Closing hides the bubble without destroying it, so the same object can be shown again for
    // the second way out.
    bubble->makeKeyAndOrderFront();
    bubble->sendEvent(*ui::Event::keyEvent(ui::EventType::KeyDown, ui::KeyCode::Escape, "\x1b", 0,
                                           bubble->windowNumber()));
    EXPECT_FALSE(bubble->isVisible()) << "Escape";
    EXPECT_FALSE(bubble->isReleasedWhenClosed());
}

TEST_F(VMBOPopupDlgTest, TheArrowRunsFromTheNearerEdgeToItsPoint)
{
    auto background = bubble->backgroundView();
    ASSERT_EQ(bubble->contentView(), background);
    background->setArrowPoint(ui::Point(130, 0));
    // The arrow takes 12 points from the box on its own side: 60 - 12 = 48 high, starting at y 12
    // for a point on the bottom edge.
    EXPECT_EQ(background->boxRect(), ui::Rect(0, 12, 260, 48)) << "arrow on the bottom edge";
    ui::GraphicsContext context;
    background->displayInContext(context);
    std::vector<ui::Rect> filled;
    for (const auto& op : context.operationsOf(background.get()))
        if (op.kind == ui::DrawOperation::Kind::FillPath)
            filled.push_back(op.path->bounds());
    // The arrow is 16 wide around its point, so it starts at 130 - 8 = 122. Other paths may be
    // filled too, so the list is searched.
    EXPECT_NE(std::find(filled.begin(), filled.end(), ui::Rect(122, 0, 16, 12)), filled.end());

    background->setArrowPoint(ui::Point(40, 60));
    EXPECT_EQ(background->boxRect(), ui::Rect(0, 0, 260, 48)) << "arrow on the top edge";

    background->setArrowPoint(ui::Point(0, 30));
    EXPECT_EQ(background->boxRect(), ui::Rect(12, 0, 248, 60)) << "arrow on the left edge";
    background->setArrowPoint(ui::Point(260, 30));
    EXPECT_EQ(background->boxRect(), ui::Rect(0, 0, 248, 60)) << "arrow on the right edge";
    ui::GraphicsContext right;
    background->displayInContext(right);
    std::vector<ui::Rect> arrows;
    for (const auto& op : right.operationsOf(background.get()))
        if (op.kind == ui::DrawOperation::Kind::FillPath)
            arrows.push_back(op.path->bounds());
    // On a side edge the arrow's width and height swap: x is 260 - 12 = 248 and y is 30 - 8 = 22.
    EXPECT_NE(std::find(arrows.begin(), arrows.end(), ui::Rect(248, 22, 12, 16)), arrows.end());
}

// Content added below the border stays inside the outline; another
// background can take the first one's place.
TEST_F(VMBOPopupDlgTest, ContentStaysInsideTheOutlineAndTheBackgroundCanBeReplaced)
{
    auto background = bubble->backgroundView();
    background->setArrowPoint(ui::Point(130, 0));
    auto view = ui::View::create(ui::Rect(-5, 0, 50, 20));
    background->addSubviewBelowBorder(view);
    // The origin (-5, 0) is pushed in to the box's corner at (0, 12) plus 1 point on both axes.
    EXPECT_EQ(view->frame().origin, ui::Point(1, 13));
    EXPECT_EQ(view->superview(), background);

    auto other = VMBOPopUpBackgroundView::create(ui::Rect(0, 0, 260, 60));
    bubble->setBackgroundView(other);
    EXPECT_EQ(bubble->backgroundView(), other);
    EXPECT_EQ(bubble->contentView(), other);
}

} // namespace

namespace {

// The list pop-up hands the keyboard back to the window its owner names.
TEST_F(VMBOPopupDlgTest, TheListPopupMakesTheNamedWindowKeyWhenItCloses)
{
    auto owner = makeWindow();
    owner->makeKeyAndOrderFront();
    auto list = VMUILibPopupDlg::create(ui::Rect(100, 100, 200, 120));
    list->makeKeyAndOrderFront();
    list->setNextKeyWindow(owner);
    // Naming the window does not yet make it key; that waits for the list to close.
    ASSERT_FALSE(owner->isKeyWindow());
    list->orderOut();
    EXPECT_TRUE(owner->isKeyWindow());
    EXPECT_EQ(list->nextKeyWindow(), owner) << "not retained, but still known while it lives";
}

} // namespace
