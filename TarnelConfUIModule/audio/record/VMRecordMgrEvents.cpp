/*
 * Reacts to what happens while a recording runs: it watches the audio, keeps the windows in step
 * and turns reported errors into alerts. recordStatusChangedNotification is the centre: it
 * refreshes the interface, then starts the delayed audio check or, once recording has ended,
 * cancels it and clears the flags. Each audio check schedules the next one for as long as this
 * user is recording. The flags limit repeated alerts within one recording. Errors that must end
 * the recording go through stopRecording.
 */
#include "audio/VMRecordMgr.h"

#include <utility>

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/record/RecordNotifications.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/OutsideAddress.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr const char* kRecordAudioCheckKey = "checkAudioStatusForRecording";

// The recording errors the business layer reports.
enum RecordErrorCode : int32_t {
    // Codes without a name here, such as 2 and 3, reach the default branch of
    // recordDidReceiveError and are ignored.
    kRecordErrorDiskFull = 1,
    kRecordErrorAudio = 4,
    kRecordErrorVideo = 5,
    kRecordErrorShare = 6,
    kRecordErrorCloudStorage = 7,
};

// Audio codes: 0 and everything above 8 are fine; 6 (not connected to
// audio) may be answered once for the whole recording.
constexpr int32_t kRecordAudioNotConnected = 6;
constexpr int32_t kRecordHighestAudioProblem = 8;

VPConfHelper* recordEventsHelper() { return VPConfHelper::sharedConfHelper(); }

} // namespace

// ---- Audio checks -------------------------------------------------------------------------------------------------

bool VMRecordMgr::checkAudioStatusForLocalRecording()
{
    auto audio = managers::audioMgr();
    // Without an audio manager the code is 0, which counts as fine, so the start is not held up.
    return checkAudioStatus(audio ? audio->getAudioStatusForLocalRecording() : 0, false);
}

bool VMRecordMgr::checkAudioStatusForCloudRecording()
{
    auto audio = managers::audioMgr();
    return checkAudioStatus(audio ? audio->getAudioStatusForCloudRecording() : 0, true);
}

// A problem starts the recording anyway (the business layer keeps one that
// already runs) and adds its alert, whose buttons decide what follows.
bool VMRecordMgr::checkAudioStatus(int32_t code, bool cloud)
{
    // Codes 1 to 8 are problems; -1, 0 and 9 all return true. True leaves the start to the caller,
    // while false means that it was already requested here.
    if (code <= 0 || code > kRecordHighestAudioProblem)
        return true;
    if (cloud)
        startCloudRecording();
    else
        startLocalRecording();
    // Code 6 stays quiet once the flag is set, until clearErrorFlags resets it. Any other problem,
    // say code 3, asks for its alert at every check.
    const bool answeredBefore = code == kRecordAudioNotConnected && m_isRecordAudioErrDlgOpenedBefore;
    if (!answeredBefore)
        if (auto alerts = managers::alertManager())
            alerts->showAudioRecordAlertForError(code, cloud);
    return false;
}

void VMRecordMgr::startTrackingAudioStatusForRecord()
{
    // Cancelling first keeps at most one check pending, however often the status changes during a
    // recording.
    cancelTrackingAudioStatusForRecord();
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Runs once after the delay; the repetition comes from checkAudioStatusForRecording calling
    // back here. The key and the empty value are the ones that cancelTrackingAudioStatusForRecord
    // passes, so they must be changed together.
    loop->performAfterDelay(weakSelf<VMRecordMgr>(), kRecordAudioCheckKey, base::Value(), kAudioCheckInterval,
                                             [this] { checkAudioStatusForRecording(); });
}

void VMRecordMgr::cancelTrackingAudioStatusForRecord()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this, kRecordAudioCheckKey, base::Value());
}

void VMRecordMgr::checkAudioStatusForRecording()
{
    // Ends the chain when the recording stopped between two checks, since nothing is scheduled
    // again on this path.
    if (!amIRecording()) {
        cancelTrackingAudioStatusForRecord();
        return;
    }
    // A local recording takes precedence: when a cloud recording runs beside it, the audio is
    // judged by the local rules alone.
    if (amILocalRecording())
        checkAudioStatusForLocalRecording();
    else
        checkAudioStatusForCloudRecording();
    // The result of the check is ignored because the recording already runs; what matters is the
    // alert and this next round.
    startTrackingAudioStatusForRecord();
}

