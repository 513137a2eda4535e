/*
 * Carries out the recording commands: starting, stopping, pausing and resuming, and allowing or
 * forbidding it to another user. The toggles stop a running recording; otherwise they test the
 * privilege and then the audio. The audio check decides who starts: it returns true to leave the
 * start to the toggle, or starts the recording itself and returns false. Local starts first settle
 * a folder and the free space. Stops made here go through stopRecording, which also ends the
 * repeated audio check.
 */
#include "audio/VMRecordMgr.h"

#include <filesystem>
#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/RecordLayout.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Application.h"
#include "ui/SavePanel.h"

namespace {

constexpr int32_t kRecordAllowCmd = 31;
constexpr int32_t kRecordForbidCmd = 32;
// The pre-meeting settings page of recording.
constexpr int32_t kRecordSettingsPageOfPT = 4;
// Meetings of this type get no tip after a recording stops.
constexpr int32_t kRecordTiplessMeetingType = 3;
constexpr int64_t kRecordMinFreeMegabytes = 1024;

constexpr const char* kRecordCloudStoppedTip = "You will get an email notification when the cloud recording is ready.";
constexpr const char* kRecordLocalStoppedTip = "The recorded file will be converted to mp4 when the meeting ends";

VPConfHelper* recordActionsHelper() { return VPConfHelper::sharedConfHelper(); }

bool recordActionsAmIRecordingNow()
{
    auto* helper = recordActionsHelper();
    // Asks the conference helper, whereas amIRecording asks the recording interface; without a
    // helper the toggles take it that nothing is being recorded.
    return helper && helper->amIRecordingNow();
}

void recordUserCommand(int32_t command, int32_t userId)
{
    if (IQorConfMgrAPI* api = VMConfHelper::getConfApi())
        api->HandleUserCmd(command, static_cast<uint32_t>(userId));
}

// A new save panel run modally; nullopt when the user did not press OK.
std::optional<std::string> askRecordFolderWithSavePanel()
{
    auto panel = ui::SavePanel::savePanel();
    if (!panel || panel->runModal() != ui::ModalResponseCode::OK)
        return std::nullopt;
    const auto url = panel->URL();
    // OK without a URL gives empty text, not none, so that startLocalRecording can tell it from a
    // cancelled panel and go on.
    return url ? std::optional<std::string>(url->string()) : std::optional<std::string>(std::string());
}

} // namespace

// ---- Toggles ------------------------------------------------------------------------------------------------------

void VMRecordMgr::onRecord()
{
    if (recordActionsAmIRecordingNow()) {
        writeMonitor("onRecord, stop record");
        // The argument goes on to StopRecord. It is false here when the cloud recording may not be
        // stopped by hand, while onCMRRecord passes true.
        stopRecording(canManualPauseOrStopCMR());
        return;
    }
    if (!canStartLocalRecord()) {
        writeMonitor("onRecord, no privilege");
        if (auto alerts = managers::alertManager())
            alerts->showRequestRecordPrivilegeAlert();
        return;
    }
    // False does not mean that nothing starts: on an audio problem the check has already called
    // startLocalRecording, and calling it here too would start twice.
    if (checkAudioStatusForLocalRecording())
        startLocalRecording();
    else
        writeMonitor("onRecord, audio is bad for record");
}

void VMRecordMgr::onCMRRecord()
{
    if (recordActionsAmIRecordingNow()) {
        stopRecording(true);
        return;
    }
    if (!canStartCMR()) {
        if (auto alerts = managers::alertManager())
            alerts->showNormalAlertWithString(VPBundleHelper::localizedString("You do not have privilege to start cloud meeting record"));
        return;
    }
    IQorConfContext* context = VMConfHelper::getConfContext();
    if (!context)
        return;
    // The answer comes back through the sink, which calls onCMRRecord again
    // or shows the storage-full alert.
    if (context->NeedCloudStorageCheck()) {
        if (IQorConfMgrAPI* api = VMConfHelper::getConfApi())
            api->CheckCloudStorage();
        // Returns even when the storage check could not be sent, so no cloud recording starts
        // while the context still asks for that check.
        return;
    }
    // Comes after the storage question because the audio check can start the cloud recording by
    // itself; asked earlier, it would start one before the storage is known.
    if (checkAudioStatusForCloudRecording())
        startCloudRecording();
}

