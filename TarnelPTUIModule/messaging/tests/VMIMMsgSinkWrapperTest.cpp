// The sink bridge: which event object hears of each messenger event, what
// it posts, how connection reports and last-message refreshes are counted,
// and events that arrive off the main thread.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "SinkBridgeTestSupport.h"
#include "business/InvitationItem.h"
#include "core/VPInvitationItemAdapter.h"

namespace ptui::test {
namespace {

class VMIMMsgSinkWrapperTest : public SinkBridgeTest {
protected:
    void SetUp() override
    {
        SinkBridgeTest::SetUp();
        notes->setOnRecord([this](const base::Notification& posted) { log->add("posted " + posted.name()); });
    }
    // Runs the pending refreshes due within the seconds; true when the
    // last-message refresh was among them.
    bool refreshedWithin(double seconds)
    {
        const size_t before = log->count("list updateChatsListLastMessage");
        advance(seconds);
        return log->count("list updateChatsListLastMessage") > before;
    }
};

using Lines = std::vector<std::string>;
const Lines kFirstSuccess { "list onConnectRetrurn 0", "chat setOnline YES", "chat updateUI", "list updateChatSessionList" };

Lines concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(VMIMMsgSinkWrapperTest, ConnectionReportsReachTheBuddyListAndOnChangeTheChatManager)
{
    constexpr int kUnregister = -1;
    struct Case {
        const char* what;
        std::vector<int> reports;
        Lines lines;
        uint64_t connectType;
        bool refreshesLastMessages;
    };
    const Case cases[] = {
        { "a failure before the first success", { 7 }, {}, 0, false },
        { "the first success", { 0 }, kFirstSuccess, 1, false },
        { "a failure, then the first success", { 7, 0 }, kFirstSuccess, 1, false },
        { "success twice", { 0, 0 }, concat({ kFirstSuccess, { "list onConnectRetrurn 0" } }), 1, false },
        { "success, then a loss",
          { 0, 5 },
          concat({ kFirstSuccess, { "list onConnectRetrurn 5", "chat setOnline NO", "list updateChatSessionList" } }),
          2,
          true },
        { "success, sign-out, success", { 0, kUnregister, 0 }, concat({ kFirstSuccess, kFirstSuccess }), 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bridge->unregisterUISink();
        log->lines.clear();
        for (int report : c.reports) {
            if (report == kUnregister)
                bridge->unregisterUISink();
            else
                bridge->onConnectRetrurn(static_cast<uint32_t>(report));
        }
        EXPECT_EQ(log->lines, c.lines);
        EXPECT_EQ(bridge->connectType(), c.connectType);
        EXPECT_FALSE(refreshedWithin(0.49));
        EXPECT_EQ(refreshedWithin(0.01), c.refreshesLastMessages);
        EXPECT_FALSE(refreshedWithin(1.0));
    }
}

TEST_F(VMIMMsgSinkWrapperTest, ABurstOfLastMessageRequestsRefreshesOnceHalfASecondAfterTheLast)
{
    for (int i = 0; i < 10; ++i) {
        bridge->updateChatsListLastMessage();
        advance(i < 9 ? 0.1 : 0.0);
    }
    EXPECT_EQ(runLoop().pendingPerformCount(userList.get()), 1u);
    EXPECT_FALSE(refreshedWithin(0.49)) << "0.9 s + 0.49 s";
    EXPECT_TRUE(refreshedWithin(0.01)) << "at 1.4 s";
    EXPECT_FALSE(refreshedWithin(2.0));
    EXPECT_EQ(log->count("list updateChatsListLastMessage"), 1u);
}

TEST_F(VMIMMsgSinkWrapperTest, EachEventReachesItsEventObjectsInOrder)
{
    const base::Date time(100);
    struct Case {
        const char* what;
        std::function<void(VMIMMsgSinkWrapper&)> event;
        Lines lines;
    };
    const Case cases[] = {
        { "a group made with an error",
          [&](auto& b) { b.onMakeGroup(3, "owner", "group", time, "req"); },
          { "chatUI groupChatCreatedWithResult 3 owner group req", "list onGroupChatCreatedWithResult 3 group owner" } },
        { "a failed rename", [&](auto& b) { b.onModifyGroupName(4, "owner", "group", "name", time); },
          { "chatUI groupNameChangedWithResult 4 owner group name" } },
        { "a rename",
          [&](auto& b) { b.onModifyGroupName(0, "owner", "group", "name", time); },
          { "chatUI groupNameChangedWithResult 0 owner group name", "list changeGroupNameWithSessionID group name" } },
        { "a failed deletion by the administrator",
          [&](auto& b) { b.onDeleteGroup(5, std::nullopt, "group", time); },
          { "chatUI groupDeletedWithResult 5 nil group", "list onGroupDeletedWithResult 5 nil group" } },
        { "a failed addition", [&](auto& b) { b.onAddedToGroup(1, "owner", "group", {}, time); },
          { "chatUI userAddedToGroupWithResult 1 owner group 0" } },
        { "an addition",
          [&](auto& b) { b.onAddedToGroup(0, "owner", "group", { VMBuddyAdapter::initWithVelaBuddy(nullptr) }, time); },
          { "chatUI userAddedToGroupWithResult 0 owner group 1", "list addUsersWithBuddies 1 group" } },
        { "a removal",
          [&](auto& b) { b.onRemovedFromGroup(0, "owner", "group", "bob", time); },
          { "chatUI userRemovedFromGroupWithResult 0 owner group bob", "list removeUserWithJID bob group" } },
        { "a group without an ID", [](auto& b) { b.onGroupInfoChangedWithId(""); }, {} },
        { "a group's information",
          [](auto& b) { b.onGroupInfoChangedWithId("g"); },
          { "list onChatSessionUpdatedWithSessionId g", "chatUI groupInfoChangedWithID g" } },
        { "a presence change",
          [](auto& b) { b.onBuddyInfoUpdated("j", true); },
          { "list onBuddyInfoUpdated j YES", "chatUI onBuddyInfoUpdated j YES", "posted kIM_UpdateInviteNotification" } },
        { "my presence", [](auto& b) { b.onMyPresenceChanged(); }, { "list updateMyInfo", "chatUI updateMyInfo" } },
        { "the buddy list",
          [](auto& b) { b.onBuddyListUpdated(); },
          { "list onBuddyListUpdated", "list onUpdateSearchResult", "chatUI updateBuddyList", "chatUI onUpdateSearchResult" } },
        { "a search by key", [](auto& b) { b.onSearchBuddyByKey("ann", 0); }, { "list onSearchResultReturn ann 0" } },
        { "contact groups",
          [](auto& b) {
              b.onBuddyGroupsRemoved({ "g1", "g2" });
              b.onBuddyGroupMembersAdded("g3", { "a" });
              b.onRemoveContact("c");
          },
          { "list onBuddyGroupsRemoved g1,g2", "list onBuddyGroupMembersAdded g3 a", "list onRemoveContact c" } },
        { "a contact request", [](auto& b) { b.notifySubscribeRequest("j", "hi"); }, { "list notifySubscribeRequest j hi" } },
        { "the sessions",
          [](auto& b) {
              b.onChatSessionListUpdated();
              b.onChatSessionUpdatedWithId("s");
          },
          { "list onChatSessionListUpdated", "list onChatSessionUpdatedWithSessionId s" } },
        { "messages",
          [](auto& b) {
              b.onMessageSentConfirm("s", "m", 0);
              b.onMessageRecieved("s", "j", "m2");
              b.onSystemMessageReceive(nullptr);
              b.onInputStateChanged("s", 1);
          },
          { "chatUI onIMMessageSent s m 0", "chatUI onMessageRecieved s j m2", "chatUI systemMessageReceived nil",
            "chatUI inputStatusChangedWithSessionId s 1" } },
        { "history without a session", [](auto& b) { b.onHistoryReqComplete("r", "", 3, 0); }, {} },
        { "history without a request", [](auto& b) { b.onHistoryReqComplete("", "s", 3, 0); }, {} },
        { "an upload's progress without a request", [](auto& b) { b.onUploadFileProgressWithRequestID("", 5, 6, 7); }, {} },
        { "an upload's progress",
          [](auto& b) { b.onUploadFileProgressWithRequestID("r", 5, 6, 7); },
          { "chatUI onUploadFileProgressWithRequestID r 5 6 7" } },
        { "an upload done without a web ID", [](auto& b) { b.onUploadFileDoneWithRequestID("r", "", 0); }, {} },
        { "an upload done",
          [](auto& b) { b.onUploadFileDoneWithRequestID("r", "w", 0); },
          { "chatUI onUploadFileDoneWithRequestID r w 0" } },
        { "file lists and encryption",
          [](auto& b) {
              b.onQuerySessionFilesResponse("s", "r", 0, { "f" }, 9000000000);
              b.onE2ESessionStateUpdate("s", 2);
              b.onFTSend("m", "s", 1);
              b.onPublicRoomSearchBackWithCount(4, 8);
          },
          { "chatUI onQuerySessionFilesResponse s r 0 f 9000000000", "chatUI onE2ESessionStateUpdate s 2",
            "chatUI onFTSend m s 1", "chatUI onPublicRoomSearchBackWithCount 4 8" } },
        { "data ready and a new JID",
          [](auto& b) {
              b.onDataReady();
              b.onJIDUpdated();
          },
          {} },
    };
    for (const Case& c : cases) {
        log->lines.clear();
        c.event(*bridge);
        EXPECT_EQ(log->lines, c.lines) << c.what;
    }
}

TEST_F(VMIMMsgSinkWrapperTest, NotificationsCarryTheEventUnderFixedKeys)
{
    const base::Dictionary byOther { { "type", 1 }, { "fileID", "f" } };
    const base::Array found { base::Value("m1"), base::Value("m2") };
    struct Case {
        const char* name;
        std::function<void(VMIMMsgSinkWrapper&)> event;
        base::Dictionary userInfo;
    };
    const Case cases[] = {
        { "kIM_UpdateInviteNotification", [](auto& b) { b.onBuddyInfoUpdated("j", true); },
          { { "jid", "j" }, { "isOnlyPreseceChanged", true } } },
        { "kIM_SearchFile_back", [](auto& b) { b.onFileSearchBackWithRequestID("r", 2, std::nullopt); },
          { { "requestID", "r" }, { "result", 2u } } },
        { "kIM_SearchMessage_back", [](auto& b) { b.onMessageSearchBackWithRequestID("r", 0, VMIMMsgSinkWrapper::MessageHits {}); },
          { { "requestID", "r" }, { "messages", base::Array {} }, { "result", 0u } } },
        { "kIM_SyncHistoryMessages_back", [](auto& b) { b.onHistoryReqComplete("r", "s", 3, 1); },
          { { "requestID", "r" }, { "sessionID", "s" }, { "count", 3 }, { "errorCode", 1 } } },
        { "kIM_Download_WebFile_progress", [](auto& b) { b.onDownloadProgressWithRequestID("r", "f", 50, 1024, 8); },
          { { "requestID", "r" }, { "fileID", "f" }, { "ratio", 50u }, { "size", 1024 }, { "speed", 8 } } },
        { "kIM_Download_WebFile_downloaded", [](auto& b) { b.onWebFileDownloadedWithRequsetID("r", "f", -1); },
          { { "requestID", "r" }, { "fileID", "f" }, { "result", -1 } } },
        { "kIM_FileDeleted", [](auto& b) { b.onFileDeleteFile("f", "r", 0); },
          { { "requestID", "r" }, { "fileID", "f" }, { "result", 0u } } },
        { "kIM_FileDeletedByOther", [&](auto& b) { b.onFileDeletedByOther(byOther); }, byOther },
        { "kIM_FileMessageDeleted", [](auto& b) { b.onFileMessageDeletedInSession("s", "m"); },
          { { "sessionID", "s" }, { "messageID", "m" } } },
        { "kIM_MessageContext_back", [](auto& b) { b.onMessageContextBackWithRequestID("r", { "m1", "m2" }, "s"); },
          { { "requestID", "r" }, { "sessionID", "s" }, { "array", found } } },
        { "kIM_JoinPublicRoom_back", [](auto& b) { b.OnJoinRoom("room", 4); }, { { "roomID", "room" }, { "result", 4 } } },
    };
    for (const Case& c : cases) {
        notes->clear();
        c.event(*bridge);
        EXPECT_EQ(onlyInfo(c.name), c.userInfo) << c.name;
    }
}

TEST_F(VMIMMsgSinkWrapperTest, AMeetingCallFromChatIsPostedWithItsInvitation)
{
    const InvitationItem item {};
    const auto invitation = VPInvitationItemAdapter::initWithInvitationItem(&item);
    bridge->onCallReceived("s", "j", invitation);
    const auto posted = notes->last("Noti_IMCmd_Invitation");
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(posted->userInfo(), (base::Dictionary { { "param", invitation } }));
    EXPECT_EQ(log->lines, Lines { "posted Noti_IMCmd_Invitation" }) << "no event object hears of it";
}

TEST_F(VMIMMsgSinkWrapperTest, EventsFromAnotherThreadAreHandledOnTheMainThreadInOrder)
{
    std::thread messengerThread([this] {
        bridge->onConnectRetrurn(0);
        bridge->onBuddyInfoUpdated("j", false);
        bridge->onGroupInfoChangedWithId("g");
    });
    messengerThread.join();
    EXPECT_TRUE(log->lines.empty()) << "nothing runs on the messenger's thread";
    EXPECT_EQ(bridge->connectType(), 0u);
    runLoop().runPending();
    EXPECT_EQ(log->lines, concat({ kFirstSuccess,
                                   { "list onBuddyInfoUpdated j NO", "chatUI onBuddyInfoUpdated j NO",
                                     "posted kIM_UpdateInviteNotification", "list onChatSessionUpdatedWithSessionId g",
                                     "chatUI groupInfoChangedWithID g" } }));
    EXPECT_EQ(bridge->connectType(), 1u);
}

TEST_F(VMIMMsgSinkWrapperTest, EventsQueuedForABridgeThatIsGoneAreDropped)
{
    std::thread([this] { bridge->onMyPresenceChanged(); }).join();
    bridge->cleanup();
    bridge.reset();
    runLoop().runPending();
    EXPECT_EQ(log->lines, (Lines { "list cleanup", "chatUI cleanup" }));
}

} // namespace
} // namespace ptui::test
