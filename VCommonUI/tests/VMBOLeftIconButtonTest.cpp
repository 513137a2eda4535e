/*
 * Checks where the button puts its icon and title, how wide it wants to be and what it draws. Text
 * measuring is switched to fixed widths, so the expected rectangles can be worked out by hand from
 * the frame, the margins and the icon's size. Drawing is tested by displaying the button into a
 * context that records its operations and then searching those of this view by kind, size or
 * color. A fixture helper makes the white "Share" button that the tests then adjust.
 */
#include "VCommonUI/VMBOLeftIconButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMBOLeftIconButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        // With real font metrics the exact widths expected below could differ between machines.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    // "Share" in the 12-point system font is 5 x 6 = 30 points wide.
    static VMBOLeftIconButtonRef button(const ui::Rect& frame, VMBOIconType icon)
    {
        auto made = VMBOLeftIconButton::create(frame, icon);
        made->setFont(ui::Font::systemFontOfSize(12));
        made->setTitle("Share");
        made->setNormalTitleColor(ui::Color::whiteColor());
        made->setIconColor(ui::Color::whiteColor());
        return made;
    }
};

TEST_F(VMBOLeftIconButtonTest, CentredContentPlacesIconAndTitleTogetherInTheMiddle)
{
    // Both rectangles are centred in the height of 28: the icon at (28 - 14) / 2 = 7 and the title
    // at (28 - 17) / 2 = 5.5. Across, the title starts at 28 + 8 + 6 = 42, or at (100 - 30) / 2 =
    // 35 when there is no icon to share the middle.
    const struct {
        const char* name;
        VMBOIconType icon;
        ui::Rect iconRect;
        ui::Rect titleRect;
    } cases[] = {
        // 8 + 6 + 30 = 44 wide: starts at (100 - 44) / 2.
        { "with an icon", VMBOIconType::Stop, ui::Rect(28, 7, 8, 14), ui::Rect(42, 5.5, 30, 17) },
        { "without an icon", VMBOIconType::None, ui::Rect(35, 7, 8, 14), ui::Rect(35, 5.5, 30, 17) },
    };
    for (const auto& c : cases) {
        auto made = button(ui::Rect(0, 0, 100, 28), c.icon);
        made->setContentCentered(true);
        EXPECT_EQ(made->titleRect(), c.titleRect) << c.name;
        if (c.icon != VMBOIconType::None) {
            EXPECT_EQ(made->iconRect(), c.iconRect) << c.name;
        }
    }
    // Unlike the centred case, a left-aligned title keeps room for an icon even if there is none:
    // 4 + 8 + 6 = 18, which leaves 82 of the 100 points.
    auto leftAligned = button(ui::Rect(0, 0, 100, 28), VMBOIconType::None);
    leftAligned->setLeftMargin(4);
    EXPECT_EQ(leftAligned->titleRect().origin.x, 4 + 8 + 6) << "not centred: after the margin and the icon's room";
    EXPECT_EQ(leftAligned->titleRect().size.width, 100 - 18);
}

TEST_F(VMBOLeftIconButtonTest, TheStopIconIsASquareInTheIconColour)
{
    auto stop = button(ui::Rect(0, 0, 100, 28), VMBOIconType::Stop);
    auto pressed = ui::Color::colorWithDeviceRed(0.9, 0.7, 0.71, 1.0);
    // Highlighting selects the pressed color, which differs from the white icon color so that the
    // check can tell them apart.
    stop->setPressIconColor(pressed);
    stop->setHighlighted(true);
    ui::GraphicsContext context;
    stop->displayInContext(context);
    const auto ops = context.operationsOf(stop.get());
    auto square = std::find_if(ops.begin(), ops.end(), [](const auto& op) {
        return op.kind == ui::DrawOperation::Kind::FillRect && op.rect.size == ui::Size(8, 8);
    });
    ASSERT_NE(square, ops.end());
    EXPECT_EQ(square->color, pressed);
    // The 8-point square sits in the middle of the 14-point icon box: the box starts at (28 - 14)
    // / 2 = 7, and (14 - 8) / 2 = 3 more gives 10.
    EXPECT_EQ(square->rect.origin, ui::Point(0, 10));
}

