/*
 * Binds named notifications to the chat manager's handlers, which turn a payload into calls on the
 * open chat views. A handler typically reads the IDs it needs, gives up when a required one is
 * missing, and passes the rest to the view controller of the session. Two routes are in use:
 * getChatViewControllerBySessionId() picks the view itself, while other handlers ask
 * singleChatViewController() first and fall back to a chat window method that takes the session
 * ID. A few handlers only refresh cached flags such as m_promptVoice from the settings. The
 * registrations are held by m_subscriptions, so nothing here reacts until initNotifications() has
 * run.
 */
#include "messaging/VMChatMgr.h"

#include "base/UserDefaults.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/chatmgr/ChatMgrSupport.h"
#include "settings/VMNotificationSettingHelper.h"
#include "ui/Workspace.h"

using chat_mgr::text;

// The notifications the manager follows, in one table (the subclass adds
// the meeting reminders).
void VMChatMgr::initNotifications()
{
    observe("FriendDoubleClick", &VMChatMgr::doubleClickOpenChatNotification);
    observe("ChatMessageReminder", &VMChatMgr::chatAlertModeChanged);
    observe("VoicePrompt", &VMChatMgr::voicePromptChanged);
    observe("kIM_JumpToHistory", &VMChatMgr::jumpToHistory);
    observe("kIM_ShareFile_back", &VMChatMgr::shareFileBack);
    observe("kIM_FileActionTimeoutByMessageID", &VMChatMgr::fileActionTimeOut);
    observe("kIM_UserBlockedUpdate", &VMChatMgr::blockedUserUpdate);
    observe("kIM_RecallMessage", &VMChatMgr::onMessageRevoked);
    observe("kIM_E2EKeyBindingFailed", &VMChatMgr::onE2EKeyBindingFailed);
    observe("kIM_FileDownloadProgress", &VMChatMgr::onFileDownloadProgress);
    observe("kIM_FileDownloadSuccess", &VMChatMgr::onMessageFileDownloaded);
    observe("kIM_DownloadWebAddonImageBack", &VMChatMgr::onWebAddonImageDownloaded);
    observe("kIM_EditMessageResult", &VMChatMgr::messageEditedBack);
    observe("MuteNotifications", &VMChatMgr::muteNotificationChanged);
    observe("kIM_CrawlURLBack", &VMChatMgr::crawURLBack);
    observe("SettingGroupNotification", &VMChatMgr::groupSettingChanged);
    observe("SettingDndStatusNotification", &VMChatMgr::onDnDSettingChanged);
    observe("kIM_SyncHistoryMessages_back", &VMChatMgr::onSyncMessagesBack);
    observe("kIM_ChatBeginConnecting", &VMChatMgr::onBeginConnecting);
    observe("kIM_NotifySubscribedPresenceExpired", &VMChatMgr::onSubscribedPresenceExpired);
    observe("kIM_NotifyUnsupportMessageRefresh", &VMChatMgr::refreshUnsupportMessage);
    // Both names share one handler, which tells lock from unlock by the name of the notification.
    // They are system-wide notifications, so they need the distributed observer and cannot go
    // through observe().
    for (const char* name : { "com.apple.screenIsLocked", "com.apple.screenIsUnlocked" }) {
        m_subscriptions.observeDistributed(name, {}, [this](const base::Notification& notification) {
            onScreenIsLocked(notification);
        });
    }
    // Sleep and wake are followed on the workspace's own notification center, which is therefore
    // passed explicitly as the last argument; observe() names no center.
    base::NotificationCenter* workspace = &ui::Workspace::sharedWorkspace()->notificationCenter();
    m_subscriptions.observe(ui::kWorkspaceWillSleepNotification, nullptr,
                            [this](const base::Notification& notification) { onWillSleepNotification(notification); },
                            workspace);
    m_subscriptions.observe(ui::kWorkspaceDidWakeNotification, nullptr,
                            [this](const base::Notification& notification) { onDidWakeNotification(notification); },
                            workspace);
}

// Wraps a member function pointer in a lambda, so that the table above needs only a name and a
// handler with the common signature. The null second argument means that no particular sender is
// asked for.
void VMChatMgr::observe(const char* name, void (VMChatMgr::*handler)(const base::Notification&))
{
    m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& notification) {
        // Holds a reference to the manager until the handler returns, so that it is not destroyed
        // in mid-call if the handler's work drops the last other reference.
        auto keepAlive = self<VMChatMgr>();
        (this->*handler)(notification);
    });
}

void VMChatMgr::doubleClickOpenChatNotification(const base::Notification& notification)
{
    const std::string jid = text(notification, "JID");
    // Without a messenger adapter getMyJID() is empty, so the comparison then excludes nobody and
    // a non-empty JID still goes to openSessionWindow().
    if (!jid.empty() && jid != getMyJID())
        openSessionWindow(jid);
}

