// The chats list: one row per chat with a one-line preview of its last
// message, the last-message search and single-chat updates.
#include <gtest/gtest.h>

#include "core/PTManagers.h"

#include "ContactEventsTestSupport.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "business/MessageStyleRecords.h"
#include "chatlists/VMIMMessageHelper.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// personChat and groupChat fill the simulated messenger, and the tests then read it back through
// the bridge's buddy-list events, either as the whole list with rows() or one chat at a time
// through the panel.
class ChatsListRowsTest : public ContactEventsTest {
protected:
    // A one-to-one chat with the contact whose last message has that type and body.
    sim::SimMessage& personChat(const std::string& jid, int32_t type, const char* body)
    {
        // The JID serves as session ID, contact JID and contact name alike, so a row can be
        // matched to its chat by that one string.
        auto& session = messenger().addSession(QorString(jid));
        // The cast gives the stored answer the interface pointer type that the getter returns,
        // instead of a pointer to the simulated class.
        session.setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(&contact(jid.c_str(), jid.c_str())));
        auto& message = session.addMessage(QorString("m-" + jid));
        message.setAnswer(&IVelaMessage::GetMessageType, type);
        message.setAnswer(&IVelaMessage::GetBody, QorString(body));
        return message;
    }
    // A group and its session share one ID. The session has no message yet, so a test that wants a
    // preview adds one to the returned session.
    sim::SimChatSession& groupChat(const std::string& id, const char* name)
    {
        auto& group = messenger().addGroup(QorString(id), QorString(name));
        auto& session = messenger().addSession(QorString(id));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
        return session;
    }
    std::vector<std::shared_ptr<VPFriend>> rows()
    {
        // An absent list becomes an empty one, so the size checks of the tests report it instead
        // of an empty optional being read.
        return events->getFriendInfoListFromChatSessions().value_or(std::vector<std::shared_ptr<VPFriend>> {});
    }

    // The buddy-list events of the bridge the root's messaging helper made.
    void SetUp() override
    {
        // The base has to run first, because it installs the root from which the messaging helper
        // is fetched on the next line.
        ContactEventsTest::SetUp();
        events = ptmanagers::imMessageHelper()->imSinkWrapper()->userListEvents();
        // A fatal failure here keeps the test body from running, so the tests can use events
        // without checking it.
        ASSERT_NE(events, nullptr);
    }

    std::shared_ptr<VMIMUserListEvents> events;
};

// Each case becomes a chat of its own, and all are read in one list, so row i must belong to case
// i.
TEST_F(ChatsListRowsTest, AOneToOneChatShowsItsLastMessageOrWhatKindItIs)
{
    struct Case {
        int32_t type;
        const char* body;
        std::vector<MessageStyleItem_s> styles;
        std::optional<std::string> preview;
    };
    const auto style = [](int32_t start, int32_t end, int32_t index) {
        MessageStyleItem_s item;
        item.start = start;
        item.end = end;
        item.emojiIndex = index;
        return item;
    };
    // Places count characters, not bytes: in "héllo world" the word "world" is 6 to 11 although é
    // takes two bytes in UTF-8. Index 19 is accepted and 20 is not. A record that ends past the 11
    // characters, is empty, runs backwards or has a negative start or index leaves the text
    // unchanged. Types 70 and 71 give no preview at all, which differs from an empty one.
    const std::vector<Case> cases = {
        { 0, "hello world", {}, "hello world" },
        { 50, "x", {}, "Missed Call" },
        { 52, "x", {}, "Incoming Call - Declined" },
        { 70, "x", {}, std::nullopt },
        { 71, "x", {}, std::nullopt },
        { 1, "x", {}, "[Image]" },
        { 10, "x", {}, "[File]" },
        { 0, "hello world", { style(0, 5, 2) }, ":laugh: world" },
        { 0, "hello world", { style(0, 5, 2), style(6, 11, 19) }, ":laugh: :party:" },
        { 0, "héllo world", { style(6, 11, 0) }, "héllo :smile:" },
        { 0, "hello world", { style(0, 5, 20) }, "hello world" },
        { 0, "hello world", { style(0, 12, 2) }, "hello world" },
        { 0, "hello world", { style(5, 0, 2) }, "hello world" },
        { 0, "hello world", { style(0, 5, -1) }, "hello world" },
        { 0, "hello world", { style(-3, 5, 2) }, "hello world" },
        { 0, "hello world", { style(3, 3, 2) }, "hello world" },
    };
    // Sized in full before the loop because the messages are given the addresses of its elements.
    // Growing the vector later would move them and leave those pointers dangling, and it must also
    // live until rows() has read the messages.
    std::vector<MessageExtension_s> extensions(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        auto& message = personChat("p" + std::to_string(i) + "@x", cases[i].type, cases[i].body);
        extensions[i].styleItems = cases[i].styles;
        // Only cases with records get an extension; the others keep whatever the simulated message
        // answers by default.
        if (!cases[i].styles.empty())
            message.setAnswer(&IVelaMessage::GetExtension, static_cast<void*>(&extensions[i]));
    }
    const auto list = rows();
    ASSERT_EQ(list.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->JID(), "p" + std::to_string(i) + "@x");
        EXPECT_EQ(list[i]->customMessage(), cases[i].preview);
        EXPECT_FALSE(list[i]->isGroup());
    }
}

