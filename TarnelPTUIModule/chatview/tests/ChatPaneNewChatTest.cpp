// The create view of a new chat: the recipient being typed and the
// directory search started for it, a chosen contact becoming a token, the
// recipients and the group name made of them, the chat the first message
// starts, and closing the view.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatPaneCreateViewTestSupport.h"
#include "ChatPaneNewChatTestSupport.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "ui/TextStorage.h"

namespace ptui::test {
namespace {

using IDs = std::vector<std::string>;

// Each test gets a fresh pane in its create view, held by a window host that records calls as
// strings instead of opening chats. Tests fill the recipients box, call the pane and compare the
// recorded strings and the messenger's calls.
class ChatPaneNewChatTest : public ChatPaneTest {
protected:
    void SetUp() override
    {
        ChatPaneTest::SetUp();
        // The signed-in user is set up before the pane exists. The screen name, or else the email,
        // ends up in the group names the tests expect.
        myself = &messenger().setMyself(kMe);
        myself->setAnswer(&IVelaBuddy::GetScreenName, QorString("Cat"));
        myself->setAnswer(&IVelaBuddy::GetEmail, QorString("cat@x.com"));
        chatWindow = std::make_shared<NewChatWindowHost>(host);
        // This special session ID gives the pane its create view with a recipients box, which the
        // ASSERT below makes sure of before any test uses it.
        pane = chatWindow->createViewControllerWithSessionID(VMChatViewController::kAddChatSessionID, true);
        chatWindow->addSessionWithViewController(pane);
        box = pane->inviteTextView();
        ASSERT_TRUE(box);
    }
    void TearDown() override
    {
        // The pane is cleaned up while its window host is still alive, then both are released
        // before the base fixture ends.
        pane->cleanUp();
        pane.reset();
        chatWindow.reset();
        ChatPaneTest::TearDown();
    }

    void addToken(const std::string& name, const std::string& jid) { addRecipientToken(*box, name, jid); }
    void type(const std::string& text)
    {
        // Inserting replaces the selection, so an empty range at the end is set first. Typed text
        // then lands after the tokens already there and overwrites none of them.
        box->setSelectedRange({ box->textStorage()->length(), 0 });
        box->insertText(text);
    }
    // Names stand for whole contacts: "ann" becomes a token named ann with the JID ann@x.
    void recipients(const IDs& names)
    {
        for (const auto& name : names)
            addToken(name, name + "@x");
    }