// The payload is ignored and the setting read again, so the new value must be in the user defaults
// before the notification is posted. Missing defaults count as off.
void VMChatMgr::chatAlertModeChanged(const base::Notification&)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    m_alertWhenReceiveMessage = defaults && defaults->boolForKey("ChatMessageReminder");
    if (VMPTIMContentViewController* panel = getIMViewController())
        panel->updateWithAlertModeChanged(m_alertWhenReceiveMessage);
}

// Same pattern as the alert mode, but no view is told: the new value takes effect when
// m_promptVoice is next read.
void VMChatMgr::voicePromptChanged(const base::Notification&)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    m_promptVoice = defaults && defaults->boolForKey("VoicePrompt");
}

void VMChatMgr::jumpToHistory(const base::Notification& notification)
{
    const std::string sessionID = text(notification, "sessionID");
    const std::string requestID = text(notification, "requestID");
    if (sessionID.empty() || requestID.empty())
        return;
    // The date is optional: without one an empty value is passed on, and the request ID alone has
    // to identify the place.
    const base::Value* date = chat_mgr::value(notification, "date");
    const base::Value when = date ? *date : base::Value();
    // A popped-out session jumps inside its own window and returns here, without the activation
    // and showing that openSessionWindow() would do.
    if (auto single = getSigleChatWindowController(sessionID)) {
        single->jumpToHistoryWithRequestID(requestID, when);
        return;
    }
    // Must come before the lookup below: it creates the chat window if needed and adds the session
    // to it. It may also return without doing either when chat is disabled, hence the null checks
    // that follow.
    openSessionWindow(sessionID);
    if (auto controller = m_chatWindowController ? m_chatWindowController->getChatController(sessionID) : nullptr)
        controller->jumpToHistoryWithRequestID(requestID, when);
}

void VMChatMgr::shareFileBack(const base::Notification& notification)
{
    const std::string sessionID = text(notification, "sessionID");
    const std::string messageID = text(notification, "messageID");
    // An existing chat window is required even for a popped-out session, although
    // openSessionWindow() could create one.
    if (!m_chatWindowController || sessionID.empty() || messageID.empty())
        return;
    openSessionWindow(sessionID);
    // The shared file is fed in as a message sent by the user, after the session has been opened
    // so that there is a view to take it.
    receiveMessage(sessionID, getMyJID(), messageID);
}

void VMChatMgr::fileActionTimeOut(const base::Notification& notification)
{
    const base::Value* isDownload = chat_mgr::value(notification, "isDownload");
    const base::Value* sessionID = chat_mgr::value(notification, "sessionID");
    const base::Value* messageID = chat_mgr::value(notification, "messageID");
    // The pointers are tested rather than the values, because an absent isDownload must not be
    // taken for false, which is a valid answer meaning the other direction.
    if (!isDownload || !sessionID || !messageID)
        return;
    if (auto controller = getChatViewControllerBySessionId(sessionID->stringValue()))
        controller->fileActionTimeOutWithMessageID(messageID->stringValue(), isDownload->boolValue());
}

void VMChatMgr::blockedUserUpdate(const base::Notification& notification)
{
    const base::Value* jids = chat_mgr::value(notification, "jids");
    const base::Array* list = jids ? jids->array() : nullptr;
    if (!list || list->empty())
        return;
    for (const base::Value& jid : *list) {
        const std::string id = jid.stringValue();
        // The choice is made per ID. With two IDs of which only the first is popped out, the first
        // updates its own view and the second goes to the chat window.
        if (auto controller = singleChatViewController(id))
            controller->userBlockedUpdate();
        else if (m_chatWindowController)
            m_chatWindowController->blockedUserUpdate(id);
    }
}

void VMChatMgr::onMessageRevoked(const base::Notification& notification)
{
    // No check for an empty session ID is needed, since the lookup returns null for it. The whole
    // notification is handed on, so the view reads the remaining keys itself.
    if (auto controller = getChatViewControllerBySessionId(text(notification, "sessionID")))
        controller->onMessageRevoked(notification);
}

void VMChatMgr::onE2EKeyBindingFailed(const base::Notification& notification)
{
    const base::Value* array = chat_mgr::value(notification, "array");
    const base::Array* list = array ? array->array() : nullptr;
    if (!list || list->empty())
        return;
    // One notification covers several messages of a single session, so one lookup serves the whole
    // list.
    auto controller = getChatViewControllerBySessionId(text(notification, "sessionID"));
    if (!controller)
        return;
    IDs messageIDs;
    for (const base::Value& id : *list)
        messageIDs.push_back(id.stringValue());
    controller->keyBindingFailedWithMessages(messageIDs);
}

void VMChatMgr::onFileDownloadProgress(const base::Notification& notification)
{
    const std::string sessionID = text(notification, "sessionID");
    const std::string messageID = text(notification, "messageID");
    if (sessionID.empty() || messageID.empty())
        return;
    // A missing number is read as 0 instead of stopping the update; only the two IDs are required.
    auto number = [&](const char* key) {
        const base::Value* value = chat_mgr::value(notification, key);
        return value ? value->longLongValue() : 0;
    };
    const int64_t ratio = number("ratio");
    const int64_t completeSize = number("completeSize");
    const int64_t speed = number("bitPerSecond");
    if (auto controller = singleChatViewController(sessionID))
        controller->updateFileProgressWithMessageID(messageID, ratio, completeSize, speed);
    else if (m_chatWindowController)
        m_chatWindowController->updateFileProgressWithMessageID(messageID, sessionID, ratio, completeSize, speed);
}

