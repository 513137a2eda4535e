/*
 * Checks where a popover's window opens beside a host view, how large it is, and where the content
 * sits inside it. Each test shows the controller relative to the host and an edge, then reads the
 * window's frame and the frame of the content, which the controller moves to make room for an
 * arrow. The controller is closed between two showings in one test. Showing can also be refused,
 * which leaves the controller not shown.
 */
#include "VCommonUI/VMPopController.h"

#include <gtest/gtest.h>

#include <memory>

#include "VCommonUI/VMPopControllerFrameView.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

class VMPopControllerTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        // The base class sets up first, since the window is made through it.
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        host = ui::View::create(ui::Rect(200, 250, 20, 20));
        // The host must be in a window before anything is shown, because a view outside a window
        // opens nothing.
        window->contentView()->addSubview(host);
        window->makeKeyAndOrderFront();
        content = ui::View::create(ui::Rect(0, 0, 260, 202));
        // The fixture keeps the content it hands over, so the tests can read where the controller
        // placed it.
        controller = VMPopController::create(content);
    }

    ui::WindowRef window;
    ui::ViewRef host;
    ui::ViewRef content;
    std::shared_ptr<VMPopController> controller;
};

TEST_F(VMPopControllerTest, ByDefaultTheContentShowsAloneCentredAboveTheView)
{
    controller->showRelativeToRect(ui::Rect(), host, ui::RectEdge::MaxY, 0);
    ASSERT_TRUE(controller->isShown());
    auto shown = controller->popoverWindow();
    // Without an arrow the window is exactly as large as the content.
    EXPECT_EQ(shown->frame().size.width, 260);
    EXPECT_EQ(shown->frame().size.height, 202);
    EXPECT_EQ(content->frame().origin.y, 0);
    EXPECT_FALSE(controller->frameView()->hasArrow());
    controller->close();
    EXPECT_FALSE(controller->isShown());
}

TEST_F(VMPopControllerTest, AnArrowAddsItsHeightOnTheSideFacingTheRectangle)
{
    // The arrow lengthens the window only across the chosen edge. The content moves by the arrow's
    // height when the arrow sits on the low side (MaxY and MaxX) and stays at 0 when it sits on
    // the high side (MinY and MinX).
    struct Case {
        ui::RectEdge edge;
        double width, height, contentX, contentY;
    };
    const double arrow = VMPopController::kArrowHeight;
    const Case cases[] = {
        { ui::RectEdge::MaxY, 260, 202 + arrow, 0, arrow },
        { ui::RectEdge::MinY, 260, 202 + arrow, 0, 0 },
        { ui::RectEdge::MaxX, 260 + arrow, 202, arrow, 0 },
        { ui::RectEdge::MinX, 260 + arrow, 202, 0, 0 },
    };
    controller->setShowArrow(true);
    for (const auto& c : cases) {
        controller->showRelativeToRect(ui::Rect(), host, c.edge, 0);
        ASSERT_TRUE(controller->isShown());
        const auto frame = controller->popoverWindow()->frame();
        EXPECT_EQ(frame.size.width, c.width) << int(c.edge);
        EXPECT_EQ(frame.size.height, c.height) << int(c.edge);
        EXPECT_EQ(content->frame().origin.x, c.contentX) << int(c.edge);
        EXPECT_EQ(content->frame().origin.y, c.contentY) << int(c.edge);
        // The panel keeps the size of the content at every edge; only the window around it grows.
        EXPECT_EQ(controller->frameView()->panelRect().size.width, 260);
        EXPECT_EQ(controller->frameView()->panelRect().size.height, 202);
        controller->close();
    }
}

TEST_F(VMPopControllerTest, AlignmentMovesThePopoverAlongTheEdge)
{
    controller->showRelativeToRect(ui::Rect(), host, ui::RectEdge::MaxY, 0);
    // The centred place is measured and not computed, so the test does not depend on how centring
    // works.
    const auto centred = controller->popoverWindow()->frame().origin;
    controller->close();
    controller->showRelativeToRect(ui::Rect(), host, ui::RectEdge::MaxY, 30);
    // The MaxY edge runs horizontally, so an alignment of 30 shifts x by 30 and leaves y alone.
    EXPECT_EQ(controller->popoverWindow()->frame().origin.x, centred.x + 30);
    EXPECT_EQ(controller->popoverWindow()->frame().origin.y, centred.y);
}

TEST_F(VMPopControllerTest, NothingOpensForAViewInNoWindowOrWithoutContent)
{
    // The three refusals are kept apart: a host in no window, a controller without content, and a
    // null host. Each must return quietly and leave nothing open.
    controller->showRelativeToRect(ui::Rect(), ui::View::create(ui::Rect(0, 0, 10, 10)), ui::RectEdge::MaxY, 0);
    EXPECT_FALSE(controller->isShown());
    auto empty = VMPopController::create(nullptr);
    empty->showRelativeToRect(ui::Rect(), host, ui::RectEdge::MaxY, 0);
    EXPECT_FALSE(empty->isShown());
    controller->showRelativeToRect(ui::Rect(), nullptr, ui::RectEdge::MaxY, 0);
    EXPECT_FALSE(controller->isShown());
}

} // namespace
