// The edit panel over a message of a group chat, as the user types in it:
// the length limit shown at once, emoji typed as text and their Backspace,
// "@" opening the member list for the panel and the keys that work the list,
// and the emoji button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatPaneTestSupport.h"
#include "VCommonUI/VMPTCheckEnterView.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaGroup.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "emoji/BuiltInEmojiCell.h"
#include "sim/SimGroup.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Panel = VMChatEditMessageViewController;

// Types into the panel opened over message m1 of group g1. Keys are given straight to the panel's
// text box, characters as inserted text and special keys as command selectors, and advance() lets
// delayed work run, such as turning typed text into an emoji.
class ChatPaneEditPanelKeysTest : public ChatPaneTest {
protected:
    void SetUp() override
    {
        ChatPaneTest::SetUp();
        // Two of the three names start with "An", so typing "@An" still leaves members to choose
        // from.
        std::vector<IVelaBuddy*> members { &peer("ann@x", "Ann"), &peer("andy@x", "Andy"), &peer("bea@x", "Bea") };
        auto& team = group("g1");
        team.setMembers(members);
        team.setAnswer(&IVelaGroup::AmIInGroup, true);
        pane = makePane("g1");
        host->addSessionWithViewController(pane);
        host->window()->contentView()->addSubview(pane->view());
        host->window()->makeKeyAndOrderFront();
        pane->textView()->beginEditMessage(std::string("m1"), std::nullopt);
        // panel() dereferences this view, so a missing one must stop here; a fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(pane->textView()->editView());
        host->window()->makeFirstResponder(panel().textView());
    }
    void TearDown() override
    {
        // The member list is one shared window, so a list left open by a test is taken off its
        // parent before the pane goes, and the next test doesn't start with it.
        popup().removeFromPrarentWindow(nullptr);
        pane.reset();
        ChatPaneTest::TearDown();
    }

    Panel& panel() { return *pane->textView()->editView(); }
    VMChatInputBaseTextView& box() { return *panel().textView(); }
    VMChatGroupListWindowController& popup() { return *VMChatGroupListWindowController::defaultWindowController(); }
    // Inserts one char at a time, so checks that run on each keystroke see every step. The text
    // must be ASCII, as a longer UTF-8 character would be split into separate bytes.
    void type(const std::string& text)
    {
        for (char c : text)
            box().insertText(std::string(1, c));
    }
    // Gives "none" when nothing is selected, so tests can compare names without checking for a
    // selection first.
    std::string selectedName()
    {
        const auto selected = popup().getSelectedUserInfo();
        return selected ? (*selected)["name"].stringValue() : "none";
    }
    // Null both for plain text at that index and for an attachment whose cell is not an emoji.
    std::shared_ptr<VMPTEmojiCell> emojiAt(uint64_t index)
    {
        auto attachment = box().textStorage()->attributesAtIndex(index).attachment;
        return attachment ? std::dynamic_pointer_cast<VMPTEmojiCell>(attachment->cell) : nullptr;
    }

    std::shared_ptr<VMChatViewController> pane;
};

TEST_F(ChatPaneEditPanelKeysTest, TheLengthLimitShowsWhileTypingAndLiftsTheButtons)
{
    // One short of the limit: the first typed character makes 4096, which still fits, the second
    // makes 4097, which is too long, and deleting one gives 4096 again.
    box().setString(std::string(4095, 'a'));
    struct Case {
        const char* what;
        bool typeOne; // else delete one
        int64_t error;
        double spacing;
    } cases[] = {
        { "the 4096th character", true, Panel::kNoError, 8 },
        { "the 4097th character", true, Panel::kTooLong, 29 },
        { "back to 4096", false, Panel::kNoError, 8 },
    };
    // Each case continues from the text the one before it left, so their order matters.
    for (const auto& c : cases) {
        if (c.typeOne)
            type("a");
        else
            box().doCommandBySelector("deleteBackward:");
        EXPECT_EQ(panel().errorType(), c.error) << c.what;
        EXPECT_EQ(panel().saveButtonBottomHeight(), c.spacing) << c.what;
        // The button's real frame is read with no advance() in between, so the panel must be laid
        // out again during the keystroke itself; the gap grows from 8 to 29 to make room for the
        // error line.
        EXPECT_EQ(panel().saveButton()->frame().origin.y, c.spacing) << c.what;
        EXPECT_EQ(panel().errorLine()->isHidden(), c.error == Panel::kNoError) << c.what;
    }
    // The loop ended at 4096 characters, so this one brings the error back.
    type("a");
    EXPECT_EQ(panel().errorLine()->stringValue(),
              "The message is too long, please split it into multiple messages and then try it again.");
    EXPECT_GT(panel().errorLine()->frame().maxY(), 0);
    // The y axis points up here: the top edge of the line has to be lower than the bottom edge of
    // the button.
    EXPECT_LT(panel().errorLine()->frame().maxY(), panel().saveButton()->frame().origin.y) << "under the buttons";
}

