// The chat session handle: it keeps an ID and looks the session up on every
// call, on the simulated messenger.
#include <gtest/gtest.h>

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimGroup.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Session = IVelaChatSession;

// Drives VMMessageSessionAdapter against chat sessions of the simulated messenger. A test adds a
// session with its messages and answers, wraps it with adapterFor(), and then checks both what the
// handle returns and which calls reached the session. As the handle finds its session by ID on
// each call, answers changed later, or a dropped session, show up in the same handle. The call
// record is cleared where a test has to prove that nothing was asked, since setting up may leave
// calls in it.
class VMMessageSessionAdapterTest : public PreMeetingTest {
protected:
    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    std::shared_ptr<VMMessageSessionAdapter> adapterFor(sim::SimChatSession& session)
    {
        return VMMessageSessionAdapter::initWithMessageSession(&session);
    }
    // A group chat whose group has members of these names (in order).
    std::shared_ptr<VMMessageSessionAdapter> groupChat(const std::vector<std::string>& names)
    {
        auto& session = messenger().addSession("g1");
        session.setAnswer(&Session::IsGroup, true);
        // The session's answer is a plain pointer to this group, so the fixture has to own it for
        // as long as the session may be asked.
        m_group = std::make_unique<sim::SimGroup>(layer().calls(), "group");
        std::vector<IVelaBuddy*> members;
        for (size_t i = 0; i < names.size(); ++i) {
            // Members get the IDs m0@x, m1@x and so on, so that two members with the same or an
            // empty name remain different contacts.
            auto& buddy = messenger().addBuddy(QorString(("m" + std::to_string(i) + "@x").c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(names[i].c_str()));
            members.push_back(&buddy);
        }
        m_group->setMembers(members);
        session.setAnswer(&Session::GetSessionGroup, static_cast<IVelaGroup*>(m_group.get()));
        return adapterFor(session);
    }
    std::unique_ptr<sim::SimGroup> m_group;

    void TearDown() override
    {
        // The group outlives the base fixture's clean-up, because a session of the messenger may
        // still point to it until then.
        PreMeetingTest::TearDown();
        m_group.reset();
    }
};

TEST_F(VMMessageSessionAdapterTest, WithoutAnIDNothingIsAsked)
{
    auto adapter = VMMessageSessionAdapter::initWithMessageSession(nullptr);
    // Making the handle may itself make calls; from here on the record holds just those of the
    // getters below.
    calls().clear();

    EXPECT_EQ(adapter->getSessionID(), std::nullopt);
    EXPECT_FALSE(adapter->isGroup());
    EXPECT_EQ(adapter->getUnreadMessageCount(), 0u);
    // 100 is the answer when there is no message to ask, the same type that
    // VMMessageAdapter::init() gives its rows.
    EXPECT_EQ(adapter->getMessageTypeByID(std::string("m1")), 100);
    EXPECT_EQ(adapter->getLastMessage(), nullptr);
    EXPECT_EQ(calls().size(), 0u) << ::testing::PrintToString(calls().lines());
}

TEST_F(VMMessageSessionAdapterTest, OnceTheSessionIsGoneTheHandleAnswersNothing)
{
    auto& session = messenger().addSession("s1");
    session.addMessage("m1").setAnswer(&IVelaMessage::GetMessageType, 3);
    session.setAnswer(&Session::DeleteMessage, true);
    auto adapter = adapterFor(session);
    // These three answers show that the handle works while the session lives, so the empty ones
    // below can come only from the drop.
    ASSERT_NE(adapter->getMessageByID(std::string("m1")), nullptr);
    EXPECT_EQ(adapter->getMessageTypeByID(std::string("m1")), 3);
    EXPECT_TRUE(adapter->deleteMessage(std::string("m1")));

    messenger().dropSession("s1");

    // The ID is the handle's own copy and outlives the session.
    EXPECT_EQ(adapter->getSessionID(), "s1");
    EXPECT_EQ(adapter->getMessageByID(std::string("m1")), nullptr);
    EXPECT_FALSE(adapter->deleteMessage(std::string("m1")));
    EXPECT_EQ(adapter->getMessageTypeByID(std::string("m1")), 100);
}

TEST_F(VMMessageSessionAdapterTest, MessagesByIndexAreNilOnlyForANegativeIndex)
{
    auto& session = messenger().addSession("s1");
    auto adapter = adapterFor(session);
    calls().clear();

    // A negative index is turned away before the session is asked; the session's index is
    // unsigned.
    EXPECT_EQ(adapter->getMessageByIndex(-1), nullptr);
    EXPECT_EQ(calls().count(&Session::GetMessageByIndex), 0u);

    // The session has no messages, so index 4 finds none. The handle still returns a snapshot, the
    // same type 0 row that initWithMessage makes from null, so a caller cannot detect a missing
    // message by testing for null.
    auto empty = adapter->getMessageByIndex(4);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMessageType(), 0);
    EXPECT_EQ(empty->getMessageID(), std::nullopt);
    EXPECT_EQ(calls().last(&Session::GetMessageByIndex).arg<0>(), 4u);
}

