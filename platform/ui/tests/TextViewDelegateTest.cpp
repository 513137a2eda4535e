/*
 * Checks what a text view asks of its delegate and tells it: when editing begins and ends, which
 * attachment clicks are reported, what a context menu or tooltip becomes, and, apart from the
 * delegate, which cursor the pointer takes. The tests fill the view, send events through the
 * window or call the view directly, and compare what the fixture's recorder noted. Click positions
 * are worked out by hand from 6 units per character after kPadding, so other font metrics would
 * move the targets. The window is made key before each test body runs.
 */
#include <gtest/gtest.h>

#include "TextViewTestSupport.h"
#include "ui/FileWrapper.h"
#include "ui/Image.h"

namespace ui {
namespace {

class TextViewDelegateTest : public test::TextViewFixture {
protected:
    void SetUp() override
    {
        TextViewFixture::SetUp();
        window->makeKeyAndOrderFront();
    }
};

TEST_F(TextViewDelegateTest, EditingBeginsAtTheFirstChangeAfterFocusAndEndsWhenFocusGoes)
{
    auto other = TextView::create(Rect(0, 0, 10, 10));
    window->contentView()->addSubview(other);
    window->makeFirstResponder(view);
    window->makeFirstResponder(other); // no change made: nothing began, nothing ends
    EXPECT_TRUE(recorder->events.empty());

    // The text changes here while the other view has the focus, so the change is counted but does
    // not begin editing.
    view->insertText("typed before focus");
    EXPECT_TRUE(recorder->events.empty());

    window->makeFirstResponder(view);
    sendKey(window, KeyCode::A, "a");
    sendKey(window, KeyCode::A, "b");
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "begin" }));
    // One insertText and two keys make 3: the change made without focus counts as a change
    // although it gave no "begin".
    EXPECT_EQ(recorder->didChange, 3);
    window->makeFirstResponder(other);
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "begin", "end" }));

    window->makeFirstResponder(view); // a new round
    sendKey(window, KeyCode::A, "c");
    // Giving the focus to nobody ends editing just as giving it to another view does.
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(recorder->events, (std::vector<std::string> { "begin", "end", "begin", "end" }));
}

// Attachment cell of a fixed 20 by 10 whose answers are set by the test. The argument of create is
// what trackMouse returns: true claims the click, false leaves it to be reported to the delegate.
// A press the cell does not want at all never becomes a cell click.
class PlainCell : public TextAttachmentCell {
public:
    static std::shared_ptr<PlainCell> create(bool claims)
    {
        // The constructor is private, so make_shared could not reach it.
        auto cell = std::shared_ptr<PlainCell>(new PlainCell());
        cell->m_claims = claims;
        return cell;
    }
    Size cellSize() const override { return { 20, 10 }; }
    bool wantsToTrackMouse() const override { return true; }
    bool trackMouse(const Event&, const Rect&, View*, uint64_t) override { return m_claims; }
    // Its left half is not its own.
    bool wantsToTrackMouseForEvent(const Event& event, const Rect& frame, View* view, uint64_t) override
    {
        // The event is in window coordinates and the frame in the view's, so the point is
        // converted first; a null source view stands for the window. With the frame starting at
        // kPadding + 12, the middle is kPadding + 22: a press at kPadding + 17 is turned down, one
        // at kPadding + 27 is taken, and so is one exactly on the middle.
        return !halfOwned || view->convertPointFromView(event.locationInWindow(), nullptr).x >= frame.midX();
    }
    bool halfOwned { false };

private:
    PlainCell() : TextAttachmentCell(nullptr) { }
    bool m_claims { false };
};

TEST_F(TextViewDelegateTest, AFileShownWithoutACellIsClickedAsACell)
{
    auto storage = view->textStorage();
    storage->appendAttributedString(AttributedString("ab"));
    storage->appendAttributedString(AttributedString::withAttachment({ .fileWrapper = FileWrapper::createRegularFile({ 1 }) }));
    storage->appendAttributedString(AttributedString::withAttachment({ .image = Image::imageWithSize({ 20, 10 }) }));
    // Window y grows upwards, so 300 - 5 is 5 below the top, on the first line. The x skips the
    // two letters (12) and goes 10 into the file's icon, which is character 2.
    click(window, { kPadding + 12 + 10, 300 - 5 });
    ASSERT_EQ(recorder->cellClicks.size(), 1u);
    EXPECT_TRUE(recorder->cellClicks[0].cell) << "the platform's plain cell";
    EXPECT_EQ(recorder->cellClicks[0].index, 2u);
    EXPECT_EQ(recorder->cellClicks[0].frame.size, TextAttachment::kFileIconSize);
    // Past the letters and the icon's width of 32, this lands 5 into the picture, so the count of
    // cell clicks has to stay at 1.
    click(window, { kPadding + 12 + 32 + 5, 300 - 5 });
    EXPECT_EQ(recorder->cellClicks.size(), 1u) << "a picture without a cell is text";
}

TEST_F(TextViewDelegateTest, APressOnAPartThatACellDoesNotWantIsAPressOnText)
{
    auto cell = PlainCell::create(false);
    cell->halfOwned = true;
    auto storage = view->textStorage();
    storage->appendAttributedString(AttributedString("ab"));
    AttributedString linked = AttributedString::withAttachment({ .cell = cell });
    TextAttributes link;
    link.link = "https://a.example/";
    // The link covers the single object character, so a press the cell turns down still has a
    // target in the text.
    linked.addAttributes(link, { 0, 1 });
    storage->appendAttributedString(linked);
    click(window, { kPadding + 12 + 5, 300 - 5 });
    EXPECT_TRUE(recorder->cellClicks.empty());
    ASSERT_EQ(recorder->links.size(), 1u) << "the press reached the text's link";
    // 15 into a cell 20 wide is in the half it owns: the cell gets the press and the link is not
    // followed a second time.
    click(window, { kPadding + 12 + 15, 300 - 5 });
    EXPECT_EQ(recorder->cellClicks.size(), 1u);
    EXPECT_EQ(recorder->links.size(), 1u);
}

