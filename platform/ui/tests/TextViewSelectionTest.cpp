/*
 * Checks how a text view keeps its selection and scrolls to it. Requested ranges pass through the
 * overridable setSelectedRanges, may be replaced by the delegate, and are clamped to the text,
 * sorted and joined. While a selection is still being made the delegate hears nothing; at the end
 * it is told once, with the selection from before the whole gesture. The scrolling tests put a
 * longer text into a scroll view 100 high and compare the visible rectangle with line numbers
 * times kLineHeight.
 */
#include <gtest/gtest.h>

#include "TextViewTestSupport.h"
#include "ui/ScrollView.h"

namespace ui {
namespace {

using Ranges = std::vector<base::Range>;

class TextViewSelectionTest : public test::TextViewFixture { };

// Cuts every range at the ends of its paragraphs, leaving the separators out,
// as views that list one item per paragraph do.
class ParagraphSelectingView : public TextView {
public:
    static std::shared_ptr<ParagraphSelectingView> create(const Rect& frame)
    {
        auto view = std::shared_ptr<ParagraphSelectingView>(new ParagraphSelectingView(frame));
        // By now a shared_ptr owns the view, which is not yet so inside a constructor.
        view->didCreate();
        return view;
    }
    using TextView::setSelectedRanges;
    // Walks through each range one paragraph at a time. In "one", "two" and "three", each followed
    // by a separator, the range { 1, 10 } gives { 1, 2 }, then { 4, 3 }, then { 8, 3 }.
    void setSelectedRanges(std::vector<base::Range> ranges, SelectionAffinity affinity, bool stillSelecting) override
    {
        std::vector<base::Range> pieces;
        for (auto range : ranges) {
            while (range.length > 0) {
                base::Range paragraph = textStorage()->paragraphRangeForRange({ range.location, 0 });
                // The 1 is the paragraph's separator; the text used with this view ends every
                // paragraph with one.
                uint64_t end = std::min(range.max(), paragraph.max() - 1);
                if (end > range.location)
                    pieces.push_back({ range.location, end - range.location });
                // Moves on past the separator, so the range shrinks on each pass and the loop
                // ends.
                uint64_t next = std::min(range.max(), paragraph.max());
                range = { next, range.max() - next };
            }
        }
        seen.push_back(stillSelecting);
        // An insertion point gives no pieces, so the ranges are then passed on as they came;
        // otherwise the base would get an empty list.
        TextView::setSelectedRanges(pieces.empty() ? ranges : pieces, affinity, stillSelecting);
    }
    // The stillSelecting flag of each call in order, which shows that the other ways of selecting
    // arrive here as well.
    std::vector<bool> seen;

private:
    using TextView::TextView;
};

TEST_F(TextViewSelectionTest, RangesAreClampedSortedAndJoined)
{
    view->setString("0123456789");
    struct Case {
        Ranges requested;
        Ranges selected;
    };
    // In the second case { 1, 4 } ends at 5 and overlaps { 3, 4 }, which ends at 7, where { 7, 1 }
    // begins: together they cover 1 to 8, that is { 1, 7 }.
    const std::vector<Case> cases {
        { { { 6, 2 }, { 1, 2 } }, { { 1, 2 }, { 6, 2 } } },   // text order
        { { { 1, 4 }, { 3, 4 }, { 7, 1 } }, { { 1, 7 } } },    // overlapping and touching join
        { { { 8, 20 } }, { { 8, 2 } } },                       // cut at the end
        { { { 4, 0 }, { 2, 3 } }, { { 2, 3 } } },              // an insertion point among selections goes
        { { { 40, 0 } }, { { 10, 0 } } },                      // a lone insertion point stays, clamped
    };
    for (const auto& c : cases) {
        view->setSelectedRanges(c.requested);
        EXPECT_EQ(view->selectedRanges(), c.selected);
        EXPECT_EQ(view->selectedRange(), c.selected.front());
    }
}

TEST_F(TextViewSelectionTest, ASubclassOverridesEverySelectionChangeAndKeepsAffinity)
{
    auto lines = ParagraphSelectingView::create(Rect(0, 0, 400, 300));
    lines->setDelegate(recorder);
    // The text is 14 long (4 + 4 + 6), and setString leaves the insertion point at its end. That
    // call is the first entry in seen, and { 14, 0 } is the old selection reported below.
    lines->setString("one\u2029two\u2029three\u2029");
    lines->setSelectedRange({ 1, 10 }, SelectionAffinity::Upstream, true); // dragging over three lines
    EXPECT_EQ(lines->selectedRanges(), (Ranges { { 1, 2 }, { 4, 3 }, { 8, 3 } }));
    EXPECT_EQ(lines->selectionAffinity(), SelectionAffinity::Upstream);
    recorder->oldSelections.clear();
    lines->setSelectedRange({ 1, 10 }, SelectionAffinity::Upstream, false); // the drag ends: now it is told
    EXPECT_EQ(recorder->oldSelections, (Ranges { { 14, 0 } }));              // from before the drag
    lines->setSelectedRange({ 0, 4 });                                      // the simple form goes through too
    EXPECT_EQ(lines->selectedRanges(), (Ranges { { 0, 3 } }));
    // The simple form names no affinity and leaves the one set before.
    EXPECT_EQ(lines->selectionAffinity(), SelectionAffinity::Upstream);
    // Of the three ranges selected before, the delegate is given the first.
    EXPECT_EQ(recorder->oldSelections.back(), (base::Range { 1, 2 }));
    EXPECT_EQ(lines->seen, (std::vector<bool> { false, true, false, false }));
}

TEST_F(TextViewSelectionTest, TheDelegateSeesEveryChangeAndMayReplaceTheProposedSelection)
{
    view->setString("abc\uFFFCdef");
    recorder->oldSelections.clear();
    view->setSelectedRange({ 1, 0 }, SelectionAffinity::Downstream, true);
    EXPECT_TRUE(recorder->oldSelections.empty()); // still selecting
    view->setSelectedRange({ 1, 2 });
    // The intermediate { 1, 0 } is not reported; 7 is the end of the text, where setString left
    // the insertion point.
    EXPECT_EQ(recorder->oldSelections, (Ranges { { 7, 0 } })); // from before the selecting began

    // Never a selection that starts on the object character.
    recorder->selectionFilter = [](base::Range proposed) {
        // Moves the start past the object character and keeps the end, so { 3, 2 } becomes { 4, 1
        // }. A length of 0 stays 0, since taking 1 from an unsigned 0 would wrap.
        return proposed.location == 3 ? base::Range { 4, proposed.length ? proposed.length - 1 : 0 } : proposed;
    };
    view->setSelectedRange({ 3, 2 });
    EXPECT_EQ(view->selectedRange(), (base::Range { 4, 1 }));
    recorder->selectionFilter = [](base::Range) { return base::Range { 90, 9 }; }; // answers are clamped too
    view->setSelectedRange({ 0, 1 });
    EXPECT_EQ(view->selectedRange(), (base::Range { 7, 0 }));
}

TEST_F(TextViewSelectionTest, DraggingTheMouseSelectsAndTellsTheDelegateWhenReleased)
{
    window->makeKeyAndOrderFront();
    view->setString("first line\nsecond line");
    recorder->oldSelections.clear();
    sendMouse(window, EventType::LeftMouseDown, windowPointAt(6));
    sendMouse(window, EventType::LeftMouseDragged, windowPointAt(3, 1));
    // The first line and its break take 11 characters, so column 3 of the second line is 14, and
    // from 6 to 14 is a length of 8.
    EXPECT_EQ(view->selectedRange(), (base::Range { 6, 8 }));
    sendMouse(window, EventType::LeftMouseDragged, windowPointAt(2)); // back before the anchor
    // The anchor stays at 6 while the pointer goes to 2, so the range now runs backwards from it.
    EXPECT_EQ(view->selectedRange(), (base::Range { 2, 4 }));
    EXPECT_TRUE(recorder->oldSelections.empty());
    sendMouse(window, EventType::LeftMouseUp, windowPointAt(2));
    // One report for the whole drag, with the insertion point from before the press: 10 + 1 + 11 =
    // 22.
    EXPECT_EQ(recorder->oldSelections, (Ranges { { 22, 0 } }));
    EXPECT_EQ(view->selectedRange(), (base::Range { 2, 4 }));
}

// Shows a text view of its own, not the fixture's, inside a scroll view that has room for far less
// than the 40 lines of text.
class TextViewScrollingTest : public test::TextViewFixture {
protected:
    void SetUp() override
    {
        TextViewFixture::SetUp();
        scrollView = ScrollView::create(Rect(0, 0, 400, 100));
        text = TextView::create(Rect(0, 0, 400, 100));
        scrollView->setDocumentView(text);
        window->setContentView(scrollView);
        std::string lines;
        for (int i = 0; i < 40; ++i)
            lines += "line " + std::to_string(i) + "\n";
        text->setString(lines);
    }

