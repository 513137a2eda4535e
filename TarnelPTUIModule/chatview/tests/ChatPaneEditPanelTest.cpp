// Editing a sent message in place: the live list's one panel, the "isEditing"
// mark of the run under edit, the messenger's answer to a save, the list
// rebuilt or the message deleted during an edit, an app card's item under
// edit, and Save's checks on the way to the messenger.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "business/ChatRecords.h"
#include "business/IVelaChatSession.h"
#include "business/MessageEventHelper.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "chatview/tests/AppCardTestSupport.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessengerHelpers.h"
#include "sim/SimPTApp.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Panel = VMChatEditMessageViewController;
// Compared whole with the panel's error line, both after a failed answer and after a Save while
// offline, so the two paths must show the same text byte for byte.
const std::string kNetworkErrorLine = "Network error\xEF\xBC\x8C" "please try again.";

// The user's texts in the live list of the chat with Bob; the messenger knows
// each under an XMPP GUID other than its ID, and its answers name the GUID.
class ChatPaneEditPanelTest : public ChatPaneDesktopTest {
protected:
    // Takes the GUID from the simulator's own rule, not from a received message, so a test can
    // also name the GUID of a message that was never in the chat, such as t9.
    static std::string guidOf(const std::string& id)
    {
        return sim::SimChatSession::defaultXMPPGuidOf(QorString(id)).str();
    }
    // Brings in a message sent by the user himself through the pane's receiveMessage, so that the
    // list holds a run under this ID which an edit can then find.
    void mine(const std::string& id, const std::string& body)
    {
        Sim sent = Sim().from(kMe);
        sent.body = body;
        pane->receiveMessage(simMessage(id, sent), true, false);
    }
    // The missing item info is what makes this a text edit; the card tests pass an EditItemInfo to
    // the same call.
    void edit(const std::string& id) { list().beginEditMessage(id, std::nullopt); }
    // Dereferences a pointer that is null until the first edit begins, so call this and the two
    // helpers below only after an edit has made the panel.
    Panel& panel() { return *list().editView(); }
    ui::View& panelView() { return *list().editView()->view(); }
    std::string panelText() { return panel().textView()->string(); }
    // "isEditing" over the whole run of the message (NO when only part of it carries it).
    bool marked(const std::string& id)
    {
        // The search for the attribute's extent is limited to the message's run. A mark that stops
        // short of the paragraph separator gives a shorter effective range, and the comparison
        // with the whole run then fails.
        const base::Range run = list().findMessageRangeWithMessageID(id);
        base::Range effective;
        const bool yes = list().textStorage()->valueOfAttribute("isEditing", run.location, &effective, run).boolValue();
        return yes && effective == run;
    }
    // Counts an "isEditing" attribute with any value, even NO. Ending an edit therefore has to
    // take the attribute away; setting it to false would still be found here.
    bool anyRunMarked()
    {
        bool found = false;
        const auto& storage = list().textStorage();
        storage->enumerateAttribute("isEditing", { 0, storage->length() }, ui::TextStorage::Direction::Forwards,
                                    [&](const ui::TextAttributes& only, base::Range) {
                                        found = found || !only.customValue("isEditing").isNull();
                                        return true;
                                    });
        return found;
    }
    // Calls the drawing step directly instead of waiting for the window. For a text edit this step
    // lays the panel over its message and shows it, so tests call it before they look at the
    // panel's frame or visibility.
    void drawList() { list().drawViewBackgroundInRect(list().visibleRect()); }
};