TEST_F(TextViewDelegateTest, ACellThatDeclinesTheClickIsReportedWithItsFrameAndIndex)
{
    auto declining = PlainCell::create(false);
    auto claiming = PlainCell::create(true);
    auto storage = view->textStorage();
    storage->appendAttributedString(AttributedString("ab"));
    storage->appendAttributedString(AttributedString::withAttachment({ .cell = declining }));
    storage->appendAttributedString(AttributedString::withAttachment({ .cell = claiming }));
    click(window, { kPadding + 12 + 10, 300 - 5 });
    // The second cell starts where the first ends, 20 further on. It claims its click, so only the
    // first cell's click is reported.
    click(window, { kPadding + 12 + 20 + 10, 300 - 5 });
    ASSERT_EQ(recorder->cellClicks.size(), 1u);
    EXPECT_EQ(recorder->cellClicks[0].cell, declining.get());
    EXPECT_EQ(recorder->cellClicks[0].index, 2u);
    // The frame is in the view's coordinates: two letters of 6 come before the cell, and the size
    // is the cell's own.
    EXPECT_EQ(recorder->cellClicks[0].frame, Rect(kPadding + 12, 0, 20, 10));
}

TEST_F(TextViewDelegateTest, TheContextMenuIsTheViewsAsTheDelegateChangesIt)
{
    view->setString("menu here");
    std::vector<std::string> shown;
    // The script stands in for the user: it notes the title of the menu that would pop up and
    // chooses nothing.
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        shown.push_back(request.menu.title());
        return MenuChoice::none();
    });
    view->setMenu(Menu::create("own"));
    sendMouse(window, EventType::RightMouseDown, windowPointAt(5));
    // The answer stays set, so it replaces the menu for both of the following clicks.
    recorder->menuAnswer = Menu::create("replaced");
    sendMouse(window, EventType::RightMouseDown, windowPointAt(2));
    sendMouse(window, EventType::RightMouseDown, { 200, 20 }); // below the text
    EXPECT_EQ(shown, (std::vector<std::string> { "own", "replaced", "replaced" }));
    // The delegate is asked even when the click is away from the text, and then gets kNotFound as
    // the index.
    EXPECT_EQ(recorder->menuIndexes, (std::vector<uint64_t> { 5, 2, base::kNotFound }));

    // With neither a delegate nor a menu of the view's own nothing pops up, so the count stays at
    // 3.
    view->setDelegate(nullptr);
    view->setMenu(nullptr);
    sendMouse(window, EventType::RightMouseDown, windowPointAt(1));
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(TextViewDelegateTest, TheDelegateMayChangeOrHideTheToolTipOfACharacter)
{
    view->setString("tips");
    EXPECT_EQ(view->toolTipForCharacterAtIndex(1), std::nullopt);
    view->setToolTip("the view's");
    EXPECT_EQ(view->toolTipForCharacterAtIndex(1), "the view's");
    TextAttributes tip;
    tip.toolTip = "the text's";
    view->textStorage()->addAttributes(tip, { 3, 1 });
    EXPECT_EQ(view->toolTipForCharacterAtIndex(3), "the text's");
    // The delegate's answer goes before the text's own tooltip, which goes before the view's.
    // Until an answer is set, the proposed tooltip comes back unchanged; an answer holding an
    // empty optional hides it, as the next step shows.
    recorder->toolTipAnswer = std::optional<std::string>("about t");
    EXPECT_EQ(view->toolTipForCharacterAtIndex(0), "about t");
    recorder->toolTipAnswer = std::optional<std::string>();
    EXPECT_EQ(view->toolTipForCharacterAtIndex(2), std::nullopt);
    // The first 1 is the call made when there was no tooltip to propose: the delegate is asked
    // then too.
    EXPECT_EQ(recorder->toolTipIndexes, (std::vector<uint64_t> { 1, 1, 3, 0, 2 }));
    EXPECT_EQ(view->toolTipForCharacterAtIndex(9), "the view's"); // off the text: not asked
    EXPECT_EQ(recorder->toolTipIndexes.size(), 5u);
}

// Over text carrying a cursor the pointer takes that cursor; over other
// selectable text the I-beam; over text that cannot be selected the arrow.
TEST_F(TextViewDelegateTest, ThePointerTakesTheCursorOfTheTextUnderIt)
{
    view->setString("link text");
    view->textStorage()->addAttributes({ .cursor = Cursor::pointingHandCursor() }, { 0, 4 });
    struct Case {
        uint64_t column;
        bool selectable;
        Cursor::Kind expected;
    };
    // Column 1 lies in "link", which carries the hand cursor, and column 6 in "text", which
    // carries none. The hand stays even when the text cannot be selected.
    const Case cases[] = {
        { 1, true, Cursor::Kind::PointingHand },
        { 6, true, Cursor::Kind::IBeam },
        { 1, false, Cursor::Kind::PointingHand },
        { 6, false, Cursor::Kind::Arrow },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        view->setEditable(c.selectable);
        view->setSelectable(c.selectable);
        // Each case starts from the arrow, so an expected hand or I-beam has to come from this
        // move and not from the case before.
        Cursor::arrowCursor()->set();
        view->mouseMoved(*Event::mouseEvent(EventType::MouseMoved, windowPointAt(c.column)));
        EXPECT_EQ(Cursor::currentCursor()->kind(), c.expected);
    }
}

} // namespace
} // namespace ui
