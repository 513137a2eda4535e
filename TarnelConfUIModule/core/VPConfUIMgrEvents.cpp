// The UI manager's reactions to the meeting: its own notifications, the
// meeting's milestones, the display-awake assertion and the status-bar item.
#include <functional>
#include <string>
#include <utility>

#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "core/VMNotificationCenter.h"
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "video/VPConfVideoMgr.h"
#include "core/uimgr/VPConfUIMgrFactory.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "ui/Window.h"

namespace {
// The integer under "param" of a notification's userInfo; 0 without one.
int32_t uiMgrNotificationParam(const base::Notification& notification)
{
    // A notification without userInfo and one whose dictionary lacks the key both leave `value`
    // null, so the handlers read 0. That fallback is also the pairing success code, so whoever
    // posts a pairing failure has to supply "param".
    const auto& info = notification.userInfo();
    const auto* value = info ? info->find("param") : nullptr;
    return value ? value->intValue() : 0;
}

// The text of the pairing result `code`, in the user's language.
std::string pairCodeResultText(int32_t code)
{
    // Only the codes listed here have a text of their own. Any other number falls to the default
    // and is shown to the user inside the message.
    switch (code) {
    case 0:
        return VPBundleHelper::localizedString("Device connected.");
    case 3001:
        return VPBundleHelper::localizedString("This meeting is not existed or has expired.");
    case 3021:
        return VPBundleHelper::localizedString("Invalid pairing code");
    case 3022:
        return VPBundleHelper::localizedString("The meeting host has not subscribed H.323/SIP Room Connector Plan.");
    default: {
        auto text = VPBundleHelper::localizedString("Pair code failed. Error:%d");
        // The placeholder is replaced by hand, after localization, so a translation may put it
        // anywhere in the sentence. Code 3005 turns "Error:%d" into "Error:3005". Only the first
        // "%d" is replaced, and a translation without one is returned unchanged, without the
        // number.
        if (auto at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(code));
        return text;
    }
    }
}
} // namespace

void VPConfUIMgr::initNotification()
{
    // Every observer below is registered through m_subscriptions. Handlers that capture `this`
    // call back into the manager, so the subscriptions must not outlive it.
    auto observe = [this](const char* name, std::function<void(const base::Notification&)> handler) {
        m_subscriptions.observe(name, nullptr, std::move(handler));
    };
    observe("Noti_Conf_Unmute_Audio", [](const base::Notification&) {
        if (auto* helper = VPConfHelper::sharedConfHelper())
            helper->requestPoppingUpConfTipName({}, VPBundleHelper::localizedString("LN_Mute_Self_Remind_Tip_542"), 0, {});
    });
    observe("Noti_PTRequestConfExitFullScreen", [this](const base::Notification&) {
        if (auto main = mainUIMgr())
            main->exitFullScreen();
    });
    observe("Noti_EndOtherMeeting", [this](const base::Notification&) {
        // The waiting UI is hidden before the alert is raised, so the two are not asked to be on
        // screen together.
        if (auto* loader = VPConfUILoader::sharedInstance())
            loader->hideWaitingUIBeforeMeeting();
        if (auto alerts = alertManager())
            alerts->showCloseOtherMeetingAlert();
    });
    observe("Param_NoHost", [this](const base::Notification& n) {
        if (auto alerts = alertManager())
            alerts->showNoHostAlert(uiMgrNotificationParam(n));
    });
    // The code from the notification goes through pairCodeStatusChanged, which turns it into text
    // and shows it.
    observe("Noti_PairCode_Status_changed",
            [this](const base::Notification& n) { pairCodeStatusChanged(uiMgrNotificationParam(n)); });
    observe("Noti_Webinar_Show_Attendee_Count_Changed", [this](const base::Notification&) {
        if (auto main = mainUIMgr())
            main->updateWindowTitle();
    });
}

void VPConfUIMgr::pairCodeStatusChanged(int32_t code)
{
    // Success and failure take the same path: code 0 also raises an alert, with the "Device
    // connected." text. Without an alert manager the result is dropped.
    if (auto alerts = alertManager())
        alerts->showNormalAlertWithString(pairCodeResultText(code));
}

void VPConfUIMgr::onConfStart()
{
    if (m_displayStyleHelper)
        m_displayStyleHelper->onConfStart();
}

// The meeting became ready: the second window when the style asks for it,
// the loader, the windows and the managers told in their fixed order, the
// display kept awake.
void VPConfUIMgr::onConfReady()
{
    if (m_displayStyleHelper) {
        // The style has to be rechecked before isDualMode() is asked, because that query reads the
        // style mask of this same helper. The test on m_auxUIMgr keeps an existing second window
        // manager from being made again.
        m_displayStyleHelper->reCheckDisplayStyle();
        if (isDualMode() && !m_auxUIMgr)
            initAuxUI();
    }
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->onConfReady();
    if (m_confStyleHelper)
        m_confStyleHelper->onConfReady();
    showUI(true);
    // The flag is set after showUI(true) and before the managers are told. Code that showUI runs
    // still sees the earlier value, while the managers' own onConfReady handlers already find the
    // meeting marked ready.
    m_isConfReady = true;
    tellManagersConfReady();
    if (auto captions = closedCaptionMgr())
        captions->loadHistoryMsg();
    // Posted only after showUI(true), so that the handle sent out is the one the meeting window
    // has once the UI has been shown.
    notifyPTConfWindowReady();
    disableScreenSaver();
    if (m_notificationCenter)
        m_notificationCenter->velaMeetingIsReady();
    shortcutsConfReady();
    createATMgr();
    if (auto video = confVideoMgr())
        video->updateActiveVideo();
    if (m_eventMonitorMgr)
        m_eventMonitorMgr->onConfReady();
}

