// The audio manager's refreshes: a user's audio type or mute state changed,
// or the telephone call's status; each reaches the windows, toolbars and
// tips that show it.
#include "audio/VMAudioMgr.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "ui/Window.h"

namespace {

// The tip after a change of the own audio type waits this long, so that a
// second change replaces it.
constexpr double kAudioTypeTipDelay = 1.0;

// Answers false while the helper or the local user is missing, so such an event is handled like
// another participant's. The ids are compared through isSameUser, not directly.
bool isOwnAudioUser(uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    return helper && me && helper->isSameUser(userId, me->GetUserId());
}

// Does nothing while the participants list is not showing.
void updateParticipantAudioRow(uint32_t userId)
{
    auto list = managers::plistMgr();
    if (list && list->isPlistViewShowing())
        list->updateUserAudioStatusById(userId);
}

void updateTalkingUserAudio(uint32_t userId)
{
    auto toolbar = managers::toolbarController();
    if (auto strip = toolbar ? toolbar->buttonContainer() : nullptr)
        strip->updateNoVideoTalkingUserWhenAudioChanged(userId);
}

void updateFloatingAudioControls()
{
    if (auto fit = managers::getFitMgr())
        fit->updateAudio();
    if (auto minimal = managers::minimalVideoMgr())
        minimal->updateAudio();
}

// Null without the bridge, so callers test the result before using it.
std::shared_ptr<VMExternalDeviceHelperProtocol> audioHeadset()
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    return bridge ? bridge->vmPExternalDeviceHelper() : nullptr;
}

} // namespace

void VMAudioMgr::userAudioTypeChangedWithId(uint32_t userId)
{
    updateParticipantAudioRow(userId);
    updateTalkingUserAudio(userId);
    if (!isOwnAudioUser(userId))
        return;
    // Comes before the joined check because these displays must follow the user leaving audio as
    // well as joining it.
    refreshForOwnAudioType();
    if (!isJoinAudio()) {
        if (m_audioInfoWindowController)
            m_audioInfoWindowController->hideCallStatusTip();
        return;
    }
    ownAudioJoined();
    // Cancelling comes before the suppression check, so a suppressed change also drops a tip that
    // is still waiting. With changes at 0 s and 0.4 s, the first tip is cancelled and one tip
    // appears at about 1.4 s. Everything else held in m_delayedPerforms is cancelled too.
    m_delayedPerforms.cancelAll();
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (status && status->IsStatusTipSuppressed())
        return;
    // The delayed call holds only a weak pointer, so it does not keep the manager alive and does
    // nothing if the manager is gone by then.
    std::weak_ptr<VMAudioMgr> weak = self<VMAudioMgr>();
    m_delayedPerforms.afterDelay(kAudioTypeTipDelay, [weak] {
        if (auto me = weak.lock())
            me->showMyAudioTypeChangedTipAfterDelay();
    });
}

void VMAudioMgr::refreshForOwnAudioType()
{
    update();
    if (auto quickStart = managers::quickStartMgr())
        quickStart->updateUI();
    updateFloatingAudioControls();
    if (auto main = managers::mainUIMgr())
        main->updateWindowTitle();
    showSelectDeviceIndicatorTip();
    auto toolbar = managers::toolbarController();
    if (auto strip = toolbar ? toolbar->buttonContainer() : nullptr)
        strip->updateOriginalSoundButton(true);
}

void VMAudioMgr::ownAudioJoined()
{
    // Records that audio was joined at least once; leaving audio does not reset it in these
    // handlers.
    m_isJoinedAudioBefore = true;
    if (auto toolbar = managers::toolbarController())
        toolbar->hideAudioTip();
    if (m_audioInfoWindowController)
        m_audioInfoWindowController->setShouldShowNoAudioWarning(false);
    // Telephone audio ends here, because the speaker and microphone checks and the headset sync
    // below concern computer audio only.
    if (isJoinAudioByTelephone()) {
        closeAudioInfoWindow();
        // Tested after the close, so this does not depend on whether closing the window releases
        // the controller.
        if (m_audioInfoWindowController)
            m_audioInfoWindowController->hideFeedbackErrorInfo();
        return;
    }
    ownComputerAudioJoined();
}

// A device problem keeps the window open, with its warning.
void VMAudioMgr::ownComputerAudioJoined()
{
    // Zero is the only code that means fine, so a device that merely changed (3) keeps the window
    // open just as a missing one (1 or 2) does.
    if (getCurrentSpeakerStatus() == 0 && getCurrentMicStatus() == 0)
        closeAudioInfoWindow();
    if (m_audioInfoWindowController) {
        m_audioInfoWindowController->hideFeedbackErrorInfo();
        m_audioInfoWindowController->hideCallStatusTip();
    }
    auto device = audioHeadset();
    // Syncs only a headset that is in use and disagrees with the meeting's mute state, so a
    // matching one is left alone.
    if (device && device->isUsingExternalDevice() && device->isDeviceMicMuted() != isSelfMuted())
        device->syncMeetingAudioStatus2Device();
}

void VMAudioMgr::userAudioStatusChangedWithId(uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // The helper's own id is used here, and the test also guarantees a helper for the share-only
    // check inside the block.
    if (helper && helper->isSameUser(userId, helper->getMyUserID())) {
        auto toolbar = managers::toolbarController();
        if (auto view = toolbar ? toolbar->toolbarView() : nullptr)
            view->updateAudio();
        updateFloatingAudioControls();
        update();
        if (helper->isShareOnlyMeeting())
            if (auto quickStart = managers::quickStartMgr())
                quickStart->updateUI();
        // The mute state is read from the business layer at this moment and passed on whether it
        // became muted or unmuted.
        if (auto device = audioHeadset())
            device->setDeviceMicMuted(isSelfMuted());
    }
    // Runs for the local user too, after the own controls were refreshed, since the list and the
    // strip can show any participant.
    updateParticipantAudioRow(userId);
    updateTalkingUserAudio(userId);
}

void VMAudioMgr::onPTSIPStatusChanged()
{
    auto ui = managers::uiMgr();
    if (!ui || !ui->isConfReady())
        return;
    // The controller is used without its own null check, so isAudioInfoWindowVisible, including
    // any override, must answer true only while the controller exists.
    if (isAudioInfoWindowVisible())
        m_audioInfoWindowController->update();
    auto toolbar = managers::toolbarController();
    if (auto view = toolbar ? toolbar->toolbarView() : nullptr)
        view->onPTSIPCallStatusChanged();
}