void VMChatMgr::onMessageFileDownloaded(const base::Notification& notification)
{
    const std::string sessionID = text(notification, "sessionID");
    const std::string messageID = text(notification, "messageID");
    if (sessionID.empty() || messageID.empty())
        return;
    // Either the popped-out view or the chat window is told, not both. The chat window's method
    // also needs the session ID, because it holds many sessions.
    if (auto controller = singleChatViewController(sessionID))
        controller->updateAttachmentWithMessageID(messageID);
    else if (m_chatWindowController)
        m_chatWindowController->updateAttachmentWithMessageID(messageID, sessionID);
}

void VMChatMgr::messageEditedBack(const base::Notification& notification)
{
    const std::string sessionID = text(notification, "sessionID");
    if (sessionID.empty())
        return;
    // The controller is kept in a variable because the popped-out view and the chat window's view
    // end in the same call below. The chat window additionally has its entry for the session
    // updated first.
    ViewControllerRef controller = singleChatViewController(sessionID);
    if (!controller && m_chatWindowController) {
        m_chatWindowController->updateNodeViewBySessionID(sessionID);
        controller = m_chatWindowController->getChatController(sessionID);
    }
    if (controller)
        controller->editMessageBack(*notification.userInfo());
    // Runs even when no view has the session open, since the edited message may be the one the
    // list shows.
    refreshSessionListThroughBridge();
}

void VMChatMgr::muteNotificationChanged(const base::Notification&)
{
    // Without a settings helper the result is false, so notifications are not muted.
    m_muteNotification = m_notifySettingHelper && m_notifySettingHelper->getNotificationStatusInCall();
}

void VMChatMgr::crawURLBack(const base::Notification& notification)
{
    // The message ID is only checked for presence here; the view takes it from the notification.
    if (text(notification, "msgID").empty())
        return;
    if (auto controller = getChatViewControllerBySessionId(text(notification, "sessionID")))
        controller->onCrawlURLsBack(notification);
}

// The values carried here are the settings' own; the helper's group types
// (updateUserDistrubStatus) are one higher.
void VMChatMgr::groupSettingChanged(const base::Notification& notification)
{
    // Done before the payload check, so that a notification without user info still refreshes the
    // list.
    refreshSessionListThroughBridge();
    if (!notification.userInfo())
        return;
    // The payload is a map from group ID to setting, so one notification can change several
    // groups. Groups without an open view are skipped.
    for (const auto& [groupID, setting] : *notification.userInfo()) {
        if (auto controller = getChatViewControllerBySessionId(groupID))
            controller->onGroupNotificationChanged(setting.longLongValue());
    }
}

void VMChatMgr::onDnDSettingChanged(const base::Notification&)
{
    if (m_chatWindowController)
        m_chatWindowController->updateMyStatus();
}

// An answer to an older history request (another "requestID") is ignored.
void VMChatMgr::onSyncMessagesBack(const base::Notification& notification)
{
    const std::string requestID = text(notification, "requestID");
    // An empty ID has to be refused here, because it would equal the syncRequestID() of a view
    // that has none and pass the comparison below.
    if (requestID.empty())
        return;
    auto controller = getChatViewControllerBySessionId(text(notification, "sessionID"));
    if (controller && controller->syncRequestID() == requestID)
        controller->onSyncMessagesBack(notification);
}

void VMChatMgr::onBeginConnecting(const base::Notification&)
{
    // The connecting state is shown only if there is a network to connect through; otherwise the
    // window keeps its present state.
    if (m_chatWindowController && existsAvailableInternetConnection())
        m_chatWindowController->beginConnecting();
}

void VMChatMgr::refreshUnsupportMessage(const base::Notification& notification)
{
    const std::string sessionID = text(notification, "sessionID");
    const std::string messageID = text(notification, "messageID");
    if (sessionID.empty() || messageID.empty())
        return;
    auto controller = getChatViewControllerBySessionId(sessionID);
    // The lookups are chained so that each depends on the one before. A message is found only if a
    // controller was, which is why the controller is used below without a check of its own.
    auto session = controller ? getChatSessionByID(sessionID) : nullptr;
    if (auto message = session ? session->getMessageByID(messageID) : nullptr)
        controller->updateMessageInTextView(message, false);
}

void VMChatMgr::onScreenIsLocked(const base::Notification& notification)
{
    // An assignment, not a toggle: lock gives true and unlock gives false, so a repeated or missed
    // notification cannot leave the flag inverted.
    m_isScreenSaving = notification.name() == "com.apple.screenIsLocked";
}
