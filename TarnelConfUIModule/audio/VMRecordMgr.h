#pragma once

#include "base/Object.h"

// The recording manager.
//
// Not built yet: the local recording's state (0, not recording) and what
// the in-meeting alerts ask of it are declared, doing nothing; nothing
// creates it.
class VMRecordMgr : public base::Object {
public:
    // 1 recording, 2 paused.
    virtual int getLocalRecordStatus() const { return 0; }
    virtual void setIsRecordAudioErrDlgOpenedBefore(bool /*opened*/) { }
    virtual void startLocalRecording() { }
    virtual void startCloudRecording() { }
    virtual void cancelTrackingAudioStatusForRecord() { }
    virtual void stopRecording(bool /*flag*/) { }
    // Opens the recording management page.
    virtual void onCMRRecordManage() { }
    // The record button's action.
    virtual void onRecord() { }

protected:
    VMRecordMgr() = default;
};
