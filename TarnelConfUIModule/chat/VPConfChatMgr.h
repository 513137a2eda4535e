#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace base {
class Notification;
}
class VPChatInMeeting;
class VPChatInMeetingWindowCtrl;
class VPChatMessageHelper;

// The meeting's chat: it receives the chat events of the conference, keeps
// the messages of this meeting and the unread counts (in total and per
// sender), speaks every message, asks the toolbar for the new-message tip
// and badges, and owns the one chat window controller, whose chat view also
// docks in the meeting window's side panel.
//
// The operations are virtual so that the callers' tests can put a journal of
// their own in the UI manager's place.
class VPConfChatMgr : public base::Object {
public:
    static std::shared_ptr<VPConfChatMgr> create();
    ~VPConfChatMgr() override;

    virtual void cleanup();

    // ---- What other subsystems ask ----
    // Whether chat shows, in its window or docked and expanded.
    virtual bool isChatShowing() const;
    // Whether the separate chat window is visible.
    virtual bool isChatWindowOpening() const;
    virtual int32_t unread() const { return m_unread; }
    virtual void setUnread(int32_t count);
    virtual int32_t getUnreadChatCount() const { return m_unread; }
    virtual void closeChat();
    // Chooses the recipient (-1 the default, -2 keeps the current one).
    virtual void selectChatUser(int32_t chatId);
    virtual void showChatWindow(int32_t chatId);
    virtual void reloadMessages();
    ui::ViewRef getChatView() const;
    void moveViewToSuperView(const ui::ViewRef& superview);
    void setCanChangeSplitView(bool canChange);
    void relayoutChatUI();
    virtual void onConfReady();
    virtual void onUserUpdated();
    virtual void updateUserlist();
    // Lets the next chat go to that webinar attendee (by messaging id).
    virtual void setCanChat2WebinarAttendee(const std::string& jid);
    virtual void allowAttendeeChatWithStatus(bool allowed);
    virtual void attendeeRemovedWithNodeID(uint32_t userId);
    virtual void chatAttendeeUpdatedWithNodeID(uint32_t userId);
    virtual void hostChangedWithId(uint32_t userId);
    virtual void coHostChangedWithId(uint32_t userId);
    virtual void windowDidEnterFullScreen();
    virtual void windowDidExitFullScreen();
    virtual void sendingShareDidStarted() { }
    virtual void sendingShareDidStopped() { }
    void setChatWindowPosition(ui::Point origin);
    // Whether the meeting forbids saving the chat (NO without a meeting).
    virtual bool isSaveChatOff() const;

    // ---- Unread counts per sender ----
    void plusplusFriendUnread(int32_t senderId);
    int32_t getUnreadWithFriendId(int32_t userId) const;
    // Every sender's count dropped (the chat window became key).
    void clearUnreadDic() { m_unreadDic.clear(); }
    const std::map<std::string, int32_t>& unreadDic() const { return m_unreadDic; }

    // ---- Events ----
    void chatMessageReceivedNotification(const base::Notification& notification);
    void fileSendedNotification(const base::Notification& notification);
    void fileProgressUpdateNotification(const base::Notification& notification);
    void fileStateChangeNotification(const base::Notification& notification);
    void speakChatMessage(const std::shared_ptr<VPChatInMeeting>& message) const;

    // The tip's title and text for a message received while the chat hides.
    static std::string tipTitle(const VPChatInMeeting& message);
    static std::string tipDescription(const VPChatInMeeting& message);
    // What is spoken for a message.
    static std::string spokenText(const VPChatInMeeting& message);

    const std::vector<std::shared_ptr<VPChatInMeeting>>& chats() const { return m_chats; }
    const std::shared_ptr<VPChatMessageHelper>& chatMessageHelper() const { return m_chatMessageHelper; }
    const std::shared_ptr<VPChatInMeetingWindowCtrl>& chatInMeetingWindowController() const { return m_windowController; }
    // Work the manager put off (the split view's re-allow after a move).
    base::Subscriptions& delayedCalls() { return m_delayed; }

protected:
    VPConfChatMgr() = default;
    void init();

private:
    void registerObservers();
    bool markSentToMe(VPChatInMeeting& message) const;
    void countAndTip(const VPChatInMeeting& message);

    std::shared_ptr<VPChatMessageHelper> m_chatMessageHelper;
    std::shared_ptr<VPChatInMeetingWindowCtrl> m_windowController;
    std::vector<std::shared_ptr<VPChatInMeeting>> m_chats;
    std::map<std::string, int32_t> m_unreadDic;
    int32_t m_unread { 0 };
    base::Subscriptions m_observers;
    base::Subscriptions m_delayed;
};
