/*
 * Shows and withdraws meeting reminders, and carries out what the user does with a notification,
 * be it a reminder, a chat message or a contact request. A reminder arrives as a dictionary, is
 * built by reminderNotification and is afterwards known by its reminderID. The meeting number and
 * type travel in the notification's user info, and didActivateNotification reads them back to
 * choose between joining and starting. That method handles the chat part first and the meeting
 * part after it, so the keys present decide which parts take effect.
 */
#include "messaging/VPUserNotificationChatMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/NumberParsing.h"
#include "base/StringFormat.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/chatmgr/ChatMgrSupport.h"

namespace {

constexpr const char* kReminderKind = "reminder";

std::string reminderText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// "%d" of a localized format filled with a whole number.
std::string withMinutes(std::string_view key, int64_t minutes)
{
    // Only the first "%d" is filled: a format "In %d mins" with 5 gives "In 5 mins". A translation
    // without the placeholder is returned unchanged.
    std::string format = reminderText(key);
    if (const size_t at = format.find("%d"); at != std::string::npos)
        format.replace(at, 2, std::to_string(minutes));
    return format;
}

// Zero and one have texts of their own. Every other count, negative ones included, goes into the
// plural format.
std::string subtitleForMinutes(int64_t minutes)
{
    if (minutes == 0)
        return reminderText("LN_Now_41652");
    if (minutes == 1)
        return reminderText("LN_In_1_Min_41652");
    return withMinutes("LN_In_%d_Mins_41652", minutes);
}

std::optional<std::string> informativeText(const std::string& number, const std::string& location)
{
    // The location comes before the number, in the order of the two placeholders in the key.
    if (!number.empty() && !location.empty())
        return base::stringWithFormat(reminderText("LN_%@_Meeting_ID_%@_41652"), { location, number });
    if (!number.empty())
        return base::stringWithFormat(reminderText("LN_Meeting_ID_%@_41652"), { number });
    if (!location.empty())
        return location;
    return std::nullopt;
}

// "meetingID", "typeNum" and "notifiType" in that order, ending at the first
// value that is missing.
base::Dictionary reminderUserInfo(const std::string& number, const base::Value* type)
{
    // The early ends have effects later: without "meetingID" a click neither joins nor starts a
    // meeting, and without "notifiType" didDismissAlert ignores the notification.
    base::Dictionary info;
    if (number.empty())
        return info;
    info.set("meetingID", number);
    if (!type || type->isNull())
        return info;
    info.set("typeNum", *type);
    info.set("notifiType", kReminderKind);
    return info;
}

} // namespace

void VPUserNotificationChatMgr::receiveUpcomingMeetingReminder(const base::Notification& notification)
{
    if (hasNotificationExtras() && notification.userInfo())
        upcomingMeetingReminderWithMeetingInfo(*notification.userInfo());
}

VPUserNotificationChatMgr::NotificationRef VPUserNotificationChatMgr::reminderNotification(const base::Dictionary& info)
{
    const std::string number = chat_mgr::text(info, "meetingNumStr");
    const base::Value* type = info.find("reminderType");
    const base::Value* time = info.find("reminderTime");
    // The same value labels the button here and, stored as "typeNum", picks the join or start call
    // on a click, so label and action agree.
    const bool joins = type && type->boolValue();
    auto notice = base::UserNotification::create();
    // Removal and replacement find the reminder by this identifier.
    notice->setIdentifier(chat_mgr::text(info, "reminderID"));
    notice->setUserInfo(reminderUserInfo(number, type));
    notice->setTitle(chat_mgr::text(info, "meetingTitle"));
    // A missing time counts as 0 and therefore reads as "now".
    notice->setSubtitle(subtitleForMinutes(time ? time->longLongValue() : 0));
    if (auto text = informativeText(number, chat_mgr::text(info, "meetingLocation")))
        notice->setInformativeText(*text);
    // Without a number there is no meeting to open, so the action button is left off.
    notice->setHasActionButton(!number.empty());
    if (!number.empty())
        notice->setActionButtonTitle(reminderText(joins ? "Join" : "Start"));
    notice->setOtherButtonTitle(reminderText("Close"));
    if (ui::Image::pathForImageResource(kReminderKind))
        notice->setIdentityImage(ui::Image::imageNamed(kReminderKind));
    return notice;
}