TEST_F(VMMessageSessionAdapterTest, ASnapshotWithoutASenderNameGetsTheContactsName)
{
    // The order of adding matters: m2 is read by index 1 below, and m3 is the last message.
    auto& session = messenger().addSession("s1");
    session.addMessage("m1").setAnswer(&IVelaMessage::GetSenderID, QorString("jo@x"));
    session.addMessage("m2").setAnswer(&IVelaMessage::GetSenderID, QorString("nameless@x"));
    auto& named = session.addMessage("m3");
    named.setAnswer(&IVelaMessage::GetSenderID, QorString("jo@x"));
    named.setAnswer(&IVelaMessage::GetSenderName, QorString("Joanna"));
    messenger().addBuddy("jo@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Jo"));
    // This contact exists but has no screen name, which is a different case from an unknown
    // contact.
    messenger().addBuddy("nameless@x");
    auto adapter = adapterFor(session);

    EXPECT_EQ(adapter->getMessageByID(std::string("m1"))->getSenderName(), "Jo");
    EXPECT_EQ(calls().last(&IVelaMessenger::GetBuddyByJID).arguments, std::tuple(QorString("jo@x"), 0, 0));
    EXPECT_EQ(adapter->getMessageByIndex(1)->getSenderName(), "") << "a contact without a name gives the empty name";
    // The sender is jo@x again, but the name carried by the message wins over the contact's name
    // Jo.
    EXPECT_EQ(adapter->getMessageByID(std::string("m3"))->getSenderName(), "Joanna");
    EXPECT_EQ(adapter->getLastMessage()->getSenderName(), "Joanna");
}

