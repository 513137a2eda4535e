/*
 * Carries a new message from its arrival to the alerts and the chat view. The overload that takes
 * IDs filters the notice, finds the message and hands it to the overload that takes the message.
 * That one first settles the user's own messages, which raise no alert, and for other senders
 * alerts before it delivers, so the alert tests the message before the view has handled it. The
 * bubble and the prompt sound follow separate preferences and separate conditions. System messages
 * go straight to the view.
 */
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"

#include "business/IQorAudioAPI.h"
#include "chatlists/VMChatNotificationWindowController.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VMPTHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatCommonAPI.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/chatmgr/ChatAlertText.h"
#include "phone/VMSIPCallHelper.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

constexpr int32_t kNeverNewType = 53;
constexpr int32_t kGroupMembershipType = 22;
constexpr int32_t kSendFailedState = 4;
bool isShowing(const ui::WindowRef& window) { return window && window->isVisible(); }

} // namespace

int64_t VMChatMgr::callStatus() const
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app ? app->getCallStatus() : 0;
}

bool VMChatMgr::isInSIPCall() const
{
    // Without a SIP helper the user counts as not in a call.
    auto sip = ptmanagers::sipCallHelper();
    return sip && sip->isInSIPCall();
}

// Room devices' one-to-one messages, groups the user has left, messages that
// are never new (type 53) and history brought in by a sync are not announced.
void VMChatMgr::receiveMessage(const std::string& sessionID, const std::string& senderID, const std::string& messageID)
{
    auto facade = ptmanagers::messengerAdapter();
    if (!facade)
        return;
    if (!facade->isGroupID(sessionID)) {
        // A sender the facade does not know still passes; just a known room device is dropped.
        auto sender = facade->getBuddyByJID(senderID);
        if (sender && sender->isVelaRoom)
            return;
    } else if (!facade->amIInGroup(sessionID)) {
        return;
    }
    auto session = getChatSessionByID(sessionID);
    // The message must already be in its session. If the session or the message cannot be found,
    // the notice ends here without an alert.
    auto message = session ? session->getMessageByID(messageID) : nullptr;
    if (!message || message->m_msgType == kNeverNewType || message->m_isHistorySyncMessage)
        return;
    receiveMessage(message, sessionID);
}

void VMChatMgr::receiveSystemMessage(const MessageRef& message)
{
    if (!message || !m_chatWindowController)
        return;
    const std::string sessionID = message->m_msgGroupID.value_or(std::string());
    auto facade = ptmanagers::messengerAdapter();
    // Without a facade, membership cannot be confirmed and a type 22 message is dropped. Other
    // types skip this test.
    if (message->m_msgType == kGroupMembershipType && !(facade && facade->amIInGroup(sessionID)))
        return;
    deliverToView(message, sessionID, false);
}

// isUnread is true for another user's message and false for the user's own and for system
// messages. With neither a popped-out chat nor a chat window, nothing is delivered.
void VMChatMgr::deliverToView(const MessageRef& message, const std::string& sessionID, bool isUnread)
{
    if (auto controller = singleChatViewController(sessionID))
        controller->receiveMessage(message, true, isUnread);
    else if (m_chatWindowController)
        m_chatWindowController->receiveMessage(message, sessionID, true, isUnread);
}

// Returns true when the message was the user's own and is fully dealt with, so the caller must
// stop. A message without a sender ID counts as somebody else's. The message must not be null.
bool VMChatMgr::receiveOwnMessage(const MessageRef& message, const std::string& sessionID)
{
    if (!message->m_senderID || *message->m_senderID != getMyJID())
        return false;
    // A failed send is reported to the view as a failure instead of being delivered as a new
    // message, and it is not marked as read.
    if (message->m_msgState == kSendFailedState) {
        if (auto controller = singleChatViewController(sessionID))
            controller->messageSendFailed(message);
        else if (m_chatWindowController)
            m_chatWindowController->messageSendFailed(message, sessionID);
        return true;
    }
    // Marked before delivery, so the session no longer counts it as unread when the view takes it
    // in.
    if (auto session = getChatSessionByID(sessionID))
        session->setMessageAsRead(message->m_msgID);
    deliverToView(message, sessionID, false);
    return true;
}

// Another user's message raises the bubble, the dock bounce and the prompt
// sound as the preferences, the blocked list and muting allow, then reaches
// the view as unread.
void VMChatMgr::receiveMessage(const MessageRef& message, const std::string& sessionID)
{
    // The null test has to come first, because receiveOwnMessage dereferences the message.
    if (!message || receiveOwnMessage(message, sessionID))
        return;
    // Read once and handed on, so the bubble and the sound are decided on the same call status.
    const int64_t status = callStatus();
    auto facade = ptmanagers::messengerAdapter();
    const bool blocked = facade && facade->blackListIsSessionBlocked(sessionID);
    // The bounce depends on the blocked list alone; a mention lifts the block for the bubble and
    // the sound, not here.
    if (auto main = ptmanagers::mainWindowController())
        main->setShouldBounce(!blocked);
    alertIncomingMessage(message, sessionID, blocked, status);
    deliverToView(message, sessionID, true);
}

