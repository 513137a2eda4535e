#include "chatwindows/imcontent/IMConnectionState.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTRequestNotificationWindowController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMContactsTree.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"

namespace imcontent {

namespace {

constexpr double kConnectionSecondsPerMinute = 60;

} // namespace

IMConnectionState::IMConnectionState(VMPTIMContentViewController& panel)
    : m_panel(panel)
{
}

int64_t IMConnectionState::wholeMinutes(int64_t seconds)
{
    return seconds > 0 ? (seconds + 59) / 60 : 0;
}

void IMConnectionState::connectReturn(uint32_t code)
{
    if (code != 0 && m_isOnline)
        disconnected();
    m_isOnline = code == 0;
    for (auto* window : m_panel.visibleGroupWindows())
        window->setOnline(m_isOnline);
    if (m_isOnline)
        m_panel.tryToUpdateVisableBuddiesVCard();
    refreshMyInfo();
    VMMessengerAdapter* im = messenger();
    if (!im)
        return;
    auto main = ptmanagers::mainWindowController();
    VMPTAlertMgr* alerts = VMPTAlertMgr::sharedAlertMgr();
    if (im->isForceSignout()) {
        if (main)
            main->signout();
        if (alerts)
            alerts->showAlertWithInfo(VPBundleHelper::localizedString("LN_Need_Sign_In_Again_25027"), kForcedSignOutAlert);
    } else if (im->isStreamConflict()) {
        if (main)
            main->switchAccount();
        if (alerts)
            alerts->showAlertWithInfo(
                VPBundleHelper::localizedString("You have logged in from another device. Messenger is now inactive."),
                kStreamConflictAlert);
    }
}

void IMConnectionState::refreshMyInfo()
{
    VMMessengerAdapter* im = messenger();
    if (!im)
        return;
    auto own = im->getMyselfInfo();
    m_panel.updateMyInfo(own);
    if (auto main = ptmanagers::mainWindowController())
        main->updateHeader(own);
}

void IMConnectionState::disconnected()
{
    for (const auto& group : m_panel.tree().root()->childNodes())
        for (const auto& member : group->childNodes())
            if (auto info = IMContactsTree::friendOf(member)) {
                info->setPresence(0);
                info->setIsPresenceSynced(false);
            }
    if (auto outline = m_panel.outline())
        outline->reloadData();
    if (auto* window = m_panel.visibleRequestWindow())
        window->reloadData();
}

void IMConnectionState::startConnecting()
{
    refreshMyInfo();
    if (!m_isOnline)
        return;
    disconnected();
    m_isOnline = false;
}

void IMConnectionState::setUpIdleCheck()
{
    VMMessengerAdapter* im = messenger();
    m_autoLogoutMinutes = im ? im->getE2EAutoLogoutMinutes() : -1;
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // The policy is given in seconds: used as minutes it would wait sixty times too long.
    m_ssoAutoLogoutMinutes = profile ? wholeMinutes(profile->getSSOEnforceLogoutTimeInSeconds()) : 0;
    const int64_t e2e = std::max<int64_t>(m_autoLogoutMinutes, 0);
    const int64_t sso = std::max<int64_t>(m_ssoAutoLogoutMinutes, 0);
    if (e2e == 0 && sso == 0)
        return;
    const int64_t first = e2e == 0 ? sso : (sso == 0 ? e2e : std::min(e2e, sso));
    scheduleCheck(static_cast<double>(first) * kConnectionSecondsPerMinute);
}

void IMConnectionState::checkE2ELogout()
{
    VMMessengerAdapter* im = messenger();
    // Without the messenger the check waits for it rather than stopping for
    // good, so a required sign-out is not lost.
    if (!im) {
        scheduleCheck(kRecheckDelay);
        return;
    }
    auto* helper = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    const bool inCall = helper && helper->getCallStatus() != 0;
    if (m_autoLogoutMinutes > 0 && im->hasIdleInMinutes(static_cast<int32_t>(m_autoLogoutMinutes)) && !inCall) {
        base::NotificationCenter::defaultCenter()->post(
            kLogoutWithE2ENotification, {}, base::Dictionary { { "minutes", base::Value(m_autoLogoutMinutes) } });
        return;
    }
    if (m_ssoAutoLogoutMinutes >= 1 && im->hasIdleInMinutes(static_cast<int32_t>(m_ssoAutoLogoutMinutes))) {
        base::NotificationCenter::defaultCenter()->post(kLogoutWithSSONotification);
        return;
    }
    scheduleCheck(kRecheckDelay);
}

void IMConnectionState::scheduleCheck(double delay)
{
    rearm(m_panel.delayed(), m_check, delay, [this] { checkE2ELogout(); });
}

} // namespace imcontent
