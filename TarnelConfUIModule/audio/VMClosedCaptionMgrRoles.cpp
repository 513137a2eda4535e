/*
 * Decides who may type captions and brings windows, tips and the caption button in line when that
 * changes. Role requests leave as user commands to the conference; the windows follow when the
 * change is reported to ccEditorDidChangedWithUserId, which acts on the own user's role and
 * branches into the gained or lost steps. Those steps write the viewer switch directly, and the
 * shared ending refreshes the typing window and the button. The switch is masked while the user
 * may type, so readers should go through isCCRecvTurnOn.
 */
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

constexpr const char* kCcRolesAssignedText = "The host has assigned you to type Closed Caption.";

IQorUser* ccRolesMySelf()
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getMySelf() : nullptr;
}

IQorUser* ccRolesTypist()
{
    // A missing user helper looks the same as having no typist. The host fallback still cannot
    // apply then, since the own user comes from the same helper.
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getClosedCaptionEditorUser() : nullptr;
}

std::optional<std::string> ccRolesNameOrNil(IQorUser* user)
{
    if (!user)
        return std::nullopt;
    // An empty screen name is turned into null, so the alert gets either a usable name or none.
    std::string name = user->GetScreenName().str();
    return name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
}

void ccRolesRefreshCaptionButton()
{
    if (auto toolbar = managers::toolbarController())
        toolbar->updateClosedCaptionButton(true);
}

bool ccRolesSendingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

std::shared_ptr<VMFitMgr> ccRolesFitMgr()
{
    auto share = managers::shareMgr();
    return share ? share->getFitMgr() : nullptr;
}

} // namespace

bool VMClosedCaptionMgr::amIHost() const
{
    auto* me = ccRolesMySelf();
    return me && me->IsHost();
}

bool VMClosedCaptionMgr::hasTypist() const
{
    return ccRolesTypist() != nullptr;
}

// The typist, or the host while nobody is the typist.
bool VMClosedCaptionMgr::canOpenCCSendWindow() const
{
    if (!VMConfHelper::getConfApi() || !ccRolesMySelf())
        return false;
    // The typing window's own answer comes before the role lookup. If it says no, an assigned
    // typist shuts the host out, and once that typist is withdrawn the host may type again.
    if (m_closedCaptionWindowController && m_closedCaptionWindowController->canEditCC())
        return true;
    if (hasTypist())
        return false;
    return amIHost();
}

bool VMClosedCaptionMgr::isCCRecvTurnOn() const
{
    // The stored switch can be on while the answer is off. A host who loses the typist role gets
    // the switch set, but may still type while nobody is typist, so this stays false until
    // somebody else is assigned.
    return m_isCCRecvTurnOn && !canOpenCCSendWindow();
}

void VMClosedCaptionMgr::setIsCCRecvTurnOn(bool on)
{
    // Turning the viewer on is stored as off for a user who may type, so the request does not come
    // into effect later when the role goes.
    m_isCCRecvTurnOn = canOpenCCSendWindow() ? false : on;
    ccRolesRefreshCaptionButton();
}

void VMClosedCaptionMgr::onChangeCCEditor(int32_t userId)
{
    auto* conference = VMConfHelper::getConfApi();
    auto* user = conference ? conference->GetUserById(static_cast<uint32_t>(userId)) : nullptr;
    if (!user)
        return;
    // The same call works as a toggle, decided by the role the user holds now: a typist is sent
    // command 34, anybody else command 33.
    conference->HandleUserCmd(user->IsCCEditor() ? kWithdrawTypistCmd : kAssignTypistCmd, static_cast<uint32_t>(userId));
}