// Follows one panel through two edits: beginning the second has to clear the first message's mark,
// refill the text and hide the panel until the next drawing.
TEST_F(ChatPaneEditPanelTest, ASecondEditMovesTheMarkAndThePanelToItsMessage)
{
    mine("t1", "first text");
    mine("t2", "second text");
    EXPECT_FALSE(list().editView()) << "made by the first edit";

    edit("t1");
    ASSERT_TRUE(list().editView());
    // Kept to compare after the second edit, which must reuse this object and not make a new
    // panel.
    auto madeFirst = list().editView();
    EXPECT_EQ(panelView().superview().get(), &list());
    EXPECT_EQ(panel().delegate(), pane) << "the pane saves the panel's edits";
    EXPECT_EQ(panel().sessionID(), std::optional<std::string>(kSession));
    EXPECT_TRUE(marked("t1"));
    EXPECT_EQ(panel().guid(), std::optional<std::string>(guidOf("t1"))) << "a text edit is saved under the GUID";
    EXPECT_EQ(panel().style(), Panel::kTextMessage);
    EXPECT_EQ(panelText(), "first text") << "the run without its paragraph separator";
    // The text "first text" has 10 characters, so the selection covers all of it and typing
    // replaces the old text.
    EXPECT_EQ(panel().textView()->selectedRange(), (base::Range { 0, 10 }));
    EXPECT_EQ(host->window()->firstResponder(), panel().textView());
    drawList();
    EXPECT_FALSE(panelView().isHidden()) << "the drawing shows it at its message";

    edit("t2");
    EXPECT_EQ(list().editView(), madeFirst) << "one panel for the life of the list";
    EXPECT_FALSE(marked("t1"));
    EXPECT_TRUE(marked("t2"));
    EXPECT_EQ(list().editingMessageID(), std::optional<std::string>("t2"));
    EXPECT_EQ(panelText(), "second text");
    EXPECT_TRUE(panelView().isHidden()) << "hidden until the drawing places it again";
    drawList();
    EXPECT_FALSE(panelView().isHidden());
    // The place over t2, taken while the panel is shown; after the hide and redraw below the panel
    // must come back to exactly this frame.
    const ui::Rect second = panelView().frame();

    // A scroll to the end hides it until the next drawing, which lays it at its message again.
    pane->updateEditViewLocation();
    EXPECT_TRUE(panelView().isHidden());
    drawList();
    EXPECT_FALSE(panelView().isHidden());
    EXPECT_EQ(panelView().frame(), second);
}

// Separates two kinds of bad ID: an empty or missing one does not even make the panel, while an
// unknown one makes or keeps it, but with no text, GUID or mark.
TEST_F(ChatPaneEditPanelTest, AMessageNotInTheListGetsThePanelWithoutTextOrMark)
{
    mine("t1", "first text");
    list().beginEditMessage(std::string(), std::nullopt);
    list().beginEditMessage(std::nullopt, std::nullopt);
    EXPECT_FALSE(list().editView()) << "an empty ID starts nothing";

    // A real edit comes first so that the panel holds text and a GUID and t1 is marked. The checks
    // after the unknown ID then prove that these were cleared, not that they were never set.
    edit("t1");
    ASSERT_FALSE(panelText().empty());
    edit("gone");
    ASSERT_TRUE(list().editView());
    EXPECT_FALSE(panel().guid()) << "the messenger knows no GUID of it: nothing to save";
    EXPECT_EQ(panelText(), "");
    EXPECT_FALSE(anyRunMarked());
    drawList();
    EXPECT_TRUE(panelView().isHidden()) << "no run to lay it over";
}

TEST_F(ChatPaneEditPanelTest, EveryBeginPutsThePanelAboveTheOtherSubviews)
{
    mine("t1", "first text");
    edit("t1");
    // A subview added later goes to the end of the list, which is the top. The assertion below
    // makes sure the panel really is covered before the second begin has to raise it.
    list().addSubview(ui::View::create(ui::Rect(0, 0, 10, 10)));
    ASSERT_NE(list().subviews().back().get(), &panelView());

    edit("t1");
    EXPECT_EQ(list().subviews().back().get(), &panelView());

    // A panel moved out of the list is left where it is.
    auto elsewhere = ui::View::create();
    // Adding the panel's view to another parent takes it out of the list, and the next begin must
    // not pull it back.
    elsewhere->addSubview(list().editView()->view());
    edit("t1");
    EXPECT_EQ(panelView().superview(), elsewhere);
}

