// Recalled messages, failed shares, edited code snippets and files deleted
// by others (I am me@x, "Me").
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "MessagingSinkTestSupport.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaGroup.h"
#include "messaging/VMIMUserListEvents.h"
#include "sim/SimChatSession.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimGroup.h"
#include "sim/SimPTApp.h"
#include "ui/Alert.h"

namespace ptui::test {
namespace {

using Line = std::tuple<std::string, std::string, std::string, int32_t>;

class SinkRecallFilesTest : public MessagingSinkTest {
protected:
    void SetUp() override
    {
        MessagingSinkTest::SetUp();
        signInAsMe();
        person("a@x", "Ann");
        person("x@x", "Xavier");
    }
    // A one-to-one session with the peer.
    sim::SimChatSession& chatWith(const char* peer) { return messenger().addSession(peer); }
    // A group session whose group is a room; I administer it when I own it.
    sim::SimChatSession& room(const char* id, bool iAdminister)
    {
        auto& group = messenger().addGroup(id, id);
        group.setAnswer(&IVelaGroup::IsRoom, true);
        group.setAnswer(&IVelaGroup::GetOwnerJID, QorString(iAdminister ? "me@x" : "x@x"));
        auto& session = messenger().addSession(id);
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
        return session;
    }
    RecallMessageInfo_s recall(const char* owner, const char* actor, const char* sessionID, int32_t kind = 1)
    {
        return RecallMessageInfo_s { owner, actor, kind, sessionID, "guid-1", 42'000, "m9", 3, 4 };
    }
    // The chats list rebuilds so far (it is rebuilt once after a burst of events).
    size_t chatsListRebuilds()
    {
        advance(VMIMUserListEvents::kRefreshDelay);
        return log->count("updateHistoryChatList");
    }
    std::vector<std::string> alerts;
    void answerAlerts()
    {
        ui::Alert::setScript([this](ui::Alert& alert) {
            alerts.push_back(alert.messageText() + " | " + alert.informativeText());
            return ui::kAlertFirstButtonReturn;
        });
    }
};

TEST_F(SinkRecallFilesTest, MyRecalledMessageGetsTheLineInGroupsAndChats)
{
    room("g@conference.x", false);
    chatWith("a@x");
    raise(&Messenger::OnMessageRecalled, recall("me@x", "me@x", "g@conference.x"), 1);
    EXPECT_EQ(chatsListRebuilds(), 1u);
    raise(&Messenger::OnMessageRecalled, recall("me@x", "me@x", "a@x"), 1);
    EXPECT_EQ(chatsListRebuilds(), 2u) << "each recall refreshes the chats list";
    EXPECT_EQ(stored(), (std::vector<Line> { { "g@conference.x", "", "You deleted a message", 80 },
                                             { "", "a@x", "You deleted a message", 80 } }));
    EXPECT_EQ(std::get<3>(calls().last(&IVelaMessenger::InsertSystemMessage).arguments).ToSeconds(), 42);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1]->getGroupID(), "a@x");
    EXPECT_EQ(shown()[1]->getSenderID(), "me@x");
    EXPECT_EQ(shown()[1]->getMessageType(), 80);
    EXPECT_EQ(notes->count("kIM_RecallMessage"), 2u);
}

TEST_F(SinkRecallFilesTest, APlainRecallOnlyPostsTheNotification)
{
    chatWith("a@x");
    raise(&Messenger::OnMessageRecalled, recall("me@x", "me@x", "a@x"), 0);
    EXPECT_EQ(info("kIM_RecallMessage"), (base::Dictionary { { "sessionID", "a@x" },
                                                            { "owner", "me@x" },
                                                            { "xmppGuid", "guid-1" },
                                                            { "result", 0 } }));
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(chatsListRebuilds(), 0u);
}

TEST_F(SinkRecallFilesTest, SomeoneElsesRecallShowsWhereIMaySeeIt)
{
    room("mine@conference.x", true);
    room("theirs@conference.x", false);
    raise(&Messenger::OnMessageRecalled, recall("a@x", "x@x", "mine@conference.x"), 1);
    EXPECT_EQ(stored(), (std::vector<Line> { { "mine@conference.x", "", "Ann deleted a message", 80 } }));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->getSenderID(), "a@x");
    EXPECT_EQ(chatsListRebuilds(), 1u);

