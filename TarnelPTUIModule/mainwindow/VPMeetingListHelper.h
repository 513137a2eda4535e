#pragma once

#include <cstdint>

#include "base/Object.h"

class VPMeetingListMainController;

// The main window's meeting list.
//
// Not built yet: only what the module root and the main window ask of it,
// doing nothing.
class VPMeetingListHelper : public base::Object {
public:
    virtual void cleanup() { }
    // The list controller of the meetings tab; nil until it is made.
    virtual VPMeetingListMainController* meetingListController() { return nullptr; }
    virtual void onCallStatusChanged(int /*status*/) { }
    virtual void onSelectMeetingListTabView() { }
    virtual void onStartMeeting(int64_t /*meetingNumber*/) { }

protected:
    VPMeetingListHelper() = default;
};