    // Borrowed from the simulated messenger, which hands it out by reference; the fixture must not
    // delete it.
    sim::SimBuddy* myself { nullptr };
    std::shared_ptr<NewChatWindowHost> chatWindow;
    std::shared_ptr<VMChatViewController> pane;
    std::shared_ptr<VMChatInviteTextView> box;
};

TEST_F(ChatPaneNewChatTest, RecipientsAreTheTokensOnceWithoutMeAndNameTheGroup)
{
    struct Token {
        std::string name, jid;
    };
    const struct Case {
        const char* what;
        std::vector<Token> tokens;
        const char* myScreenName;
        IDs jids;
        std::optional<std::string> groupName;
    } cases[] = {
        { "two", { { "Ann", "ann@x" }, { "Ben", "ben@x" } }, "Cat", { "ann@x", "ben@x" }, "Ann, Ben & Cat" },
        { "three", { { "Ann", "ann@x" }, { "Ben", "ben@x" }, { "Dan", "dan@x" } }, "Cat", { "ann@x", "ben@x", "dan@x" },
          "Ann, Ben & others" },
        { "me and a repeat", { { "Ann", "ann@x" }, { "Cat", kMe }, { "Annie", "ann@x" }, { "Ben", "ben@x" } }, "Cat",
          { "ann@x", "ben@x" }, "Ann, Ben & Cat" },
        { "no screen name", { { "Ann", "ann@x" }, { "Ben", "ben@x" } }, "", { "ann@x", "ben@x" }, "Ann, Ben & cat@x.com" },
        { "tokens without name or JID", { { "", "ann@x" }, { "Ben", "" }, { "Dan", "dan@x" } }, "Cat", { "dan@x" },
          std::nullopt },
    };
    for (const auto& c : cases) {
        box->setString("");
        // The name is cleared between cases, so the last one's missing name cannot be confused
        // with one left over from the case before.
        pane->setCreateName(std::nullopt);
        myself->setAnswer(&IVelaBuddy::GetScreenName, QorString(c.myScreenName));
        for (const auto& token : c.tokens)
            addToken(token.name, token.jid);
        // The recipients are collected before the name is read, as the name is made of them. Their
        // order is that of the tokens.
        EXPECT_EQ(pane->getInvitedUserInfo(), std::optional<IDs>(c.jids)) << c.what;
        EXPECT_EQ(pane->createName(), c.groupName) << c.what;
    }
    box->setString("");
    // An empty box gives no list at all, which callers can tell from a list with no entries.
    EXPECT_EQ(pane->getInvitedUserInfo(), std::nullopt) << "an empty box";
}

TEST_F(ChatPaneNewChatTest, OneRecipientOpensTheOneToOneChat)
{
    recipients({ "ann" });
    pane->createNewChat();
    // A single recipient needs no group: the window is switched straight to the chat with that
    // JID, and isCreating stays false because there is no answer to wait for.
    EXPECT_EQ(chatWindow->calls, IDs { "updateNewChatWithSessionID ann@x" });
    EXPECT_EQ(calls().count(&IVelaMessenger::CreateGroupChat), 0u);
    EXPECT_FALSE(pane->isCreating());
}

TEST_F(ChatPaneNewChatTest, TwoRecipientsMakeOneGroupRequestWithMeAdded)
{
    // The answer carries a request ID and an empty group ID, so the group is still being made when
    // the call returns.
    messenger().setCreateGroupChatResult({ 1, "r1", "", 0 });
    recipients({ "ann", "ben" });
    pane->createNewChat();
    // The pane is already creating, so this call must be ignored, or a double press of the send
    // key would make two groups.
    pane->createNewChat();
    ASSERT_EQ(calls().count(&IVelaMessenger::CreateGroupChat), 1u) << "the second send waits for the first";
    const GroupChatCreate_s parameters = std::get<0>(calls().last(&IVelaMessenger::CreateGroupChat).arguments);
    // My JID is missing from the collected recipients but belongs in the group, so it is added at
    // the end of the members.
    EXPECT_EQ(parameters.members, (std::vector<QorString> { "ann@x", "ben@x", kMe }));
    EXPECT_EQ(parameters.name, "ann, ben & Cat");
    EXPECT_EQ(parameters.groupType, VMChatViewController::kNewChatGroupType);
    // The number is checked besides the constant, so changing the constant by accident fails the
    // test.
    EXPECT_EQ(parameters.groupType, 80);
    EXPECT_TRUE(pane->isCreating());
    EXPECT_EQ(pane->createMUCRequestID(), "r1");
    // With the group not there yet, the window has nothing to open; the pane keeps "r1" to
    // recognise the answer by.
    EXPECT_TRUE(chatWindow->calls.empty());
}

TEST_F(ChatPaneNewChatTest, TheMessengersAnswerOpensTheGroupOrLetsTheUserSendAgain)
{
    // A group ID in the answer opens that group at once and becomes the awaited ID. With code 2
    // and a request ID the pane waits. A request ID alone is not enough: code 0 with "r3" and no
    // group counts as refused, so isCreating falls back to false and no ID is kept.
    const struct Case {
        const char* what;
        sim::SimMessenger::CreateGroupChatResult answer;
        IDs windowCalls;
        bool creating;
        std::optional<std::string> awaited;
    } cases[] = {
        { "a group of these members exists", { 0, "r1", "g1", 0 }, { "updateExistedMUCWithSessionID g1" }, true, "g1" },
        { "a request on its way", { 2, "r2", "", 0 }, {}, true, "r2" },
        { "neither group nor request", { 4, "", "", 0 }, {}, false, std::nullopt },
        { "a request refused", { 0, "r3", "", 0 }, {}, false, std::nullopt },
    };
    recipients({ "ann", "ben" });
    for (const auto& c : cases) {
        // The first two cases leave the pane creating, and in that state createNewChat() does
        // nothing, so the state is reset before each case. The recipients stay in the box
        // throughout.
        pane->setIsCreating(false);
        pane->setCreateMUCRequestID(std::nullopt);
        chatWindow->calls.clear();
        messenger().setCreateGroupChatResult(c.answer);
        pane->createNewChat();
        EXPECT_EQ(chatWindow->calls, c.windowCalls) << c.what;
        EXPECT_EQ(pane->isCreating(), c.creating) << c.what;
        EXPECT_EQ(pane->createMUCRequestID(), c.awaited) << c.what;
    }
    const size_t made = calls().count(&IVelaMessenger::CreateGroupChat);
    // Nothing is reset before this call: the refusal in the last case must itself have freed the
    // pane for another request.
    pane->createNewChat();
    EXPECT_EQ(calls().count(&IVelaMessenger::CreateGroupChat), made + 1) << "after a refusal the user can send again";
}

TEST_F(ChatPaneNewChatTest, TheDirectorySearchStartsHalfASecondAfterAKeyOfThreeCharacters)
{
    addToken("Ann", "ann@x");
    type("ab");
    EXPECT_EQ(pane->inviteSearchKey(), "ab");
    // The Ann token takes up one character, at index 0, so the key "ab" starts at 1 and is 2 long.
    EXPECT_EQ(pane->inviteRange(), (base::Range { 1, 2 })) << "the text after the last token";
    // A full second is twice the wait, so the missing search is due to the key's length of two and
    // not to the time.
    advance(1);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 0u);

