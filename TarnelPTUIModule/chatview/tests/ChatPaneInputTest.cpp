// The pane as text delegate of its input box: emoji names and emoticons
// turned into cells after typing, emoji codes after a paste, Delete on a
// token, Enter with the mention popup, Shift-Enter, the "@" trigger, and the
// uniform look of the text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatPaneTestSupport.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/BuiltInEmojiCell.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "business/IVelaMessenger.h"
#include "business/MessengerRecords.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaGroup.h"
#include "sim/SimGroup.h"
#include "ui/Pasteboard.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// The pane of a group chat with two members, placed in the host's key window with its input box
// focused. Typing, selectors and key events therefore reach the pane through the box, and the
// mention popup has members to offer. Parsing is delayed, so tests advance the clock before they
// look for cells.
class ChatPaneInputTest : public ChatPaneTest {
protected:
    void SetUp() override
    {
        ChatPaneTest::SetUp();
        // Ann and Andy are members of the group; the pane lists them as it opens.
        std::vector<IVelaBuddy*> members { &peer("ann@x", "Ann"), &peer("andy@x", "Andy") };
        auto& team = group("g1");
        team.setMembers(members);
        // Mentions work only in a group the user belongs to, so the answer is set before the pane
        // opens.
        team.setAnswer(&IVelaGroup::AmIInGroup, true);
        pane = makePane("g1");
        host->addSessionWithViewController(pane);
        // The order counts: the view must be in the window before the input box can become its
        // first responder.
        host->window()->contentView()->addSubview(pane->view());
        host->window()->makeKeyAndOrderFront();
        host->window()->makeFirstResponder(boxRef());
    }
    void TearDown() override
    {
        // The pane goes before the base class takes down what it was built on.
        pane.reset();
        ChatPaneTest::TearDown();
    }

    VMChatInputTextView& box() { return inputBox(); }
    // The host's newest input box, so once a test makes a second pane this is no longer the first
    // pane's box.
    std::shared_ptr<VMChatInputTextView> boxRef() { return host->inputBoxes.back(); }
    // The module's mention popup.
    VMChatGroupListWindowController& popup() { return *VMChatGroupListWindowController::defaultWindowController(); }
    std::string selectedName()
    {
        const auto selected = popup().getSelectedUserInfo();
        return selected ? (*selected)["name"].stringValue() : "none";
    }
    // Typed character by character, as the keyboard does.
    void type(const std::string& text)
    {
        // Goes byte by byte, so the text must be plain ASCII; a longer UTF-8 character would be
        // split.
        for (char c : text)
            box().insertText(std::string(1, c));
    }
    // The cell at a character of the box; null where there is none.
    template <class Cell>
    std::shared_ptr<Cell> cellAt(uint64_t index)
    {
        // Also null when the cell is of another kind, so a test for one cell type fails on a
        // different token.
        auto attachment = box().textStorage()->attributesAtIndex(index).attachment;
        return attachment ? std::dynamic_pointer_cast<Cell>(attachment->cell) : nullptr;
    }

    std::shared_ptr<VMChatViewController> pane;
};

TEST_F(ChatPaneInputTest, TypedEmojiNamesAndEmoticonsBecomeCells)
{
    struct Case {
        const char* typed;
        std::optional<std::string> name; // nil: stays text
    } cases[] = {
        { ":smile:", ":smile:" },
        { ":)", ":)" },
        { "so :P", ":P" },
        { ":p", std::nullopt },
        { ":nothing:", std::nullopt },
    };
    for (const auto& c : cases) {
        // The box is shared by all the cases, so each starts from an empty one.
        box().setString("");
        type(c.typed);
        advance(0.1);
        if (!c.name) {
            EXPECT_EQ(box().string(), c.typed) << c.typed;
            continue;
        }
        // The cell takes the place of the typed name as one character: "so :P" becomes three
        // characters and a cell at 3. The emoji is thus the last character in each of these cases.
        const uint64_t last = box().textStorage()->length() - 1;
        auto emoji = cellAt<VMPTEmojiCell>(last);
        ASSERT_TRUE(emoji) << c.typed;
        EXPECT_EQ(emoji->name(), c.name);
        EXPECT_EQ(emoji->index(), std::string(c.typed).find(":P") != std::string::npos ? 3 : 0);
        // A typed emoji is marked as not coming from the panel, which decides what Delete does
        // with it later.
        EXPECT_FALSE(emoji->addByPanel());
        EXPECT_FALSE(box().shouldParseEmoji());
        EXPECT_EQ(box().selectedRange(), (base::Range { last + 1, 0 })) << "typing goes on after the emoji";
    }
}

TEST_F(ChatPaneInputTest, AColonTypedLastKeepsWatchingForAName)
{
    // The last colon may be the start of a name, so the text stays and the parse flag stays set.
    type("note:");
    advance(0.1);
    EXPECT_EQ(box().string(), "note:");
    EXPECT_TRUE(box().shouldParseEmoji());
    type("cry:");
    advance(0.1);
    // "note:cry:" is matched from the colon at 4, so the cell stands there and "note" remains text
    // before it.
    ASSERT_TRUE(cellAt<VMPTEmojiCell>(4));
    EXPECT_EQ(cellAt<VMPTEmojiCell>(4)->index(), 6);
}