    ScrollViewRef scrollView;
    TextViewRef text;
};

TEST_F(TextViewScrollingTest, ARangeScrolledToVisibleShowsItsLines)
{
    base::Range line30 { 10 * 7 + 20 * 8, 7 }; // "line 30": lines 0..9 are 7 long, the others 8
    ASSERT_EQ(text->string().substr(line30.location, 7), "line 30");
    text->scrollRangeToVisible(line30);
    EXPECT_DOUBLE_EQ(text->frame().height(), 40 * kLineHeight + kLineHeight); // the text and the empty last line
    Rect visible = scrollView->documentVisibleRect();
    EXPECT_NEAR(visible.maxY(), 31 * kLineHeight, 1e-9); // the least scroll that shows the line

    text->scrollRangeToVisible({ 2, 0 }); // an insertion point on the first line
    EXPECT_DOUBLE_EQ(scrollView->documentVisibleRect().minY(), 0);
    text->scrollRangeToVisible({ text->textStorage()->length(), 0 }); // after the final break: the empty last line
    EXPECT_NEAR(scrollView->documentVisibleRect().maxY(), 41 * kLineHeight, 1e-9);
}

TEST_F(TextViewScrollingTest, ScrollsToTheEndAndBackAndGrowsWithTheText)
{
    text->scrollToEndOfDocument();
    EXPECT_DOUBLE_EQ(scrollView->documentVisibleRect().maxY(), text->frame().height());
    text->scrollToBeginningOfDocument();
    EXPECT_DOUBLE_EQ(scrollView->documentVisibleRect().minY(), 0);

    text->setString("short");
    text->sizeToFit();
    EXPECT_DOUBLE_EQ(text->frame().height(), 100); // never below the minimum size
    text->setVerticallyResizable(false);
    // 50 breaks need far more than 100 units, but a view that may not grow keeps its height even
    // when asked to scroll to the end.
    text->setString(std::string(50, '\n'));
    text->scrollToEndOfDocument();
    EXPECT_DOUBLE_EQ(text->frame().height(), 100);
}

} // namespace
} // namespace ui
