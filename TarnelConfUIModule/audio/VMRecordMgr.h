#pragma once

#include <cstdint>

#include "base/Object.h"

// The meeting's recording manager, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMRecordMgr : public base::Object {
public:
    virtual void stopRecording(bool endMeeting) { (void)endMeeting; }
    virtual void onCMRRecord() { }
    virtual void showCMRStorageFullAlert() { }
    // 1 recording, 2 paused.
    virtual int getLocalRecordStatus() const { return 0; }
    virtual void setIsRecordAudioErrDlgOpenedBefore(bool /*opened*/) { }
    virtual void startLocalRecording() { }
    virtual void startCloudRecording() { }
    virtual void cancelTrackingAudioStatusForRecord() { }
    // Opens the recording management page.
    virtual void onCMRRecordManage() { }
    virtual bool amIRecording() const { return false; }
    virtual bool amILocalRecording() const { return false; }
    virtual bool isCMRInProgress() const { return false; }
    virtual bool isCMRConnecting() const { return false; }
    virtual bool isLocalRecordDisabled() const { return false; }
    virtual bool canStartRecording() const { return false; }
    virtual bool canStartCMR() const { return false; }
    virtual bool canStopRecording() const { return false; }
    virtual bool canManualPauseOrStopCMR() const { return false; }
    virtual bool canPauseRecording() const { return false; }
    virtual bool canResumeRecording() const { return false; }
    virtual void onPauseResumeRecord() { }
    virtual void showStopRecordingAlert() { }
    // The record button's action.
    virtual void onRecord() { }
    virtual void recordPrivilegeChangedWithUserId(int32_t /*userId*/) { }
    virtual void recordDidReceiveError(int32_t /*error*/) { }
    virtual void updateRecordUI() { }
    // Given 0, recomputes the recorded layout from the present video and share state.
    virtual void setRecordContent(int32_t /*content*/) { }
    // The shared screen's resolution goes to recording (sending controller).
    virtual void setScreenResolution() { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }

    // Asked by the toolbar's record button and menus.
    virtual bool isRecordDisabled() const { return false; }
    virtual bool isRecordingPaused() const { return false; }
    // Asked by the participant rows: the cloud recording's state (1 recording)
    // and whether a cloud recording runs.
    virtual int32_t getCMRStatus() const { return 0; }
    virtual bool isCMRStart() const { return false; }

protected:
    VMRecordMgr() = default;
};
