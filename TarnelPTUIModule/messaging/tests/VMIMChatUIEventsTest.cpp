// The chat events: group-chat results, events passed to the chat manager
// and finding a group chat by its members.
#include <gtest/gtest.h>

#include "ContactEventsTestSupport.h"
#include "VCommonUI/VPAlert.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMPTAlertMgr.h"
#include "messaging/VMIMChatUIEvents.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// Raises events straight on one events object, with no sink or bridge in front of it, and reads
// the outcome from the log of the chat window, the shown alert or the calls recorded by the
// messenger.
class VMIMChatUIEventsTest : public ContactEventsTest {
protected:
    // A group chat whose members are those contacts.
    void groupOf(const std::string& id, std::vector<const char*> members)
    {
        std::vector<IVelaBuddy*> buddies;
        // Every JID becomes a buddy before the group exists, since the group takes its members as
        // one ready list of buddies.
        for (const char* jid : members)
            buddies.push_back(member(jid));
        auto& group = messenger().addGroup(QorString(id), QorString("G"));
        group.setMembers(buddies);
        // The chat session has the same ID as the group and must both answer that it is a group
        // and hand that group out. The cast gives the answer the interface type IVelaGroup*
        // instead of the simulated group's own type.
        auto& session = messenger().addSession(QorString(id));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
    }

    std::shared_ptr<VMIMChatUIEvents> events = VMIMChatUIEvents::create();
};

