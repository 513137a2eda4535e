// The in-place edit panel on its own: its view, redraw, error line and text.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/test/PlatformTest.h"
#include "VCommonUI/VMPTCheckEnterView.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatlists/edit/VMChatEditMessageView.h"
#include "chatlists/edit/VMEditMessageButton.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "ui/BezierPath.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/ScrollView.h"
#include "ui/TextMeasurer.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/View.h"

namespace ptui::test {
namespace {

using Panel = VMChatEditMessageViewController;

// Red, green and blue are given on the 0 to 255 scale and divided here, while alpha is already
// between 0 and 1. A null colour counts as different and is not dereferenced.
bool sameColour(const ui::ColorRef& color, double r, double g, double b, double a = 1)
{
    return color && color->isEqualToColor(*ui::Color::colorWithSRGBRed(r / 255, g / 255, b / 255, a));
}

// Draws into a new context each time, so nothing from an earlier drawing is counted, and returns
// only the operations of this view, leaving out those of its subviews.
std::vector<ui::DrawOperation> draw(ui::View& view)
{
    ui::GraphicsContext context;
    view.displayInContext(context);
    return context.operationsOf(&view);
}

// Exercises the edit panel without a chat around it. The tests set a state on the controller, its
// view or a button, and then read back frames and texts or the list of drawing operations. For the
// drawn parts the order of operations matters, since the checks pick the ground, the line, the
// border or the title by position. Tests about redrawing first clear the needs-display mark, so
// that a mark found later can only come from the call under test.
class VMChatEditMessageViewControllerTest : public base::test::PlatformTest {
protected:
    std::shared_ptr<Panel> panel { Panel::create() };
};

TEST_F(VMChatEditMessageViewControllerTest, ItsViewHoldsTheTextInAScrollViewOverTheButtonsAndStartsHidden)
{
    auto view = panel->view();
    ASSERT_TRUE(std::dynamic_pointer_cast<VMChatEditMessageView>(view));
    auto box = panel->textView();
    ASSERT_TRUE(box);
    // Stops here when there is no scroll view, because its superview and frame are used below.
    ASSERT_TRUE(box->enclosingScrollView());
    EXPECT_EQ(box->enclosingScrollView()->superview(), view);
    EXPECT_TRUE(view->isHidden());
    // The cast turns the panel into its delegate base, so both sides are pointers of the same type
    // and can be compared.
    EXPECT_EQ(box->delegate().get(), static_cast<ui::TextViewDelegate*>(panel.get()));
    EXPECT_EQ(panel->saveButton()->title(), "Save");
    EXPECT_EQ(panel->cancelButton()->title(), "Cancel");
    EXPECT_EQ(panel->saveButton()->frame().origin.y, 8);
    // Cancel stands to the left of Save with a gap of 6 points.
    EXPECT_EQ(panel->cancelButton()->frame().maxX() + 6, panel->saveButton()->frame().origin.x);
    // The vertical axis points up, so the text area has to begin at or above the top of the
    // buttons.
    EXPECT_GE(box->enclosingScrollView()->frame().minY(), panel->saveButton()->frame().maxY());
    EXPECT_TRUE(panel->errorLine()->isHidden());
    EXPECT_EQ(panel->emojiButton()->normalImage()->name(), "emoji_builtin_normal");
    EXPECT_EQ(panel->emojiButton()->hoverImage()->name(), "emoji_builtin_selected");
    EXPECT_EQ(box->textContainerInset(), ui::Size(7, 8));
}

TEST_F(VMChatEditMessageViewControllerTest, TheViewDrawsItsBorderByFocusAndStyleAndALineUnderTheText)
{
    auto view = std::static_pointer_cast<VMChatEditMessageView>(panel->view());
    // The size is fixed so the frames below can be exact: a border 1 point inside 300 by 86 is 298
    // by 84, starting at (1, 1).
    view->setFrame(ui::Rect(0, 0, 300, 86));
    struct Case {
        bool focused;
        uint64_t style;
        std::array<double, 3> rgb;
        ui::BezierPath::ShapeKind shape;
    } cases[] = {
        { false, 0, { 220, 220, 220 }, ui::BezierPath::ShapeKind::Rect },
        { true, 0, { 100, 160, 225 }, ui::BezierPath::ShapeKind::Rect },
        { true, 1, { 100, 160, 225 }, ui::BezierPath::ShapeKind::RoundedRect },
    };
    for (const auto& c : cases) {
        view->toBeFirstResponder(c.focused);
        view->setStyle(c.style);
        const auto ops = draw(*view);
        // The first, second and last operations are read as ground, line and border, which are
        // three different ones only from this size on.
        ASSERT_GE(ops.size(), 3u);
        EXPECT_EQ(ops.front().kind, ui::DrawOperation::Kind::FillRect);
        EXPECT_TRUE(ops.front().color->isEqualToColor(*ui::Color::whiteColor()));
        const auto& line = ops[1];
        EXPECT_TRUE(sameColour(line.color, 208, 226, 246));
        // Read from the scroll view and not written as a number, so the line is checked against
        // wherever the text area ends.
        const double textBottom = panel->textView()->enclosingScrollView()->frame().minY();
        // A horizontal line has bounds of height 0. It runs from 1 to 299, one point below the
        // text area.
        EXPECT_EQ(line.path->bounds(), ui::Rect(1, textBottom - 1, 298, 0));
        const auto& border = ops.back();
        EXPECT_TRUE(sameColour(border.color, c.rgb[0], c.rgb[1], c.rgb[2])) << c.focused << c.style;
        ASSERT_TRUE(border.path->shape());
        EXPECT_EQ(border.path->shape()->kind, c.shape);
        EXPECT_EQ(border.path->shape()->rect, ui::Rect(1, 1, 298, 84));
    }
    // The view still has style 1 from the last case; the controller keeps its own style apart from
    // it.
    panel->setStyle(Panel::kCardItem);
    EXPECT_EQ(view->style(), 1u) << "the controller's style leaves the view's alone";
}

TEST_F(VMChatEditMessageViewControllerTest, TheFocusOfTheTextRedrawsTheFrameOnlyWhenItChanges)
{
    auto view = std::static_pointer_cast<VMChatEditMessageView>(panel->view());
    // Cleared by hand, since the view may already be waiting to be drawn. It starts without focus,
    // so passing false is no change and must not mark it again.
    view->setNeedsDisplay(false);
    view->toBeFirstResponder(false);
    EXPECT_FALSE(view->needsDisplay());
    view->toBeFirstResponder(true);
    EXPECT_TRUE(view->needsDisplay());
    EXPECT_TRUE(view->isFirstResponder());
}

TEST_F(VMChatEditMessageViewControllerTest, TheButtonsAreFlatAndFilledOnlyWhenPressedOrDisabled)
{
    auto button = VMEditMessageButton::create(ui::Rect(0, 0, 60, 23));
    button->setTitle("Save");
    // Measured with the button's own font, so the expected width follows the font. The button adds
    // 24 points to the title's width and is 23 high.
    const double titleWidth = ui::TextMeasurer::shared()->sizeOfString("Save", button->font()).width;
    EXPECT_EQ(button->fittingSize(), ui::Size(titleWidth + 24, 23));
    struct Case {
        bool enabled;
        bool pressed;
        std::optional<std::array<double, 4>> fill;
        std::array<double, 3> title;
    } cases[] = {
        { true, false, std::nullopt, { 85, 160, 210 } },
        { true, true, std::array<double, 4> { 100, 160, 225, 1 }, { 255, 255, 255 } },
        { false, false, std::array<double, 4> { 0, 0, 0, 0.2 }, { 255, 255, 255 } },
    };
    // The same button goes through all the states, so the fill of the pressed state must not
    // remain in the next one.
    for (const auto& c : cases) {
        button->setEnabled(c.enabled);
        button->setHighlighted(c.pressed);
        const auto ops = draw(*button);
        ASSERT_FALSE(ops.empty());
        // The title is drawn last, on top of any fill.
        const auto& text = ops.back();
        EXPECT_EQ(text.kind, ui::DrawOperation::Kind::DrawText);
        EXPECT_EQ(text.text, "Save");
        const bool white = c.title[0] == 255;
        EXPECT_TRUE(white ? text.color->isEqualToColor(*ui::Color::whiteColor())
                          : sameColour(text.color, c.title[0], c.title[1], c.title[2]))
            << c.enabled << c.pressed;
        // An idle button draws only its title, one operation; a pressed or disabled one draws its
        // ground first, which makes two.
        EXPECT_EQ(ops.size(), c.fill ? 2u : 1u);
        if (c.fill) {
            const auto& ground = ops.front();
            ASSERT_TRUE(ground.path && ground.path->shape());
            EXPECT_EQ(ground.path->shape()->xRadius, 3);
            EXPECT_EQ(ground.path->shape()->rect, button->bounds());
            const double grey = ground.color->whiteComponent();
            // The pressed ground is blue and compared by its colour components. The disabled one
            // is black at an alpha of 0.2, so it is checked by its white and alpha components.
            if (c.enabled)
                EXPECT_TRUE(sameColour(ground.color, (*c.fill)[0], (*c.fill)[1], (*c.fill)[2], (*c.fill)[3]));
            else
                EXPECT_TRUE(grey == 0 && ground.color->alphaComponent() == 0.2);
        }
    }
}

TEST_F(VMChatEditMessageViewControllerTest, UpdateAllViewsMarksTheViewAndItsTextViewForDrawing)
{
    auto view = panel->view();
    // Both marks are cleared first; otherwise marks from the setup would let the checks pass
    // without updateAllViews doing anything.
    view->setNeedsDisplay(false);
    panel->textView()->setNeedsDisplay(false);

    panel->updateAllViews();

    EXPECT_TRUE(view->needsDisplay());
    EXPECT_TRUE(panel->textView()->needsDisplay());
}

TEST_F(VMChatEditMessageViewControllerTest, EachErrorTypeHasItsLineAndOthersAreIgnored)
{
    struct Case {
        int64_t type;
        std::string line;
    } cases[] = {
        { Panel::kNetworkError, "Network error\xEF\xBC\x8C" "please try again." },
        { Panel::kTooLong, "The message is too long, please split it into multiple messages and then try it again." },
        { Panel::kNoError, "" },
    };
    for (const auto& c : cases) {
        // Disabled again in every round, so the enabled button found afterwards can only be the
        // work of updateUIForError.
        panel->saveButton()->setEnabled(false);
        panel->updateUIForError(c.type);
        EXPECT_EQ(panel->errorType(), c.type);
        EXPECT_EQ(panel->errorLine()->stringValue(), c.line);
        EXPECT_EQ(panel->errorLine()->isHidden(), c.line.empty());
        // A visible error line lifts the buttons by 21 points, from 8 to 29. The round without an
        // error comes last, so it also shows that the buttons go back down.
        EXPECT_EQ(panel->saveButtonBottomHeight(), c.line.empty() ? 8 : 29);
        EXPECT_EQ(panel->saveButton()->frame().origin.y, c.line.empty() ? 8 : 29);
        EXPECT_TRUE(panel->saveButton()->isEnabled());
        EXPECT_EQ(panel->saveButton()->title(), "Save");
    }
    // The loop ended with no error, so a real error, 2 for the network, is set first. If -1 or 3
    // were taken as a reset or stored, the type would no longer be this one.
    panel->updateUIForError(2);
    for (int64_t bad : { -1, 3 }) {
        panel->updateUIForError(bad);
        EXPECT_EQ(panel->errorType(), Panel::kNetworkError) << bad;
    }
}

TEST_F(VMChatEditMessageViewControllerTest, ReplacingTheTextDropsLinksAndStylesAndSelectsAll)
{
    ui::TextAttributes linked;
    linked.link = std::string("https://x.example/");
    ui::ParagraphStyle indented;
    indented.setFirstLineHeadIndent(20);
    linked.paragraphStyle = indented;
    // The link and the indent of 20 cover the whole text of 13 characters; index 4, read below, is
    // the first letter of the address.
    ui::AttributedString text("see x.example", linked);

    panel->replaceAttString(text);
    auto box = panel->textView();
    EXPECT_EQ(box->string(), "see x.example");
    const ui::TextAttributes now = box->textStorage()->attributesAtIndex(4);
    EXPECT_FALSE(now.link);
    // Equal to a default paragraph style, so the indent has gone along with the link.
    EXPECT_EQ(now.paragraphStyle, ui::ParagraphStyle());
    // The selection starts at 0 and has length 13, the full text, so typing would replace all of
    // it.
    EXPECT_EQ(box->selectedRange(), (base::Range { 0, 13 }));

    panel->replaceAttString(std::nullopt);
    EXPECT_EQ(box->string(), "see x.example") << "nil is ignored";
}

} // namespace
} // namespace ptui::test
