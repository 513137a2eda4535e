/*
 * Checks what a text view draws, by displaying it into a graphics context that records operations
 * and comparing their kind, order, rectangle and colour. Attachment cells are followed separately,
 * through a test cell that notes the frame and view it is given. The expected rectangles are built
 * from kPadding, kLineHeight and 6 units per character.
 */
#include <gtest/gtest.h>

#include "TextViewTestSupport.h"
#include "ui/GraphicsContext.h"

namespace ui {
namespace {

using Kind = DrawOperation::Kind;

// Notes each request to draw and paints nothing itself, so the recorded operations are the view's
// own.
class DrawingCell : public TextAttachmentCell {
public:
    static std::shared_ptr<DrawingCell> create() { return std::shared_ptr<DrawingCell>(new DrawingCell()); }
    Size cellSize() const override { return { 12, 10 }; }
    void drawWithFrame(const Rect& frame, View* view) override { frames.push_back({ frame, view }); }
    std::vector<std::pair<Rect, View*>> frames;

private:
    DrawingCell() : TextAttachmentCell(nullptr) { }
};

// Compares colours by value, since two references may point to different objects. A missing colour
// equals nothing, not even another missing one.
bool sameColor(const ColorRef& a, const ColorRef& b) { return a && b && a->isEqualToColor(*b); }

class TextViewDrawingTest : public test::TextViewFixture {
protected:
    // Uses a new context for each call, so operations from an earlier drawing never mix in, and
    // keeps only those that belong to the view.
    std::vector<DrawOperation> draw()
    {
        GraphicsContext context;
        view->displayInContext(context);
        return context.operationsOf(view.get());
    }
};

// Line 0: "ab" in red, " cd" and a cell; line 1: "xy". The selection covers
// "b cd", the cell, the break and "x".
TEST_F(TextViewDrawingTest, BackgroundSelectionRunsAndCellsAreDrawnInOrder)
{
    auto cell = DrawingCell::create();
    TextAttributes red;
    red.foregroundColor = Color::redColor();
    auto storage = view->textStorage();
    storage->appendAttributedString(AttributedString("ab", red));
    storage->appendAttributedString(AttributedString(" cd"));
    storage->appendAttributedString(AttributedString::withAttachment({ .cell = cell }));
    storage->appendAttributedString(AttributedString("\nxy"));
    view->setBackgroundColor(Color::whiteColor());
    // Characters 1 to 7 are "b", the space, "c", "d", the cell, the break and "x".
    view->setSelectedRange({ 1, 7 });

    auto operations = draw();
    std::vector<Kind> kinds;
    for (const auto& op : operations)
        kinds.push_back(op.kind);
    // First the background, then one highlight for each selected line, then the three runs of
    // text. The cell adds no operation.
    ASSERT_EQ(kinds, (std::vector<Kind> { Kind::FillRect, Kind::FillRect, Kind::FillRect, Kind::DrawText, Kind::DrawText,
                                          Kind::DrawText }));
    EXPECT_EQ(operations[0].rect, view->bounds());
    EXPECT_TRUE(sameColor(operations[0].color, Color::whiteColor()));

    auto selection = Color::selectedTextBackgroundColor();
    EXPECT_TRUE(sameColor(operations[1].color, selection));
    // From kPadding + 6 a width of 36 ends at kPadding + 42, the right edge of the cell, so the
    // break adds no width.
    EXPECT_EQ(operations[1].rect, Rect(kPadding + 6, 0, 6 * 3 + 12 + 6, kLineHeight)); // "b cd", the cell, the break
    EXPECT_EQ(operations[2].rect, Rect(kPadding, kLineHeight, 6, kLineHeight));         // "x" on the second line

    struct Text {
        std::string text;
        Rect rect;
        ColorRef color;
    };
    // Runs are cut where the attributes change and at the cell and the break, which appear in no
    // text. Text without a colour of its own is drawn in the standard text colour.
    const std::vector<Text> texts { { "ab", Rect(kPadding, 0, 12, kLineHeight), red.foregroundColor },
                                    { " cd", Rect(kPadding + 12, 0, 18, kLineHeight), Color::textColor() },
                                    { "xy", Rect(kPadding, kLineHeight, 12, kLineHeight), Color::textColor() } };
    for (size_t i = 0; i < texts.size(); ++i) {
        // The first three operations are the background and the two highlights.
        const auto& op = operations[3 + i];
        EXPECT_EQ(op.text, texts[i].text);
        EXPECT_EQ(op.rect, texts[i].rect);
        EXPECT_TRUE(sameColor(op.color, texts[i].color));
        EXPECT_EQ(op.attributes["pointSize"].doubleValue(), 12);
    }
    ASSERT_EQ(cell->frames.size(), 1u);
    // Five characters of 6 units come before the cell, hence 30.
    EXPECT_EQ(cell->frames[0].first, Rect(kPadding + 30, 0, 12, 10));
    EXPECT_EQ(cell->frames[0].second, view.get());
}

TEST_F(TextViewDrawingTest, NoBackgroundWhenNotAskedAndTheInsetMovesEverything)
{
    view->setString("hi");
    view->setDrawsBackground(false);
    view->setTextContainerInset({ 10, 20 });
    // Clearing the attributes takes away the highlight colour, so the selection made next draws no
    // fill.
    view->setSelectedTextAttributes({});
    view->setSelectedRange({ 0, 2 });
    auto operations = draw();
    ASSERT_EQ(operations.size(), 1u); // no background, no highlight without its colour
    EXPECT_EQ(operations[0].kind, Kind::DrawText);
    // The inset is added to the padding rather than replacing it.
    EXPECT_EQ(operations[0].rect, Rect(10 + kPadding, 20, 12, kLineHeight));

    view->setString("");
    view->setDrawsBackground(true);
    EXPECT_EQ(draw().size(), 1u); // the background only
}

} // namespace
} // namespace ui