TEST_F(VMBOLeftIconButtonTest, FittingCountsTheIconAndItsGap)
{
    auto withIcon = button(ui::Rect(0, 0, 135, 28), VMBOIconType::Stop);
    auto plain = button(ui::Rect(0, 0, 135, 28), VMBOIconType::None);
    EXPECT_EQ(withIcon->fittingSize().width, plain->fittingSize().width + 8 + 6);
    plain->setTitle("");
    plain->setIconType(VMBOIconType::Stop);
    EXPECT_EQ(plain->fittingSize().width, 8) << "an icon alone: no gap";
}

} // namespace

namespace {

// The chooser look: the title after the left margin, then the title's right
// margin, the icon's left margin, the icon and its right margin.
TEST_F(VMBOLeftIconButtonTest, IconOnTheRightFollowsTheTitleWithItsMargins)
{
    auto chooser = button(ui::Rect(0, 0, 100, 18), VMBOIconType::Triangle);
    chooser->setIconOnRight(true);
    chooser->setTitleRightMargin(10);
    chooser->setIconLeftMargin(4);
    chooser->setIconRightMargin(8);
    // The icon is placed from the right edge, at 100 - 8 - 8 = 84. The title gives up its right
    // margin of 10 and the icon's 4 + 8 + 8, so 70 points remain.
    EXPECT_EQ(chooser->iconRect(), ui::Rect(100 - 8 - 8, 2, 8, 14));
    EXPECT_EQ(chooser->titleRect(), ui::Rect(0, 0.5, 100 - 10 - (4 + 8 + 8), 17));
    auto plain = button(ui::Rect(0, 0, 100, 18), VMBOIconType::None);
    EXPECT_EQ(chooser->fittingSize().width, plain->fittingSize().width + 10 + 4 + 8 + 8);
}

TEST_F(VMBOLeftIconButtonTest, TheTrianglePointsDownOnlyWhenAskedTo)
{
    for (bool down : { true, false }) {
        auto chooser = button(ui::Rect(0, 0, 100, 18), VMBOIconType::Triangle);
        chooser->setIconOnRight(true);
        chooser->setIsDown(down);
        ui::GraphicsContext context;
        chooser->displayInContext(context);
        const auto ops = context.operationsOf(chooser.get());
        // The width of 8 separates the triangle from any other filled path, such as a background.
        auto triangle = std::find_if(ops.begin(), ops.end(), [](const auto& op) {
            return op.kind == ui::DrawOperation::Kind::FillPath && op.path && op.path->bounds().size.width == 8;
        });
        ASSERT_NE(triangle, ops.end()) << down;
        const ui::Rect box = triangle->path->bounds();
        // With no margins set the triangle ends at the right edge, 100 - 8 = 92, and its height of
        // 4 is centred in 18 at 7. The box is the same either way, so the direction shows in the
        // first point: base at 7 with the tip below it, or base at 11 with the tip above.
        EXPECT_EQ(box, ui::Rect(92, 7, 8, 4)) << down;
        // The view is flipped: the first point is on the base line.
        EXPECT_EQ(triangle->path->elements().front().points[0].y, down ? 7 : 11) << down;
    }
}

} // namespace

namespace {

// The breakout rows' look: a left icon placed by its margins (the right one
// taking the place of the usual gap), and a tip point for pop-ups at the
// middle of the right edge.
TEST_F(VMBOLeftIconButtonTest, LeftIconMarginsPlaceTheIconAndTheTitle)
{
    auto row = button(ui::Rect(0, 0, 200, 30), VMBOIconType::Triangle);
    row->setIconLeftMargin(16);
    row->setIconRightMargin(7);
    EXPECT_EQ(row->iconRect().origin.x, 16);
    EXPECT_EQ(row->titleRect().origin.x, 16 + 8 + 7);
    auto plain = button(ui::Rect(0, 0, 200, 30), VMBOIconType::None);
    EXPECT_EQ(row->fittingSize().width, plain->fittingSize().width + 16 + 8 + 7);

    // Screen coordinates need a window, so the row is put into one that lies away from the
    // screen's origin.
    auto window = makeWindow();
    window->setFrame(ui::Rect(100, 200, 400, 300), false);
    row->setFrame(ui::Rect(10, 20, 200, 30));
    window->contentView()->addSubview(row);
    const ui::Rect screen = row->getRectInScreen();
    EXPECT_EQ(row->getTipPointToScreen(), ui::Point(screen.maxX(), screen.midY()));
}

// Every breakout symbol draws something in the icon colour.
TEST_F(VMBOLeftIconButtonTest, EveryBreakoutSymbolDraws)
{
    for (const auto icon : { VMBOIconType::Delete, VMBOIconType::MoveTo, VMBOIconType::Exchange, VMBOIconType::InRoom,
                             VMBOIconType::NotJoined, VMBOIconType::DropDown, VMBOIconType::Rename,
                             VMBOIconType::Add, VMBOIconType::Remove }) {
        auto symbol = button(ui::Rect(0, 0, 100, 24), icon);
        ui::GraphicsContext context;
        symbol->displayInContext(context);
        const auto ops = context.operationsOf(symbol.get());
        EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const auto& op) {
            return (op.kind == ui::DrawOperation::Kind::FillPath || op.kind == ui::DrawOperation::Kind::StrokePath) && op.path;
        })) << static_cast<int>(icon);
    }
}

