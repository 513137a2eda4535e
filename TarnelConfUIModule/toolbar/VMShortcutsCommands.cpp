// The commands of the system-wide keys 0 to 17. A command whose condition
// fails does nothing; the managers are asked afresh at every press.
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "toolbar/VMShortcuts.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoMgr.h"

namespace {

// The chat's recipient as it is (-2 in 32 bits).
constexpr int32_t kShortcutsKeepChatRecipient = -2;
// Pre-meeting event: the settings window refreshes its always-show-controls box.
constexpr int32_t kShortcutsSettingsEventType = 2;
constexpr int32_t kShortcutsMeetingControlsSubType = 1;

// Fetched anew on each call and may be null, so callers test it before use.
VPConfHelper* shortcutsHelper() { return VPConfHelper::sharedConfHelper(); }

// Without the shared helper both tests answer false, so a missing helper alone does not hold a
// command back.
bool shortcutsInWaitingRoom() { return shortcutsHelper() && shortcutsHelper()->isInSilentMode(); }
bool shortcutsViewOnly() { return shortcutsHelper() && shortcutsHelper()->isViewOnly(); }
bool shortcutsWaitingOrViewOnly() { return shortcutsInWaitingRoom() || shortcutsViewOnly(); }

void shortcutsHideTips()
{
    if (auto toolbar = managers::toolbarController())
        toolbar->hideAllTips();
}

// Being in a breakout session needs the manager as well as a running session; without the manager
// the answer is no.
bool shortcutsInBreakoutRoom()
{
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession();
}

// Being host or co-host is enough on its own. Anyone else, also when the user helper is missing,
// must moderate a breakout session that is running now.
bool shortcutsMayMuteEveryone()
{
    auto* users = VMUserHelper::sharedHelper();
    if (users && (users->amIHost() || users->amICoHost()))
        return true;
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession() && breakout->isBOModerator();
}

} // namespace

// One condition gates both directions, entering and leaving full screen.
void VMShortcuts::toggleFullScreen()
{
    auto main = managers::mainUIMgr();
    if (!main || !main->isAble2EnterFullscreen())
        return;
    // Read before the toggle, because the preference below stores the state the user asked for as
    // its opposite: a press in a normal window reads false and stores true.
    const bool wasFull = main->isFullScreen();
    main->toggleFullScreen();
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFull);
}

void VMShortcuts::toggleMinimalVideo()
{
    auto main = managers::mainUIMgr();
    if (!main || !main->isAble2EnterMinimalVideo())
        return;
    // The current mode picks the direction, so one key serves both entering and leaving.
    main->isMinimalVideoMode() ? main->exitMinimalViewMode() : main->enterMinimalViewMode();
}

// Muting and unmuting everyone share one permission test, so a participant without the right can
// do neither.
void VMShortcuts::muteAll(bool mute)
{
    auto audio = managers::audioMgr();
    if (!audio || !shortcutsMayMuteEveryone())
        return;
    if (mute)
        audio->onMuteAllAudio();
    else
        audio->onUnmuteAllAudio();
}

void VMShortcuts::toggleMyAudio()
{
    if (auto audio = managers::audioMgr(); audio && !shortcutsWaitingOrViewOnly())
        audio->onAudio();
}

void VMShortcuts::toggleMyVideo()
{
    if (auto video = managers::confVideoMgr(); video && !shortcutsWaitingOrViewOnly())
        video->onMyVideo();
}

// Switching needs the user's own video on and at least two cameras: a count of 1 returns here, a
// count of 2 goes on. The toolbar is optional, so its absence skips closing the menu but not the
// switch itself.
void VMShortcuts::switchCamera()
{
    auto video = managers::confVideoMgr();
    if (shortcutsWaitingOrViewOnly() || !video || !video->isMyVideoTurnOn() || video->getCameraCount() < 2)
        return;
    if (auto toolbar = managers::toolbarController())
        toolbar->closeVideoOptionMenu();
    if (auto camera = managers::cameraRemoteController())
        camera->onRespondSwitchCamera();
}

void VMShortcuts::toggleShare()
{
    auto share = managers::shareMgr();
    if (!share || share->isScreenShareDisabled() || shortcutsWaitingOrViewOnly())
        return;
    // A running share is stopped; otherwise the selection window opens, unless it is already up,
    // so a second press does not ask for it again.
    if (shortcutsHelper() && shortcutsHelper()->isSendingSharing())
        share->stopShare();
    else if (!share->isSelectShareWindowShowing())
        share->showSelectShareWindow();
}

