#pragma once

#include <memory>

#include "base/Object.h"
#include "meetingwindow/VMConfStyleActionProtocol.h"

// The normal meeting: the meeting window, the videos and the rest of the
// meeting UI are all in use.
class VMConfStyleActionNormal : public base::Object, public VMConfStyleActionProtocol {
public:
    static std::shared_ptr<VMConfStyleActionNormal> create();

    void initUI() override { }
    void onConfReady() override;
    // Showing activates the application first.
    void showUI(bool show) override;
    bool isAble2ShowMeetingWindow() const override { return true; }
    // No videos in a meeting without video or while floating videos are off.
    bool isAble2ShowVideosInMeeting() const override;
    bool respondsMeetingUIEvents() const override { return true; }
    bool shouldStartShareDirectly() const override { return false; }
    bool shouldHideExitingBackgroundWindow() const override { return false; }
    void onSharingSendingStarted() override { }
    void onFailed2StartSharing() override;
    void cancelSelectingSharing() override { }
    void onStopSharing(bool leavingMeeting, bool leaveSharingOnly) override;
    void onAnotherSharingActived() override;

protected:
    VMConfStyleActionNormal() = default;
};
