/*
 * Drives a text view with synthetic keys and clicks as well as direct calls, then checks its text,
 * selection, attributes and what its delegate was told. Each test starts from the fixture's view,
 * whose delegate is a recorder that takes insertNewline: and link clicks. Keys and clicks enter
 * through the window, so tests that use them first bring it to the front, and the key test also
 * makes the view first responder. Click points are worked out from the fixed metric: 5 of padding
 * plus 6 for each character before the target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TextViewTestSupport.h"
#include "ui/Font.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextView.h"

namespace ui {
namespace {

// Fixed metric, default 12-point font: characters 6 wide, lines 14.4 high.
// The delegate sends the message instead of breaking the line, and takes link clicks.
class TextViewTest : public test::TextViewFixture {
protected:
    void SetUp() override
    {
        TextViewFixture::SetUp();
        // Only this command is taken. Others are recorded but left to the view, which is why Tab
        // still inserts its character.
        recorder->handledCommands = { "insertNewline:" };
        recorder->handlesLinks = true;
    }
};

TEST_F(TextViewTest, TypedKeysInsertTextOrGoToTheDelegateAsCommands)
{
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(view);
    sendKey(window, 0, "h");
    sendKey(window, 0, "i");
    sendKey(window, 36, "\r");
    sendKey(window, 48, "\t");
    EXPECT_EQ(view->string(), "hi\t");
    // Both commands are recorded, though only the second changes the text: h, i and the tab make
    // three changes and leave the insertion point at 3.
    EXPECT_EQ(recorder->commands, (std::vector<std::string> { "insertNewline:", "insertTab:" }));
    EXPECT_EQ(recorder->didChange, 3);
    EXPECT_EQ(view->selectedRange(), (base::Range { 3, 0 }));

    sendKey(window, 51, "\x7f");
    EXPECT_EQ(view->string(), "hi");
    // The recorder returns this flag from shouldChangeTextInRange, so the view has to ask before
    // it inserts and drop the text on a no.
    recorder->allowChanges = false;
    view->insertText("refused");
    EXPECT_EQ(view->string(), "hi");
}

TEST_F(TextViewTest, DeleteBackwardRemovesAWholeSurrogatePair)
{
    // U+F0001 lies above U+FFFF and takes two UTF-16 units, so deleting a single unit would leave
    // half a character behind the a.
    view->setString("a\U000F0001");
    view->doCommandBySelector("deleteBackward:");
    EXPECT_EQ(view->string(), "a");
}

TEST_F(TextViewTest, ClickOnALinkGoesToTheDelegateAndElsewhereMovesTheSelection)
{
    window->makeKeyAndOrderFront();
    view->setString("see link here");
    TextAttributes link;
    link.link = "https://example.com/";
    // The range is a location and a length, so the link covers indexes 4 to 7, the word "link".
    view->textStorage()->addAttributes(link, { 4, 4 });
    // The caret starts at 0, so finding it at 10 later can only be the work of the second click.
    view->setSelectedRange({ 0, 0 });
    // The view fills the window's content; flipped, so the first line is at the top.
    double firstLineY = 300 - 5;
    // x is 36, one unit into the character at index 5, the i of "link"; that index is what the
    // delegate must receive.
    click(window, { 5 + 6 * 5 + 1, firstLineY });
    ASSERT_EQ(recorder->links.size(), 1u);
    EXPECT_EQ(recorder->links[0].first, "https://example.com/");
    EXPECT_EQ(recorder->links[0].second, 5u);
    // x is 66, in the left part of character 10 and past the link's end at 8, so the caret goes in
    // front of that character.
    click(window, { 5 + 6 * 10 + 1, firstLineY });
    EXPECT_EQ(view->selectedRange(), (base::Range { 10, 0 }));
}

// An attachment cell of 20 by 10 that asks for the mouse, keeps the frame and character index of
// each click and reports it as handled.
class ClaimingCell : public TextAttachmentCell {
public:
    // The constructor is private, so make_shared could not reach it; cells are made only here and
    // are shared from the start.
    static std::shared_ptr<ClaimingCell> create() { return std::shared_ptr<ClaimingCell>(new ClaimingCell()); }
    Size cellSize() const override { return { 20, 10 }; }
    bool wantsToTrackMouse() const override { return true; }
    bool trackMouse(const Event&, const Rect& frame, View*, uint64_t index) override
    {
        clicks.push_back({ frame, index });
        return true;
    }
    std::vector<std::pair<Rect, uint64_t>> clicks;

private:
    ClaimingCell() : TextAttachmentCell(nullptr) { }
};

TEST_F(TextViewTest, AnAttachmentCellThatClaimsTheMouseDownGetsTheClickInsteadOfTheLink)
{
    window->makeKeyAndOrderFront();
    auto cell = ClaimingCell::create();
    TextAttachment attachment;
    attachment.cell = cell;
    TextAttributes link;
    link.link = "https://example.com/";
    // The link covers the letters and the attachment alike, so a click on the attachment could go
    // to either the cell or the link.
    view->textStorage()->appendAttributedString(AttributedString("ab", link));
    view->textStorage()->appendAttributedString(AttributedString::withAttachment(attachment, link));
    // Glyph 2 is the attachment, and it must take the cell's width of 20 instead of a character's
    // 6.
    EXPECT_DOUBLE_EQ(view->layoutManager()->boundingRectForGlyphRange({ 2, 1 }, nullptr).size.width, 20);

    // Padding of 5 and two characters of 6 put the attachment's left edge at 17, the minX checked
    // below; 10 more is its middle.
    click(window, { 5 + 12 + 10, 300 - 5 }); // on the attachment, after "ab"
    ASSERT_EQ(cell->clicks.size(), 1u);
    EXPECT_EQ(cell->clicks[0].second, 2u);
    EXPECT_DOUBLE_EQ(cell->clicks[0].first.minX(), 17);
    EXPECT_TRUE(recorder->links.empty());

    click(window, { 5 + 6 + 1, 300 - 5 }); // on "b": the link
    EXPECT_EQ(recorder->links.size(), 1u);
    EXPECT_EQ(cell->clicks.size(), 1u);
}

// Typed text takes the typing attributes: those of the character before the
// insertion point (never its attachment), or the ones set until the selection moves.
TEST_F(TextViewTest, TypedTextTakesTheTypingAttributes)
{
    TextAttributes red;
    red.foregroundColor = Color::redColor();
    TextAttachment attachment;
    attachment.cell = TextAttachmentCell::create();
    view->textStorage()->setAttributedString(AttributedString("ab", red));
    view->textStorage()->appendAttributedString(AttributedString::withAttachment(attachment, red));
    view->setSelectedRange({ 3, 0 });
    EXPECT_EQ(view->typingAttributes(), red) << "the attachment is left out";
    // The attachment takes up one index, so the text is a, b, attachment, c and the new letter is
    // found at 3.
    view->insertText("c");
    EXPECT_EQ(view->textStorage()->attributesAtIndex(3), red);

    TextAttributes big;
    big.font = Font::systemFontOfSize(20);
    view->setTypingAttributes(big);
    // Typing moves the insertion point too, but that must not count as a moved selection, or e
    // would lose the attributes given to d.
    view->insertText("d");
    view->insertText("e");
    EXPECT_EQ(view->textStorage()->attributesAtIndex(4), big);
    EXPECT_EQ(view->textStorage()->attributesAtIndex(5), big) << "kept while typing on";
    view->setSelectedRange({ 1, 0 });
    EXPECT_EQ(view->typingAttributes(), red) << "a moved selection takes the text's again";
    view->setString("");
    // There is no character to copy from and no font was set on the view, so nothing is left.
    EXPECT_TRUE(view->typingAttributes().empty());
}

// A view's font goes over its whole text, over what is typed or set
// afterwards, and into the typing attributes; other attributes stay.
TEST_F(TextViewTest, ASetFontCoversTheTextAndWhatComesAfter)
{
    EXPECT_FALSE(view->font()) << "none until set";
    TextAttributes red;
    red.foregroundColor = Color::redColor();
    view->textStorage()->setAttributedString(AttributedString("ab", red));
    const FontRef font = Font::systemFontOfSize(13);
    view->setFont(font);
    EXPECT_EQ(view->font(), font);
    EXPECT_EQ(view->textStorage()->attributesAtIndex(0).font, font);
    EXPECT_EQ(view->textStorage()->attributesAtIndex(1).foregroundColor, red.foregroundColor) << "the colour stays";

    view->setSelectedRange({ 2, 0 });
    view->insertText("c");
    EXPECT_EQ(view->textStorage()->attributesAtIndex(2).font, font);

    view->setString("");
    // This differs from the emptied view of the test above, whose typing attributes were empty
    // because it had no font of its own.
    EXPECT_EQ(view->typingAttributes().font, font) << "an empty view types in its font";
    view->insertText("d");
    EXPECT_EQ(view->textStorage()->attributesAtIndex(0).font, font);
    view->setString("set text");
    // Index 7 is the last of the eight characters, so the font must reach the end of the new text.
    EXPECT_EQ(view->textStorage()->attributesAtIndex(7).font, font);

    TextAttributes big;
    big.font = Font::systemFontOfSize(20);
    view->setTypingAttributes(big);
    view->setFont(font);
    EXPECT_EQ(view->typingAttributes().font, font) << "set typing attributes take the new font";

    view->setFont(nullptr);
    EXPECT_FALSE(view->font());
    EXPECT_EQ(view->textStorage()->attributesAtIndex(0).font, font) << "clearing it leaves the text as it is";
}

} // namespace
} // namespace ui
