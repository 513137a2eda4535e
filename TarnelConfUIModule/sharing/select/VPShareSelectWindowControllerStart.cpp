// Starting what the user chose in the share-select window: who may share
// what, a window that vanished, the computer's sound (waiting for its
// capture device), the mirroring receiver, the camera, and the options.
#include "sharing/VPShareSelectWindowController.h"

#include <algorithm>
#include <array>

#include "VCommonUI/VMCaptureHelper.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/ShareSelectList.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "ui/Screen.h"

namespace {

using shareselect::kShareSettingHostOnly;
using shareselect::kShareSettingMulti;
// The computer-sound error alert of a sound share while a share is received.
constexpr int32_t kSoundShareWhileReceivingError = 1;
// Shared sources that are neither a window nor a screen.
constexpr std::array<int64_t, 6> kSourcesWithoutTarget { 3, 4, 5, 7, 8, 10 };

int32_t currentShareSettingType()
{
    auto hub = managers::shareMgr();
    // Without a share manager the setting reads as 0.
    return hub ? hub->getShareSettingType() : 0;
}

bool isLocalHostOrCoHost()
{
    auto* users = VMUserHelper::sharedHelper();
    // Without the user helper the local user counts as an ordinary attendee, so the stricter
    // checks apply.
    return users && users->amIHostCoHost();
}

bool isSendingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

bool isReceivingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isReceivingSharing();
}

bool isSendingSound()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingComputerAudio();
}

// A box that does not exist counts as off.
bool isBoxOn(const ui::ButtonRef& box) { return box && box->state() == ui::ControlState::On; }

} // namespace

// ---- The Share button and its checks ----

void VPShareSelectWindowController::onScreenShare()
{
    // The recording permission is tested before anything else. Both this refusal and the next
    // leave the window open, so the user can try again from the same selection.
    if (!VMCaptureHelper::isScreenRecordingOn()) {
        if (auto alerts = managers::alertManager())
            alerts->showUnableScreenRecordingAlert();
        return;
    }
    if (!checkCanSendShare())
        return;
    prepareScreenShare();
}

bool VPShareSelectWindowController::checkCanSendShare() const
{
    auto* users = VMUserHelper::sharedHelper();
    // The one refusal without an alert: the local user is not known.
    if (!users || !users->getMySelf())
        return false;
    auto alerts = managers::alertManager();
    const bool host = isLocalHostOrCoHost();
    // The host-only lock concerns starting a share. An attendee who is already sending may go on
    // and change the source.
    if (!host && !isSendingShare() && currentShareSettingType() == kShareSettingHostOnly) {
        if (alerts)
            alerts->showShareLockedAlert();
        return false;
    }
    auto ui = managers::uiMgr();
    // Unless sharing is to start directly, the checks on other people's shares below are skipped.
    if (!ui || !ui->shouldStartShareDirectly())
        return true;
    // A host who is receiving a share is asked to stop it first, whatever the share setting is.
    if (host && isReceivingShare()) {
        if (alerts)
            alerts->showStopOtherShareAlert();
        return false;
    }
    // An attendee receiving a share passes only under the multi setting. Under any other setting
    // the alert below is shown and the answer is false.
    if (host || !isReceivingShare() || currentShareSettingType() == kShareSettingMulti)
        return true;
    if (alerts)
        alerts->showShareInProgressAlert4Attendee();
    return false;
}

bool VPShareSelectWindowController::canStartShare() const
{
    auto breakout = managers::BOMgr();
    // Differs from checkCanSendShare in two ways: a breakout moderator passes like a host, and
    // sending computer sound counts as already sharing.
    if ((breakout && breakout->isBOModerator()) || isLocalHostOrCoHost())
        return true;
    if (currentShareSettingType() == kShareSettingHostOnly && !isSendingShare() && !isSendingSound()) {
        if (auto alerts = managers::alertManager())
            alerts->showShareLockedAlert();
        return false;
    }
    return true;
}

// A screen or window that is no longer there.
bool VPShareSelectWindowController::isScreenOrWindowGone(const VPShareSelectWindowModel& model) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool validWindow = helper && helper->isValidWindowID(model.windowID());
    // Only screens and windows can be gone, and a display ID other than 0 is enough to count as
    // present. A window with display ID 0 and an ID that is no longer valid is gone, while a
    // camera or sound source is not tested this way. Without the helper no window ID counts as
    // valid.
    return !validWindow && model.displayID() == 0
        && (model.sharingType() == ShareTypeScreen || model.sharingType() == ShareTypeWindow);
}