void VMShortcuts::invite()
{
    if ((shortcutsHelper() && shortcutsHelper()->isWebinar()) || shortcutsWaitingOrViewOnly() || shortcutsInBreakoutRoom())
        return;
    // Tips are hidden once the conditions have passed, so a refused press leaves them on screen.
    shortcutsHideTips();
    if (auto toolbar = managers::toolbarController())
        toolbar->onShowInvite();
}

void VMShortcuts::toggleParticipants()
{
    auto main = managers::mainUIMgr();
    if (shortcutsWaitingOrViewOnly() || !main)
        return;
    shortcutsHideTips();
    auto participants = managers::plistMgr();
    // The && binds tighter than the ?:, so the whole test picks the branch. Without a participant
    // list manager the panel counts as closed and the key opens it.
    participants && participants->isPlistViewShowing() ? main->closeParticipantPanel() : main->openParticipantPanel();
}

void VMShortcuts::toggleChat()
{
    auto main = managers::mainUIMgr();
    // Unlike most commands here, a view-only attendee is let through; what stops the key is chat
    // being off, the waiting room or no main window manager.
    if ((shortcutsHelper() && shortcutsHelper()->isChatOff()) || shortcutsInWaitingRoom() || !main)
        return;
    shortcutsHideTips();
    auto chat = managers::chatMgr();
    // A missing chat manager counts as a closed chat, so the key then opens it.
    chat && chat->isChatShowing() ? main->closeChat() : main->openChatWithChatId(kShortcutsKeepChatRecipient);
}

void VMShortcuts::toggleLocalRecording()
{
    auto record = managers::recordMgr();
    // Local and cloud recording exclude each other: this key refuses while a cloud recording runs,
    // and the cloud key refuses while the user records locally.
    if (!record || shortcutsWaitingOrViewOnly() || record->isCMRInProgress() || record->isLocalRecordDisabled())
        return;
    record->onRecord();
}

void VMShortcuts::toggleCloudRecording()
{
    auto record = managers::recordMgr();
    if (!record || !record->canStartCMR() || shortcutsWaitingOrViewOnly() || record->amILocalRecording())
        return;
    // A recording that is still connecting is treated like one in progress, so a second press
    // during the connection brings the stop alert and does not start another recording.
    record->isCMRConnecting() || record->isCMRInProgress() ? record->showStopRecordingAlert() : record->onCMRRecord();
}

void VMShortcuts::toggleGallery()
{
    auto main = managers::mainUIMgr();
    if (shortcutsWaitingOrViewOnly() || !main || !main->isAble2EnterWallViewMode())
        return;
    main->toggleWallViewMode();
}

void VMShortcuts::turnGalleryPage(bool next)
{
    auto gallery = managers::getWallViewController();
    // A single page leaves nothing to turn, and outside gallery mode the key has no effect even
    // when several pages exist.
    if (!gallery || gallery->getTotalPageCount() < 2 || !gallery->isWallViewMode())
        return;
    next ? gallery->nextPage() : gallery->previousPage();
    // Follows each accepted page turn, forward or back; a refused press returns above and leaves
    // the record content alone.
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

// Works also before the meeting is ready: the setting is the user's, and the
// pre-meeting settings window shows it.
void VMShortcuts::toggleMeetingControls()
{
    // The setting is flipped before the event and the relayout below, so whatever reads it in
    // response finds the new value. Each of the three steps tests its own object, so one missing
    // does not stop the others.
    if (auto* helper = shortcutsHelper())
        helper->setSettingBoolValueForKey(kNotAllowAutoHiddenKey, !helper->getBoolSettingValueForKey(kNotAllowAutoHiddenKey));
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(kShortcutsSettingsEventType, kShortcutsMeetingControlsSubType);
    if (auto manager = managers::uiMgr()) {
        manager->relayoutUI();
        manager->toggleMeetingControls();
    }
}

void VMShortcuts::pauseOrResumeShare()
{
    auto bars = managers::fitbarMgr();
    bool paused = false;
    // Paused counts only when the query succeeds and also reports true. A missing bar manager or a
    // failed query therefore reads as running, and the key then asks for a pause.
    const bool isPaused = bars && bars->isSendingSharePaused(&paused) && paused;
    // The log entry names the action about to be taken, not the current state: a paused share logs
    // "Resume Share". It is written before the sending controller is looked up, so the press is
    // logged even when there is no controller.
    if (auto* helper = shortcutsHelper())
        helper->logClientAction(std::string("FIT"), std::string(isPaused ? "Resume Share" : "Pause Share"), std::string());
    auto sending = managers::sharingSendingController();
    if (sending)
        isPaused ? sending->resumeShare() : sending->pauseShare();
}
