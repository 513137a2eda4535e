/*
 * Decides which incoming chat messages become desktop notifications, builds and posts them, and
 * finds or withdraws those already delivered. A message enters at receiveMessage, is tested by
 * shouldNotify, built by chatNotification and posted by deliver; it then goes on to the chat view
 * whether or not a notification was shown. The user-info dictionary ties the steps together: the
 * "sessionID" or "jid" written into a notification is what later lookups and clicks read back.
 * Lookups find nothing unless hasNotificationExtras() holds, and in that case replacing an older
 * notification removes nothing.
 */
#include "messaging/VPUserNotificationChatMgr.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPAvatarLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatCommonAPI.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/chatmgr/ChatAlertText.h"
#include "messaging/chatmgr/ChatMgrSupport.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

// Compared with the "jid" entry of a clicked notification. showUserNotificationWithJID stores its
// argument there unchanged, so only a notification posted with exactly this text leads to the
// request window.
constexpr const char* kRequestNotice = "###request###";

base::UserNotificationCenter* notificationCenter() { return base::UserNotificationCenter::defaultUserNotificationCenter(); }

// The loaded test comes first, so window() is not asked of a controller whose window has not been
// loaded.
bool isMainWindowOf(ui::WindowController& controller)
{
    return controller.isWindowLoaded() && controller.window() && controller.window()->isMainWindow();
}

} // namespace

std::shared_ptr<VPUserNotificationChatMgr> VPUserNotificationChatMgr::create(Makers makers)
{
    // A shared_ptr must own the manager from the start, because deliver() calls shared_from_this()
    // to register it as delegate.
    auto manager = std::shared_ptr<VPUserNotificationChatMgr>(new VPUserNotificationChatMgr());
    manager->init(std::move(makers));
    // The callback keeps a raw pointer because the subscription is held by the manager itself: a
    // captured shared_ptr would let the manager keep itself alive. The subscription must therefore
    // not outlast the manager.
    manager->m_subscriptions.observe("kNoti_UpcomingMeetingReminder", nullptr,
                                     [raw = manager.get()](const base::Notification& notification) {
                                         raw->receiveUpcomingMeetingReminder(notification);
                                     });
    return manager;
}

// ---- Delivered notifications ----

VPUserNotificationChatMgr::NotificationRef
VPUserNotificationChatMgr::firstDelivered(const std::function<bool(const base::UserNotification&)>& matches)
{
    // Null stands both for "no match" and for "cannot look", and the callers treat the two alike.
    base::UserNotificationCenter* notifications = notificationCenter();
    if (!notifications || !hasNotificationExtras())
        return nullptr;
    for (const auto& delivered : notifications->deliveredNotifications()) {
        if (matches(*delivered))
            return delivered;
    }
    return nullptr;
}

// Null is accepted, so the result of a lookup can be passed in without a test.
void VPUserNotificationChatMgr::removeDelivered(const NotificationRef& notification)
{
    if (notification && notificationCenter())
        notificationCenter()->removeDeliveredNotification(notification.get());
}

// Shown even while the application is in front (the centre asks this delegate).
void VPUserNotificationChatMgr::deliver(const NotificationRef& notification)
{
    base::UserNotificationCenter* notifications = notificationCenter();
    if (!notifications)
        return;
    // The delegate is set before posting, since the centre asks it whether to show the
    // notification and reports clicks to it.
    notifications->setDelegate(std::static_pointer_cast<VPUserNotificationChatMgr>(shared_from_this()));
    ui::Application* application = ui::Application::sharedApplication();
    notifications->deliverNotification(notification, application && application->isActive());
}

VPUserNotificationChatMgr::NotificationRef
VPUserNotificationChatMgr::hasDeliveredNotificationWithReminderID(const std::string& reminderID)
{
    // An empty ID would equal the identifier of any notification that was given none, and a
    // removal would then hit an unrelated one.
    if (reminderID.empty())
        return nullptr;
    return firstDelivered([&](const base::UserNotification& notice) { return notice.identifier() == reminderID; });
}

