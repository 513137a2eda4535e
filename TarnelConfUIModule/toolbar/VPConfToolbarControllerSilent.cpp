// The toolbar controller when the user is put into the waiting room or taken
// out of it: every control goes into its waiting state.
#include "toolbar/VPConfToolbarController.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"

namespace {

constexpr const char* kCloseInviteNotice = "Noti_Conf_Close_Invite";

} // namespace

// The refresh of the top bar, buttons and toolbar runs in both directions; everything after the
// early return applies only to entering the waiting room.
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
    auto share = managers::shareMgr();
    if (auto select = share ? share->selectShareMgr() : nullptr)
        select->hideSelections();
    // Tips are still up at this point. The hide passes regardless once the silent mode helper
    // reports the waiting state, because isAble2HideToolbar tests that before menus and tips.
    hideToolbar();
    auto main = managers::mainUIMgr();
    if (main)
        main->closeParticipantPanel();
    if (auto audio = managers::audioMgr())
        audio->closeAudioInfoWindow();
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->postMessage(kCloseInviteNotice, std::nullopt);
    if (main)
        main->closeChat();
    hideAllTips();
    // The join-audio tip is hidden separately, as the tips manager's hideAllTips does not include
    // it.
    hideAudioTip();
    if (auto record = managers::recordMgr()) {
        // Recording is stopped before the record controls are refreshed, so that the refresh
        // follows the change.
        record->stopRecording(true);
        record->updateRecordUI();
    }
    hideBOAttendeeUnassignView();
    if (auto breakout = managers::BOMgr())
        breakout->hideAllDlg();
}