void VMChatMgr::alertIncomingMessage(const MessageRef& message, const std::string& sessionID, bool blocked, int64_t status)
{
    const bool mentioned = message->isMentioned(getMyJID());
    if (!message->m_isOffline && m_alertWhenReceiveMessage && (!blocked || mentioned)) {
        ui::Application* application = ui::Application::sharedApplication();
        // Both parts are needed: a chat that is visible while another application is active still
        // gets a bubble.
        const bool inView = isShowing(windowShowing(sessionID)) && application && application->isActive();
        if (!inView && m_notificationWindowCtr) {
            // The bubble's content is set even if the popup is then held back by muting or by the
            // message's filter type.
            composeBubble(message, sessionID);
            // Muting takes the setting and a call together: with the setting on but neither a SIP
            // call nor a meeting, the bubble still pops up.
            const bool muted = m_muteNotification && (isInSIPCall() || status == kInMeetingCallStatus);
            if (message->filterType == kAlertFilterType && !muted)
                m_notificationWindowCtr->popupBubble();
        }
    }
    // Independent of the bubble: an offline message can still sound if it is unread. A meeting
    // silences the prompt, whereas a SIP call alone does not.
    if (m_promptVoice && message->m_isUnread && status != kInMeetingCallStatus && (!blocked || mentioned))
        playPromptSound(sessionID);
}

// Fills the bubble without showing it. The caller must have checked that m_notificationWindowCtr
// exists, as it is used here untested.
void VMChatMgr::composeBubble(const MessageRef& message, const std::string& sessionID)
{
    auto facade = ptmanagers::messengerAdapter();
    const bool isGroup = facade && facade->isGroupID(sessionID);
    const std::string text = chat_alert::composeText(*message, isGroup);
    auto session = getChatSessionByID(sessionID);
    const std::optional<std::string> title = session ? session->getSessionTitle() : std::nullopt;
    std::string userName;
    std::string line = text;
    ui::ImageRef image;
    // For a type 11 message from Ann in the group Team, the bubble is headed "Team" and reads
    // "Ann: " and the text, with the group icon. Any other type is headed by the title that names
    // both Ann and Team and shows Ann's picture, or the group icon if she has none.
    if (isGroup && chat_alert::isNotificationMessage(message->m_msgType)) {
        line = chat_alert::notificationLine(message->m_senderName, text);
        userName = title.value_or(std::string());
        image = chat_alert::groupIcon(sessionID);
    } else if (isGroup) {
        userName = chat_alert::groupTitle(message->m_senderName, title);
        image = VMChatCommonAPI::getUserAvatarByID(message->m_senderID.value_or(std::string()));
        if (!image)
            image = chat_alert::groupIcon(sessionID);
    } else {
        userName = message->m_senderName.value_or(std::string());
        // In a one-to-one chat the session ID also identifies the contact, so it finds the
        // picture. There is no fallback here, and the image may be null.
        image = VMChatCommonAPI::getUserAvatarByID(sessionID);
    }
    m_notificationWindowCtr->setImage(image);
    m_notificationWindowCtr->setSessionID(sessionID);
    m_notificationWindowCtr->setMessageID(message->m_msgID.value_or(std::string()));
    m_notificationWindowCtr->setMessage(line);
    m_notificationWindowCtr->setUserName(userName);
}

// Not while the chat is on screen: its own window is up, or the chat window
// is the main window and shows it.
void VMChatMgr::playPromptSound(const std::string& sessionID)
{
    // When a popped-out window exists for the session, it alone decides: if it is hidden the sound
    // plays, and the chat window is not asked.
    if (auto single = getSigleChatWindowController(sessionID)) {
        if (single->isWindowLoaded() && isShowing(single->window()))
            return;
    } else if (m_chatWindowController && m_chatWindowController->isWindowLoaded()) {
        ui::WindowRef window = m_chatWindowController->window();
        // Being visible is not enough for the chat window: it must be the main window and show
        // this very session.
        if (window && window->isMainWindow() && m_chatWindowController->isViewVisable(sessionID))
            return;
    }
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    if (!audio)
        return;
    // Ends the previous prompt first, so a burst of messages does not pile up sounds.
    audio->StopSound(static_cast<uint32_t>(m_promptHandle));
    uint32_t handle = static_cast<uint32_t>(m_promptHandle);
    audio->PlaySound("", handle, 4);
    // PlaySound works on a local 32-bit handle, which is kept so that the next prompt can stop
    // this one and hasVoiceSpeaking can see it. audioVoiceEndWithHandle clears it when handle 0 is
    // reported.
    m_promptHandle = handle;
}
