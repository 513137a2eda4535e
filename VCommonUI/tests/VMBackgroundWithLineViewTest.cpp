/*
 * Draws a small view into a recording context and checks which operations come out for its
 * background and edge lines. One test runs through the line positions with a colour set, sorting
 * the recorded operations by kind and colour. The other leaves the line colour unset and checks
 * that no outline is stroked.
 */
#include "VCommonUI/VMBackgroundWithLineView.h"

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

using VMBackgroundWithLineViewTest = ui::test::UITest;

// Which lines each position draws over the white background, in the line
// colour: top and bottom as one-point fills, the outline as one stroke.
TEST_F(VMBackgroundWithLineViewTest, ThePositionChoosesTheEdgesThatGetALine)
{
    const auto line = ui::Color::colorWithSRGBRed(0.75, 0.75, 0.75, 1);
    // The fills are compared as an ordered list, so position 3 must draw the top line before the
    // bottom one. The y axis runs upwards here: in a view 40 high the top line lies at 40 - 1 = 39
    // and the bottom line at 0.
    const struct {
        int position;
        std::vector<ui::Rect> fills;
        size_t outlines;
    } cases[] = {
        { 0, {}, 0 },
        { VMBackgroundWithLineView::kLineTop, { ui::Rect(0, 39, 100, 1) }, 0 },
        { VMBackgroundWithLineView::kLineBottom, { ui::Rect(0, 0, 100, 1) }, 0 },
        { 3, { ui::Rect(0, 39, 100, 1), ui::Rect(0, 0, 100, 1) }, 0 },
        { VMBackgroundWithLineView::kLineOutline, {}, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        auto view = VMBackgroundWithLineView::create(ui::Rect(0, 0, 100, 40));
        view->setBackgroundColor(ui::Color::whiteColor());
        view->setCornerType(2);
        view->setCornerRadius(3);
        view->setLineColor(line);
        view->setLinePosition(c.position);
        ui::GraphicsContext context;
        view->displayInContext(context);
        std::vector<ui::Rect> fills;
        size_t outlines = 0;
        bool background = false;
        for (const auto& op : context.operationsOf(view.get())) {
            background |= op.kind == ui::DrawOperation::Kind::FillPath && op.color && op.color->isEqualToColor(*ui::Color::whiteColor());
            if (op.kind == ui::DrawOperation::Kind::FillRect && op.color == line)
                fills.push_back(op.rect);
            // The comparison counts as 0 or 1, so a second stroke in the line colour would make
            // the total 2 and fail the case.
            outlines += op.kind == ui::DrawOperation::Kind::StrokePath && op.color == line;
        }
        EXPECT_TRUE(background) << "the rounded white background first";
        EXPECT_EQ(fills, c.fills);
        EXPECT_EQ(outlines, c.outlines);
    }
}

TEST_F(VMBackgroundWithLineViewTest, WithoutALineColourOnlyTheBackgroundIsDrawn)
{
    auto view = VMBackgroundWithLineView::create(ui::Rect(0, 0, 100, 40));
    // The outline is the position drawn as a stroke, which makes StrokePath the kind to rule out
    // below.
    view->setLinePosition(VMBackgroundWithLineView::kLineOutline);
    ui::GraphicsContext context;
    view->displayInContext(context);
    for (const auto& op : context.operationsOf(view.get()))
        EXPECT_NE(op.kind, ui::DrawOperation::Kind::StrokePath) << "no outline without a colour";
}

} // namespace
