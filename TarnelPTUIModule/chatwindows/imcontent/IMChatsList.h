#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Timer.h"

class VMChatsItemInfo;
class VMPTIMContentViewController;
class VMSubscribeRequestAdapter;
class VPFriend;

namespace imcontent {

// The chats tab: the recent chats newest first with one system-notification
// row for the newest contact request, the unread total published for the main
// window's badge, opening and removing chats, the contact-request notices and
// the group meeting started from a group row.
class IMChatsList {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using Row = std::shared_ptr<VMChatsItemInfo>;

    static constexpr const char* kRequestJID = "###request###";
    static constexpr const char* kRemovedNotificationsKey = "kVMPTRemoveSystemNotification";
    static constexpr const char* kUnreadChangedNotification = "kIMUnreadMessageNumberChanged";
    static constexpr double kFirstFillLastMessageDelay = 0.2;
    static constexpr double kRequestNoticeDelay = 1.0;
    static constexpr double kRowHeight = 52;

    explicit IMChatsList(VMPTIMContentViewController& panel);

    const std::vector<Row>& rows() const { return m_chatsInfo; }
    bool removedNotifications() const { return m_removedNotifications; }
    void setRemovedNotifications(bool removed) { m_removedNotifications = removed; }

    void updateHistoryChatList(const FriendList& chats);
    void insertSystemNotificationItem(const std::shared_ptr<VMSubscribeRequestAdapter>& request, size_t index);
    void updateHistoryChat(const FriendRef& info);
    void updateHistoryChatWithJid(const std::string& jid);
    void updateUnreadMessageUI();
    void updateChatsListLastMessage();
    void openChat(const FriendRef& info);
    void removeChatSession(const std::string& jid, bool withDeleteDBAndCached);
    // A request, acceptance or refusal from that user; `textKey` is its notice.
    void notifyRequestEvent(const std::string& jid, const char* textKey);
    void notifySubscribeRequestUpdated(const std::string& jid);
    void showSysNotificationWindow();
    void showRequestWithInfo(const std::string& jid, const std::string& content);
    void showNitificationWithString(const std::string& text);
    void startGroupMeet(const std::optional<std::string>& groupID);
    void onAlertConfirmed();
    // The text of a request's event as the request row reads it.
    static std::string eventText(int32_t status, int32_t type);
    // The index of the first row with that JID; -1 when none.
    long indexOfJID(const std::string& jid) const;
    void updateRowView(long row);

private:
    std::shared_ptr<VMSubscribeRequestAdapter> pickRequest();
    Row chatRow(const FriendRef& info, int64_t& unread, int64_t& marked);
    void reloadTable();
    void setRemovedAndStore(bool removed);

    VMPTIMContentViewController& m_panel;
    std::vector<Row> m_chatsInfo;
    bool m_removedNotifications { false };
    std::string m_groupMeetJID;
    std::shared_ptr<base::Timer> m_sessionListRequest;
};

} // namespace imcontent