void VPShareSelectWindowController::prepareScreenShare()
{
    if (!canStartShare())
        return;
    auto model = selectedModel();
    // With nothing selected there is nothing to start, so the Share button just closes the window.
    if (!model) {
        close();
        return;
    }
    auto alerts = managers::alertManager();
    // The window stays open here, so that another source can be picked after the alert.
    if (isScreenOrWindowGone(*model)) {
        if (alerts)
            alerts->showNormalAlertWithString(VPBundleHelper::localizedString("Screen sharing has failed to start. Please try again later."));
        return;
    }
    // Computer sound alone cannot start while someone else's share is received. Unlike the case
    // above, this one closes the window.
    if (model->sharingType() == ShareTypeSoundOnly && isReceivingShare()) {
        if (alerts)
            alerts->showSharingErrorAlert(kSoundShareWhileReceivingError);
        close();
        return;
    }
    auto castrel = managers::castrelMgr();
    // Sharing through the receiver needs its component first. This press only begins the
    // installation and starts no share.
    if (model->sharingType() == ShareTypeAirPlay && castrel && castrel->needDownloadCastrel()) {
        castrel->installCastrel();
        return;
    }
    startScreenShare();
}

// ---- Starting ----

VPShareSelectWindowController::ModelRef VPShareSelectWindowController::selectedModel() const
{
    if (!m_collectionView)
        return nullptr;
    const long index = m_collectionView->selectionIndexes().firstIndex();
    // The index is checked against the list because the grid keeps its selection apart from
    // m_models. An empty selection or an index past the end both give null.
    return index >= 0 && index < static_cast<long>(m_models.size()) ? m_models[static_cast<size_t>(index)] : nullptr;
}

void VPShareSelectWindowController::startScreenShare()
{
    auto model = selectedModel();
    if (!model) {
        close();
        return;
    }
    if (model->sharingType() == ShareTypeSoundOnly) {
        // Sound alone takes its own way: the window closes, the boxes are not read and no window
        // or display is passed on.
        close();
        startAudioShareWithComputerOnly(true);
        return;
    }
    if (!managers::sharingSendingController())
        return;
    // A source that is already being shared is not started again, but its options are still
    // applied below. Pressing Share on it is thus a way to change the sound or video option.
    // startSelected comes first because startShareOptions closes the window, and closing resets
    // the kind that startSelected reads.
    if (!isSharingObject(model))
        startSelected(*model);
    startShareOptions();
}

void VPShareSelectWindowController::startSelected(const VPShareSelectWindowModel& model)
{
    auto hub = managers::shareMgr();
    // The trust window belongs to cable sharing. It is opened once for that type and closed when
    // another type is started.
    if (hub && model.sharingType() == ShareTypeCable) {
        if (!hub->isCableShareWindowShowing())
            hub->showCableShareTrustWindow();
    } else if (hub) {
        hub->closeCableShareTrustWindow();
    }
    if (hub && model.sharingType() == ShareTypeCamera)
        hub->startShareCurrentCamera(true);
    // In remote support the user who asked for control is recorded before the share starts, so the
    // setting is in place by then.
    if (hub && m_supportCenterShareType != shareselect::kSupportNone)
        hub->setAutoShareControllerId(static_cast<uint32_t>(hub->tmpRequestControlUserId()));
    if (auto sending = managers::sharingSendingController())
        sending->startShareWithWindowID(model.windowID(), model.displayID(), model.sharingType(), true);
    if (auto fit = hub ? hub->getFitMgr() : nullptr)
        fit->updateUI();
}

// The sound and video options go with the share unless several may share at once.
void VPShareSelectWindowController::startShareOptions()
{
    const bool multi = currentShareSettingType() == kShareSettingMulti;
    // Both boxes are read before the window closes. Under the multi setting they count as off,
    // even if a hidden box is still ticked.
    const bool sound = !multi && isBoxOn(m_audioShareCheckBox);
    const bool video = !multi && isBoxOn(m_videoShareCheckBox);
    close();
    if (sound) {
        // Sound may have to wait for its device, so that path applies the video option too, later,
        // in resetAudioVideoShare.
        startAudioShareWithComputerOnly(false);
        return;
    }
    // Sound is false whenever this line is reached, so only the video option can be turned on.
    if (auto sending = managers::sharingSendingController())
        sending->enableVideoShare(video, sound);
}

