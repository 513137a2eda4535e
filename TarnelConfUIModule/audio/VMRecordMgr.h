#pragma once

#include "base/Object.h"

// The meeting's recording manager, held by the central UI manager.
//
// Not built yet: only the stop of the leave window is declared, doing
// nothing; the UI manager holds none, so the call reaches nothing.
class VMRecordMgr : public base::Object {
public:
    virtual void stopRecording(bool endMeeting) { (void)endMeeting; }

protected:
    VMRecordMgr() = default;
};
