// Selection in the conversation list: one range per message and never a
// paragraph separator; a picture, file or other block selected alone shows
// its own selected look instead of the highlight; the highlight stays in the
// message's text column.
#include "chatview/tests/ChatListTestSupport.h"

#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/drawing/VMChatLayoutManager.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace ptui::test {
namespace {

// The tests add messages, find their ranges by ID, select by dragging or by setting ranges, and
// then read either selectedRanges or the recorded drawing. Everything starts from rangeOf, so
// ranges have to be looked up after the messages have been added.
class MessageSelectionTest : public ChatListTest {
protected:
    void SetUp() override
    {
        ChatListTest::SetUp();
        // The metric is set before any message is added, so all text in a test is measured the
        // same way.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        // The two insets are unequal and not zero, so mixing up the axes, or text container and
        // view coordinates, shows in the numbers. columnOf repeats the 3.
        list().setTextContainerInset({ 3, 4 });
    }

    // The range includes the message's closing paragraph separator, so the text itself ends at
    // max() - 1 and is length - 1 long.
    base::Range rangeOf(const std::string& id) { return list().findMessageRangeWithMessageID(id); }
    // Presses on the character `from` and drags to the character `to` (view coordinates, through the window's base).
    void drag(uint64_t from, uint64_t to)
    {
        // The point lies one point inside the character's left edge, so the position counts as
        // before that character. Mouse events carry window coordinates, hence the conversion with
        // a null target view.
        auto at = [&](ui::EventType type, uint64_t index) {
            const ui::Rect character = list().rectForCharacterIndex(index);
            const ui::Point inView { character.origin.x + 1, character.origin.y + character.size.height / 2 };
            return ui::Event::mouseEvent(type, list().convertPointToView(inView, nullptr));
        };
        list().mouseDown(*at(ui::EventType::LeftMouseDown, from));
        list().mouseDragged(*at(ui::EventType::LeftMouseDragged, to));
        list().mouseUp(*at(ui::EventType::LeftMouseUp, to));
    }
    // The list drawn whole; the highlight's rects.
    std::vector<ui::Rect> highlightRects()
    {
        // drawRect takes no context, so the recording one is made current for as long as the scope
        // lives.
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        list().drawRect(list().bounds());
        std::vector<ui::Rect> rects;
        // Only rectangles filled in the selection's background colour count. Other fills of the
        // list are skipped, as are operations without a colour.
        for (const auto& op : context.operations())
            if (op.kind == ui::DrawOperation::Kind::FillRect && op.color
                && op.color->isEqualToColor(*list().selectedTextAttributes().backgroundColor))
                rects.push_back(op.rect);
        return rects;
    }
    // The left and right edges of a message's text column in the view.
    std::pair<double, double> columnOf(const std::string& id)
    {
        // The used rectangle is in text container coordinates; adding the inset width of 3 from
        // SetUp turns both edges into view coordinates. The paragraph covers all lines of the
        // message, so the right edge is that of the widest line.
        const ui::Rect used = list().usedRectOfParagraphAtIndex(rangeOf(id).location);
        return { used.origin.x + 3, used.maxX() + 3 };
    }
};

TEST_F(MessageSelectionTest, TheListLaysItsTextOutWithItsOwnLayoutManager)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<VMChatLayoutManager>(list().layoutManager()));
    EXPECT_EQ(list().layoutManager()->defaultAttachmentScaling(), ui::ImageScaling::AxesIndependently);
}

TEST_F(MessageSelectionTest, ADragAcrossThreeMessagesSelectsEachWithoutItsSeparator)
{
    for (int i = 0; i < 3; ++i)
        list().addMessage(message("m" + std::to_string(i), kBob, at(60 * i), 0, "text " + std::to_string(i)));
    const base::Range first = rangeOf("m0");
    const base::Range last = rangeOf("m2");

    // The drag ends at the left edge of the last message's separator, so the text before it is
    // selected in full. On the way it crosses the separators of m0 and m1, which have to drop out.
    drag(first.location, last.max() - 1);

    const std::vector<base::Range> expected = {
        { first.location, first.length - 1 },
        { rangeOf("m1").location, rangeOf("m1").length - 1 },
        { last.location, last.length - 1 },
    };
    EXPECT_EQ(list().selectedRanges(), expected);
    // This looks at the characters themselves, so it holds even if the length arithmetic above
    // were off by one in both places.
    for (const auto& range : list().selectedRanges())
        EXPECT_EQ(list().textStorage()->characters().substr(range.location, range.length).find(u'\u2029'),
                  std::u16string::npos);
}