TEST_F(ChatPaneInputTest, PastedEmojiCodesBecomePanelEmoji)
{
    ui::Pasteboard::generalPasteboard()->clearContents();
    ui::Pasteboard::generalPasteboard()->setString("hi " + built_in_emoji::codeUtf8(3) + "!");
    box().paste();
    // Checked before the clock moves: the mark is cleared during the change itself, while the
    // emoji is made only after the delay.
    EXPECT_FALSE(box().isPaste()) << "the change handling clears the paste mark";
    advance(0.1);
    // Three characters for "hi ", one for the emoji's cell and one for "!".
    EXPECT_EQ(base::utf16Length(box().string()), 5u);
    auto emoji = cellAt<VMPTEmojiCell>(3);
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->index(), 3);
    EXPECT_EQ(emoji->name(), ":tongue_out:");
    EXPECT_TRUE(emoji->addByPanel());
}

TEST_F(ChatPaneInputTest, DeleteGivesATypedEmojiBackAsTextAndRemovesAPanelEmoji)
{
    type(":cry:");
    // The emoji's own change asks for one more look 0.1 s later; let it pass.
    advance(0.2);
    ASSERT_TRUE(cellAt<VMPTEmojiCell>(0));
    // Putting the name back is a change of the text too. The parse flag must not stay set by it,
    // or the delayed look would make the same emoji again and Delete would never get past it.
    box().doCommandBySelector("deleteBackward:");
    EXPECT_EQ(box().string(), ":cry:");
    EXPECT_FALSE(box().shouldParseEmoji()) << "the flag is back to what it was";
    advance(0.1);
    EXPECT_EQ(box().string(), ":cry:") << "not turned into an emoji again";

    box().setString("");
    // The last argument marks the cell as added by the panel. There is no typed text to return to,
    // so Delete removes it whole.
    box().replaceCharactersInRange({ 0, 0 }, built_in_emoji::makeCell(2, ":laugh:", true)->attachmentString());
    box().doCommandBySelector("deleteBackward:");
    EXPECT_EQ(box().string(), "");

    auto command = VMPTCommandCell::create();
    command->setCommand("/help");
    box().replaceCharactersInRange({ 0, 0 }, command->attachmentString());
    box().doCommandBySelector("deleteBackward:");
    // A command also turns back into its text, but here the parse flag is left set, so it can be
    // recognised again as the user edits it.
    EXPECT_EQ(box().string(), "/help");
    EXPECT_TRUE(box().shouldParseCommand());
}

TEST_F(ChatPaneInputTest, EnterWithAMemberSelectedInsertsTheMentionAndSendsNothing)
{
    type("hi @an");
    // The popup, shown, keeps the start of the key as the mention's place.
    ASSERT_TRUE(popup().isVisible());
    // In "hi @an" the "@" is at 3, so the key starts at 4 and is 2 long.
    EXPECT_EQ(box().atLocation(), 4);
    EXPECT_EQ(box().getUserNameWhenSelectionChange(), "an");
    EXPECT_EQ(box().keyRange(), (base::Range { 4, 2 }));
    ASSERT_EQ(popup().data().size(), 2u) << "Ann and Andy";
    // The names are read from the popup, so the test does not depend on which of the two members
    // is listed first.
    const std::string first = selectedName();
    const std::string second = (*popup().data()[1].dictionary())["name"].stringValue();

    // With the popup shown, the arrow selectors move its selection. The last move leaves the
    // second member selected for Enter.
    box().doCommandBySelector("moveDown:");
    EXPECT_EQ(selectedName(), second);
    box().doCommandBySelector("moveUp:");
    EXPECT_EQ(selectedName(), first);
    box().doCommandBySelector("moveDown:");

    box().doCommandBySelector("insertNewline:");
    EXPECT_FALSE(popup().isVisible()) << "Enter closes the popup";
    EXPECT_EQ(box().string(), "hi @an") << "the mention goes in 0.1 s later";
    EXPECT_EQ(calls().count(&IVelaMessenger::SendMessage), 0u);
    advance(0.1);
    // The cell replaces the "@" together with the key, so it stands at 3, with a space after it at
    // 4.
    auto mention = cellAt<VMPTAtUserCell>(3);
    ASSERT_TRUE(mention);
    EXPECT_EQ(mention->name(), "@" + second);
    EXPECT_EQ(mention->jid(), second == "Ann" ? "ann@x" : "andy@x");
    EXPECT_EQ(base::substringWithRange(box().string(), { 4, 1 }), " ");

    // Shown without a selected member, Enter is left to the text system.
    type(" @an");
    ASSERT_TRUE(popup().isVisible());
    // Emptying the list leaves the popup visible but with nothing selected.
    popup().setData({});
    EXPECT_EQ(popup().getSelectedUserInfo(), std::nullopt);
    // False means the pane did not handle the selector.
    EXPECT_FALSE(pane->doCommandBySelector(box(), "insertNewline:"));
}