// ---- Indicators ---------------------------------------------------------------------------------------------------

void VMRecordMgr::showCMRTipWithText(const std::string& text, bool showConnectIndicator)
{
    auto tips = managers::tipsMgr();
    if (!tips)
        return;
    auto toolbar = managers::toolbarController();
    auto view = toolbar ? toolbar->toolbarView() : nullptr;
    ui::WindowRef window = view ? view->window() : nullptr;
    auto screen = window ? window->screen() : nullptr;
    // Toolbar, view, window and screen may each be missing. The tip is still requested, then with
    // an empty rectangle or a null window.
    tips->showCMRTip(VPBundleHelper::localizedString(text), screen ? screen->frame() : ui::Rect(), window, showConnectIndicator);
}

void VMRecordMgr::updateRecordUI()
{
    auto* helper = recordEventsHelper();
    // The two answers are separate: this user may be idle while the meeting is being recorded, and
    // several of the steps below depend on that case.
    const bool recording = helper && helper->amIRecordingNow();
    const bool meetingRecording = helper && helper->isMeetingRecording();
    auto toolbar = managers::toolbarController();
    auto container = toolbar ? toolbar->buttonContainer() : nullptr;
    auto view = toolbar ? toolbar->toolbarView() : nullptr;
    if (recording) {
        if (isCMRInProgress() && isCMRConnecting())
            showCMRTipWithText("Connecting to cloud server...", true);
        if (container)
            container->hideRecordingButton();
        if (view)
            view->recordStarted();
        if (auto uiMgr = managers::uiMgr())
            uiMgr->onStartRecording();
    } else {
        if (container)
            meetingRecording ? container->showRecordingButton() : container->hideRecordingButton();
        if (view)
            view->recordStopped();
        if (!meetingRecording)
            if (auto alerts = managers::alertManager())
                alerts->closeStopRecordingAlert();
    }
    // Takes down the connecting tip at the first refresh after the connection phase. It runs in
    // both branches, so a recording that ended while connecting loses its tip too.
    if (!isCMRConnecting())
        if (auto tips = managers::tipsMgr())
            tips->hideCMRTip();
    if (auto fit = managers::getFitMgr())
        recording || meetingRecording ? fit->showRecordingIndicator() : fit->hideRecordingIndicator();
    if (container)
        container->updateRecordingView();
    if (auto panel = managers::plistMgr())
        panel->userRecordStateChangedById(VPHCWindowController::kAllUsersId);
    auto* users = VMUserHelper::sharedHelper();
    // Applies whichever branch ran above: during a cloud recording of the meeting, a user who is
    // neither host nor co-host has the stop alert closed, even while recording.
    if (isMeetingCMRInProgress() && users && !users->amIHost() && !users->amICoHost())
        if (auto alerts = managers::alertManager())
            alerts->closeStopRecordingAlert();
}

// ---- Events -------------------------------------------------------------------------------------------------------

void VMRecordMgr::clearErrorFlags()
{
    // Runs when this user's recording has ended, so that each kind of alert can appear again in
    // the next one.
    m_audioErrorReceivedBefore = false;
    m_videoErrorReceivedBefore = false;
    m_sendShareErrorReceivedBefore = false;
    m_receiveShareErrorReceiveBefore = false;
    m_isRecordAudioErrDlgOpenedBefore = false;
}

void VMRecordMgr::recordStatusChangedNotification()
{
    updateRecordUI();
    if (!amIRecording()) {
        cancelTrackingAudioStatusForRecord();
        if (auto alerts = managers::alertManager())
            alerts->closeAudioRecordAlert();
        clearErrorFlags();
    } else {
        // Every status change during a recording restarts the wait, so the next check comes a full
        // interval after the latest change.
        startTrackingAudioStatusForRecord();
    }
    // A local recording lowers the frame rate of a received share.
    if (auto sharing = managers::sharingViewController())
        sharing->updateShareViewFrameRate();
}

