// What the conversation list paints behind its text: bubbles, square corners,
// the hover time, the red dot of an undecrypted message, and the edit panel
// laid over the message under edit. Drawn into the recording context, laid
// out with the fixed text metric.
#include "chatview/tests/ChatListTestSupport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatViewController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"

namespace ptui::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// Path boxes are summed from their segments: equal up to rounding.
bool nearly(double a, double b) { return std::abs(a - b) < 1e-9; }
bool nearly(ui::Point a, ui::Point b) { return nearly(a.x, b.x) && nearly(a.y, b.y); }
// The tolerance applies to each of the four numbers by itself, so small errors in origin and size
// do not add up to a mismatch.
bool nearly(const ui::Rect& a, const ui::Rect& b)
{
    return nearly(a.origin, b.origin) && nearly(a.size.width, b.size.width) && nearly(a.size.height, b.size.height);
}

// A missing colour on either side counts as different, even when both are missing, so an operation
// drawn without a colour fails the check instead of matching an absent attribute.
bool sameColour(const ui::ColorRef& drawn, const ui::ColorRef& expected)
{
    return drawn && expected && drawn->isEqualToColor(*expected);
}

// A point of the path, ends of segments only: a rounded corner never reaches its corner point.
bool pathReaches(const ui::BezierPath& path, ui::Point corner)
{
    return std::any_of(path.elements().begin(), path.elements().end(), [&](const ui::BezierPath::Element& element) {
        // A curve carries two control points before its end, so its end is the third point; the
        // other segments that count here end at their first. ClosePath is ruled out on the next
        // line because it brings no end point of its own.
        const ui::Point end = element.type == ui::BezierPath::ElementType::CurveTo ? element.points[2] : element.points[0];
        return element.type != ui::BezierPath::ElementType::ClosePath && nearly(end, corner);
    });
}

// The real edit panel, with a chat pane as its delegate so that its clean-up
// shows: it lets the pane go.
std::shared_ptr<VMChatEditMessageViewController> editPanelOf(const std::shared_ptr<VMChatViewController>& pane)
{
    // The caller keeps the pane alive for the whole test, so a null delegate afterwards comes from
    // the panel's clean-up and not from the pane having gone.
    auto panel = VMChatEditMessageViewController::create();
    panel->setDelegate(pane);
    return panel;
}

// Fixture that compares geometry worked out from the layout with the operations recorded while the
// background is drawn. Tests change attributes on a message's run, draw again, and look for a
// filled path with the expected box.
class MessageBubblesTest : public ChatListTest {
protected:
    void SetUp() override
    {
        ChatListTest::SetUp();
        // The measurer is shared, so the metric has to be set before any message is laid out. With
        // it a character is half the point size wide, which lets the tests state widths exactly.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        // The two insets differ so that mixing up x and y would show. bubbleOf repeats them as 3
        // and 4, and both places must change together.
        list().setTextContainerInset({ 3, 4 });
    }

    // A date line, Bob's header, then three of his texts a minute apart.
    void addBobsBlock()
    {
        for (int i = 0; i < 3; ++i)
            list().addMessage(message("m" + std::to_string(i), kBob, at(60 * i), 0, "message " + std::to_string(i)));
    }
    // Looked up anew on each call, since a stored range could be out of date once the text
    // changes.
    base::Range rangeOf(const std::string& id) { return list().findMessageRangeWithMessageID(id); }
    base::Value valueOf(const std::string& id, const char* key)
    {
        return list().textStorage()->valueOfAttribute(key, rangeOf(id).location);
    }
    // Covers the whole run, so the state is found whichever character of the message is inspected.
    void mark(const std::string& id, const char* key, base::Value value)
    {
        list().textStorage()->addAttribute(key, std::move(value), rangeOf(id));
    }
    // The used rect of the message's lines (U), moved by the container origin and grown by the margins.
    ui::Rect bubbleOf(const std::string& id)
    {
        const ui::Rect used = list().usedRectOfParagraphAtIndex(rangeOf(id).location);
        // Margins are 9 at each side and 10 above and below. A used rect of 100 by 20 at (0, 0)
        // becomes 118 by 40 at (-6, -6).
        return { used.origin.x + 3 - 9, used.origin.y + 4 - 10, used.size.width + 18, used.size.height + 20 };
    }
    std::vector<ui::DrawOperation> drawBackground()
    {
        ui::GraphicsContext context;
        // Makes the recording context current for the drawing below. It is declared after the
        // context and therefore ends before it.
        ui::GraphicsContext::CurrentScope scope(&context);
        list().drawViewBackgroundInRect(list().bounds());
        return context.operations();
    }
    // The path filled whose box is the rect; null when none.
    static const ui::DrawOperation* fillWithin(const std::vector<ui::DrawOperation>& drawn, const ui::Rect& box)
    {
        // The result points into the vector passed in, so the caller must keep that vector while
        // using the operation. Matching is by box alone; colour and corners are left to the tests.
        for (const auto& op : drawn)
            if (op.kind == Kind::FillPath && op.path && nearly(op.path->bounds(), box))
                return &op;
        return nullptr;
    }
    static std::vector<ui::DrawOperation> ofKind(const std::vector<ui::DrawOperation>& drawn, Kind kind)
    {
        std::vector<ui::DrawOperation> found;
        std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(found), [&](const auto& op) { return op.kind == kind; });
        return found;
    }
};