// Answers are matched by XMPP GUID. A failure keeps the edit open with an error line, a success
// closes it, and an answer for another message changes nothing.
TEST_F(ChatPaneEditPanelTest, TheMessengersAnswerIsTakenOnlyForTheMessageUnderEdit)
{
    mine("t1", "first text");
    edit("t1");
    auto answer = [&](bool ok, const std::string& guid) {
        pane->editMessageBack({ { "result", base::Value(ok) }, { "xmppGuid", base::Value(guid) } });
    };

    // Three answers that must not match: a failure and a success for another GUID, then a success
    // that names the message's ID where the GUID belongs.
    answer(false, guidOf("t9"));
    answer(true, guidOf("t9"));
    answer(true, "t1");
    EXPECT_EQ(panel().errorType(), Panel::kNoError) << "another message's answers, or the ID, are ignored";
    EXPECT_TRUE(marked("t1"));

    answer(false, guidOf("t1"));
    EXPECT_EQ(panel().errorType(), Panel::kNetworkError);
    EXPECT_EQ(panel().errorLine()->stringValue(), kNetworkErrorLine);
    EXPECT_TRUE(marked("t1"));

    // Shows the panel first. A text edit's panel is hidden until it is drawn, so without this step
    // the check for a hidden panel would pass even if the answer did nothing.
    drawList();
    answer(true, guidOf("t1"));
    EXPECT_TRUE(panelView().isHidden());
    EXPECT_EQ(panel().errorLine()->stringValue(), "");
    EXPECT_FALSE(anyRunMarked());
    EXPECT_FALSE(list().editingMessageID());

    // With no ID in the answer the panel takes it as its own.
    edit("t1");
    answer(false, "");
    EXPECT_EQ(panel().errorType(), Panel::kNetworkError);
}

// The whole road from the message menu: the edit is saved under the
// message's XMPP GUID, and the messenger's success answer, which names that
// GUID, closes the "Saving..." panel and shows the edited text.
TEST_F(ChatPaneEditPanelTest, AnEditFromTheMenuIsSavedUnderTheGuidAndClosedByTheAnswer)
{
    mine("t1", "first text");
    const base::Range run = list().findMessageRangeWithMessageID("t1");
    // One selected character inside the run is enough for the menu to act on the whole message.
    list().setSelectedRange({ run.location, 1 });
    pane->updateTextViewMenuWithInfo({ { "textView", base::Value(pane->textView()) }, { "showShare", false } });
    const auto menu = pane->chatMenu();
    ASSERT_TRUE(menu && menu->itemWithTag(9999)) << "the menu offers Edit";
    // Goes through the menu item's own action, so the edit begins without the test naming the
    // message; the ID checked below comes from the selection.
    ASSERT_TRUE(menu->performActionForItemAtIndex(menu->indexOfItemWithTag(9999)));
    ASSERT_TRUE(list().editView());
    EXPECT_EQ(list().editingMessageID(), std::optional<std::string>("t1"));

    panel().textView()->setString("edited text");
    panel().saveButton()->performClick();
    ASSERT_EQ(calls().count(&IVelaChatSession::EditMessage), 1u);
    // The first argument of the recorded call is the edit request, and its GUID must be the
    // messenger's, not the ID t1.
    EXPECT_EQ(std::get<0>(calls().last(&IVelaChatSession::EditMessage).arguments).guid, QorString(guidOf("t1")));
    EXPECT_EQ(panel().saveButton()->title(), "Saving...");

    // The simulated message gets its new body before the success answer arrives, because the list
    // is expected to show that text as soon as the answer has been handled.
    lastSimMessage->setAnswer(&IVelaMessage::GetBody, QorString("edited text"));
    pane->editMessageBack({ { "result", base::Value(true) }, { "xmppGuid", base::Value(guidOf("t1")) } });
    EXPECT_TRUE(panelView().isHidden());
    EXPECT_FALSE(list().editingMessageID());
    EXPECT_FALSE(anyRunMarked());
    EXPECT_EQ(panel().saveButton()->title(), "Save");
    // The run is looked up again because its length has changed: "first text" and its separator
    // take 11 characters, "edited text" and its separator 12, so the range found earlier would cut
    // off the end.
    const base::Range edited = list().findMessageRangeWithMessageID("t1");
    EXPECT_EQ(list().textStorage()->attributedSubstring(edited).string(), "edited text\u2029");
}