void VMRecordMgr::recordAutoStartNotification()
{
    // onAutoLocalRecord is a toggle, so without this test an automatic start would stop a
    // recording that already runs.
    if (!recordActionsAmIRecordingNow())
        onAutoLocalRecord();
}

void VMRecordMgr::onAutoLocalRecord()
{
    if (recordActionsAmIRecordingNow()) {
        stopRecording(true);
    } else if (canStartLocalRecord()) {
        // The audio is not checked at this point; the delayed checks set up by
        // recordStatusChangedNotification take care of it.
        startLocalRecording();
    } else if (auto alerts = managers::alertManager()) {
        alerts->showRequestRecordPrivilegeAlert();
    }
}

// ---- Starting -----------------------------------------------------------------------------------------------------

void VMRecordMgr::startLocalRecording()
{
    std::optional<std::string> folder = getRecordPath();
    if (!folder || folder->empty()) {
        folder = askRecordFolderWithSavePanel();
        // None is a cancelled panel and ends the start; empty text passes, skips the folder
        // creation and gives an unknown disk size below.
        if (!folder) {
            writeMonitor("startLocalRecording, cancel create path");
            return;
        }
        std::error_code error;
        // The overload with an error code reports failure without throwing, and a folder that
        // already exists is no error.
        if (!folder->empty())
            std::filesystem::create_directories(*folder, error);
        if (error) {
            writeMonitor("startLocalRecording, create path failed");
            return;
        }
    }
    // Under a gigabyte left (a measured 0 included) stops the start and opens
    // the recording settings; an unknown size (-1) goes on.
    const int64_t free = getFreeDiskSize(folder);
    // 1023 stops the start and 1024 lets it go on. Without the test for 0 or more, the unknown
    // size -1 would count as too little.
    if (free >= 0 && free < kRecordMinFreeMegabytes) {
        if (auto* helper = recordActionsHelper())
            helper->notifyPTOpenMediaSetting(kRecordSettingsPageOfPT);
        writeMonitor("startLocalRecording, disk size is not enough");
        return;
    }
    // The folder is set for the length of setRecordContent and cleared right after, so it has to
    // be read before that call returns.
    m_startFolder = folder;
    setRecordContent(1);
    m_startFolder.reset();
}

void VMRecordMgr::startCloudRecording()
{
    IQorRecordAPI* api = recordApi();
    // The audio check calls this again at each round that finds a problem during a cloud
    // recording; this test turns those calls into nothing, as it does a second start while still
    // connecting.
    if (!api || isCMRConnecting() || isCMRInProgress())
        return;
    writeMonitor("start cloud record");
    RecordLayout empty;
    // The layout is a local object, so its address is good only until this method returns.
    api->StartRecord(Qor::CStringT<char>(""), &empty, 0);
}

// ---- Stopping -----------------------------------------------------------------------------------------------------

void VMRecordMgr::stopRecording(bool endMeeting)
{
    IQorRecordAPI* api = recordApi();
    if (!api)
        return;
    if (api->GetMyRecordingStatus() == 0) {
        writeMonitor("stopRecording, not recording");
        return;
    }
    if (auto tips = managers::tipsMgr())
        tips->hideCMRTip();
    // Read before StopRecord, since the answer can change once the stop is under way; the tip and
    // the log line both depend on it.
    const bool cloud = isCMRInProgress();
    // Has to precede the reset of m_isCMRError below, because the tip reads that flag. After a
    // cloud timeout a stop that counts as local thus shows no tip, and the reset lets later stops
    // show theirs.
    stopTipAfterRecording(cloud);
    m_isCMRError = false;
    writeMonitor(cloud ? "stop cloud record" : "stop local record");
    api->StopRecord(endMeeting);
    cancelTrackingAudioStatusForRecord();
}

