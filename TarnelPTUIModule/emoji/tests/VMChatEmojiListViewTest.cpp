// The picker's panel: its pointer follows the button but keeps off the corners.
#include <gtest/gtest.h>

#include "emoji/VMChatEmojiListView.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

using VMChatEmojiListViewTest = ui::test::UITest;

// Takes the first point of each element, which is the corner itself as long as the path has
// straight sides only. The closing element is left out, so a triangle yields exactly its three
// corners in drawing order.
std::vector<ui::Point> pointsOf(const ui::BezierPath& path)
{
    std::vector<ui::Point> points;
    for (const auto& element : path.elements())
        if (element.type != ui::BezierPath::ElementType::ClosePath)
            points.push_back(element.points[0]);
    return points;
}

TEST_F(VMChatEmojiListViewTest, ThePointerKeepsTwentyPointsFromEitherSide)
{
    struct Case {
        double angle;
        std::vector<ui::Point> corners;
    };
    // The pointer's base is 20 wide and centred on the angle, but the centre stays between 30 and
    // 290 in this 320-wide view, while the tip keeps the angle itself. Angle 5 gives a base from
    // 20 to 40 with the tip at 5; angle 300 gives a base from 280 to 300 with the tip at 300.
    const Case cases[] = {
        { 5, { { 20, 10 }, { 5, 0 }, { 40, 10 } } },
        { 160, { { 150, 10 }, { 160, 0 }, { 170, 10 } } },
        { 30, { { 20, 10 }, { 30, 0 }, { 40, 10 } } },
        { 290, { { 280, 10 }, { 290, 0 }, { 300, 10 } } },
        { 300, { { 280, 10 }, { 300, 0 }, { 300, 10 } } },
    };
    auto window = makeWindow(ui::Rect(100, 100, 320, 440), ui::WindowStyle::Borderless);
    auto view = VMChatEmojiListView::create(ui::Rect(0, 0, 320, 440));
    window->setContentView(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        view->setAngleLocation(float(c.angle));
        ui::GraphicsContext context;
        view->displayInContext(context);
        std::vector<ui::DrawOperation> fills;
        for (const auto& op : context.operationsOf(view.get()))
            if (op.kind == ui::DrawOperation::Kind::FillPath)
                fills.push_back(op);
        // Any other count ends the test here, because the checks below index the two fills by
        // their drawing order.
        ASSERT_EQ(fills.size(), 2u) << "the panel, then the pointer";
        EXPECT_EQ(fills[0].path->bounds(), ui::Rect(0, 10, 320, 430)) << "the panel stands on the pointer's strip";
        EXPECT_EQ(pointsOf(*fills[1].path), c.corners);
        EXPECT_TRUE(fills[1].color->isEqualToColor(*ui::Color::whiteColor())) << "white unless told otherwise";
    }
    view->setTriangleBackgroundColor(ui::Color::colorWithCalibratedRed(0.9, 0.9, 0.95, 1));
    ui::GraphicsContext context;
    view->displayInContext(context);
    const auto ops = context.operationsOf(view.get());
    // The pointer is drawn after the panel, so the last operation carries the pointer's colour.
    EXPECT_FALSE(ops.back().color->isEqualToColor(*ui::Color::whiteColor()));
}

} // namespace
} // namespace ptui::test