// The edit belongs to a message ID, not to a piece of text, so it outlives a rebuild of the list
// but not the deletion of its message.
TEST_F(ChatPaneEditPanelTest, ARebuiltListKeepsTheMarkAndADeletedMessageEndsTheEdit)
{
    mine("t1", "first text");
    mine("t2", "second text");
    edit("t1");
    auto session = pane->getChatSession();
    // The rebuild makes new runs from the session's messages, so the mark has to be put on again,
    // and on t1 alone.
    pane->reloadMessages({ session->getMessageByID("t1"), session->getMessageByID("t2") });
    EXPECT_TRUE(marked("t1"));
    EXPECT_FALSE(marked("t2"));

    // The panel must be visible here, or its staying open after t2 is deleted could not be told
    // from its being hidden all along.
    drawList();
    pane->deleteMessageWithID("t2");
    EXPECT_FALSE(panelView().isHidden()) << "another message went";
    pane->deleteMessageWithID("t1");
    EXPECT_TRUE(panelView().isHidden());
    EXPECT_FALSE(list().editingMessageID());
    // A drawing after the edit has ended must not place the panel again.
    drawList();
    EXPECT_TRUE(panelView().isHidden());

    // The message comes back with the next page: it is not under edit any more.
    pane->reloadMessages({ session->getMessageByID("t1"), session->getMessageByID("t2") });
    EXPECT_FALSE(anyRunMarked());
    drawList();
    EXPECT_TRUE(panelView().isHidden());
}


// Save stops at an empty or blank text, a text that is too long, a lost connection or a missing
// GUID. The EditMessage count stays at 0 until all of these are in order.
TEST_F(ChatPaneEditPanelTest, SaveChecksTheTextAndTheConnectionBeforeTheMessengerHearsOfIt)
{
    mine("t1", "first text");
    edit("t1");
    // Here error is the type expected after Save. An empty or blank text is refused without an
    // error, while 4097 characters and a lost connection each set their own type.
    struct Case {
        const char* what;
        std::string text;
        bool connected;
        int64_t error;
    } cases[] = {
        { "empty", "", true, Panel::kNoError },
        { "blank", " \n\t ", true, Panel::kNoError },
        { "too long", std::string(4097, 'a'), true, Panel::kTooLong },
        { "offline", "new text", false, Panel::kNetworkError },
    };
    for (const auto& c : cases) {
        // Clears the error of the case before; otherwise the kTooLong of the third case could
        // still be there when the offline case is checked.
        panel().updateUIForError(Panel::kNoError);
        panel().textView()->setString(c.text);
        messenger().setConnected(c.connected);
        panel().saveButton()->performClick();
        EXPECT_EQ(panel().errorType(), c.error) << c.what;
        // After a refused save the button stays usable, so the user can correct the text and press
        // it again.
        EXPECT_TRUE(panel().saveButton()->isEnabled()) << c.what;
    }
    // The offline case ran last, so its line is the one still shown.
    EXPECT_EQ(panel().errorLine()->stringValue(), kNetworkErrorLine);
    EXPECT_EQ(calls().count(&IVelaChatSession::EditMessage), 0u);

    messenger().setConnected(true);
    panel().textView()->setString(std::string(4096, 'a'));
    // With the connection back and the text one character shorter than the refused 4097, taking
    // the GUID away leaves the edit with no message to save to.
    panel().setGuid(std::nullopt);
    panel().saveEdit();
    EXPECT_EQ(calls().count(&IVelaChatSession::EditMessage), 0u) << "nothing to save without the message";

    panel().setGuid(guidOf("t1"));
    panel().textView()->setString("new text");
    panel().saveButton()->performClick();
    ASSERT_EQ(calls().count(&IVelaChatSession::EditMessage), 1u);
    const ChatEditRequest_s request = std::get<0>(calls().last(&IVelaChatSession::EditMessage).arguments);
    EXPECT_EQ(request.body, QorString("new text"));
    EXPECT_EQ(request.guid, QorString(guidOf("t1")));
    // While the answer is awaited the button is disabled, so the same edit cannot be sent twice
    // from it.
    EXPECT_FALSE(panel().saveButton()->isEnabled());
    EXPECT_EQ(panel().saveButton()->title(), "Saving...");
    EXPECT_TRUE(marked("t1")) << "open until the messenger answers";

    // A failed answer has to give the button and its title back, or the user could not try again.
    pane->editMessageBack({ { "result", base::Value(false) }, { "xmppGuid", base::Value(guidOf("t1")) } });
    EXPECT_TRUE(panel().saveButton()->isEnabled());
    EXPECT_EQ(panel().saveButton()->title(), "Save");
}