TEST_F(VMMessageSessionAdapterTest, AGroupWithoutANameIsTitledByItsMembers)
{
    // A member without a name is skipped, and the separator follows a name unless that member is
    // the last in the list. So Ann, an empty name and Bob give "Ann, Bob", while Ann, Bob and an
    // empty name give "Ann, Bob, ": Bob is not last there, and his separator stays.
    const struct {
        std::vector<std::string> names;
        std::string title;
    } cases[] = {
        { { "Ann", "", "Bob" }, "Ann, Bob" },
        { { "Ann", "Bob", "" }, "Ann, Bob, " },
        { {}, "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupChat(c.names)->getSessionTitle(), c.title) << ::testing::PrintToString(c.names);
    }
    // The fixture still holds the group of the last round, which has no members. Its own name now
    // becomes the title where that round had an empty one.
    m_group->setAnswer(&IVelaGroup::GetGroupName, QorString("Team"));
    EXPECT_EQ(VMMessageSessionAdapter::initWithMessageSession(messenger().GetSessionByID("g1"))->getSessionTitle(),
              "Team");
}

TEST_F(VMMessageSessionAdapterTest, EditsMentionEveryoneThroughTheSessionsEntry)
{
    // The marker for everyone is taken out of the list, the session ID with .atall is added at the
    // end, and atAll becomes 1. For session s1, the marker followed by j1 is sent as j1, s1.atall.
    // Empty entries are dropped, and without the marker atAll stays 0.
    const struct {
        std::vector<std::string> atList;
        std::vector<std::string> sent;
        int32_t atAll;
    } cases[] = {
        { { "##@EVERYONE##", "j1" }, { "j1", "s1.atall" }, 1 },
        { { "##@EVERYONE##" }, { "s1.atall" }, 1 },
        { { "", "j1", "j2" }, { "j1", "j2" }, 0 },
        { {}, {}, 0 },
    };
    auto& session = messenger().addSession("s1");
    session.setAnswer(&Session::EditMessage, true);
    auto adapter = adapterFor(session);
    for (const auto& c : cases) {
        base::Array atList;
        for (const auto& jid : c.atList)
            atList.emplace_back(jid);
        base::Dictionary info;
        info.set("guid", base::Value("g-1"));
        info.set("body", base::Value("hello"));
        info.set("atList", base::Value(atList));
        EXPECT_TRUE(adapter->editMessage(info));
        const ChatEditRequest_s sent = calls().last(&Session::EditMessage).arg<0>();
        std::vector<std::string> mentions;
        for (const auto& jid : sent.atList)
            mentions.push_back(jid.str());
        EXPECT_EQ(mentions, c.sent) << ::testing::PrintToString(c.atList);
        EXPECT_EQ(sent.atAll, c.atAll);
        EXPECT_EQ(sent.sessionID, QorString("s1"));
        EXPECT_EQ(sent.body, QorString("hello"));
    }

    calls().clear();
    base::Dictionary noGuid;
    // An empty guid names no message to edit, so the edit is refused before the session is even
    // looked up.
    noGuid.set("guid", base::Value(""));
    EXPECT_FALSE(adapter->editMessage(noGuid));
    EXPECT_EQ(calls().size(), 0u);
}

TEST_F(VMMessageSessionAdapterTest, MarkedUnreadTimesComeNewestFirst)
{
    auto& session = messenger().addSession("s1");
    auto adapter = adapterFor(session);

    // The two empty results differ and must not be mixed up: a failed call gives an empty list,
    // while a successful call that finds nothing marked gives no list at all.
    EXPECT_EQ(adapter->getMarkUnreadMessageArray(), std::vector<int64_t> {}) << "a failed call";
    session.setMarkedUnreadTimes(std::vector<int64_t> {});
    EXPECT_EQ(adapter->getMarkUnreadMessageArray(), std::nullopt) << "none marked";
    // The times are given unsorted, so the order 9, 7, 5 has to come from the handle.
    session.setMarkedUnreadTimes(std::vector<int64_t> { 5, 9, 7 });
    EXPECT_EQ(adapter->getMarkUnreadMessageArray(), (std::vector<int64_t> { 9, 7, 5 }));
    EXPECT_EQ(adapter->getMarkedUnreadMsgCount(), 3u);
}

TEST_F(VMMessageSessionAdapterTest, APageWithAnIncompleteStatusKeepsTheRequestIDButGivesItsMessages)
{
    auto& session = messenger().addSession("s1");
    session.addMessage("m1");
    session.addMessage("m2");
    // A page holds message IDs, a request ID and a status. The empty ID and "gone", which the
    // session does not know, are skipped, so four IDs give two messages, in the page's order.
    session.setPage(sim::SimChatSession::Page { { "m2", "", "gone", "m1" }, "req-7", 3 });
    auto adapter = adapterFor(session);

    // The caller's value is filled beforehand to show that status 3 leaves it untouched instead of
    // clearing it.
    std::optional<std::string> requestID = "kept";
    const auto messages = adapter->getPrePageWithMessageID(std::string("m9"), requestID);
    EXPECT_EQ(requestID, "kept");
    ASSERT_TRUE(messages.has_value());
    ASSERT_EQ(messages->size(), 2u);
    EXPECT_EQ((*messages)[0]->getMessageID(), "m2");
    // The handle asks for a page of 20 messages, a size the caller has no say in.
    EXPECT_EQ(calls().last(&Session::GetPrePageMessages).arguments, std::tuple(QorString("m9"), 20));

    // With status 0 the request ID is passed on and replaces the caller's old value.
    session.setPage(sim::SimChatSession::Page { { "m1" }, "req-8", 0 });
    adapter->getPrePageWithMessageID(std::string("m9"), requestID);
    EXPECT_EQ(requestID, "req-8");
    // Without a message ID there is no place to page from, so the result is no list.
    EXPECT_EQ(adapter->getPrePageWithMessageID(std::string(""), requestID), std::nullopt);
}

TEST_F(VMMessageSessionAdapterTest, DistanceCountsTheMessagesBetweenTwoServerTimes)
{
    auto& session = messenger().addSession("s1");
    // The messages get the server times 1000 to 1011, one apart, so distances can be read off the
    // times.
    for (int i = 0; i < 12; ++i)
        session.addMessage(QorString(("m" + std::to_string(i)).c_str()))
            .setAnswer(&IVelaMessage::GetServerSideTime, uint64_t(1000 + i));
    auto adapter = adapterFor(session);
    auto oldMessage = VMMessageAdapter::init();
    oldMessage->svrSideTime = 1003;
    auto newMessage = VMMessageAdapter::init();
    newMessage->svrSideTime = 1010;

    // From 1003 to 1010 is 7 messages, and swapping the two arguments gives the same count, not a
    // negative or wrapped one.
    EXPECT_EQ(adapter->distanceOldMessage(*oldMessage, *newMessage), 7u);
    EXPECT_EQ(adapter->distanceOldMessage(*newMessage, *oldMessage), 7u);
    // The distance is counted in a range of 200 messages read from index 0.
    EXPECT_EQ(calls().last(&Session::GetMessages).arguments, std::tuple(0u, 200u, 0));
    // No message has the server time 5, and one end that is not found makes the distance 0.
    newMessage->svrSideTime = 5;
    EXPECT_EQ(adapter->distanceOldMessage(*oldMessage, *newMessage), 0u);
}

TEST_F(VMMessageSessionAdapterTest, EncryptedImagesAreResentWithTheKindOfTheirType)
{
    // Type 6 is sent as kind 5 and type 1 as kind 1; the other two types tried, 2 and 5, both
    // become kind 4.
    const struct {
        int32_t type;
        int32_t kind;
    } cases[] = { { 6, 5 }, { 1, 1 }, { 2, 4 }, { 5, 4 } };
    auto& session = messenger().addSession("s1");
    auto adapter = adapterFor(session);
    const base::Bytes preview { 1, 2, 3 };
    for (const auto& c : cases) {
        adapter->resendPendingE2EImageMessage(std::string("m1"), c.type, preview);
        const auto call = calls().last(&Session::ResendPendingE2EImageMessage);
        EXPECT_EQ(call.arg<2>().kind, c.kind) << c.type;
        EXPECT_EQ(call.arg<2>().length, 3);
        // The text sent along is a fixed notice, the same for each type.
        EXPECT_EQ(call.arg<1>(), QorString("[This is an encrypted message]"));
    }
    // Without preview bytes the call is still made, with a null pointer and length 0 that agree
    // with each other.
    adapter->resendPendingE2EImageMessage(std::string("m1"), 1, std::nullopt);
    const auto withoutData = calls().last(&Session::ResendPendingE2EImageMessage).arg<2>();
    EXPECT_EQ(withoutData.data, nullptr);
    EXPECT_EQ(withoutData.length, 0);
}

TEST_F(VMMessageSessionAdapterTest, LoadingARangeReadsItAndKeepsTheDirtyTime)
{
    auto& session = messenger().addSession("s1");
    auto& first = session.addMessage("m1");
    first.setAnswer(&IVelaMessage::IsUnread, true);
    session.addMessage("m2");
    // The count starts at 2 so that the 0 checked below shows the effect of loading the range.
    session.setAnswer(&Session::GetUnreadMessageCount, 2u);
    session.setDirtyTime(77);
    auto adapter = adapterFor(session);

    std::optional<int64_t> dirtyTime;
    const auto messages = adapter->getMessagesFrom(0, 10, dirtyTime);
    ASSERT_TRUE(messages.has_value());
    EXPECT_EQ(messages->size(), 2u);
    EXPECT_EQ(dirtyTime, 77);
    // The range is marked as read first and copied afterwards; in the other order this snapshot
    // would still say unread.
    EXPECT_FALSE((*messages)[0]->isUnread()) << "read before it was copied";
    EXPECT_EQ(adapter->getUnreadMessageCount(), 0u);

    // On a failed call the two loaders treat the dirty time differently: getMessagesFrom clears
    // the caller's value, while getMessages still fills in the session's 77. A caller has to go by
    // the missing list, not by the dirty time.
    session.setMessagesCallFails(true);
    EXPECT_EQ(adapter->getMessagesFrom(0, 10, dirtyTime), std::nullopt);
    EXPECT_EQ(dirtyTime, std::nullopt);
    EXPECT_EQ(adapter->getMessages(10, dirtyTime), std::nullopt);
    EXPECT_EQ(dirtyTime, 77) << "kept also when the call fails";
}

TEST_F(VMMessageSessionAdapterTest, DraftsAndAddOnMessagesGoThroughTheSession)
{
    auto& session = messenger().addSession("s1");
    auto adapter = adapterFor(session);
    // Saving no draft must read back as no draft, not as an empty text.
    adapter->saveMessageDraft(std::nullopt);
    EXPECT_EQ(adapter->getmessageDraft(), std::nullopt);
    adapter->saveMessageDraft(std::string("half a th"));
    EXPECT_EQ(adapter->getmessageDraft(), "half a th");

    // The session is asked here, but it has no ID to give for a new message, so the result is
    // empty.
    EXPECT_EQ(adapter->sendAddonMessage(std::string("card"), std::nullopt), std::nullopt) << "no message made";
    session.setAddonMessageId("new-1");
    EXPECT_EQ(adapter->sendAddonMessage(std::string("card"), std::nullopt), "new-1");
    EXPECT_EQ(adapter->sendAddonMessage(std::string(""), std::string("j")), std::nullopt);
    // Three sends make two calls, because the empty first text was refused before reaching the
    // session.
    EXPECT_EQ(calls().count(&Session::SendAddonMessage), 2u);
}

TEST_F(VMMessageSessionAdapterTest, NotificationsAndTheOwnSenderGoThroughTheMessengerFacade)
{
    auto& session = messenger().addSession("s1");
    session.addMessage("mine").setAnswer(&IVelaMessage::GetSenderID, QorString("me@x"));
    session.addMessage("theirs").setAnswer(&IVelaMessage::GetSenderID, QorString("you@x"));
    auto adapter = adapterFor(session);
    // Without the facade the handle falls back to fixed answers: notifications are on, they cannot
    // be set, and no message is one's own, even one sent by me@x.
    EXPECT_TRUE(adapter->receiveNotificationOn()) << "no facade: nothing is blocked";
    EXPECT_FALSE(adapter->ableToSetNotification());
    EXPECT_FALSE(adapter->getMessageByID(std::string("mine"))->isMyselfMsg());

    // The module's own facade, on the simulated messenger signed in as me@x.
    messenger().setMyself("me@x");
    messenger().setConnected(true);
    // The handle made earlier is used on: it picks up the facade at the time of the call, so it
    // need not be made again after sign-in.
    VPPTAppInterfaceAdapter::sharedInstance()->setMessengerHelper(VMMessengerAdapter::create());

    // Turning notifications off blocks the session in the messenger, and receiveNotificationOn()
    // then reads as the opposite of that block.
    EXPECT_TRUE(adapter->setReceiveNotification(false));
    EXPECT_TRUE(messenger().IsSessionBlocked(QorString("s1")));
    EXPECT_FALSE(adapter->receiveNotificationOn());
    EXPECT_TRUE(adapter->ableToSetNotification());
    // New snapshots are taken here, and their sender IDs are compared with the signed-in me@x.
    EXPECT_TRUE(adapter->getMessageByID(std::string("mine"))->isMyselfMsg());
    EXPECT_FALSE(adapter->getMessageByID(std::string("theirs"))->isMyselfMsg());
}

} // namespace
} // namespace ptui::test