TEST_F(MessageSelectionTest, RequestedRangesAreCutAtEachMessageEnd)
{
    list().addMessage(message("m0", kBob, at(0), 0, "abcd"));
    list().addMessage(message("m1", kBob, at(60), 0, "efgh"));
    const base::Range m0 = rangeOf("m0");
    const base::Range m1 = rangeOf("m1");
    const uint64_t length = list().textStorage()->length();
    struct Case {
        const char* what;
        std::vector<base::Range> requested;
        std::vector<base::Range> selected;
    };
    // In the case that spans two messages the request starts 2 into m0 and ends 2 into m1. What
    // stays of m0 is its length less those 2 and less the separator: with a range of 5, two
    // characters. A range that runs past the end is dropped whole, not shortened, although its
    // first character exists.
    const std::vector<Case> cases = {
        { "a caret stays", { { m0.location + 1, 0 } }, { { m0.location + 1, 0 } } },
        { "inside one message", { { m0.location + 1, 2 } }, { { m0.location + 1, 2 } } },
        { "up to the separator", { m0 }, { { m0.location, m0.length - 1 } } },
        { "the separator alone: nothing to keep, the request stands", { { m0.max() - 1, 1 } }, { { m0.max() - 1, 1 } } },
        { "from the middle of one into the next", { { m0.location + 2, m1.location + 2 - (m0.location + 2) } },
          { { m0.location + 2, m0.length - 3 }, { m1.location, 2 } } },
        { "past the end is dropped", { { m0.location, 1 }, { length - 1, 5 } }, { { m0.location, 1 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one list, and each call replaces the selection the case before it left.
        list().setSelectedRanges(c.requested, ui::SelectionAffinity::Downstream, false);
        EXPECT_EQ(list().selectedRanges(), c.selected);
    }
}

TEST_F(MessageSelectionTest, APictureSelectedAloneShowsItsOwnLookAndNoHighlight)
{
    list().addMessage(message("m0", kBob, at(0), 0, "before"));
    list().addMessage(message("p1", kBob, at(60), 1));
    const base::Range picture = rangeOf("p1");
    // The cell comes from the attachment in the text storage, so the test watches the very object
    // the list holds for the picture.
    auto cell = std::dynamic_pointer_cast<VMPTIMImageCell>(
        list().textStorage()->attributesAtIndex(picture.location).attachment->cell);
    ASSERT_TRUE(cell);

    // Length 1 takes the attachment character alone, without the separator after it.
    list().setSelectedRange({ picture.location, 1 });
    EXPECT_TRUE(highlightRects().empty());
    EXPECT_TRUE(cell->isSelected());

    // The cell is checked before the next drawing, so the change of selection itself has to clear
    // its selected look.
    list().setSelectedRange({ rangeOf("m0").location, 2 });
    EXPECT_FALSE(cell->isSelected()) << "the next selection clears it";
    EXPECT_EQ(highlightRects().size(), 1u);
}

TEST_F(MessageSelectionTest, TheHighlightNeverLeavesItsMessagesTextColumn)
{
    // The second line is shorter than the first, so the message gives two highlight rectangles
    // against one common column.
    list().addMessage(message("m0", kBob, at(0), 0, "a longer first line\nshort"));
    const base::Range m0 = rangeOf("m0");
    const auto [left, right] = columnOf("m0");

    list().setSelectedRange(m0);
    const auto drawn = highlightRects();
    ASSERT_EQ(drawn.size(), 2u) << "one rect per line";
    for (const auto& rect : drawn) {
        EXPECT_GE(rect.minX(), left);
        EXPECT_LE(rect.maxX(), right);
    }

    // Rects as wide as the list, to the left and right of the column, and inside it.
    ui::GraphicsContext context;
    ui::GraphicsContext::CurrentScope scope(&context);
    const ui::ColorRef colour = ui::Color::blueColor();
    // The range tells the layout manager whose column applies. The first rectangle is cut on both
    // sides, the second already fits and passes unchanged, and the third starts 5 points past the
    // right edge, so nothing of it is left.
    list().layoutManager()->fillBackgroundRectArray(
        { { 0, 10, 800, 12 }, { left + 4, 22, 10, 12 }, { right + 5, 34, 20, 12 } }, { m0.location, 3 }, colour);
    std::vector<ui::Rect> filled;
    // Fills of every colour are collected here, so a stray rectangle would also break the
    // comparison.
    for (const auto& op : context.operations())
        if (op.kind == ui::DrawOperation::Kind::FillRect)
            filled.push_back(op.rect);
    const std::vector<ui::Rect> expected = { { left, 10, right - left, 12 }, { left + 4, 22, 10, 12 } };
    EXPECT_EQ(filled, expected) << "a rect right of the column draws nothing";
}

} // namespace
} // namespace ptui::test