// Cancel clears the error, the mark and the editing ID, but closes the mention popup only when
// that was opened for the panel.
TEST_F(ChatPaneEditPanelTest, CancelClosesTheEditAndTheMentionPopupOpenedForThePanel)
{
    auto popup = VMChatGroupListWindowController::create();
    // Puts the test's popup in the place where the panel looks for the shared one. It is set back
    // to null at the end so that a later test does not find it.
    VMChatGroupListWindowController::setDefaultWindowControllerForTesting(popup);
    auto openPopup = [&](bool forPanel) {
        popup->setIsInEditView(forPanel);
        host->window()->addChildWindow(popup->window(), ui::WindowOrderingMode::Above);
        popup->window()->orderFront();
    };
    mine("t1", "first text");

    for (bool forPanel : { false, true }) {
        edit("t1");
        // Sets an error first, so that the later check for kNoError shows that Cancel cleared it.
        panel().updateUIForError(Panel::kTooLong);
        drawList();
        openPopup(forPanel);
        panel().cancelButton()->performClick();
        EXPECT_TRUE(panelView().isHidden());
        EXPECT_EQ(panel().errorType(), Panel::kNoError);
        EXPECT_FALSE(anyRunMarked());
        EXPECT_FALSE(list().editingMessageID());
        EXPECT_EQ(popup->isVisible(), !forPanel) << "the input box's popup stays";
        // Takes the popup off the window so that the next round starts without the one that Cancel
        // left open.
        popup->removeFromPrarentWindow(nullptr);
    }
    VMChatGroupListWindowController::setDefaultWindowControllerForTesting(nullptr);
}

TEST_F(ChatPaneEditPanelTest, InAOneToOneChatAnAtOpensNoMemberList)
{
    mine("t1", "first text");
    edit("t1");
    panel().textView()->setString("");
    panel().textView()->insertText("@");
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    // The shared popup may never have been made, so a null pointer counts as well as a hidden
    // window.
    EXPECT_FALSE(popup && popup->isVisible());
    EXPECT_EQ(panel().textView()->atLocation(), VMChatInputBaseTextView::kNoMention);
    EXPECT_EQ(panelText(), "@");
}

TEST_F(ChatPaneEditPanelTest, AnEmojiPickedForThePanelGoesIntoItsText)
{
    mine("t1", "first text");
    // The same pick is sent before and after the edit begins: the first must neither make a panel
    // nor fail, the second goes into the text.
    list().addEmojiToEditView({ { "isFromUnicode", base::Value(true) }, { "UnicodeEmoji", base::Value("\xF0\x9F\x98\x80") } });
    EXPECT_FALSE(list().editView()) << "no panel, nothing to do";
    edit("t1");
    list().addEmojiToEditView({ { "isFromUnicode", base::Value(true) }, { "UnicodeEmoji", base::Value("\xF0\x9F\x98\x80") } });
    EXPECT_EQ(panelText(), "\xF0\x9F\x98\x80") << "it replaces the selected text";
}

// An editable item of an app card in the live list.
class ChatPaneEditCardItemTest : public ChatPaneEditPanelTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the steps below already use the pane and its
        // list.
        ChatPaneEditPanelTest::SetUp();
        card = CardModel().head("Poll").message("Your answer").field(std::string("Answer"), std::string("yes")).cell();
        card->setMessageID(std::string("c1"));
        // The 3 is the length of "yes", the field's value; the panel is expected over the
        // rectangle that the card reports for its editable text.
        card->setEditRange({ 12, 3 });
        mine("t1", "first text");
        // Read before the card is appended, so the length of the text so far is the index that the
        // card's attachment character is about to get.
        cardIndex = list().textStorage()->length();
        ui::AttributedString run = card->attachmentString();
        run.append("\u2029", list().textAttribute());
        // The ID covers both the attachment character and the paragraph separator, so that the
        // list finds the card as a message run although it did not come through receiveMessage.
        run.addAttribute("messageID", std::string("c1"), { 0, run.length() });
        list().textStorage()->appendAttributedString(run);
    }
    void editItem(const std::string& id)
    {
        VMChatMessagesTextView::EditItemInfo info;
        ui::TextAttributes linked;
        // The item's text carries a link so that the test can see the panel drop it.
        linked.link = std::string("https://x.example/");
        info.attString = ui::AttributedString("yes", linked);
        info.eventID = "e1";
        info.event = "cmd answer";
        // Passing the info selects the card item path: the panel takes its text, event and event
        // ID from here and not from the message run.
        list().beginEditMessage(id, info);
    }
    // Where the panel belongs: the card's edit rectangle moved by its character's place.
    ui::Rect expectedFrame()
    {
        // The card's edit rectangle is relative to the card, so the origin of its character in the
        // list is added to give a frame in the list.
        const ui::Point at = list().rectForCharacterIndex(cardIndex).origin;
        return ui::rectOffset(card->editRect(), at.x, at.y);
    }

    std::shared_ptr<VMPTCommonAppCell> card;
    uint64_t cardIndex { 0 };
};