TEST_F(MessageBubblesTest, TheUsedRectOfAMessageSpansAllItsLines)
{
    list().addMessage(message("m0", kBob, at(0), 0, "abcdef\nab"));
    const base::Range run = rangeOf("m0");
    // Asks with an index inside the run rather than its start: any character of the message has to
    // give the rect of the whole message.
    const ui::Rect used = list().usedRectOfParagraphAtIndex(run.location + 2);
    auto layout = list().layoutManager();
    const ui::Rect first = layout->lineFragmentUsedRectForGlyphAtIndex(run.location);
    // An index close to the run's end, past the line break. The assertion on the two y origins
    // confirms that it lies on another line than the first.
    const ui::Rect second = layout->lineFragmentUsedRectForGlyphAtIndex(run.max() - 2);
    const auto font = list().textStorage()->attributesAtIndex(run.location).font;
    const double size = (font ? font : ui::Font::defaultFont())->pointSize();
    ASSERT_NE(first.origin.y, second.origin.y) << "two lines";
    EXPECT_EQ(used.origin, first.origin);
    EXPECT_EQ(used.size.width, first.size.width);
    EXPECT_EQ(used.size.height, second.maxY() - first.minY());
    // Six characters against two: the difference is four times half the point size, so 24 for a 12
    // point font.
    EXPECT_EQ(first.size.width - second.size.width, 4 * size / 2) << "four characters more on the first line";
    // The storage's length is one past the last character, where there is no paragraph; the answer
    // is an empty rect.
    EXPECT_EQ(list().usedRectOfParagraphAtIndex(list().textStorage()->length()), ui::Rect());
}

TEST_F(MessageBubblesTest, EachMessageHasARoundedBubbleInItsBackColourAroundItsText)
{
    addBobsBlock();
    list().addMessage(message("mine", kMe, at(200), 0, "mine"));
    const auto drawn = drawBackground();
    for (const char* id : { "m0", "m1", "m2", "mine" }) {
        SCOPED_TRACE(id);
        const ui::DrawOperation* bubble = fillWithin(drawn, bubbleOf(id));
        // Ends the test when a bubble is missing, so the lookups after the loop can be
        // dereferenced without another check.
        ASSERT_TRUE(bubble);
        EXPECT_TRUE(sameColour(bubble->color, valueOf(id, "backColor").objectAs<ui::Color>()));
    }
    // Taken from the middle of the block because the first message has a square corner and so is
    // not a plain rounded rect.
    const auto* plain = fillWithin(drawn, bubbleOf("m1"));
    ASSERT_TRUE(plain->path->shape());
    EXPECT_EQ(plain->path->shape()->kind, ui::BezierPath::ShapeKind::RoundedRect);
    EXPECT_EQ(plain->path->shape()->xRadius, 12);
    EXPECT_EQ(plain->path->shape()->yRadius, 12);
    EXPECT_FALSE(sameColour(fillWithin(drawn, bubbleOf("mine"))->color, plain->color)) << "own messages differ";
    // Four messages give four fills, so anything painted for the date line or a header would raise
    // the count.
    EXPECT_EQ(ofKind(drawn, Kind::FillPath).size(), 4u) << "date lines and headers have no bubble";
}

TEST_F(MessageBubblesTest, TheFirstOfABlockHasASquareTopLeftCornerAndNeverShowsItsTime)
{
    addBobsBlock();
    // Hovering the first message is what gives the last check its meaning: without a hovered
    // message no time would be expected in any case.
    list().setHoveredIndex(valueOf("m0", "hoverIndex").unsignedLongLongValue());
    const auto drawn = drawBackground();

    const ui::Rect first = bubbleOf("m0");
    const ui::Rect other = bubbleOf("m1");
    EXPECT_TRUE(pathReaches(*fillWithin(drawn, first)->path, first.origin));
    EXPECT_FALSE(pathReaches(*fillWithin(drawn, other)->path, other.origin));
    EXPECT_TRUE(ofKind(drawn, Kind::DrawText).empty());
}