// The display style, the meeting window, audio, chat and the menus hear the
// meeting is ready, in this order.
void VPConfUIMgr::tellManagersConfReady()
{
    if (auto style = displayStyle())
        style->onConfReady();
    if (m_mainUIMgr)
        if (const auto& window = m_mainUIMgr->mainWindow())
            window->onConfReady();
    if (auto audio = audioMgr())
        audio->onConfReady();
    if (auto chat = chatMgr())
        chat->onConfReady();
    if (m_meetingMenuMgr)
        m_meetingMenuMgr->onConfReady();
}

void VPConfUIMgr::createATMgr()
{
    // An existing tracker is kept, so a repeated ready event does not replace it. The factory is
    // used unchecked here, so m_factory must be set before the meeting becomes ready.
    if (!m_attentionTrackMgr)
        m_attentionTrackMgr = m_factory->createATMgr();
}

// Leaving: every window of the meeting's managers closes (the alert manager
// stays made, its alerts gone), then the windows and the hub hear of it and
// the status-bar item goes.
void VPConfUIMgr::velaMeetingWillLeave()
{
    if (auto audio = audioMgr())
        audio->closeAudioInfoWindow();
    if (auto share = shareMgr()) {
        share->closeSelectShareWindow();
        share->closeShareSettingWindow();
    }
    if (auto alerts = alertManager())
        alerts->cleanUp();
    if (auto captions = closedCaptionMgr()) {
        captions->closeCCOptionWindow();
        captions->closeCCWindow();
    }
    if (auto* polls = PollsWindowMgr::sharedInstance())
        polls->closeAllPollWindow();
    if (auto breakout = BOMgr())
        breakout->hideAllDlg();
    if (auto qa = qaMgr())
        qa->closeQAWindow();
    if (auto chat = chatMgr())
        chat->closeChat();
    if (m_mainUIMgr)
        m_mainUIMgr->velaMeetingWillLeave();
    if (m_notificationCenter)
        m_notificationCenter->velaMeetingWillLeave();
    // The member is emptied before cleanUp() runs, so anything that cleanUp() calls back into
    // finds no status-bar manager here. The local pointer keeps the object alive until cleanUp()
    // returns. A later addStatusMenu() makes a new manager.
    if (auto statusBar = std::exchange(m_statusBarMenuMgr, nullptr))
        statusBar->cleanUp();
}

void VPConfUIMgr::notifyPTConfWindowReady()
{
    auto main = mainUIMgr();
    // Without a main manager or a meeting window the value is a NullObject. The key is therefore
    // present in every post, and observers tell "no window" by its value, not by a missing entry.
    base::Value handle = main && main->confWindow() ? base::Value(main->confWindow()) : base::Value(base::NullObject {});
    base::NotificationCenter::defaultCenter()->post(
        "Noti_ConfWindowHandleChanged", base::Value(), base::Dictionary { { "Param_ConfWindowHandleChanged", handle } });
}

void VPConfUIMgr::disableScreenSaver()
{
    // At most one assertion is held at a time. A second create would overwrite the stored id, and
    // the first assertion could then no longer be released through it.
    if (m_powerAssertionID != devices::kPowerAssertionNull)
        return;
    // The id is received in a local and copied to the member only on success. After a failed
    // create the member stays null, so enableScreenSaver() has nothing to release and the next
    // call here tries again.
    devices::PowerAssertionID id = devices::kPowerAssertionNull;
    if (devices::PowerAssertion::createWithName(devices::kPowerAssertionTypeNoDisplaySleep,
                                                devices::kPowerAssertionLevelOn, kDisplayAwakeAssertionName, &id)
        == devices::kIOReturnSuccess)
        m_powerAssertionID = id;
}

void VPConfUIMgr::enableScreenSaver()
{
    if (m_powerAssertionID == devices::kPowerAssertionNull)
        return;
    // The exchange resets the member as it hands the id to release(), so a second call stops at
    // the check above and a later disableScreenSaver() can take a new assertion.
    devices::PowerAssertion::release(std::exchange(m_powerAssertionID, devices::kPowerAssertionNull));
}

void VPConfUIMgr::addStatusMenu()
{
    // The manager is made on first use and then reused: removeStatusMenu() takes away the item but
    // keeps the manager, unlike leaving the meeting, which drops it.
    if (!m_statusBarMenuMgr)
        m_statusBarMenuMgr = m_factory->createStatusBarMenuMgr();
    if (m_statusBarMenuMgr)
        m_statusBarMenuMgr->addStatusMenu();
}

void VPConfUIMgr::removeStatusMenu()
{
    if (m_statusBarMenuMgr)
        m_statusBarMenuMgr->removeStatusMenu();
}

// The item shows unless the user turned "VelaShowIconInMenuBar" off.
void VPConfUIMgr::updateMenuBar()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Showing is the default: a missing helper or a setting never stored both count as wanted.
    // Only a stored false hides the item.
    const bool wanted = !helper || !helper->isSettingValueExistForKey(kShowIconInMenuBar.key)
        || helper->getBoolSettingValueForKey(kShowIconInMenuBar.key);
    // An existing manager is not enough to count as shown, since it outlives its item after
    // removeStatusMenu(). Comparing wanted with shown makes repeated calls harmless: when the two
    // agree, nothing is added or removed.
    const bool shown = m_statusBarMenuMgr && m_statusBarMenuMgr->isItemExist();
    if (wanted && !shown)
        addStatusMenu();
    else if (!wanted && shown)
        removeStatusMenu();
}

void VPConfUIMgr::closeStatusBarMenu()
{
    if (m_statusBarMenuMgr)
        m_statusBarMenuMgr->closeMenu();
}