VPUserNotificationChatMgr::NotificationRef
VPUserNotificationChatMgr::hasDeliveredNotificationWithSessionID(const std::string& sessionID)
{
    // The same guard for sessions: contact requests and reminders carry no "sessionID" and must
    // not match an empty one.
    if (sessionID.empty())
        return nullptr;
    return firstDelivered([&](const base::UserNotification& notice) {
        return chat_mgr::text(notice.userInfo(), "sessionID") == sessionID;
    });
}

VPUserNotificationChatMgr::NotificationRef
VPUserNotificationChatMgr::hasDeliveredNotificationWithFriendID(const std::string& friendID)
{
    if (friendID.empty())
        return nullptr;
    return firstDelivered([&](const base::UserNotification& notice) {
        return chat_mgr::text(notice.userInfo(), "friendID") == friendID;
    });
}

void VPUserNotificationChatMgr::removeUserNotificationWithReminderID(const std::string& reminderID)
{
    removeDelivered(hasDeliveredNotificationWithReminderID(reminderID));
}

void VPUserNotificationChatMgr::removeUserNotificationWithSessionID(const std::string& sessionID)
{
    removeDelivered(hasDeliveredNotificationWithSessionID(sessionID));
}

// Withdraws, rather than delivers, the notifications marked "reminder" in their user info. A
// reminder built without a meeting number or type has no such mark and stays.
void VPUserNotificationChatMgr::deliverAllReminderNotification()
{
    base::UserNotificationCenter* notifications = notificationCenter();
    if (!notifications || !hasNotificationExtras())
        return;
    // The list is copied before the loop, so removing entries from the centre does not disturb the
    // iteration.
    const auto delivered = notifications->deliveredNotifications();
    for (const auto& notice : delivered) {
        if (chat_mgr::text(notice->userInfo(), "notifiType") == "reminder")
            notifications->removeDeliveredNotification(notice.get());
    }
}

// ---- Contact requests and callers ----

void VPUserNotificationChatMgr::showUserNotificationWithJID(const std::string& jid, const std::string& text)
{
    if (jid.empty() || text.empty())
        return;
    auto notice = base::UserNotification::create();
    notice->setInformativeText(text);
    // No "sessionID" is stored, which is how didActivateNotification knows to send the click to
    // onClickNoSessionIDUserNotification.
    notice->setUserInfo({ { "jid", jid } });
    notice->setSoundName(base::kUserNotificationDefaultSoundName);
    deliver(notice);
}

void VPUserNotificationChatMgr::onClickNoSessionIDUserNotification(const base::UserNotification& notification)
{
    auto facade = ptmanagers::messengerAdapter();
    // The count is read at the time of the click: requests may have been answered since the
    // notification was posted, and then no window opens.
    if (chat_mgr::text(notification.userInfo(), "jid") != kRequestNotice || !facade || facade->getSubscribeRequestCount() == 0)
        return;
    if (VMPTIMContentViewController* panel = getIMViewController())
        panel->showSysNotificationWindow();
}

// Prefers the downloaded picture, then an image generated from the title. An unknown buddy gives
// null even when there is a title.
ui::ImageRef VPUserNotificationChatMgr::getCallingImageWithModel(const std::string& title, const std::string& friendId)
{
    auto facade = ptmanagers::messengerAdapter();
    auto buddy = facade ? facade->getBuddyByJID(friendId) : nullptr;
    if (!buddy)
        return nullptr;
    // The flag alone is not enough: the path is optional, and an absent or empty one falls through
    // to the generated image.
    if (buddy->isPictureDownloaded() && !buddy->getLocalPicturePath().value_or(std::string()).empty())
        return VPAvatarLoader::imageWithPath(buddy->getLocalPicturePath());
    if (!title.empty())
        return VMPTRoundImageView::generateFixedSizeImageWithName(title, friendId);
    return nullptr;
}

// ---- Chat messages ----

// The chat is on screen when its own window, or the chat window showing it,
// is the main window.
bool VPUserNotificationChatMgr::isShownInView(const std::string& sessionID)
{
    // For a session with its own window that window alone decides; the chat window is not asked as
    // a second chance.
    if (auto single = getSigleChatWindowController(sessionID))
        return isMainWindowOf(*single);
    auto chatWindow = chatWindowController();
    if (!chatWindow || !isMainWindowOf(*chatWindow))
        return false;
    const std::string current = chatWindow->currentSessionID();
    // Both IDs are tested for emptiness because two empty strings compare equal, which would count
    // a chat window without a session as showing the chat.
    return !current.empty() && !sessionID.empty() && current == sessionID;
}