TEST_F(MessageBubblesTest, AHoveredMessageShowsItsTimeRightAlignedBeforeItsBubble)
{
    addBobsBlock();
    list().setHoveredIndex(valueOf("m2", "hoverIndex").unsignedLongLongValue());
    const auto drawn = drawBackground();

    const auto texts = ofKind(drawn, Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    const ui::DrawOperation& time = texts[0];
    const std::string hiddenDate = valueOf("m2", "hiddenDate").stringValue();
    ASSERT_FALSE(hiddenDate.empty());
    EXPECT_EQ(time.text, hiddenDate);
    const auto font = ui::TextDrawingAttributes::fromDictionary(time.attributes).font;
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), 11);
    EXPECT_TRUE(sameColour(time.color, ui::Color::colorWithCalibratedWhite(173.0 / 255, 1)));
    const ui::Rect bubble = bubbleOf("m2");
    // At 11 points a character is 5.5 wide, so a time of eight characters takes 44. size() counts
    // bytes, which equals characters as long as the text is ASCII.
    EXPECT_EQ(time.rect.size.width, hiddenDate.size() * 5.5) << "the fixed metric: half the size per character";
    // The time ends 9 short of the list's right edge, however long its text is.
    EXPECT_EQ(time.rect.maxX(), list().bounds().size.width - 9);
    EXPECT_EQ(time.rect.midY(), bubble.midY());
    const auto timeAt = std::find_if(drawn.begin(), drawn.end(), [](const auto& op) { return op.kind == Kind::DrawText; });
    const auto bubbleAt = std::find_if(drawn.begin(), drawn.end(), [&](const auto& op) {
        return op.kind == Kind::FillPath && nearly(op.path->bounds(), bubble);
    });
    // Both iterators run over the same recording, so the smaller one was drawn earlier: the time
    // goes down first and a bubble reaching that far would cover it.
    EXPECT_LT(timeAt, bubbleAt);
}

TEST_F(MessageBubblesTest, AnExpandedPreviewFixesTheBubbleWidthAndSquaresItsBottomCorners)
{
    // The container width picks the bubble width, 325 up to 629 and 566 from 630 on. The last case
    // holds the attribute with the value false: the width is still fixed, but the bottom corners
    // stay round.
    struct Case {
        double containerWidth;
        base::Value expanded;
        double width;
        bool squareBottom;
    };
    const std::vector<Case> cases = {
        { 629, true, 325, true },
        { 630, true, 566, true },
        { 700, true, 566, true },
        { 629, false, 325, false },
    };
    addBobsBlock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.containerWidth);
        list().textContainer()->setContainerSize({ c.containerWidth, list().textContainer()->containerSize().height });
        mark("m1", "isPriviewExpanded", c.expanded);
        // Measured after the container has changed, as the layout depends on its width. Only the
        // width is then replaced; origin and height still come from the text.
        ui::Rect expected = bubbleOf("m1");
        expected.size.width = c.width;
        const auto drawn = drawBackground();
        const ui::DrawOperation* bubble = fillWithin(drawn, expected);
        ASSERT_TRUE(bubble);
        EXPECT_EQ(pathReaches(*bubble->path, { expected.minX(), expected.maxY() }), c.squareBottom);
        EXPECT_EQ(pathReaches(*bubble->path, { expected.maxX(), expected.maxY() }), c.squareBottom);
        // The second message of a block keeps its round top left corner, whatever happens at the
        // bottom.
        EXPECT_FALSE(pathReaches(*bubble->path, expected.origin));
    }
}

TEST_F(MessageBubblesTest, AnUndecryptedMessageHasARedDotRightOfItsBubble)
{
    // State and encryption flag are set before the message is added, because the run's attributes
    // are made from them at that point.
    auto encrypted = [&](const char* id, int32_t state) {
        auto m = message(id, kBob, at(0));
        m->isE2EMessage = true;
        m->m_msgState = state;
        list().addMessage(m);
    };
    encrypted("e11", 11);
    encrypted("e13", 13);
    list().addMessage(message("plain", kBob, at(1)));
    ASSERT_TRUE(valueOf("e13", "isDecoding").boolValue()) << "state 13 is still decrypting";

    auto dotsNextTo = [&](const std::vector<ui::DrawOperation>& drawn, const char* id) {
        const ui::Rect b = bubbleOf(id);
        // The dot is 10 wide and starts 10 right of the bubble, centred on half the height rounded
        // up. For a bubble with top 0, right edge 118 and height 41 that is x 128 and y 21 - 5 =
        // 16.
        const ui::Rect dot { b.maxX() + 10, b.minY() + std::ceil(b.size.height / 2) - 5, 10, 10 };
        const ui::DrawOperation* fill = fillWithin(drawn, dot);
        if (!fill)
            return false;
        EXPECT_TRUE(sameColour(fill->color, ui::Color::redColor()));
        EXPECT_EQ(fill->path->shape()->xRadius, 5);
        return true;
    };
    auto drawn = drawBackground();
    EXPECT_TRUE(dotsNextTo(drawn, "e11"));
    EXPECT_FALSE(dotsNextTo(drawn, "e13"));
    EXPECT_FALSE(dotsNextTo(drawn, "plain"));

    // Only the attribute goes while the message keeps state 13, and the dot appears: the painter
    // goes by the attribute on the run.
    list().textStorage()->removeAttribute("isDecoding", rangeOf("e13"));
    drawn = drawBackground();
    EXPECT_TRUE(dotsNextTo(drawn, "e13"));
}