void VMClosedCaptionMgr::onShowChangeCCEditorAlertWithId(uint32_t userId)
{
    auto* conference = VMConfHelper::getConfApi();
    auto* target = conference ? conference->GetUserById(userId) : nullptr;
    auto* current = ccRolesTypist();
    // The question names both users, so without a current typist there is nothing to ask and no
    // alert appears.
    if (!target || !ccRolesMySelf() || !current)
        return;
    if (auto alerts = managers::alertManager())
        alerts->showChangeCCEditorAlertWithNewEditorId(target->GetUserId(), ccRolesNameOrNil(target), ccRolesNameOrNil(current));
}

void VMClosedCaptionMgr::grabCCEditorRole()
{
    auto* conference = VMConfHelper::getConfApi();
    auto* me = ccRolesMySelf();
    if (!conference || !me || hasTypist() || !me->IsHost())
        return;
    // Set before the command goes out, so that it already holds if the role change is reported
    // while the command is being handled.
    if (m_closedCaptionWindowController)
        m_closedCaptionWindowController->setIsShowNotification(false);
    conference->HandleUserCmd(kAssignTypistCmd, me->GetUserId());
}

void VMClosedCaptionMgr::ccEditorDidChangedWithUserId(uint32_t userId)
{
    // The options window closes on a typist change of any user; the steps after the check below
    // are for the own user's change.
    closeCCOptionWindow();
    auto* me = ccRolesMySelf();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!me || me->IsViewOnlyAttendee() || !helper || !helper->isSameUser(userId, me->GetUserId()))
        return;
    const bool host = me->IsHost();
    if (me->IsCCEditor())
        typistPrivilegeGained(host);
    else
        typistPrivilegeLost(host);
    // Refreshed after the role steps, so the typing window is updated with the viewer switch and
    // notices already settled.
    if (m_closedCaptionWindowController)
        m_closedCaptionWindowController->updateUI();
    ccRolesRefreshCaptionButton();
}

void VMClosedCaptionMgr::typistPrivilegeGained(bool host)
{
    auto typing = m_closedCaptionWindowController;
    if (typing && !host)
        typing->showCCPrivilegeGetNotificaiton();
    else if (typing)
        typing->setIsShowNotification(false);
    // Only a participant who is not the host and has no typing window open gets the tip; the host
    // gets the window itself at the end.
    if (!getCCWindowVisible() && !host)
        showAssignedTip();
    if (isCCRecvWndVisible())
        m_ccRecvWndCtrl->close();
    if (typing)
        typing->setIsNotNeedShowBroadcastNotif(false);
    // Written without the setter, which would refresh the caption button here; the caller does
    // that once both branches are done.
    m_isCCRecvTurnOn = false;
    if (host)
        try2OpenCCSendWnd();
}

void VMClosedCaptionMgr::typistPrivilegeLost(bool host)
{
    auto typing = m_closedCaptionWindowController;
    if (host) {
        if (typing)
            typing->setIsShowNotification(false);
    } else {
        hideCaptionTips();
        if (typing)
            typing->showCCPrvilegeLostNotification();
    }
    // The notices above are settled before the typing window closes.
    if (getCCWindowVisible())
        typing->close();
    // The next caption line opens the viewer.
    m_isCCRecvTurnOn = true;
}

// On the floating sharing toolbar while sending a share, else on the meeting toolbar.
void VMClosedCaptionMgr::showAssignedTip()
{
    const std::string tip = VPBundleHelper::localizedString(kCcRolesAssignedText);
    if (ccRolesSendingShare()) {
        if (auto fit = ccRolesFitMgr()) {
            // Hiding first takes down a tip that is still up, so the new one replaces it.
            fit->hideCCTip();
            fit->showCCTip(tip);
        }
    } else if (auto toolbar = managers::toolbarController()) {
        toolbar->hideCCTip();
        toolbar->showCCTip(tip);
    }
}

void VMClosedCaptionMgr::hideCaptionTips()
{
    // Both places are cleared, whichever showed the tip, because a share may have started or ended
    // since then.
    if (auto fit = ccRolesFitMgr())
        fit->hideCCTip();
    if (auto toolbar = managers::toolbarController())
        toolbar->hideCCTip();
}
