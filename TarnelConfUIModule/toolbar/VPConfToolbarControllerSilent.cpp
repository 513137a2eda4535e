// The toolbar controller when the user is put into the waiting room or taken
// out of it: every control goes into its waiting state.
#include "toolbar/VPConfToolbarController.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "toolbar/view/ToolbarManagers.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"

namespace {

constexpr const char* kCloseInviteNotice = "Noti_Conf_Close_Invite";

} // namespace

void VPConfToolbarController::onSwitchSilentMode(bool toSilent)
{
    if (m_topbarView)
        m_topbarView->updateUI();
    if (m_buttonContainer)
        m_buttonContainer->updateUI();
    if (auto toolbar = toolbarView())
        toolbar->updateAllButtons();
    if (!toSilent)
        return;
    auto share = toolbar_managers::share();
    if (auto select = share ? share->selectShareMgr() : nullptr)
        select->hideSelections();
    hideToolbar();
    auto main = VPConfUIMgr::sharedMainUIMgr();
    if (main)
        main->closeParticipantPanel();
    if (auto audio = toolbar_managers::audio())
        audio->closeAudioInfoWindow();
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->postMessage(kCloseInviteNotice, std::nullopt);
    if (main)
        main->closeChat();
    hideAllTips();
    hideAudioTip();
    if (auto record = toolbar_managers::record()) {
        record->stopRecording(true);
        record->updateRecordUI();
    }
    hideBOAttendeeUnassignView();
    if (auto breakout = toolbar_managers::breakout())
        breakout->hideAllDlg();
}