// Plus and minus: two strokes across the icon's square, one of them.
TEST_F(VMBOLeftIconButtonTest, AddIsAPlusAndRemoveAMinus)
{
    struct Case {
        VMBOIconType icon;
        size_t lines;
    };
    for (const Case& c : { Case { VMBOIconType::Add, 2 }, Case { VMBOIconType::Remove, 1 } }) {
        auto symbol = button(ui::Rect(0, 0, 100, 24), c.icon);
        ui::GraphicsContext context;
        symbol->displayInContext(context);
        const auto ops = context.operationsOf(symbol.get());
        // Both lines of the plus belong to one stroked path, so looking at the first stroke is
        // enough.
        const auto stroke = std::find_if(ops.begin(), ops.end(), [](const auto& op) {
            return op.kind == ui::DrawOperation::Kind::StrokePath && op.path;
        });
        ASSERT_NE(stroke, ops.end());
        const auto& elements = stroke->path->elements();
        // A separate line begins with a MoveTo, so counting those counts the lines: 2 for the
        // plus, 1 for the minus.
        EXPECT_EQ(static_cast<size_t>(std::count_if(elements.begin(), elements.end(), [](const auto& element) {
                      return element.type == ui::BezierPath::ElementType::MoveTo;
                  })),
                  c.lines)
            << static_cast<int>(c.icon);
    }
}

} // namespace

namespace {

// The assign rows' check box: a click toggles it, the tick follows the state,
// and the preferred width holds the box, its margins and the whole title.
TEST_F(VMBOLeftIconButtonTest, TheCheckBoxTogglesOnEachClickAndTicksOnlyWhenOn)
{
    auto check = button(ui::Rect(0, 0, 229, 24), VMBOIconType::CheckBox);
    check->setButtonType(ui::ButtonType::Switch);
    check->setIconColor(nullptr); // the check box's own blue
    check->setIconLeftMargin(12);
    check->setIconRightMargin(10);
    EXPECT_EQ(check->iconRect().origin.x, 12);
    // The check box is 12 wide where the other icons measured here take 8: 12 + 12 + 10 = 34, and
    // 30 more for the title gives the least width of 64.
    EXPECT_EQ(check->titleRect().origin.x, 12 + 12 + 10);
    EXPECT_EQ(check->preferedWidth(), check->fittingSize().width);
    EXPECT_GE(check->preferedWidth(), 12 + 12 + 10 + 30);

    // Draws into a new context at each call, so earlier strokes are not counted again. White
    // strokes stand for the tick, which works because the icon color is no longer the fixture's
    // white.
    const auto strokes = [&check] {
        ui::GraphicsContext context;
        check->displayInContext(context);
        size_t count = 0;
        for (const auto& op : context.operationsOf(check.get()))
            count += op.kind == ui::DrawOperation::Kind::StrokePath && op.color && op.color->isEqualToColor(*ui::Color::whiteColor());
        return count;
    };
    EXPECT_EQ(strokes(), 0u) << "no tick while off";
    check->performClick();
    EXPECT_EQ(check->state(), ui::ControlState::On);
    EXPECT_EQ(strokes(), 1u) << "the tick while on";
    check->performClick();
    EXPECT_EQ(check->state(), ui::ControlState::Off);
}

} // namespace