    raise(&Messenger::OnMessageRecalled, recall("a@x", "x@x", "theirs@conference.x"), 1);
    EXPECT_EQ(chatsListRebuilds(), 2u);
    raise(&Messenger::OnMessageRecalled, recall("a@x", "me@x", "mine@conference.x", 2), 1);
    EXPECT_EQ(chatsListRebuilds(), 3u) << "the chats list follows every recall";
    EXPECT_EQ(stored().size(), 1u) << "not my room, or a quiet kind: no line";
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(SinkRecallFilesTest, AFailedShareShowsTheShareError)
{
    answerAlerts();
    auto& file = ptApp().fileContentMgr().addFile("w1");
    file.setAnswer(&IVelaFileInterface::GetFileName, QorString("plan.pdf"));
    raise(&Messenger::OnFileMessageShared, QorString("r1"), QorString("s1"), QorString("m1"), 0, 5u);
    raise(&Messenger::OnFileShared, QorString("r2"), QorString("w1"), 0, QorString("s1"), QorString("m2"), 6u);
    raise(&Messenger::OnFileShared, QorString("r3"), QorString("w1"), 0, QorString("s1"), QorString("m3"), 0u);
    EXPECT_EQ(alerts, (std::vector<std::string> { "Share Error |   cannot be shared.",
                                                  "Share Error | plan.pdf  cannot be shared." }));
    const auto shared = notes->notifications("kIM_ShareFile_back");
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(*shared[0].userInfo(), (base::Dictionary { { "sessionID", "s1" }, { "result", 5 }, { "messageID", "m1" } }));
}

TEST_F(SinkRecallFilesTest, AnEditedCodeSnippetAsksForDownloads)
{
    ptApp().fileContentMgr().addFile("w1").setAnswer(&IVelaFileInterface::GetFileType, 6);
    FileActionInfo_s edit;
    edit.action = 3;
    edit.webFileID = "w1";
    edit.actionOwner = "a@x";
    edit.fileName = "snippet.py";
    edit.fileSize = 5'000'000'000LL;
    edit.sessionMessages = { { "s1", "m1" }, { "s2", "" } };
    raise(&Messenger::OnFileActionByOther, edit);
    EXPECT_TRUE(notes->empty()) << "an entry without a message ID drops the whole edit";

    edit.sessionMessages = { { "s1", "m1" }, { "s2", "m2" } };
    raise(&Messenger::OnFileActionByOther, edit);
    EXPECT_EQ(notes->names(), (std::vector<std::string> { "kIM_NotifyCodeSnippetEditNeedDownload",
                                                         "kIM_FileDownloadSuccess", "kIM_FileDownloadSuccess" }));
    const base::Dictionary asked = info("kIM_NotifyCodeSnippetEditNeedDownload");
    EXPECT_EQ(asked["isEditContent"], base::Value(false));
    EXPECT_EQ(asked["fileSize"], base::Value(int64_t(5'000'000'000LL)));
    EXPECT_EQ(asked["sessionMsgDict"], base::Value(base::Dictionary { { "s1", "m1" }, { "s2", "m2" } }));
    EXPECT_EQ(info("kIM_FileDownloadSuccess")["result"], base::Value(0));

    notes->clear();
    edit.flags = FileActionInfo_s::kContentEdited;
    raise(&Messenger::OnFileActionByOther, edit);
    EXPECT_EQ(notes->names(), (std::vector<std::string> { "kIM_NotifyCodeSnippetEditNeedDownload" }));
}

TEST_F(SinkRecallFilesTest, AFileIDoNotOwnDeletedByAnotherIsNotedOnlyInARoomIAdminister)
{
    chatWith("x@x");
    room("mine@conference.x", true);
    room("theirs@conference.x", false);
    ptApp().fileContentMgr().addFile("w1").setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("x@x"));
    FileActionInfo_s deletion;
    deletion.action = 2;
    deletion.webFileID = "w1";
    deletion.actionOwner = "a@x";
    deletion.fileName = "plan.pdf";
    deletion.messageID = "m7";
    deletion.sessionIDs = { "x@x", "mine@conference.x", "theirs@conference.x", "" };
    raise(&Messenger::OnFileActionByOther, deletion);
    EXPECT_EQ(stored(), (std::vector<Line> { { "mine@conference.x", "", "Ann deleted a message", 88 } }));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->getMessageType(), 100);
    EXPECT_EQ(shown()[0]->getSenderID(), "a@x");
    const base::Dictionary deleted = onlyInfo("kIM_FileDeletedByOther");
    EXPECT_EQ(deleted["sessions"], base::Value(base::Array { "mine@conference.x", "theirs@conference.x", "x@x" }));
    EXPECT_EQ(deleted["type"], base::Value(2));
}

TEST_F(SinkRecallFilesTest, MyOwnFileDeletedIsNotedInEverySessionTheMessengerKnows)
{
    chatWith("x@x");
    room("theirs@conference.x", false);
    ptApp().fileContentMgr().addFile("w1").setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    FileActionInfo_s deletion;
    deletion.action = 2;
    deletion.webFileID = "w1";
    deletion.actionOwner = "a@x";
    deletion.fileName = "plan.pdf";
    deletion.sessionIDs = { "x@x", "theirs@conference.x", "gone@x" };
    raise(&Messenger::OnFileActionByOther, deletion);
    EXPECT_EQ(stored(), (std::vector<Line> { { "theirs@conference.x", "", "Ann deleted a message", 88 },
                                             { "", "x@x", "Ann deleted a message", 88 } }));
}

TEST_F(SinkRecallFilesTest, AnUnknownActorIsToldToTheBridgeButWritesNoLine)
{
    room("mine@conference.x", true);
    FileActionInfo_s deletion;
    deletion.action = 2;
    deletion.webFileID = "w1";
    deletion.actionOwner = "stranger@x";
    deletion.fileName = "plan.pdf";
    deletion.sessionIDs = { "mine@conference.x" };
    raise(&Messenger::OnFileActionByOther, deletion);
    EXPECT_EQ(notes->count("kIM_FileDeletedByOther"), 1u);
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace ptui::test