TEST_F(MessageBubblesTest, TheMessageUnderEditGetsTheEditPanelInsteadOfABubble)
{
    addBobsBlock();
    auto panel = VMChatEditMessageViewController::create();
    list().setEditView(panel);
    list().addSubview(panel->view());
    mark("m1", "isEditing", true);

    const auto drawn = drawBackground();
    const ui::Rect bubble = bubbleOf("m1");
    EXPECT_FALSE(fillWithin(drawn, bubble));
    // Makes sure that the height of 86 expected next cannot come from the text, which needs less.
    ASSERT_LT(bubble.size.height, 86);
    EXPECT_EQ(panel->view()->frame(), ui::Rect(bubble.origin.x, bubble.origin.y, 800 - 67, 86));
    EXPECT_FALSE(panel->view()->isHidden());

    // The error makes the panel 21 taller, 107 instead of 86, and the new height takes effect at
    // the next drawing.
    panel->updateUIForError(VMChatEditMessageViewController::kTooLong);
    drawBackground();
    EXPECT_EQ(panel->view()->frame().size.height, 107);

    // Near the list's bottom the panel is lifted to end there.
    const double bottom = bubble.origin.y + 50;
    // The list now ends 50 below the bubble's top, so a panel of 107 would stick out by 57. It is
    // moved up by that much and keeps its height.
    list().setFrame({ 0, 0, 800, bottom });
    drawBackground();
    EXPECT_EQ(panel->view()->frame().origin.y, bottom - 107);

    mark("m1", "isEditing", false);
    // The temporary recording lives until the end of the full expression, and the pointer into it
    // is used only as a truth value.
    EXPECT_TRUE(fillWithin(drawBackground(), bubble)) << "a run no longer under edit is a bubble again";
}

TEST_F(MessageBubblesTest, ThePanelIsRedrawnOnceAFifthOfASecondAfterTheLastDrawing)
{
    addBobsBlock();
    const auto pane = VMChatViewController::create();
    auto panel = editPanelOf(pane);
    const ui::ViewRef shown = panel->view();
    list().setEditView(panel);
    mark("m2", "isEditing", true);

    drawBackground();
    // The first drawing would fire at 0.20, but the second one at 0.15 moves that to 0.35. Nothing
    // has happened at 0.30, and the redraw shows at 0.36.
    advance(0.15);
    drawBackground();
    // Clears the flag so that a later true can come only from the delayed redraw.
    shown->setNeedsDisplay(false);
    advance(0.15);
    EXPECT_FALSE(shown->needsDisplay()) << "each drawing re-arms the delay";
    advance(0.06);
    EXPECT_TRUE(shown->needsDisplay()) << "redrawn";
    shown->setNeedsDisplay(false);
    advance(1);
    EXPECT_FALSE(shown->needsDisplay()) << "once";

    // Arms the delay once more, so that the clean-up has something pending to cancel.
    drawBackground();
    shown->setNeedsDisplay(false);
    list().cleanUp();
    advance(1);
    EXPECT_FALSE(shown->needsDisplay()) << "the list's clean-up cancels it";
    EXPECT_EQ(panel->delegate(), nullptr) << "the panel was cleaned up";
    EXPECT_FALSE(list().editView());
}

TEST_F(MessageBubblesTest, CleanUpTakesThePanelOutOfTheList)
{
    const auto pane = VMChatViewController::create();
    auto panel = editPanelOf(pane);
    list().setEditView(panel);
    list().addSubview(panel->view());
    list().cleanUp();
    EXPECT_FALSE(panel->view()->superview());
    EXPECT_EQ(panel->delegate(), nullptr) << "the panel was cleaned up";
}

} // namespace
} // namespace ptui::test
