/*
 * Creates the chat manager with its collaborators, resets it when the user signs out, and releases
 * everything when it is destroyed. The collaborators come from maker functions and may be null, so
 * the code tests each one before using it. cleanUp closes the windows and drops the pending state
 * but keeps the collaborators, which the destructor alone cleans up and releases. The notification
 * settings helper is wired back to the manager as its delegate and later answers the
 * do-not-disturb question.
 */
#include "messaging/VMChatMgr.h"

#include "VCommonUI/VMBlockAlert.h"
#include "base/UserDefaults.h"
#include "base/UserNotificationCenter.h"
#include "chatlists/VMChatNotificationWindowController.h"
#include "chatlists/VMChatToolTipMgr.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatlists/VMUserProfileMgr.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "settings/VMNotificationSettingHelper.h"

std::shared_ptr<VMChatMgr> VMChatMgr::create(Makers makers)
{
    auto manager = std::shared_ptr<VMChatMgr>(new VMChatMgr());
    // init runs as a second step, after the shared_ptr owns the object, because it hands weak
    // references to the manager to its collaborators.
    manager->init(std::move(makers));
    return manager;
}

template <class T>
static std::shared_ptr<T> madeBy(const std::function<std::shared_ptr<T>()>& maker)
{
    // Calling an empty std::function would throw, so a maker that was not supplied gives null
    // instead.
    return maker ? maker() : nullptr;
}

void VMChatMgr::init(Makers makers)
{
    m_makers = std::move(makers);
    // hasVoiceSpeaking takes any other value as a sound in progress, so both handles must start at
    // kNoSoundHandle.
    m_audioHandle = kNoSoundHandle;
    m_promptHandle = kNoSoundHandle;
    initNotifications();
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    // These two preferences gate the bubble and the prompt sound in alertIncomingMessage. Without
    // user defaults both count as off.
    m_alertWhenReceiveMessage = defaults && defaults->boolForKey("ChatMessageReminder");
    m_promptVoice = defaults && defaults->boolForKey("VoicePrompt");
    m_notificationWindowCtr = madeBy(m_makers.bubble);
    if (m_notificationWindowCtr)
        m_notificationWindowCtr->setChatMgr(weakSelf<VMChatMgr>());
    m_version = VPPTUtilHelper::sharedHelper()->getSystemVersion();
    m_sigleChatWindows.clear();
    m_customEmojiMgr = madeBy(m_makers.customEmojiMgr);
    m_userProfileMgr = madeBy(m_makers.userProfileMgr);
    // Goes through the setter rather than the member so that the helper also gets its delegate.
    setNotifySettingHelper(madeBy(m_makers.notifySettingHelper));
    installAttachmentCellSizing();
    VMCodeSnippetUploadDownloadMgr::sharedInstance();
}

VMChatMgr::~VMChatMgr()
{
    // Comes first so that no subscribed notice or timer, such as the resume after waking, fires
    // while the collaborators below are being released.
    m_subscriptions.cancelAll();
    if (m_userProfileMgr)
        m_userProfileMgr->cleanUp();
    m_userProfileMgr.reset();
    if (m_customEmojiMgr)
        m_customEmojiMgr->cleanUp();
    m_customEmojiMgr.reset();
    if (m_notificationWindowCtr)
        m_notificationWindowCtr->cleanUp();
    m_notificationWindowCtr.reset();
}

// Signing out or the module's end: every window closes, the voice message
// stops and the pending code-snippet action is dropped.
void VMChatMgr::cleanUp()
{
    VMChatToolTipMgr::releaseSharedInstance();
    // Runs while the chat windows still exist; they are let go further down.
    saveDraft();
    if (m_customEmojiMgr)
        m_customEmojiMgr->closeEmojiWindow();
    if (m_userProfileMgr)
        m_userProfileMgr->closeProfileWindow();
    if (m_notificationWindowCtr)
        m_notificationWindowCtr->close();
    VMBlockAlert::forceCloseAllAlerts();
    if (VMFileSharingWindowController* sharing = VMFileSharingWindowController::defaultWindowController())
        sharing->close();
    stopAudio();
    // The member is already null when close runs, so code that closing triggers finds no chat
    // window to use or close again.
    if (auto chatWindow = std::exchange(m_chatWindowController, nullptr)) {
        chatWindow->close();
        chatWindow->cleanUp();
    }
    // The loop walks a list taken out of the member, so a window that removes itself from
    // m_sigleChatWindows while closing cannot disturb the iteration.
    for (const auto& single : std::exchange(m_sigleChatWindows, {})) {
        single->setShouldCleanUpViewController(true);
        single->close();
        single->cleanUp();
    }
    VMCodeEditMgr::releaseSharedInstance();
    VMCodePreviewWnd::releaseInstance();
    m_downloadCodeSnippetSession.clear();
    m_downloadCodeSnippetMsgId.clear();
    m_isHasShowTimedChatBar = false;
}

void VMChatMgr::setNotifySettingHelper(std::shared_ptr<VMNotificationSettingHelper> helper)
{
    m_notifySettingHelper = std::move(helper);
    if (m_notifySettingHelper)
        m_notifySettingHelper->setDelegate(weakSelf<VMChatMgr>());
}

// Without a helper the answer is false, so alerts are not held back.
bool VMChatMgr::isInDndStatus() const
{
    return m_notifySettingHelper && m_notifySettingHelper->isDndStatusInCurrentTime();
}

void VMChatMgr::onVelaLoginFinished()
{
    if (m_notifySettingHelper)
        m_notifySettingHelper->registerUICallBack();
}

// The system's notifications exist from 10.8 on.
void VMChatMgr::onVelaLogOut()
{
    // m_version was read in init: a value of 7 skips the center, 8 clears it.
    if (m_version > 7) {
        if (base::UserNotificationCenter* center = base::UserNotificationCenter::defaultUserNotificationCenter())
            center->removeAllDeliveredNotifications();
    }
}