    // The third character starts the wait. The space at 0.4 seconds starts it again, so at 0.8
    // only 0.4 have passed since the last change; the final 0.1 completes the half second.
    type("c");
    advance(0.4);
    type(" ");
    advance(0.4);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 0u) << "each change starts the wait again";
    advance(0.1);
    ASSERT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 1u);
    // The trailing space restarted the wait but is trimmed from the key that is searched.
    EXPECT_EQ(std::get<0>(calls().last(&IVelaMessenger::SearchBuddyByKey).arguments), "abc");
}

TEST_F(ChatPaneNewChatTest, AChosenContactReplacesTheKeyWithItsToken)
{
    addToken("Ann", "ann@x");
    type("be");
    // Typing may already have made the window record calls, so they are dropped to leave just
    // those of the choice.
    chatWindow->calls.clear();
    pane->selectUserInSearchList(base::Dictionary { { "name", base::Value("Ben") }, { "jid", base::Value("ben@x") } });
    // One character for Ann plus two for "be" made three. The key gives way to a single token
    // character, which leaves two.
    EXPECT_EQ(box->textStorage()->length(), 2u);
    EXPECT_EQ(pane->getInvitedUserInfo(), (std::optional<IDs>(IDs { "ann@x", "ben@x" })));
    EXPECT_EQ(chatWindow->calls, IDs { "closeSearchListWindow" });

    // The key's range left the text (the user deleted it meanwhile): nothing goes in, the list still closes.
    chatWindow->calls.clear();
    // The range would end at 5 in a text of length 2. Replacing it would reach past the end, so
    // the pane has to check the range against the text first.
    pane->setInviteRange({ 2, 3 });
    pane->selectUserInSearchList(base::Dictionary { { "name", base::Value("Dan") }, { "jid", base::Value("dan@x") } });
    EXPECT_EQ(box->textStorage()->length(), 2u);
    EXPECT_EQ(chatWindow->calls, IDs { "closeSearchListWindow" });
}

TEST_F(ChatPaneNewChatTest, ASelectionThatIsNotACaretAfterTheStartGivesNoKey)
{
    type("abc");
    // The range is kept to show that a selection without a key leaves it alone; a contact chosen
    // later still replaces the text that was typed.
    const base::Range before = pane->inviteRange();
    // The first is a caret with no text before it, the second a selection of two characters.
    // Neither marks a place where a key is being typed.
    for (const base::Range selection : { base::Range { 0, 0 }, base::Range { 1, 2 } }) {
        box->setSelectedRange(selection);
        EXPECT_EQ(pane->getInviteUserNameWhenSelectionChange(), std::nullopt);
        EXPECT_EQ(pane->inviteRange(), before);
    }
}

TEST_F(ChatPaneNewChatTest, ClosingTheCreateViewRemovesIt)
{
    pane->onCloseCreate();
    // Comparing the whole list also shows that closing makes no other recorded call, such as
    // opening a chat.
    EXPECT_EQ(chatWindow->calls, IDs { "removeSession ##add_chat## 0" });
}

} // namespace
} // namespace ptui::test
