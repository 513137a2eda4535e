// What the host buttons do: each is one call on a manager or one command.
#include "participants/VPHCWindowController.h"

#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/panel/VMHCPanelViews.h"
#include "ui/Window.h"

namespace {

constexpr int32_t haKUserCmdClaimHostBack = 30;
constexpr int32_t haKClaimHostFreshEntry = -1;

} // namespace

void VPHCWindowController::onMuteAll()
{
    if (auto audio = managers::audioMgr())
        audio->onMuteAllAudio();
}

// The status tip appears only if the audio manager reports success; a missing manager or a refused
// request shows nothing.
void VPHCWindowController::onUnmuteAll()
{
    auto audio = managers::audioMgr();
    if (audio && audio->onUnmuteAllAudio())
        showUnmuteAllStatusTip();
}

void VPHCWindowController::onMuteMySelfButtonClicked()
{
    if (auto audio = managers::audioMgr())
        audio->onAudio();
}

// Toggles by the hand's present state. If the user's own record cannot be found, the hand counts
// as not raised and the call raises it.
void VPHCWindowController::onHandButtonClicked()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    if (mySelf && mySelf->IsHandRaised())
        onLowerHandForUser(0);
    else
        onRaiseHandForUser(0);
}

void VPHCWindowController::onLowerAllHandsButtonClicked()
{
    if (IVelaRaiseHandInWebinar* hands = VMConfHelper::getWebinarHandApi())
        hands->LowerAllHands();
}

void VPHCWindowController::onRenameButtonClicked()
{
    auto alerts = managers::alertManager();
    auto* conf = VPConfHelper::sharedConfHelper();
    if (!alerts || !conf)
        return;
    // The window only serves to find a screen for the alert; a panel without a window passes null.
    auto window = m_containerView ? m_containerView->window() : nullptr;
    alerts->showRenameAlertWithUserId(conf->getMyUserID(), window ? window->screen() : nullptr);
}

// An original host who is not host now takes the role back at once; anyone
// else types the host key.
void VPHCWindowController::onClaimHost()
{
    auto* users = VMUserHelper::sharedHelper();
    auto bo = managers::BOMgr();
    const bool inBO = bo && bo->isBOSession();
    // Inside a breakout session the host of that session is what counts. An original host who is
    // not host there can therefore claim the role back even while being host of the main meeting.
    const bool host = inBO ? bo->isBOHost() : (users && users->amIHost());
    if (users && users->amIOriginalHost() && !host) {
        auto* conf = VPConfHelper::sharedConfHelper();
        if (IQorConfMgrAPI* api = VMConfHelper::getConfApi(); api && conf)
            api->HandleUserCmd(haKUserCmdClaimHostBack, conf->getMyUserID());
        // Returns even when the API or the helper was missing and no command went out, so an
        // original host is not sent on to the host key alert.
        return;
    }
    if (auto alerts = managers::alertManager())
        alerts->showClaimHostAlertWithResult(haKClaimHostFreshEntry);
}

void VPHCWindowController::onDockToMeetingWindow()
{
    // The pop-up setting is switched off before the panel is closed and opened again, so that the
    // reopening already finds the new setting.
    if (auto side = managers::sidePanelMgr())
        side->setPopupParticipantWindowEnalbe(false);
    if (auto main = managers::mainUIMgr()) {
        main->closeParticipantPanel();
        main->openParticipantPanel();
    }
}
