#pragma once

#include <memory>
#include <string>

#include "base/UserNotificationCenter.h"
#include "messaging/VMChatMgr.h"

// The chat manager of systems from 10.8 on: new messages are announced by the
// system's user notifications (answerable in place from 10.9), with contact
// requests and upcoming-meeting reminders (Start or Join) beside them. It is
// the delegate of the process's user notification centre.
class VPUserNotificationChatMgr : public VMChatMgr, public base::UserNotificationCenter::Delegate {
public:
    using NotificationRef = std::shared_ptr<base::UserNotification>;

    static std::shared_ptr<VPUserNotificationChatMgr> create(Makers makers = {});

    void receiveMessage(const MessageRef& message, const std::string& sessionID) override;
    using VMChatMgr::receiveMessage;

    // A notice without a session (contact requests: "###request###").
    void showUserNotificationWithJID(const std::string& jid, const std::string& text);
    void onClickNoSessionIDUserNotification(const base::UserNotification& notification);
    void removeUserNotificationWithReminderID(const std::string& reminderID);
    void removeUserNotificationWithSessionID(const std::string& sessionID);
    NotificationRef hasDeliveredNotificationWithReminderID(const std::string& reminderID);
    NotificationRef hasDeliveredNotificationWithSessionID(const std::string& sessionID);
    NotificationRef hasDeliveredNotificationWithFriendID(const std::string& friendID);
    // The picture of a caller: the buddy's downloaded picture, else one made
    // from the title; nil for an unknown buddy.
    ui::ImageRef getCallingImageWithModel(const std::string& title, const std::string& friendId);
    // Shows, withdraws (action 1) or ignores an upcoming-meeting reminder.
    void upcomingMeetingReminderWithMeetingInfo(const base::Dictionary& info);
    // Removes every delivered reminder (the reminder setting went off).
    void deliverAllReminderNotification();

    // ---- The user notification centre's delegate ----
    bool shouldPresentNotification(base::UserNotificationCenter&, const base::UserNotification&) override { return true; }
    void didActivateNotification(base::UserNotificationCenter& center, const base::UserNotification& notification) override;
    void didDismissAlert(base::UserNotificationCenter& center, const base::UserNotification& notification) override;

protected:
    VPUserNotificationChatMgr() = default;

private:
    // Lookups, removal, reminders, images and replies need 10.9.
    bool hasNotificationExtras() const { return version() >= 9; }
    NotificationRef firstDelivered(const std::function<bool(const base::UserNotification&)>& matches);
    void removeDelivered(const NotificationRef& notification);
    void deliver(const NotificationRef& notification);
    void receiveUpcomingMeetingReminder(const base::Notification& notification);
    bool shouldNotify(const VMMessageAdapter& message, const std::string& sessionID);
    bool isShownInView(const std::string& sessionID);
    NotificationRef chatNotification(const VMMessageAdapter& message, const std::string& sessionID, bool isGroup);
    NotificationRef reminderNotification(const base::Dictionary& info);
    void replyInPlace(const std::string& sessionID, const std::string& reply);
    void startOrJoinReminderMeeting(const base::UserNotification& notification);
};