TEST_F(ChatPaneInputTest, EnterSendsAndShiftEnterBreaksTheLine)
{
    messenger().setConnected(true);
    type("one");
    // Shift-Enter only adds a line break; the count below confirms that nothing was sent.
    sendKey(host->window(), ui::KeyCode::Return, "\r", ui::Modifier::Shift);
    type("two");
    EXPECT_EQ(box().string(), "one\ntwo");
    EXPECT_EQ(calls().count(&IVelaMessenger::SendMessage), 0u);

    // Set by hand so that the check after sending can tell that the flag was reset.
    box().setShouldParseEmoji(true);
    sendKey(host->window(), ui::KeyCode::Return, "\r");
    ASSERT_EQ(calls().count(&IVelaMessenger::SendMessage), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::SendMessage).arg<0>().body.str(), "one\ntwo");
    EXPECT_EQ(box().string(), "");
    EXPECT_FALSE(box().shouldParseEmoji());
    EXPECT_EQ(box().atLocation(), VMChatInputBaseTextView::kNoMention);
}

TEST_F(ChatPaneInputTest, EscapeClosesTheMentionPopup)
{
    type("@an");
    ASSERT_TRUE(popup().isVisible());
    // True means the pane used up the selector, so the text system does not act on it as well.
    EXPECT_TRUE(pane->doCommandBySelector(box(), "cancelOperation:"));
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(popup().window()->parentWindow(), nullptr) << "taken off the chat window";
}

TEST_F(ChatPaneInputTest, OnlyAnAtAfterWhiteSpaceInAGroupOfMineStartsAMention)
{
    // The "@" directly after a letter is part of an address and starts no mention.
    type("mail@");
    EXPECT_EQ(box().atLocation(), VMChatInputBaseTextView::kNoMention);
    type(" @");
    // In "mail@ @" the second "@" is at 6, so the key starts at 7.
    EXPECT_EQ(box().atLocation(), 7) << "the popup shown keeps the start of the key";

    // A one-to-one chat has no mentions.
    peer("bob@x", "Bob");
    auto single = makePane("bob@x");
    // Fetched after the second pane was made, so this is the box of the one-to-one chat.
    auto& other = inputBox();
    other.insertText("@");
    EXPECT_EQ(other.atLocation(), VMChatInputBaseTextView::kNoMention);
    // TearDown() only releases the group's pane, so this one is cleaned up here.
    single->cleanUp();
}

TEST_F(ChatPaneInputTest, CommandsCompleteByPrefixWithoutRegardToCase)
{
    std::vector<RobotCommand_s> commands;
    for (const char* command : { "/status", "/help", "/Hello" })
        commands.push_back({ QorString("robot@x"), 1, QorString(command) });
    messenger().setRobotCommands("g1", commands);
    box().setString("/he");
    long index = 0;
    // The matches come in alphabetical order, not in the order the commands were set; "/status"
    // lacks the prefix.
    EXPECT_EQ(pane->completions(box(), {}, { 0, 3 }, index), (std::vector<std::string> { "/Hello", "/help" }));
    EXPECT_EQ(index, 0) << "the selected item is left as it was";
    // Asking again gives the same two, so matches do not pile up between calls.
    EXPECT_TRUE(pane->completions(box(), {}, { 0, 3 }, index).size() == 2);

    messenger().setRobotCommands("g1", {});
    // The words proposed by the text system are dropped, not passed on.
    EXPECT_TRUE(pane->completions(box(), { "/proposed" }, { 0, 3 }, index).empty()) << "no commands: none";
}

TEST_F(ChatPaneInputTest, EveryChangeGivesTheWholeTextOneLook)
{
    // A large underlined font stands for styled text brought in from elsewhere; the next change
    // has to even it out.
    ui::TextAttributes odd;
    odd.font = ui::Font::systemFontOfSize(30);
    odd.underlineStyle = ui::kUnderlineStyleSingle;
    box().textStorage()->setAttributedString(ui::AttributedString("styled", odd));
    box().setSelectedRange({ 6, 0 });
    type("!");
    // Character 0 is from the styled text and character 6 is the typed "!", so old and new text
    // are both checked.
    for (uint64_t i : { 0u, 6u }) {
        const auto attributes = box().textStorage()->attributesAtIndex(i);
        ASSERT_TRUE(attributes.font);
        EXPECT_EQ(attributes.font->pointSize(), VMChatViewController::kInputFontSize);
        EXPECT_FALSE(attributes.underlineStyle);
    }
    // The typing attributes must match too, or the next typed character would bring the old look
    // back.
    EXPECT_EQ(box().typingAttributes().font->pointSize(), VMChatViewController::kInputFontSize);
}

} // namespace
} // namespace ptui::test