void VMRecordMgr::recordPrivilegeChangedWithUserId(int32_t userId)
{
    auto* helper = recordEventsHelper();
    if (!helper || isRecordDisabled() || isLocalRecordDisabled())
        return;
    // Only a change of this user's own privilege is announced.
    if (!helper->isSameUser(static_cast<uint32_t>(userId), helper->getMyUserID()))
        return;
    // The wording follows the privilege as it is now, not an argument, so the new privilege must
    // be in force before this method is called.
    const char* text = canStartLocalRecord() ? "Host allows you to record the meeting." : "Host disallows you to record the meeting.";
    helper->requestPoppingUpConfTipName(std::nullopt, VPBundleHelper::localizedString(text), 0, std::nullopt);
}

void VMRecordMgr::recordDidReceiveError(int32_t error)
{
    auto alerts = managers::alertManager();
    auto* helper = recordEventsHelper();
    switch (error) {
    case kRecordErrorDiskFull:
        if (alerts)
            alerts->showDiskOverWriteAlert();
        // This error keeps no flag: each report shows the alert again and asks for the stop, which
        // does nothing once the recording status is 0.
        stopRecording(true);
        break;
    case kRecordErrorAudio:
        // The exchange sets the flag and returns its old value: the first error gets false and
        // shows the alert, the second gets true and shows nothing. It stands before the test of
        // alerts, so the flag is set even without an alert manager.
        if (!std::exchange(m_audioErrorReceivedBefore, true) && alerts)
            alerts->showRecordAudioUnavailableAlert();
        break;
    case kRecordErrorVideo:
        if (!std::exchange(m_videoErrorReceivedBefore, true) && alerts)
            alerts->showRecordVideoUnavailableAlert();
        break;
    case kRecordErrorShare: {
        // Once while sending and once while receiving; with no share nothing.
        bool* shown = nullptr;
        // Sending is asked first, so a user who sends and receives at once uses the sending flag.
        if (helper && helper->isSendingSharing())
            shown = &m_sendShareErrorReceivedBefore;
        else if (helper && helper->isReceivingSharing())
            shown = &m_receiveShareErrorReceiveBefore;
        if (shown && !std::exchange(*shown, true) && alerts)
            alerts->showRecordShareUnavailableAlert();
        break;
    }
    case kRecordErrorCloudStorage:
        // Shows the alert and leaves the recording as it is, unlike the full disk above.
        showCMRStorageFullAlert();
        break;
    default:
        break;
    }
}

void VMRecordMgr::showCMRStorageFullAlert()
{
    auto alerts = managers::alertManager();
    if (!alerts)
        return;
    auto* users = VMUserHelper::sharedHelper();
    alerts->showCMRVolumeFullAlert(users && users->amIOriginalHost(), canStartLocalRecord(), false);
}

void VMRecordMgr::recordCMRTimeoutNotification()
{
    // Set before stopRecording, whose tip reads it: if the cloud recording is no longer in
    // progress, the stop counts as local, and without the flag the user would be told about an mp4
    // file.
    m_isCMRError = true;
    stopRecording(true);
    // Must follow stopRecording, which hides this same tip and would remove the failure message at
    // once.
    showCMRTipWithText("Failed to connect cloud server.", false);
}

void VMRecordMgr::onCMRRecordManage()
{
    const auto url = getRecordingManagementURL();
    if (!url)
        return;
    // The address comes from the business layer: only a web page opens.
    if (ui::isOpenableOutsideAddress(*url, ui::OutsideAddressKinds::WebPages))
        if (auto* center = base::NotificationCenter::defaultCenter())
            center->post(record_notifications::kNotiOpenBrowser);
    // Reached for every address found, with the same limit to web pages; the test above decides
    // only whether the notification is posted.
    ui::openOutsideAddress(*url, ui::OutsideAddressKinds::WebPages, "recording");
}

// Nothing in the module calls it on its own; a caller announces changes.
void VMRecordMgr::speakRecordStatus()
{
    const bool recording = isMeetingRecording();
    // Speaks on a change alone: two calls during the same recording speak once, and the next call
    // after it has ended announces the stop.
    if (recording == m_isMeetingRecording)
        return;
    m_isMeetingRecording = recording;
    VMSpeecher::speakStringWithSynthesizer(VPBundleHelper::localizedString(recording ? "Recording in progress" : "Recording stopped"));
}