// Action 0 shows (or replaces) the reminder, 1 withdraws it.
void VPUserNotificationChatMgr::upcomingMeetingReminderWithMeetingInfo(const base::Dictionary& info)
{
    if (!hasNotificationExtras())
        return;
    const base::Value* action = info.find("reminderActionType");
    // A missing action counts as 0 and shows the reminder; values other than 0 and 1 do nothing.
    const int64_t kind = action ? action->longLongValue() : 0;
    const std::string reminderID = chat_mgr::text(info, "reminderID");
    if (kind == 0) {
        auto notice = reminderNotification(info);
        // Removal comes before delivery because both notifications share the identifier, and the
        // new one could otherwise be the one removed. With an empty reminderID nothing is
        // replaced.
        removeUserNotificationWithReminderID(reminderID);
        deliver(notice);
    } else if (kind == 1) {
        removeUserNotificationWithReminderID(reminderID);
    }
}

// A reply goes to the session's own window when it is popped out, else to
// the chat window (made when missing); the unread count is cleared.
void VPUserNotificationChatMgr::replyInPlace(const std::string& sessionID, const std::string& reply)
{
    if (auto single = getSigleChatWindowController(sessionID)) {
        single->showWindow();
        if (const auto& controller = single->viewController()) {
            controller->responseMessage(reply);
            controller->cleanUpUnreadMessages();
        }
    } else {
        if (!chatWindowController())
            createChatWindow();
        // Asked for again, since the attempt to create the window need not have left one.
        if (auto chatWindow = chatWindowController()) {
            // The session is added first, so that it is in the window when the reply addressed to
            // it arrives.
            chatWindow->addSession(sessionID, true);
            chatWindow->responseMessage(reply, sessionID);
            chatWindow->cleanUpUnreadMessages(sessionID);
        }
    }
    removeUserNotificationWithSessionID(sessionID);
}

void VPUserNotificationChatMgr::didActivateNotification(base::UserNotificationCenter&,
                                                        const base::UserNotification& notification)
{
    // Removing a notice may free it: what is needed of it is read first.
    const base::Dictionary info = notification.userInfo();
    const std::string identifier = notification.identifier();
    const std::string response = notification.response();
    const std::string sessionID = chat_mgr::text(info, "sessionID");
    // Reminders pass through this branch too, but their user info has no "jid", so the call
    // returns without opening anything.
    if (sessionID.empty()) {
        onClickNoSessionIDUserNotification(notification);
    } else if (hasNotificationExtras() && !response.empty()) {
        // A typed reply is sent without going through openSessionWindow; a plain click has an
        // empty response and opens the session instead.
        replyInPlace(sessionID, response);
    } else {
        openSessionWindow(sessionID);
        removeUserNotificationWithSessionID(sessionID);
    }
    if (!hasNotificationExtras())
        return;
    // Chat notifications and contact requests carry no "meetingID", so they end here and only
    // reminders go on.
    const auto number = base::parseInteger(chat_mgr::text(info, "meetingID"));
    if (!number)
        return;
    if (auto main = ptmanagers::mainWindowController()) {
        const base::Value* type = info.find("typeNum");
        if (type && type->boolValue())
            main->tryJoinMeetingByNumber(*number);
        else
            main->tryStartMeetingByNumber(*number);
    }
    removeUserNotificationWithReminderID(identifier);
}

void VPUserNotificationChatMgr::didDismissAlert(base::UserNotificationCenter&, const base::UserNotification& notification)
{
    if (!hasNotificationExtras() || chat_mgr::text(notification.userInfo(), "notifiType") != kReminderKind)
        return;
    // Copied first for the same reason as in didActivateNotification: the removal may free the
    // notification.
    const std::string identifier = notification.identifier();
    removeUserNotificationWithReminderID(identifier);
}
