#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContactEventsTestSupport.h"
#include "base/test/NotificationRecorder.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMIMChatUIEvents.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"
#include "ptui/test/ChatMgrRootStandIn.h"

namespace ptui::test {

// The buddy-list events, writing "list <call> <arguments>" for what the
// bridge tells them.
class RecordingUserListEvents final : public VMIMUserListEvents {
public:
    explicit RecordingUserListEvents(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    void cleanup() override { add("cleanup"); }
    void onConnectRetrurn(uint32_t code) override { add("onConnectRetrurn " + std::to_string(code)); }
    void onBuddyInfoUpdated(const std::string& jid, bool presenceOnly) override
    {
        add("onBuddyInfoUpdated " + jid + " " + yesNo(presenceOnly));
    }
    void updateMyInfo() override { add("updateMyInfo"); }
    void onUpdateSearchResult() override { add("onUpdateSearchResult"); }
    void onSearchResultReturn(const std::string& key, uint32_t result) override
    {
        add("onSearchResultReturn " + key + " " + std::to_string(result));
    }
    void onSearchBuddy(const std::string& key, uint32_t result) override
    {
        add("onSearchBuddy " + key + " " + std::to_string(result));
    }
    void notifySubscribeRequest(const std::string& jid, const std::string& message) override
    {
        add("notifySubscribeRequest " + jid + " " + message);
    }
    void notifySubscriptionAccepted(const std::string& jid) override { add("notifySubscriptionAccepted " + jid); }
    void notifySubscriptionDenied(const std::string& jid) override { add("notifySubscriptionDenied " + jid); }
    void notifySubscribeRequestUpdated(const std::string& jid) override { add("notifySubscribeRequestUpdated " + jid); }
    void onBuddyListUpdated() override { add("onBuddyListUpdated"); }
    void onBuddyGroupsRemoved(const IDs& ids) override { add("onBuddyGroupsRemoved " + joined(ids)); }
    void onBuddyGroupAdded(const std::string& id) override { add("onBuddyGroupAdded " + id); }
    void onBuddyGroupInfoUpdated(const std::string& id) override { add("onBuddyGroupInfoUpdated " + id); }
    void onBuddyGroupMembersAdded(const std::string& id, const IDs& jids) override
    {
        add("onBuddyGroupMembersAdded " + id + " " + joined(jids));
    }
    void onBuddyGroupReload(const std::string& id) override { add("onBuddyGroupReload " + id); }
    void onBuddyGroupMembersRemoved(const std::string& id, const IDs& jids) override
    {
        add("onBuddyGroupMembersRemoved " + id + " " + joined(jids));
    }
    void onRemoveContact(const std::string& jid) override { add("onRemoveContact " + jid); }
    void onChatSessionListUpdated() override { add("onChatSessionListUpdated"); }
    void updateChatSessionList() override { add("updateChatSessionList"); }
    void updateChatsListLastMessage() override { add("updateChatsListLastMessage"); }
    void onChatSessionUpdatedWithSessionId(const std::string& id) override { add("onChatSessionUpdatedWithSessionId " + id); }
    void onGroupChatCreatedWithResult(int32_t result, const std::string& groupId, const std::string& creatorId) override
    {
        add("onGroupChatCreatedWithResult " + std::to_string(result) + " " + groupId + " " + creatorId);
    }
    void onGroupDeletedWithResult(int32_t result, const std::optional<std::string>& owner, const std::string& groupId,
                                  base::Date) override
    {
        add("onGroupDeletedWithResult " + std::to_string(result) + " " + owner.value_or("nil") + " " + groupId);
    }
    void changeGroupNameWithSessionID(const std::string& id, const std::string& name) override
    {
        add("changeGroupNameWithSessionID " + id + " " + name);
    }
    void removeUserWithJID(const std::string& jid, const std::string& id) override
    {
        add("removeUserWithJID " + jid + " " + id);
    }
    void addUsersWithBuddies(const BuddyList& buddies, const std::string& id) override
    {
        add("addUsersWithBuddies " + std::to_string(buddies.size()) + " " + id);
    }

private:
    void add(const std::string& line) { m_log->add("list " + line); }
    std::shared_ptr<CallLines> m_log;
};

// The chat events, writing "chatUI <call> <arguments>".
class RecordingChatUIEvents final : public VMIMChatUIEvents {
public:
    explicit RecordingChatUIEvents(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    void cleanup() override { add("cleanup"); }
    void groupChatCreatedWithResult(int32_t result, const std::string& owner, const std::string& groupId, base::Date,
                                    const std::string& requestID) override
    {
        add("groupChatCreatedWithResult " + std::to_string(result) + " " + owner + " " + groupId + " " + requestID);
    }
    void groupDeletedWithResult(int32_t result, const std::optional<std::string>& owner, const std::string& groupId,
                                base::Date) override
    {
        add("groupDeletedWithResult " + std::to_string(result) + " " + owner.value_or("nil") + " " + groupId);
    }
    void groupNameChangedWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                    const std::string& newName, base::Date) override
    {
        add("groupNameChangedWithResult " + std::to_string(result) + " " + owner + " " + groupId + " " + newName);
    }
    void userAddedToGroupWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                    const BuddyList& buddies, base::Date) override
    {
        add("userAddedToGroupWithResult " + std::to_string(result) + " " + owner + " " + groupId + " "
            + std::to_string(buddies.size()));
    }
    void userRemovedFromGroupWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                        const std::string& buddyId, base::Date) override
    {
        add("userRemovedFromGroupWithResult " + std::to_string(result) + " " + owner + " " + groupId + " " + buddyId);
    }
    void onIMMessageSent(const std::string& sessionID, const std::string& messageID, uint32_t result) override
    {
        add("onIMMessageSent " + sessionID + " " + messageID + " " + std::to_string(result));
    }
    void onMessageRecieved(const std::string& sessionID, const std::string& senderID, const std::string& messageID) override
    {
        add("onMessageRecieved " + sessionID + " " + senderID + " " + messageID);
    }
    void systemMessageReceived(const std::shared_ptr<VMMessageAdapter>& message) override
    {
        add(std::string("systemMessageReceived ") + (message ? "message" : "nil"));
    }
    void onUpdateSearchResult() override { add("onUpdateSearchResult"); }
    void onBuddyInfoUpdated(const std::string& jid, bool presenceOnly) override
    {
        add("onBuddyInfoUpdated " + jid + " " + yesNo(presenceOnly));
    }
    void updateBuddyList() override { add("updateBuddyList"); }
    void updateMyInfo() override { add("updateMyInfo"); }
    void groupInfoChangedWithID(const std::string& id) override { add("groupInfoChangedWithID " + id); }
    void inputStatusChangedWithSessionId(const std::string& id, uint32_t status) override
    {
        add("inputStatusChangedWithSessionId " + id + " " + std::to_string(status));
    }
    void onFTSend(const std::string& messageID, const std::string& sessionID, uint32_t result) override
    {
        add("onFTSend " + messageID + " " + sessionID + " " + std::to_string(result));
    }
    void onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID, uint32_t state) override
    {
        add("onE2EMessageStateUpdate " + messageID + " " + sessionID + " " + std::to_string(state));
    }
    void onE2ESessionStateUpdate(const std::string& sessionID, uint32_t state) override
    {
        add("onE2ESessionStateUpdate " + sessionID + " " + std::to_string(state));
    }
    void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex) override
    {
        add("onPublicRoomSearchBackWithCount " + std::to_string(count) + " " + std::to_string(fromIndex));
    }
    void onUploadFileProgressWithRequestID(const std::string& requestID, uint32_t ratio, uint32_t size,
                                           uint32_t speed) override
    {
        add("onUploadFileProgressWithRequestID " + requestID + " " + std::to_string(ratio) + " " + std::to_string(size)
            + " " + std::to_string(speed));
    }
    void onUploadFileDoneWithRequestID(const std::string& requestID, const std::string& webID, int32_t result) override
    {
        add("onUploadFileDoneWithRequestID " + requestID + " " + webID + " " + std::to_string(result));
    }
    void onQueryMyFilesResponse(const std::string& requestID, int32_t result, const IDs& ids, int64_t time) override
    {
        add("onQueryMyFilesResponse " + requestID + " " + std::to_string(result) + " " + joined(ids) + " "
            + std::to_string(time));
    }
    void onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID, int32_t result,
                                     const IDs& ids, int64_t time) override
    {
        add("onQuerySessionFilesResponse " + sessionID + " " + requestID + " " + std::to_string(result) + " "
            + joined(ids) + " " + std::to_string(time));
    }
    void onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result, const IDs& ids,
                                          int64_t time) override
    {
        add("onQueryFilesSharedWithMeResponse " + requestID + " " + std::to_string(result) + " " + joined(ids) + " "
            + std::to_string(time));
    }