// The tip that follows a stop, unless the meeting's type asks for none, a
// cloud recording belongs to someone other than the original host acting as
// host or is still connecting, or a local stop follows a cloud failure.
void VMRecordMgr::stopTipAfterRecording(bool cloud) const
{
    auto* helper = recordActionsHelper();
    if (!helper)
        return;
    ITNMeetingItem* meeting = VMConfHelper::getMeetingItem();
    // Without a meeting item the type cannot be tested, and the tip may still appear.
    if (meeting && meeting->GetMeetingType() == kRecordTiplessMeetingType)
        return;
    if (cloud && (!helper->amIHost() || !helper->isSelfOriginalHost() || isCMRConnecting()))
        return;
    if (!cloud && m_isCMRError)
        return;
    helper->requestPoppingUpConfTipName(std::nullopt, VPBundleHelper::localizedString(cloud ? kRecordCloudStoppedTip : kRecordLocalStoppedTip),
                                        0, std::nullopt);
}

void VMRecordMgr::showStopRecordingAlert()
{
    // Also false when a cloud recording runs but may not be stopped by hand; the alert is then the
    // one for a local recording.
    const bool cloud = isCMRInProgress() && canManualPauseOrStopCMR();
    writeMonitor(std::string("showStopRecordingAlert, isCMR:") + (cloud ? "1" : "0"));
    if (auto alerts = managers::alertManager())
        alerts->showStopRecordingAlert(cloud);
}

// ---- Pausing ------------------------------------------------------------------------------------------------------

void VMRecordMgr::onPauseResumeRecord()
{
    if (!amIRecording()) {
        writeMonitor("onPauseResumeRecord, not recording");
        return;
    }
    IQorRecordAPI* api = recordApi();
    if (!api)
        return;
    // Read once for both halves. Read again after the cloud half had acted, it could change and
    // send the local half the other way. With cloud status 2 and local status 1 it is true: the
    // cloud resumes and the local recording, already running, is left alone.
    const bool paused = isRecordingPaused();
    if (isCMRInProgress())
        pauseOrResumeCloud(paused);
    if (api->GetMyLocalRecordState() != 0)
        pauseOrResumeLocal(paused);
}

void VMRecordMgr::pauseOrResumeCloud(bool paused)
{
    const int32_t status = getCMRStatus();
    // The wanted direction and the status must agree: pause from 1, resume from 2. Any other pair
    // is only logged, including the -1 of a missing interface, so recordApi is not used in that
    // case.
    if (!paused && status == 1) {
        // The manual right is asked for a pause; a resume goes ahead without it.
        if (!canManualPauseOrStopCMR())
            return;
        writeMonitor("pause cloud record");
        recordApi()->PauseCloudRecord();
    } else if (paused && status == 2) {
        writeMonitor("resume cloud record");
        recordApi()->ResumeCloudRecord();
    } else {
        writeMonitor("isCMRInProgress, do none");
    }
}

void VMRecordMgr::pauseOrResumeLocal(bool paused)
{
    const int status = getLocalRecordStatus();
    if (!paused && status == 1) {
        writeMonitor("pause local record");
        recordApi()->PauseLocalRecord();
    } else if (paused && status == 2) {
        writeMonitor("resume local record");
        recordApi()->ResumeLocalRecord();
    } else {
        writeMonitor("IsLocalRecordingInProgress, do none");
    }
}

void VMRecordMgr::onPauseLocalRecord()
{
    // Acts on a running recording and ignores any other status without a log line. A status of 1
    // also shows that the interface was present, which is why the pointer is used directly.
    if (getLocalRecordStatus() == 1)
        recordApi()->PauseLocalRecord();
}

void VMRecordMgr::onResumeLocalRecord()
{
    if (getLocalRecordStatus() == 2)
        recordApi()->ResumeLocalRecord();
}

void VMRecordMgr::onPauseCloudRecord()
{
    // Looks at the status alone, whereas pauseOrResumeCloud also asks canManualPauseOrStopCMR.
    if (getCMRStatus() == 1)
        recordApi()->PauseCloudRecord();
}

void VMRecordMgr::onResumeCloudRecord()
{
    if (getCMRStatus() == 2)
        recordApi()->ResumeCloudRecord();
}

void VMRecordMgr::onAllowRecordByUserId(int32_t userId) { recordUserCommand(kRecordAllowCmd, userId); }

void VMRecordMgr::onForbidRecordByUserId(int32_t userId) { recordUserCommand(kRecordForbidCmd, userId); }