// Muting matters only in a meeting or a phone call; the bubble preference and
// the blocked list are not consulted here.
bool VPUserNotificationChatMgr::shouldNotify(const VMMessageAdapter& message, const std::string& sessionID)
{
    if (message.m_isOffline || !message.m_isUnread || message.filterType != kAlertFilterType || version() < 8)
        return false;
    const bool inView = isShownInView(sessionID);
    // For a chat out of view, mute off gives true, while mute on gives true only outside a meeting
    // and outside a SIP call. A chat in view gives false either way.
    if (!muteNotification())
        return !inView;
    return callStatus() != kInMeetingCallStatus && !inView && !isInSIPCall();
}

VPUserNotificationChatMgr::NotificationRef
VPUserNotificationChatMgr::chatNotification(const VMMessageAdapter& message, const std::string& sessionID, bool isGroup)
{
    const std::string text = chat_alert::composeText(message, isGroup, isScreenSaving(), true);
    auto session = getChatSessionByID(sessionID);
    const std::optional<std::string> title = session ? session->getSessionTitle() : std::nullopt;
    const bool notificationType = chat_alert::isNotificationMessage(message.m_msgType);
    auto notice = base::UserNotification::create();
    // Three layouts: a group's notification-type message puts the session title on top and the
    // sender in the text; an ordinary group message joins sender and session title in the heading;
    // a one-to-one message is headed by the sender alone.
    if (isGroup && notificationType) {
        notice->setTitle(title.value_or(std::string()));
        notice->setInformativeText(chat_alert::notificationLine(message.m_senderName, text));
    } else if (isGroup) {
        notice->setTitle(chat_alert::groupTitle(message.m_senderName, title));
        notice->setInformativeText(text);
    } else {
        notice->setTitle(message.m_senderName.value_or(std::string()));
        notice->setInformativeText(text);
    }
    if (promptVoice())
        notice->setSoundName(base::kUserNotificationDefaultSoundName);
    // Needed by removeUserNotificationWithSessionID to replace this notification and by
    // didActivateNotification to find the chat after a click.
    notice->setUserInfo({ { "sessionID", sessionID } });
    if (hasNotificationExtras()) {
        ui::ImageRef image;
        // In a one-to-one chat the session ID serves as the other person's user ID. A group
        // message uses its sender's picture; the group icon steps in when there is none and for
        // notification-type messages.
        if (!isGroup)
            image = VMChatCommonAPI::getUserAvatarByID(sessionID);
        else if (!notificationType)
            image = VMChatCommonAPI::getUserAvatarByID(message.m_senderID.value_or(std::string()));
        if (!image && isGroup)
            image = chat_alert::groupIcon(sessionID);
        if (image)
            notice->setContentImage(image);
        // The typed reply comes back as the notification's response and is sent by replyInPlace.
        notice->setHasReplyButton(true);
    }
    return notice;
}

// Each session shows at most one notification: the latest message's.
void VPUserNotificationChatMgr::receiveMessage(const MessageRef& message, const std::string& sessionID)
{
    // When receiveOwnMessage returns true the work ends here: no bounce setting, no notification
    // and no delivery to the view from this method.
    if (!message || receiveOwnMessage(message, sessionID))
        return;
    // Set in both directions, so a message of another filter type also switches off what an
    // earlier one switched on.
    if (auto main = ptmanagers::mainWindowController())
        main->setShouldBounce(message->filterType == kAlertFilterType);
    if (shouldNotify(*message, sessionID)) {
        auto facade = ptmanagers::messengerAdapter();
        auto notice = chatNotification(*message, sessionID, facade && facade->isGroupID(sessionID));
        // The old notification must go before the new one is posted. Both carry the same
        // "sessionID", so a removal afterwards could take away the new one.
        removeUserNotificationWithSessionID(sessionID);
        deliver(notice);
    }
    deliverToView(message, sessionID, true);
}