private:
    void add(const std::string& line) { m_log->add("chatUI " + line); }
    std::shared_ptr<CallLines> m_log;
};

// The module brought up, a root with the real chat manager (its declared
// chat window open and recording), and the real bridge (with its real sink)
// whose two event objects are replaced by recording ones, all writing into
// one log. Notifications are recorded from the end of SetUp on.
class SinkBridgeTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        VMChatMgr::Makers makers;
        makers.chatWindow = [chatLog = log] { return std::make_shared<RecordingChatWindow>(chatLog); };
        auto chat = VMChatMgr::create(makers);
        chat->createChatWindow();
        ChatMgrRootStandIn::install(chat);
        bridge = VMIMMsgSinkWrapper::create();
        bridge->setUserListEvents(userList);
        bridge->setChatUIEvents(chatUI);
        notes.emplace();
    }
    void TearDown() override
    {
        notes.reset();
        bridge.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    // The userInfo of the only notification of that name.
    base::Dictionary onlyInfo(std::string_view name)
    {
        const auto posted = notes->notifications(name);
        if (posted.size() != 1) {
            ADD_FAILURE() << posted.size() << " of " << name << " were posted";
            return {};
        }
        EXPECT_EQ(posted[0].object().identity(), bridge.get()) << name << " is sent by the bridge";
        return posted[0].userInfo().value_or(base::Dictionary {});
    }

    std::shared_ptr<CallLines> log = std::make_shared<CallLines>();
    std::shared_ptr<RecordingUserListEvents> userList = std::make_shared<RecordingUserListEvents>(log);
    std::shared_ptr<RecordingChatUIEvents> chatUI = std::make_shared<RecordingChatUIEvents>(log);
    std::shared_ptr<VMIMMsgSinkWrapper> bridge;
    std::optional<base::test::NotificationRecorder> notes;
};

} // namespace ptui::test