// Each case sets the sender, the message type and the two mention flags of one group chat, and the
// row must combine them into its preview and mention type.
TEST_F(ChatsListRowsTest, AGroupChatShowsTheSenderBeforeTheMessageAndTheMentions)
{
    // Carl's e-mail differs from both his name and his JID, so the preview shows which of the
    // three stands in for a missing sender name.
    contact("carl@x", "Carl").setAnswer(&IVelaBuddy::GetEmail, QorString("carl@mail"));
    struct Case {
        const char* senderName;
        const char* senderID;
        int32_t type;
        bool atMe, atAll;
        const char* preview;
        uint64_t mention;
    };
    // With no sender name the sender's ID is looked up: carl@x gives "carl@mail: hi", while the
    // unknown nobody@x leaves only ": hi". Type 21 shows its body with no sender before it. A
    // mention of me wins over a mention of all, so both flags together give 1, the second alone 2
    // and neither 0.
    const Case cases[] = {
        { "Bob", "bob@x", 1, false, false, "Bob: [Image]", 0 },
        { "", "carl@x", 0, true, true, "carl@mail: hi", 1 },
        { "", "nobody@x", 0, false, true, ": hi", 2 },
        { "Bob", "bob@x", 21, false, false, "hi", 0 },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& session = groupChat("g" + std::to_string(i) + "@conference", "Team");
        session.setAnswer(&IVelaChatSession::HasUnreadMessageAtMe, cases[i].atMe);
        session.setAnswer(&IVelaChatSession::HasUnreadMessageAtAll, cases[i].atAll);
        auto& message = session.addMessage("m");
        message.setAnswer(&IVelaMessage::GetMessageType, cases[i].type);
        message.setAnswer(&IVelaMessage::GetBody, QorString("hi"));
        message.setAnswer(&IVelaMessage::GetSenderName, QorString(cases[i].senderName));
        message.setAnswer(&IVelaMessage::GetSenderID, QorString(cases[i].senderID));
    }
    // This chat has no message and is added last, so list.back() below is its row: an empty
    // preview and no time.
    groupChat("quiet@conference", "Quiet");
    const auto list = rows();
    ASSERT_EQ(list.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->JID(), "g" + std::to_string(i) + "@conference");
        EXPECT_EQ(list[i]->friendId(), list[i]->JID());
        EXPECT_EQ(list[i]->friendName(), "Team");
        EXPECT_TRUE(list[i]->isGroup());
        EXPECT_EQ(list[i]->customMessage(), cases[i].preview);
        EXPECT_EQ(list[i]->mentionType(), cases[i].mention);
    }
    EXPECT_EQ(list.back()->customMessage(), "");
    EXPECT_FALSE(list.back()->time().has_value());
}

TEST_F(ChatsListRowsTest, TheLastMessageSearchAsksForTheFirstFifteenChats)
{
    // With no chats there is nothing to ask for, so the messenger must not be called at all.
    events->updateChatsListLastMessage();
    EXPECT_TRUE(calls().calls(&Messenger::SearchSessionsLastMessageCtx).empty());
    std::vector<QorString> expected;
    // Twenty chats are added and only s0 to s14 are expected, in the order they were added.
    for (int i = 0; i < 20; ++i) {
        personChat("s" + std::to_string(i) + "@x", 0, "x");
        if (i < 15)
            expected.push_back(QorString("s" + std::to_string(i) + "@x"));
    }
    events->updateChatsListLastMessage();
    EXPECT_EQ(calls().last(&Messenger::SearchSessionsLastMessageCtx).arguments, std::tuple(expected));
}

// A known group chat and an unknown ID are reported in turn; only the first may reach the panel.
TEST_F(ChatsListRowsTest, AnUpdatedChatGoesToThePanelWithItsRawBody)
{
    auto& session = groupChat("g@conference", "Team");
    session.setAnswer(&IVelaChatSession::HasUnreadMessageAtAll, true);
    session.addMessage("m").setAnswer(&IVelaMessage::GetBody, QorString("raw"));
    events->onChatSessionUpdatedWithSessionId("g@conference");
    EXPECT_EQ(log->lines, (std::vector<std::string> { "onChatSessionUpdatedWithSessionId g@conference",
                                                      "updateHistoryChat g@conference" }));
    ASSERT_NE(panel->lastChat, nullptr);
    // The row carries the body as it is, with no sender and colon before it, unlike a group chat's
    // preview in the whole list.
    EXPECT_EQ(panel->lastChat->customMessage(), "raw");
    EXPECT_EQ(panel->lastChat->mentionType(), 2u);
    // Emptied so that the check below sees only what the unknown chat causes.
    log->lines.clear();
    events->onChatSessionUpdatedWithSessionId("unknown@conference");
    EXPECT_TRUE(log->lines.empty());
}

// The same room is reported twice, first with a non-zero result and then with zero, and only the
// second may lead to anything.
TEST_F(ChatsListRowsTest, ARoomICreatedIsSavedToTheContacts)
{
    messenger().setConnected(true);
    auto& group = messenger().addGroup("room@conference", "Room");
    group.setAnswer(&IVelaGroup::IsRoom, true);
    // The owner is the JID that the fixture gave the signed-in user, which makes this a room of
    // one's own.
    group.setAnswer(&IVelaGroup::GetOwnerJID, QorString("me@x"));
    // Result 3 leaves the panel untold, although the room already exists in the messenger.
    events->onGroupChatCreatedWithResult(3, "room@conference", "me@x");
    EXPECT_TRUE(log->lines.empty());
    events->onGroupChatCreatedWithResult(0, "room@conference", "me@x");
    EXPECT_EQ(log->lines, (std::vector<std::string> { "groupCreatedWithGroupId room@conference|me@x",
                                                      "saveOrRemoveGroup room@conference YES" }));
    // Saving has to reach the messenger as well as the panel; the lines checked above show the
    // panel's part alone.
    EXPECT_EQ(calls().last(&Messenger::SaveGroupToContacts).arguments, std::tuple(QorString("room@conference"), true));
}

} // namespace
} // namespace ptui::test