// A card item's panel is placed at once and again on each frame change tested here, with no call
// to drawList, unlike the panel of a text edit.
TEST_F(ChatPaneEditCardItemTest, ThePanelLiesOverTheItemAndFollowsTheListsFrame)
{
    editItem("c1");
    EXPECT_TRUE(list().isEditCell());
    EXPECT_EQ(panel().style(), Panel::kCardItem);
    EXPECT_EQ(panel().event(), std::optional<std::string>("cmd answer"));
    EXPECT_EQ(panel().eventID(), std::optional<std::string>("e1"));
    EXPECT_EQ(panelText(), "yes");
    EXPECT_FALSE(panel().textView()->textStorage()->attributesAtIndex(0).link) << "links are dropped";
    EXPECT_FALSE(anyRunMarked()) << "a card item is not marked";
    ASSERT_FALSE(card->editRect().size.width == 0 || card->editRect().size.height == 0);
    EXPECT_EQ(panelView().frame(), expectedFrame());
    EXPECT_FALSE(panelView().isHidden());

    ui::Rect frame = list().frame();
    // A width smaller by 120 may lay the text out anew, so the expected frame is worked out again
    // after the change.
    frame.size.width -= 120;
    list().setFrame(frame);
    EXPECT_EQ(panelView().frame(), expectedFrame()) << "placed again at the frame change";

    // A scroll to the end does not lose it: a card item is placed without the drawing.
    pane->updateEditViewLocation();
    EXPECT_FALSE(panelView().isHidden());

    list().endEditMessage();
    EXPECT_FALSE(list().isEditCell());
    // The frame at the end of the edit is kept, and the list is widened again to show that a
    // closed panel no longer moves with it.
    const ui::Rect last = panelView().frame();
    frame.size.width += 120;
    list().setFrame(frame);
    EXPECT_EQ(panelView().frame(), last) << "no longer follows the frame";
    EXPECT_TRUE(panelView().isHidden());
}

TEST_F(ChatPaneEditCardItemTest, DeletingTheCardEndsTheItemsEdit)
{
    editItem("c1");
    ASSERT_FALSE(panelView().isHidden());
    list().deleteMessageWithID("c1");
    EXPECT_TRUE(panelView().isHidden());
    EXPECT_FALSE(list().isEditCell());
    EXPECT_FALSE(list().editingMessageID());
}

// An item is saved through the message event item and closes at once, while a text edit goes
// through EditMessage and stays open until the answer.
TEST_F(ChatPaneEditCardItemTest, SavingAnItemSetsItsValueAndClosesThePanel)
{
    // Registers an event item for this session and message, which is the object that SetValue is
    // called on.
    ptApp().messageEventHelper().addItem(QorString(kSession), QorString("c1"));
    editItem("c1");
    panel().textView()->setString("no");
    panel().setEvent(std::string());
    panel().saveEdit();
    EXPECT_EQ(calls().count(&MessageEventItem::SetValue), 0u) << "an item without its command";

    panel().setEvent(std::string("cmd answer"));
    panel().setEventID(std::string());
    panel().saveEdit();
    EXPECT_EQ(calls().count(&MessageEventItem::SetValue), 0u) << "an item without its ID";
    // Both refused saves leave the panel open, so the typed answer is not lost.
    EXPECT_FALSE(panelView().isHidden());

    panel().setEventID(std::string("e1"));
    panel().saveButton()->performClick();
    // The call carries the item's ID and the new text; the command is needed for the save to go
    // ahead but is not among the arguments.
    EXPECT_EQ(calls().last(&MessageEventItem::SetValue).arguments, std::tuple(QorString("e1"), QorString("no")));
    EXPECT_TRUE(panelView().isHidden());
    EXPECT_FALSE(list().editingMessageID());
    EXPECT_FALSE(list().isEditCell());
    EXPECT_EQ(calls().count(&IVelaChatSession::EditMessage), 0u);
}

} // namespace
} // namespace ptui::test
