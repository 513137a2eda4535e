#pragma once

#include <cstdint>

// What a meeting style answers and how it handles the meeting UI's style
// events: the normal meeting and the share-only meeting of a client started
// only to share its screen.
class VMConfStyleActionProtocol {
public:
    virtual ~VMConfStyleActionProtocol() = default;

    virtual void initUI() = 0;
    virtual void onConfReady() = 0;
    virtual void showUI(bool show) = 0;
    virtual bool isAble2ShowMeetingWindow() const = 0;
    virtual bool isAble2ShowVideosInMeeting() const = 0;
    virtual bool respondsMeetingUIEvents() const = 0;
    virtual bool shouldStartShareDirectly() const = 0;
    virtual bool shouldHideExitingBackgroundWindow() const = 0;
    virtual void onSharingSendingStarted() = 0;
    virtual void onFailed2StartSharing() = 0;
    virtual void cancelSelectingSharing() = 0;
    virtual void onStopSharing(bool leavingMeeting, bool leaveSharingOnly) = 0;
    virtual void onAnotherSharingActived() = 0;
    virtual void cancelLeavingMeetinAction() { }
    virtual void onInitialSharingStopped() { }
    virtual void onSharingSessionReady(int32_t /*param*/) { }
    virtual void cleanup() { }
};
