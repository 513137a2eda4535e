/*
 * Checks what the chat pane does with emoji: placing, opening and closing the picker window,
 * sending a pick to the right text box, sizing emoji in messages and in the input box, and
 * explaining a refused emoji. The picker tests read a recording picker, whose list of calls shows
 * both what the pane asked for and in which order. The font tests change text through the pane and
 * then read the font size at one character, where 0 means the plain text font. Settings of the
 * simulated messenger, group and app are changed inside the tests, and panes made by a test are
 * cleaned up there.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/tests/ChatPaneEmojiTestSupport.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "ui/Event.h"
#include "ui/Screen.h"

namespace ptui::test {
namespace {

const base::Value kYes(true);

class ChatPaneEmojiPickerTest : public ChatPaneEmojiTest {
protected:
    VMPTCheckEnterView& button() { return *pane->emojiButton(); }
    void enter() { button().mouseEntered(*mouse(ui::EventType::MouseEntered)); }
    void leave() { button().mouseExited(*mouse(ui::EventType::MouseExited)); }
    // The event carries the host window's number and an empty location; the handlers are called
    // directly, so no pointer has to be over the button.
    ui::EventRef mouse(ui::EventType type) { return ui::Event::mouseEvent(type, {}, host->window()->windowNumber()); }
    bool pickerShown() { return picker().window()->isVisible(); }
    // Moves the chat window so that the emoji button's left edge is at x on the screen.
    ui::Rect putButtonAt(double x)
    {
        const ui::Rect now = pane->emojiButtonFrame();
        const ui::Point origin = host->window()->frame().origin;
        // Moves the window by the distance the button still lacks. With the button at 300 and the
        // window at 100, asking for 600 puts the window at 400. The height stays the same, which a
        // later test relies on.
        host->window()->setFrameOrigin({ origin.x + x - now.origin.x, origin.y });
        // Read again after the move, so the caller gets the button's real place on the screen and
        // not the requested one.
        return pane->emojiButtonFrame();
    }
};

// The picker is centred over the button, but kept 4 units inside the screen's left and right
// edges. When it is pushed sideways, its pointer moves the other way to stay at the button's
// centre.
TEST_F(ChatPaneEmojiPickerTest, ThePickerSitsAboveTheButtonInsideTheScreenPointingAtIt)
{
    struct Case {
        const char* name;
        double screenX, screenWidth; // the host's screen
        double buttonFromLeft;       // the button's left edge from the screen's
        double originFromLeft;       // the picker's, from the screen's
        double pointer;
    };
    // The expected places are worked out from the picker's width, so they still hold if that width
    // changes.
    const double w = RecordingEmojiPicker::kWidth;
    // The button is 24 wide, so its centre lies 12 from its left edge. At 10 from the screen's
    // edge a centred picker would stick out, so it sits at 4 and its pointer at 10 + 12 - 4 = 18.
    // At the right edge it starts at 1440 - 4 - w.
    const Case cases[] = {
        { "centred", 0, 1440, 600, 600 - (w / 2 - 12), w / 2 },
        { "left edge", 0, 1440, 10, 4, 10 + 12 - 4 },
        { "right edge", 0, 1440, 1400, 1440 - 4 - w, 1400 + 12 - (1440 - 4 - w) },
        { "left edge of a screen left of the main one", -1280, 1280, 10, 4, 18 },
        { "right edge of that screen", -1280, 1280, 1250, 1280 - 4 - w, 1250 + 12 - (1280 - 4 - w) },
    };
    // A hidden button has an empty frame on the screen, and the picker could not be placed by it.
    ASSERT_FALSE(button().isHidden());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second screen only where the chat window is meant to be on it.
        std::vector<ui::ScreenDescription> screens { { ui::Rect(0, 0, 1440, 900), 25 } };
        // The second screen ends at x = 0, where the main one begins, so its coordinates are
        // negative and an edge check against 0 would go wrong there.
        if (c.screenX < 0)
            screens.push_back({ ui::Rect(-1280, 0, 1280, 800) });
        ui::Screen::setScreens(screens);
        // Each case starts with a closed picker, so its frame comes from a fresh opening.
        picker().close();
        const ui::Rect s = putButtonAt(c.screenX + c.buttonFromLeft);
        // The table counts on half of this width, 12, for the button's centre.
        ASSERT_DOUBLE_EQ(s.size.width, 24);
        pane->showEmojiWnd(&button());

        ASSERT_TRUE(pickerShown());
        const ui::Rect placed = picker().window()->frame();
        EXPECT_DOUBLE_EQ(placed.origin.x, c.screenX + c.originFromLeft);
        // The height depends on the button alone, so it must be the same rule in the pushed cases
        // as in the centred one.
        EXPECT_DOUBLE_EQ(placed.origin.y, s.origin.y + 21);
        EXPECT_DOUBLE_EQ(picker().content().angleLocation(), c.pointer);
        // True for the cases where an edge pushed the picker aside. In the left edge case the
        // pointer is at 4 + 18 = 22 from the screen's edge, which is the button's centre at 10 +
        // 12.
        if (c.originFromLeft != c.buttonFromLeft - (w / 2 - 12)) {
            EXPECT_DOUBLE_EQ(placed.origin.x + picker().content().angleLocation(), s.origin.x + 12)
                << "the pointer is under the button's centre";
        }
        EXPECT_EQ(picker().window()->parentWindow(), host->window());
        EXPECT_EQ(picker().attached.lock(), host);
    }
}

// An open picker does not follow by itself here: the test calls the pane's update after moving the
// window and expects the placing rules of the first opening.
TEST_F(ChatPaneEmojiPickerTest, TheHostWindowMovingPlacesTheOpenPickerAgainAndItsClosingClosesIt)
{
    putButtonAt(600);
    pane->showEmojiWnd(&button());
    const ui::Point first = picker().window()->frame().origin;
    // Going from 600 to 10 forces the change from a centred picker to one held at the left edge,
    // with the same 4 and 18 as in the table above.
    putButtonAt(10);
    pane->try2UpdateEmojiWndPosition();
    EXPECT_DOUBLE_EQ(picker().window()->frame().origin.x, 4);
    EXPECT_DOUBLE_EQ(picker().content().angleLocation(), 18);
    EXPECT_DOUBLE_EQ(picker().window()->frame().origin.y, first.y);

    pane->try2CloseEmojiWnd();
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(picker().calls.back(), "close");
}

// Leaving schedules a close instead of closing at once, so the mouse can return without the picker
// vanishing.
TEST_F(ChatPaneEmojiPickerTest, LeavingTheButtonSchedulesTheCloseAndComingBackCancelsIt)
{
    enter();
    ASSERT_TRUE(pickerShown());
    leave();
    enter();
    // Each entering tells the picker whose button it is, but the second one finds the window open
    // and cancels the pending close instead of showing it again.
    EXPECT_EQ(picker().calls,
              (std::vector<std::string> { "fromEdit NO", "show", "schedule close", "fromEdit NO", "cancel close" }));

    picker().calls.clear();
    // Outside the conversation view, entering and leaving must not reach the picker at all, hence
    // the empty call list.
    pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    leave();
    enter();
    EXPECT_TRUE(picker().calls.empty()) << "only the conversation view opens and closes the picker";
    pane->setShowMessageType(VMChatViewController::kShowConversation);

    // Another chat of the window is shown now: the picker is not this pane's.
    messenger().addSession("carl@x");
    auto carl = makePane("carl@x");
    host->addSessionWithViewController(carl);
    // The host's current chat decides whose picker it is. The first pane still exists, but its
    // leave and toggle must now do nothing.
    host->current = "carl@x";
    leave();
    pane->toggleEmojView(&button());
    EXPECT_TRUE(picker().calls.empty()) << "another pane's picker stays open";
    EXPECT_TRUE(pickerShown());
    carl->cleanUp();
}

TEST_F(ChatPaneEmojiPickerTest, AClickOpensThePickerOrMakesItsWindowKey)
{
    ASSERT_TRUE(button().sendAction());
    ASSERT_TRUE(pickerShown());
    // Takes the key state away from the picker, so that the second click has something to change.
    host->window()->makeKeyAndOrderFront();
    ASSERT_FALSE(picker().window()->isKeyWindow());
    button().sendAction();
    EXPECT_TRUE(picker().window()->isKeyWindow());
    // The second click adds no call: it makes the open window key and neither shows nor marks the
    // picker again.
    EXPECT_EQ(picker().calls, (std::vector<std::string> { "fromEdit NO", "show" }));
}

// Custom emoji are refused by any one of five conditions; each case below the plain chat turns on
// a single one.
TEST_F(ChatPaneEmojiPickerTest, CustomEmojiAreOfferedOnlyWhereTheChatMayTakeThem)
{
    struct Case {
        const char* name;
        const char* session;
        bool createView, editPanel, fileTransferOff, encrypted, forcedE2EGroup;
        bool offered;
    };
    const Case cases[] = {
        { "plain chat", "dan@x", false, false, false, false, false, true },
        { "create view", VMChatViewController::kAddChatSessionID, true, false, false, false, false, false },
        { "edit panel's button", "dan@x", false, true, false, false, false, false },
        { "file transfer off", "dan@x", false, false, true, false, false, false },
        { "encrypted chat", "dan@x", false, false, false, true, false, false },
        { "encrypted group", "g1", false, false, false, false, true, false },
    };
    peer("dan@x");
    group("g1").setAnswer(&IVelaGroup::IsForceE2E, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picker().close();
        // Both answers are set in each round, so a setting from the case before does not reach the
        // next one.
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsFileTransferDisabled, c.fileTransferOff);
        messenger().setAnswer(&IVelaMessenger::GetMyE2EOption, int32_t(c.encrypted ? 2 : 0));
        auto other = makePane(c.session, c.createView);
        host->addSessionWithViewController(other);
        // The pane's view has to be in a window, because a button outside one has no frame on the
        // screen and the picker would not open.
        host->window()->contentView()->addSubview(other->view());
        // A plain view is enough for the panel's button: the pane treats a sender that is not its
        // own emoji button as belonging to the edit panel.
        auto panelButton = ui::View::create(ui::Rect(10, 10, 24, 24));
        other->view()->addSubview(panelButton);
        // Starts from the opposite of the expected value, so the check passes only if showing the
        // picker really set it.
        picker().customEmojiEnabled = !c.offered;
        picker().calls.clear();
        ui::View* sender = c.editPanel ? panelButton.get() : other->emojiButton().get();
        other->showEmojiWnd(sender);

        EXPECT_EQ(picker().customEmojiEnabled, c.offered);
        ASSERT_FALSE(picker().calls.empty());
        EXPECT_EQ(picker().calls.front(), c.editPanel ? "fromEdit YES" : "fromEdit NO");
        other->cleanUp();
        other->view()->removeFromSuperview();
    }
}

// The panel's button counts only while the panel is visible, since before that there is no place
// on the screen for the picker to point at.
TEST_F(ChatPaneEmojiPickerTest, TheEditPanelsEmojiButtonOpensThePickerForThePanelOnlyWhileThePanelShows)
{
    list().beginEditMessage(std::string("m1"), std::nullopt);
    auto panel = list().editView();
    ASSERT_TRUE(panel);
    auto panelButton = panel->emojiButton();
    auto has = [&](const char* call) { return std::find(picker().calls.begin(), picker().calls.end(), call) != picker().calls.end(); };
    picker().calls.clear();
    panelButton->mouseEntered(*mouse(ui::EventType::MouseEntered));
    EXPECT_TRUE(picker().calls.empty()) << "the panel is not laid over a message yet";

    // Shown by hand in place of the list's drawing, which would normally lay the panel over its
    // message.
    panel->view()->setHidden(false);
    panelButton->mouseEntered(*mouse(ui::EventType::MouseEntered));
    EXPECT_TRUE(has("fromEdit YES"));
    EXPECT_TRUE(has("show"));
    picker().calls.clear();
    panelButton->mouseExited(*mouse(ui::EventType::MouseExited));
    EXPECT_EQ(picker().calls, std::vector<std::string> { "schedule close" });

    picker().close();
    // Closing is itself recorded, so the list is emptied after it and the checks below see just
    // the click.
    picker().calls.clear();
    panelButton->performClick();
    EXPECT_TRUE(has("fromEdit YES")) << "a click opens it too";
}

TEST_F(ChatPaneEmojiPickerTest, APickGoesToTheEditPanelWhenMarkedSoElseToTheInputBox)
{
    auto panel = VMChatEditMessageViewController::create();
    // Installs a panel without beginning an edit, so its text box starts without a message's text.
    list().setEditView(panel);
    auto panelBox = panel->textView();
    ASSERT_NE(panelBox, nullptr);
    panelBox->setSelectedRange({ 0, 0 });
    inputBox().setSelectedRange({ 0, 0 });
    // The "isFromEdit" mark sends the pick to the panel. The next pick lacks it and goes to the
    // input box, and two different emoji show that neither lands in both.
    pane->addEmoji(base::Dictionary { { "isFromEdit", kYes }, { "isFromUnicode", kYes }, { "UnicodeEmoji", "\U0001F600" } });
    pane->addEmoji(base::Dictionary { { "isFromUnicode", kYes }, { "UnicodeEmoji", "\U0001F602" } });

    EXPECT_EQ(panelBox->string(), "\U0001F600");
    EXPECT_EQ(inputBox().string(), "\U0001F602");
}

// An empty frame is the sign that the picker has nothing to sit over, so callers have to expect it
// for a hidden button and for one taken out of its window.
TEST_F(ChatPaneEmojiPickerTest, TheButtonFrameIsOnTheScreenAndZeroWhileHidden)
{
    const ui::Rect s = putButtonAt(500);
    EXPECT_DOUBLE_EQ(s.origin.x, 500);
    EXPECT_EQ(s, button().getRectInScreen());
    button().setHidden(true);
    EXPECT_EQ(pane->emojiButtonFrame(), ui::Rect());
    button().setHidden(false);
    pane->emojiButton()->removeFromSuperview();
    EXPECT_EQ(pane->emojiButtonFrame(), ui::Rect()) << "a button out of its window has no frame on the screen";
    // With no frame for the button the pane must leave the picker closed, not open it at the
    // screen's origin.
    pane->showEmojiWnd(&button());
    EXPECT_FALSE(pickerShown()) << "nor can the picker be placed over it";
}

class ChatPaneEmojiFontTest : public ChatPaneEmojiTest {
protected:
    void SetUp() override
    {
        ChatPaneEmojiTest::SetUp();
        // The simulated font also covers digits and the letter a, so being in the font does not
        // make a character an emoji; the pane has to filter such characters itself.
        picker().fonts->covered = { "\U0001F600", "\U0001F602", "\U0001F44D", "1", "2", "3", "a" };
    }
    // A message run as the list builds it: the text and its paragraph end.
    static ui::AttributedString run(const std::string& text) { return ui::AttributedString(text + "\u2029"); }
    static std::string repeated(const std::string& text, int times)
    {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += text;
        return out;
    }
};

TEST_F(ChatPaneEmojiFontTest, MessagesOfEmojiOnlyAreDrawnLarger)
{
    const std::string grin = "\U0001F600";
    struct Case {
        const char* name;
        std::string text;
        // Counted in UTF-16 units: the first emoji takes two and the space one, so index 3 is the
        // start of the second emoji, or the letter in the third case.
        uint64_t at;
        double size; // 0: the text font
    };
    // Size 30 is for a message of nothing but emoji, spaces and line breaks, 22 for emoji among
    // other characters. Length matters too: 99 emoji make 198 units and the paragraph end 199,
    // still large, while one more space makes 200 and drops the size to 22.
    const Case cases[] = {
        { "three emoji and spaces", grin + " \U0001F602 \U0001F44D", 3, 30 },
        { "the same with a letter", grin + " \U0001F602 \U0001F44D a", 3, 22 },
        { "the letter itself", grin + " a", 3, 0 },
        { "digits alone", "123", 0, 0 },
        { "an emoji the font lacks", grin + " \u2603", 0, 22 },
        { "99 emoji and the paragraph end: 199 units", repeated(grin, 99), 0, 30 },
        { "the same and a space: 200 units", repeated(grin, 99) + " ", 0, 22 },
        { "an emoji with a line break", grin + "\u2028" + grin, 3, 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::AttributedString text = run(c.text);
        pane->changeEmojiStringFont(text);
        EXPECT_EQ(emojiFontSize(text, c.at), c.size);
        // Sizing may change attributes only; the characters must stay as they were.
        EXPECT_EQ(text.string(), c.text + "\u2029");
    }
}

TEST_F(ChatPaneEmojiFontTest, ACustomEmojiAloneIsBig)
{
    // Once alone and once followed by a letter; the first is the case where the cell has to become
    // big.
    for (const char* after : { "", " a" }) {
        auto cell = VMPTEmojiCell::create();
        ui::AttributedString text = cell->attachmentString();
        text.append(std::string(after) + "\u2029");
        pane->changeEmojiStringFont(text);
        EXPECT_EQ(cell->isBigSize(), *after == '\0') << "followed by \"" << after << "\"";
        // A custom emoji is a cell in the text and gets no emoji font; its size is kept in the
        // cell's own flag.
        EXPECT_EQ(emojiFontSize(text, 0), 0);
    }
}

// Takes away first the manager that does the font check, then the font itself, and expects the
// plain text font both times.
TEST_F(ChatPaneEmojiFontTest, WithoutTheEmojiFontOrItsCheckTextsKeepTheTextFont)
{
    ui::AttributedString noCheck = run("\U0001F600");
    ptmanagers::chatMgr()->setCustomEmojiMgr(nullptr);
    pane->changeEmojiStringFont(noCheck);
    EXPECT_EQ(emojiFontSize(noCheck, 0), 0);
    EXPECT_FALSE(pane->isInEmojiFont("\U0001F600"));

    // The manager is put back before the font is removed, so the second half tests the missing
    // font alone.
    ptmanagers::chatMgr()->setCustomEmojiMgr(emoji);
    ui::FontManager::sharedFontManager()->unregisterFont(VMChatViewController::kEmojiFontName);
    ui::AttributedString noFont = run("\U0001F600");
    pane->changeEmojiStringFont(noFont);
    // Compares the whole attributed string, so an attribute left on any character would fail here
    // too.
    EXPECT_EQ(noFont, run("\U0001F600"));
    inputBox().textStorage()->setAttributedString(ui::AttributedString("\U0001F600 hi"));
    pane->textDidChange(inputBox());
    EXPECT_EQ(emojiFontSize(inputBox().textStorage()->attributedString(), 0), 0);
}

TEST_F(ChatPaneEmojiFontTest, TheListDrawsAReceivedMessageWithTheEmojiFont)
{
    Sim said;
    said.body = "\U0001F600 \U0001F602";
    pane->receiveMessage(simMessage("e1", said), true, true);
    const auto& storage = list().textStorage();
    // The search gives a byte offset in UTF-8, while the list's attributes are indexed in UTF-16
    // units, so the text before the emoji is measured again in those units. A failed search stays
    // kNotFound.
    const uint64_t at = storage->string().find("\U0001F600") == std::string::npos
        ? base::kNotFound
        : base::utf16Length(std::string_view(storage->string()).substr(0, storage->string().find("\U0001F600")));
    ASSERT_NE(at, base::kNotFound);
    EXPECT_EQ(emojiFontSize(storage->attributedString(), at), 30);
}

TEST_F(ChatPaneEmojiFontTest, TheInputBoxSizesEmojiUpTo499CharactersAndInARestoredDraft)
{
    // The emoji counts as 2, so 497 letters give 499 characters, which are still sized, and 498
    // give 500, which are not. Unlike a sent message, the box uses 22 for its emoji.
    for (const size_t letters : { size_t(497), size_t(498) }) {
        inputBox().textStorage()->setAttributedString(ui::AttributedString("\U0001F600" + std::string(letters, 'b')));
        pane->textDidChange(inputBox());
        EXPECT_EQ(emojiFontSize(inputBox().textStorage()->attributedString(), 0), letters == 497 ? 22 : 0)
            << 2 + letters << " characters";
    }

    auto box = VMChatInputTextView::create(ui::Rect(0, 0, 200, 40));
    // The pointer shares ownership with the pane but points at its delegate base, so the box can
    // call the pane without a second owner being made.
    box->setDelegate(std::shared_ptr<VMChatInputTextViewDelegate>(pane, pane.get()));
    // A draft is stored as a JSON array, in which the emoji is written as a surrogate pair.
    // Restoring it must size the emoji without a separate call to textDidChange.
    box->setSavedString(R"(["hi \ud83d\ude00"])");
    ASSERT_EQ(box->string(), "hi \U0001F600");
    // Index 3 follows the two letters and the space of "hi ".
    EXPECT_EQ(emojiFontSize(box->textStorage()->attributedString(), 3), 22);
    EXPECT_EQ(emojiFontSize(box->textStorage()->attributedString(), 0), 0);
}

TEST_F(ChatPaneEmojiFontTest, NotAnEmojiStrings)
{
    // True here means a single character that must not count as an emoji, even when the emoji font
    // covers it.
    for (const char* text : { "", " ", "*", "#", "0", "9", "a", "\t", "\n", "\u3000", "\u2028" })
        EXPECT_TRUE(VMChatViewController::isFilterEmojiString(text)) << "\"" << text << "\"";
    // False does not prove an emoji: "12" and an accented letter also pass the filter, so the font
    // check is still needed after it. A digit with its keycap marks passes as well, unlike the
    // bare digit.
    for (const char* text : { "\U0001F600", "\u2603", "1\uFE0F\u20E3", "12", "\u00e9" })
        EXPECT_FALSE(VMChatViewController::isFilterEmojiString(text)) << "\"" << text << "\"";
}

class ChatPaneRefusedEmojiTest : public ChatPaneEmojiTest { };

// The notice depends on the connection first and then on membership, and membership matters only
// in a group. With neither trouble the list must stay unchanged.
TEST_F(ChatPaneRefusedEmojiTest, ARefusalTellsWhyWhenOfflineOrOutsideTheGroup)
{
    struct Case {
        const char* name;
        bool connected, inGroup, isGroup;
        const char* notice; // null: none
    };
    const Case cases[] = {
        { "offline", false, true, false, VMChatViewController::kOfflineNotice },
        { "online, not in the group", true, false, true, VMChatViewController::kNotMemberNotice },
        { "online, in the group", true, true, true, nullptr },
        { "online, one-to-one", true, true, false, nullptr },
    };
    sim::SimGroup& team = group("g1");
    // The group gets another member; whether the user belongs to it is set apart, case by case,
    // through AmIInGroup.
    team.setMembers({ &messenger().addBuddy("ann@x") });
    int message = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messenger().setConnected(c.connected);
        team.setAnswer(&IVelaGroup::AmIInGroup, c.inGroup);
        auto chat = c.isGroup ? makePane("g1") : pane;
        if (c.isGroup)
            host->addSessionWithViewController(chat);
        chat->receiveMessage(simMessage("m" + std::to_string(++message)), true, true);
        chat->textView()->scrollPoint({ 0, 0 });
        // Scrolled to the top and with following turned off, the list is in the state where new
        // content could raise the unread count, which a notice must not do.
        chat->textView()->setShouldAutoScroll(false);
        const uint64_t unread = chat->unreadMessage();
        const std::string before = chat->textView()->textStorage()->string();
        chat->onSendEmojiFailed();

        const std::string after = chat->textView()->textStorage()->string();
        EXPECT_EQ(chat->unreadMessage(), unread) << "a notice is not unread";
        if (!c.notice) {
            EXPECT_EQ(after, before);
        } else {
            // The search starts where the old text ended, so it finds a notice added by this call
            // and not one already in the list.
            EXPECT_NE(after.find(c.notice, before.size()), std::string::npos);
            const auto& listed = chat->textView()->textStorage();
            // A find backwards from position 0 can match only at the start, so the result 0 means
            // that the ID begins with "temp_". It is read at the last character, so nothing may
            // follow the notice.
            EXPECT_EQ(listed->valueOfAttribute("messageID", listed->length() - 1).stringValue().rfind("temp_", 0), 0u)
                << "the notice ends the list";
        }
        // A group pane was made for this round and is cleaned up; the shared pane is opened again
        // so that the next case does not start from this one's list.
        if (c.isGroup)
            chat->cleanUp();
        else
            openPane();
    }
}

} // namespace
} // namespace ptui::test