TEST_F(VMIMChatUIEventsTest, AFailedGroupOperationIsExplainedAndChangesNothing)
{
    // The result code is kept apart from the other arguments, so that one row can raise the same
    // event twice: with its error, then with 0.
    struct Case {
        const char* name;
        std::function<void(VMIMChatUIEvents&, int32_t)> raise;
        int32_t result;
        const char* alert;
        const char* success;
    };
    const base::Date at(1000);
    // Each alert ends in the row's own code, so a fixed text would not pass; rename uses -2 to
    // show that the sign is kept.
    const Case cases[] = {
        { "create", [&](VMIMChatUIEvents& e, int32_t r) { e.groupChatCreatedWithResult(r, "me@x", "g", at, "req"); }, 3,
          "Create group chat failed. Error:3", "chat addCreatedGroupSession g|req|me@x|0" },
        { "delete", [&](VMIMChatUIEvents& e, int32_t r) { e.groupDeletedWithResult(r, std::nullopt, "g", at); }, 7,
          "Leave group chat failed. Error:7", "chat removeSession g 2" },
        { "rename", [&](VMIMChatUIEvents& e, int32_t r) { e.groupNameChangedWithResult(r, "me@x", "g", "New", at); }, -2,
          "Change group chat name failed. Error:-2", "chat changeGroupChatNameWithId g|New" },
        { "remove", [&](VMIMChatUIEvents& e, int32_t r) { e.userRemovedFromGroupWithResult(r, "o@x", "g", "b@x", at); }, 9,
          "Remove user from group chat failed. Error:9", "chat removeGroupUser b@x g" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the success line of the row before, which would otherwise break the check that a
        // failure tells the chat side nothing.
        log->lines.clear();
        c.raise(*events, c.result);
        EXPECT_EQ(shownAlertText(), c.alert);
        EXPECT_TRUE(log->lines.empty());
        // The error alert must be gone before the event is raised again; only then does the empty
        // text below prove that success shows no alert.
        ptmanagers::alertMgr()->closeAlert();
        c.raise(*events, 0);
        EXPECT_EQ(log->lines, std::vector<std::string> { c.success });
        EXPECT_EQ(shownAlertText(), "");
    }
}

// The root's own chat manager, without a chat window open.
TEST_F(VMIMChatUIEventsTest, AFailureIsShownEvenWithoutAChatWindow)
{
    installRootWith({});
    log->lines.clear(); // the chat window of the root before closed
    events->groupDeletedWithResult(7, std::string("me@x"), "g", base::Date(0));
    EXPECT_EQ(shownAlertText(), "Leave group chat failed. Error:7");
    // With result 0 there is no alert to show and no open window to tell, so the event must pass
    // without leaving a line.
    events->groupDeletedWithResult(0, std::string("me@x"), "g", base::Date(0));
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(VMIMChatUIEventsTest, AGroupIsFoundByExactlyItsMembers)
{
    // The first group's members are a subset of the second's, so a search that accepted a partial
    // match could return the wrong chat.
    groupOf("ab@conference", { "a@x", "b@x" });
    groupOf("abc@conference", { "a@x", "b@x", "c@x" });
    struct Case {
        std::vector<std::string> jids;
        std::optional<std::string> found;
    };
    // Order does not matter, but the members must agree exactly. { a@x, a@x } has two entries,
    // like the first group, and { a@x, a@x, b@x } has three, like the second; both find nothing,
    // so comparing sizes alone is not enough. A@x differs from a@x by case, and an empty list
    // matches no group.
    const Case cases[] = {
        { { "b@x", "a@x" }, "ab@conference" },
        { { "c@x", "a@x", "b@x" }, "abc@conference" },
        { { "a@x" }, std::nullopt },
        { { "a@x", "a@x" }, std::nullopt },
        { { "a@x", "a@x", "b@x" }, std::nullopt },
        { { "A@x", "b@x" }, std::nullopt },
        { {}, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(events->getGroupIdWithBuddyIDs(c.jids), c.found) << joined(c.jids);
}

TEST_F(VMIMChatUIEventsTest, EventsReachTheChatWindowOnlyWithWhatTheyNeed)
{
    // The state set here comes back as YES in the expected setOnline line.
    chat->setIsOnline(true);
    messenger().addOutsideBuddy("me@x"); // the user's own card, found by the JID
    auto& session = messenger().addSession("s");
    session.addMessage("m1").setAnswer(&IVelaMessage::GetSenderID, QorString("a@x"));
    // Six events follow and two of them leave no line: the group change with an empty ID and the
    // system message that is null.
    events->groupInfoChangedWithID("");
    events->groupInfoChangedWithID("g");
    events->updateMyInfo();
    events->updateBuddyList();
    events->onMessageRecieved("s", "a@x", "m1");
    events->systemMessageReceived(nullptr);
    EXPECT_EQ(log->starting("chat "), (std::vector<std::string> {
                                          "chat updateUIWithSessionID g",
                                          "chat updateUserInfo me@x NO",
                                          "chat setOnline YES",
                                          "chat updateUI",
                                          "chat receiveMessage s m1 YES YES",
                                      }));
}

// The chat manager shows nothing of uploads: a manager that writes them down.
TEST_F(VMIMChatUIEventsTest, UploadEventsWithARequestReachTheChatManager)
{
    auto uploads = std::make_shared<UploadsChatMgr>();
    installRootWith({ nullptr, nullptr, uploads, nullptr, nullptr });
    // Four calls give two lines. Progress without a request ID is dropped, and so is a finished
    // upload with an empty web file ID, which is why only 20 and w1 are written down.
    events->onUploadFileProgressWithRequestID("", 10, 1, 1);
    events->onUploadFileProgressWithRequestID("r1", 20, 1, 1);
    events->onUploadFileDoneWithRequestID("r1", "", 0);
    events->onUploadFileDoneWithRequestID("r1", "w1", 0);
    EXPECT_EQ(uploads->lines, (std::vector<std::string> { "progress r1|20", "done r1|w1" }));
}

TEST_F(VMIMChatUIEventsTest, ASentMessageIsShownAsSentRightNow)
{
    // The event carries only IDs, so the session and its message must exist first for the body
    // "hi" to be found.
    auto& session = messenger().addSession("a@x");
    session.addMessage("m1").setAnswer(&IVelaMessage::GetBody, QorString("hi"));
    events->onIMMessageSent("a@x", "m1", 5);
    // Both assertions stop the test before an element that is missing or null is read.
    ASSERT_EQ(chatWindow->received.size(), 1u);
    ASSERT_NE(chatWindow->received[0], nullptr);
    EXPECT_TRUE(chatWindow->received[0]->m_sendRightNow);
    EXPECT_EQ(chatWindow->received[0]->m_msgBody, "hi");
}

TEST_F(VMIMChatUIEventsTest, RenamingAndLeavingGoToTheMessenger)
{
    messenger().addGroup("g@conference", "Old");
    // The rename is checked twice: the call reports true, and the messenger was handed the group
    // ID first and the new name second.
    EXPECT_TRUE(events->onModifyGroupNameWithId("g@conference", "New"));
    EXPECT_EQ(calls().last(&Messenger::RenameGroup).arguments, std::tuple(QorString("g@conference"), QorString("New")));
    // Leaving a group goes out as the messenger's DeleteGroup, with nothing but the group ID.
    events->onLeaveGroupWithId("g@conference");
    EXPECT_EQ(calls().last(&Messenger::DeleteGroup).arguments, std::tuple(QorString("g@conference")));
}

} // namespace
} // namespace ptui::test
