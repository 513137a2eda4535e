// The GIF fold control as it draws: the badge, the size text and the
// triangle, measured with the fixed text metric.
#include "chatwindows/VMChatGiphyButton.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// Each test draws a fresh button through draw() and reads the recorded operations back, so the
// expectations cover what is painted, and in which order, instead of the button's own fields.
class VMChatGiphyButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The metric has to be fixed before S is measured on the next line, and it stays in force
        // while the button draws, so expected and drawn widths come from the same measure.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        S = sizeOf("GIF", 12);
    }

    std::vector<ui::DrawOperation> draw(const std::string& sizeString, bool expanded)
    {
        auto button = VMChatGiphyButton::create(ui::Rect(0, 0, 120, 16));
        button->setSizeString(sizeString);
        button->setIsExpanded(expanded);
        ui::GraphicsContext context;
        button->displayInContext(context);
        return context.operationsOf(button.get());
    }
    static ui::Size sizeOf(const std::string& text, double points)
    {
        return ui::TextMeasurer::shared()->sizeOfString(text, ui::Font::systemFontOfSize(points));
    }
    static std::vector<ui::Point> trianglePoints(const std::vector<ui::DrawOperation>& ops)
    {
        std::vector<ui::Point> points;
        // The badge is a filled path too, so the search runs from the back to reach the triangle,
        // which is painted after it. There must be at least one filled path in the list.
        const auto& last = *std::find_if(ops.rbegin(), ops.rend(), [](const auto& op) { return op.kind == Kind::FillPath; });
        // Closing the path adds no corner, so a triangle yields three points, in the order they
        // were drawn.
        for (const auto& element : last.path->elements())
            if (element.type != ui::BezierPath::ElementType::ClosePath)
                points.push_back(element.points[0]);
        return points;
    }
    static std::vector<std::string> texts(const std::vector<ui::DrawOperation>& ops)
    {
        std::vector<std::string> drawn;
        for (const auto& op : ops)
            if (op.kind == Kind::DrawText)
                drawn.push_back(op.text);
        return drawn;
    }
    static bool isGrey(const ui::ColorRef& color, double red, double green, double blue)
    {
        return color && color->isEqualToColor(*ui::Color::colorWithDeviceRed(red, green, blue, 1));
    }

    // The size of "GIF" in the system font of 12 points.
    ui::Size S;
};

TEST_F(VMChatGiphyButtonTest, TheBadgeIsARoundedGreyBoxAroundGIF)
{
    const auto ops = draw("", false);
    auto badge = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == Kind::FillPath; });
    ASSERT_NE(badge, ops.end());
    ASSERT_TRUE(badge->path->shape());
    EXPECT_EQ(badge->path->shape()->kind, ui::BezierPath::ShapeKind::RoundedRect);
    // The right edge lies at 2 + S.width + 10 = S.width + 12, which leaves 3 points before
    // whatever follows at S.width + 15.
    EXPECT_EQ(badge->path->shape()->rect, ui::Rect(2, 1, S.width + 10, S.height));
    EXPECT_EQ(badge->path->shape()->xRadius, 2);
    EXPECT_TRUE(isGrey(badge->color, 137 / 255.0, 137 / 255.0, 158 / 255.0));
    EXPECT_EQ(texts(ops), std::vector<std::string> { "GIF" }) << "no size text for an empty one";
}

TEST_F(VMChatGiphyButtonTest, TheTriangleFollowsTheStateAndTheSizeText)
{
    const double x = S.width + 15;
    // The triangle moves right by the width of the size text plus 2. The text is measured with its
    // parentheses and at 13 points, not the badge's 12.
    const double shift = sizeOf("(2 MB)", 13).width + 2;
    struct Case {
        const char* sizeString;
        bool expanded;
        std::vector<ui::Point> triangle;
    };
    // With a badge text 20 wide, x is 35: the collapsed triangle has its upright side at 33 and
    // its tip at 37, while the expanded one spans 31.5 to 38.5 at y 6 with its tip at y 10. Both
    // are centred on y 8, half of the 16 point height.
    const Case cases[] = {
        { "", false, { { x - 2, 4.5 }, { x - 2, 11.5 }, { x + 2, 8 } } },
        { "", true, { { x - 3.5, 6 }, { x + 3.5, 6 }, { x, 10 } } },
        { "2 MB", false, { { x + shift - 2, 4.5 }, { x + shift - 2, 11.5 }, { x + shift + 2, 8 } } },
        { "2 MB", true, { { x + shift - 3.5, 6 }, { x + shift + 3.5, 6 }, { x + shift, 10 } } },
    };
    for (const Case& c : cases) {
        const auto ops = draw(c.sizeString, c.expanded);
        EXPECT_EQ(trianglePoints(ops), c.triangle) << c.sizeString << (c.expanded ? " expanded" : " collapsed");
        auto triangle = std::find_if(ops.rbegin(), ops.rend(), [](const auto& op) { return op.kind == Kind::FillPath; });
        EXPECT_TRUE(isGrey(triangle->color, 0.2, 0.2, 0.2));
    }
}

TEST_F(VMChatGiphyButtonTest, TheSizeTextStandsInParenthesesAfterTheBadge)
{
    const auto ops = draw("2 MB", false);
    // The button was given "2 MB" without parentheses, so finding "(2 MB)" shows that the control
    // adds them itself.
    auto text = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == Kind::DrawText && op.text == "(2 MB)"; });
    ASSERT_NE(text, ops.end());
    EXPECT_EQ(text->rect.origin, ui::Point(S.width + 15, 2));
    EXPECT_EQ(text->attributes["pointSize"].doubleValue(), 13);
    EXPECT_TRUE(isGrey(text->attributes["foregroundColor"].objectAs<ui::Color>(), 137 / 255.0, 137 / 255.0, 158 / 255.0));
}

} // namespace
} // namespace ptui::test