// The sound-capture device may have to be installed first: then the share
// waits for it on the shared one-second timer, for at most fifteen ticks.
void VPShareSelectWindowController::startAudioShareWithComputerOnly(bool computerOnly)
{
    auto audio = managers::audioMgr();
    // The order of the tests matters: installAudioDevice runs only when the device is missing. If
    // it returns false, or the plug-in is not supported, there is no waiting and the share options
    // are applied at once.
    if (audio && !audio->isAudioDeviceInstalled() && audio->installAudioDevice() && audio->isSupportAudioSharePlugin()) {
        VMTimer* timer = VMTimer::shareTimer_1_0();
        // If a wait is already running a second press adds none, and the first one's computerOnly
        // value stands.
        if (timer && !timer->getTimerItemWithObserve(this, kAudioDeviceTimerTag)) {
            std::weak_ptr<VPShareSelectWindowController> weak = self<VPShareSelectWindowController>();
            timer->addObserverFor(m_subscriptions, this, kAudioDeviceTimerTag, 1.0f, kAudioDeviceTimerRepeats,
                                  [weak, computerOnly](uint64_t, float) {
                                      auto controller = weak.lock();
                                      auto installed = managers::audioMgr();
                                      // Until the device appears a tick does nothing. If it has
                                      // not appeared by the last tick, the waiting ends and no
                                      // sound is started.
                                      if (!controller || !installed || !installed->isAudioDeviceInstalled())
                                          return;
                                      // The observer is removed before starting, otherwise the
                                      // remaining ticks would find the device installed and start
                                      // the sound again.
                                      if (auto* shared = VMTimer::shareTimer_1_0())
                                          shared->removeObserver(controller.get(), kAudioDeviceTimerTag);
                                      controller->resetAudioVideoShare(computerOnly);
                                  });
        }
        return;
    }
    resetAudioVideoShare(computerOnly);
}

void VPShareSelectWindowController::resetAudioVideoShare(bool computerOnly)
{
    if (computerOnly) {
        auto hub = managers::shareMgr();
        if (auto audioShare = hub ? hub->shareAudioMgr() : nullptr)
            audioShare->startPureComputerAudioShare();
        return;
    }
    const bool multi = currentShareSettingType() == kShareSettingMulti;
    // The boxes are read anew because the wait may have lasted several seconds. The video option
    // is the first argument and sound the second. Under the multi setting both are false, even
    // with both boxes ticked.
    if (auto sending = managers::sharingSendingController())
        sending->enableVideoShare(!multi && isBoxOn(m_videoShareCheckBox), !multi && isBoxOn(m_audioShareCheckBox));
}

// ---- Remote support ----

void VPShareSelectWindowController::prepareShowSelectionsWithType(int kind)
{
    if (!VMCaptureHelper::isScreenRecordingOn()) {
        if (auto alerts = managers::alertManager())
            alerts->showUnableScreenRecordingAlert();
        return;
    }
    auto sending = managers::sharingSendingController();
    if (!sending)
        return;
    const auto screens = ui::Screen::screens();
    // A single screen leaves nothing to choose, so the share starts without showing the window.
    // With two or more screens, or for another kind, the user picks from the list.
    if (kind == shareselect::kSupportDesktop && screens.size() == 1) {
        if (auto hub = managers::shareMgr())
            hub->setAutoShareControllerId(static_cast<uint32_t>(hub->tmpRequestControlUserId()));
        // The window ID is 0 because a whole screen is shared, identified by its display ID.
        sending->startShareWithWindowID(0, screens.front()->displayId(), ShareTypeScreen, true);
        return;
    }
    showSelections(kind);
}

// ---- What is shared now ----

bool VPShareSelectWindowController::isSharingObject(const ModelRef& model) const
{
    if (!model)
        return false;
    // Computer sound can be sent without any screen share, so it is tested before the early return
    // for not sending.
    if (isSendingSound() && model->sharingType() == ShareTypeSoundOnly)
        return true;
    auto sending = managers::sharingSendingController();
    if (!isSendingShare() || !sending)
        return false;
    const int64_t windowId = sending->sharedWindowId();
    const int64_t displayId = sending->sharedDisplayId();
    const int64_t type = sending->sharingType();
    // Two zero IDs normally mean that no source is known yet. The listed types have neither ID, so
    // they go on to the comparison: type 4 with 0 and 0 can match, type 9 with 0 and 0 cannot.
    if (windowId == 0 && displayId == 0 && std::ranges::find(kSourcesWithoutTarget, type) == kSourcesWithoutTarget.end())
        return false;
    // All three values must agree.
    return model->windowID() == windowId && model->displayID() == displayId && model->sharingType() == type;
}

long VPShareSelectWindowController::getCurrentShareItemIndex() const
{
    const auto found = std::ranges::find_if(m_models, [this](const ModelRef& model) { return isSharingObject(model); });
    // The first match wins, and -1 tells selectCurrentOrFirst to fall back to the first item.
    return found == m_models.end() ? -1 : static_cast<long>(found - m_models.begin());
}

// The namespace prefix is needed: without it the name would find this method itself, which would
// call itself without end.
bool VPShareSelectWindowController::canShareAdvancedType() const { return shareselect::canShareAdvancedType(); }