TEST_F(ChatPaneEditPanelKeysTest, ANetworkErrorStaysWhileTyping)
{
    panel().updateUIForError(Panel::kNetworkError);
    // One character is far below the length limit, yet finding the length in order must not clear
    // an error of another kind.
    type("x");
    EXPECT_EQ(panel().errorType(), Panel::kNetworkError) << "until the next save or answer";
}

TEST_F(ChatPaneEditPanelKeysTest, BackspaceGivesATypedEmojiItsTextBackAndDeletesAPickedOne)
{
    type("ok :cry:");
    // The typed code becomes an emoji only after a short delay. "ok " takes indexes 0 to 2, so the
    // emoji's single attachment character is at 3.
    advance(0.2);
    ASSERT_TRUE(emojiAt(3));
    EXPECT_FALSE(emojiAt(3)->addByPanel());
    box().doCommandBySelector("deleteBackward:");
    EXPECT_EQ(box().string(), "ok :cry:");
    // The same wait that turned the code into an emoji before must now leave the restored text
    // alone.
    advance(0.2);
    EXPECT_EQ(box().string(), "ok :cry:") << "not turned into an emoji again";

    box().setString("");
    // The cell made with true counts as picked from the panel, so Backspace removes it whole
    // instead of putting ":laugh:" in its place.
    box().replaceCharactersInRange({ 0, 0 }, built_in_emoji::makeCell(2, ":laugh:", true)->attachmentString());
    box().doCommandBySelector("deleteBackward:");
    EXPECT_EQ(box().string(), "");
}

TEST_F(ChatPaneEditPanelKeysTest, AnAtOpensTheMemberListForThePanelAndTheArrowsAndEscapeWorkIt)
{
    type("hi@");
    EXPECT_FALSE(popup().isVisible()) << "an @ inside a word is no mention";
    // Emptying the box puts the next @ at the very start, with no letter before it.
    box().setString("");
    type("@");
    ASSERT_TRUE(popup().isVisible());
    EXPECT_TRUE(popup().isInEditView());
    // The @ is at index 0, so the text that filters the list begins at 1.
    EXPECT_EQ(box().atLocation(), 1) << "the key starts after the @";
    const std::string first = selectedName();
    box().doCommandBySelector("moveDown:");
    const std::string second = selectedName();
    EXPECT_NE(second, first);
    box().doCommandBySelector("moveUp:");
    EXPECT_EQ(selectedName(), first);
    box().doCommandBySelector("cancelOperation:");
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(box().string(), "@") << "the keys went to the list, not the text";
}

TEST_F(ChatPaneEditPanelKeysTest, ReturnPutsTheSelectedMemberInAfterTheListCloses)
{
    type("@An");
    ASSERT_TRUE(popup().isVisible());
    ASSERT_NE(selectedName(), "none");
    box().doCommandBySelector("insertNewline:");
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(box().string(), "@An") << "the member goes in once the text system is done";
    // Return only closes the list; the text is replaced by delayed work, which this lets run.
    advance(0.05);
    // The member's mention token and a space in place of "@An"; no line break.
    EXPECT_EQ(box().string(), "\xEF\xBF\xBC ");
}

TEST_F(ChatPaneEditPanelKeysTest, ACardItemHidesTheEmojiButtonAndSitsCloserToTheText)
{
    auto button = panel().emojiButton();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(box().textContainerInset(), ui::Size(7, 8));
    panel().setStyle(Panel::kCardItem);
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(box().textContainerInset(), ui::Size(0, 4));
    // Going back to the text style must undo both changes, the hidden button and the smaller
    // inset.
    panel().setStyle(Panel::kTextMessage);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(box().textContainerInset(), ui::Size(7, 8));
}

} // namespace
} // namespace ptui::test
