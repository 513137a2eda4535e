#pragma once

#include <cstdint>
#include <vector>

#include "audio/VMRecordBlockInfo.h"
#include "base/Object.h"
#include "ui/Geometry.h"

// The floating video window's manager: moves the video list panel into and
// out of the floating window and knows what that window shows.
//
// Not built yet: what the thumbnail strip's controller and its videos
// manager ask is declared, answering NO or 0 (no floating window); nothing
// creates it.
class VMFloatingVideoMgr : public base::Object {
public:
    // What the floating window shows: 1 minimal, 2 and 3 single small and
    // large, 4 list, 5 talking; 0 none.
    virtual int32_t displayingVideoType() const { return 0; }
    virtual bool isUserListFloating() const { return false; }
    virtual void activeSpeakerChanged() { }
    // Shows the floating window as `type` (see displayingVideoType), moving
    // it back to its first place when `resetOrigin`.
    virtual void showWindowType(int32_t /*type*/, bool /*resetOrigin*/) { }

    // What the strip's videos manager tells it (VPUserListVideosMgr).
    virtual void restoreUserList() { }
    virtual void floatUserList() { }
    virtual void cleanup() { }
    virtual void onUserUpdated() { }
    virtual void activeVideoChanged() { }
    virtual void startShowingVideoList() { }
    virtual void stopShowingVideoList() { }
    virtual void windowDidEnterFullScreen() { }
    virtual void windowDidExitFullScreen() { }
    virtual void relayoutUI() { }
    virtual void switch2Sharing(bool /*sharing*/, bool /*sending*/) { }
    virtual void onSwitchIsShowedWithSplitView(bool /*show*/) { }
    virtual void onSwitchShowVideoWhenSharing(bool /*show*/) { }
    virtual void onSharingStopped(bool /*fromSending*/) { }
    virtual void onSwitch2WallView(bool /*wallView*/) { }
    virtual void onSharingOnlyVideoUpdated() { }
    virtual void onSwitchMeeting2ShareOnly(bool /*shareOnly*/) { }
    virtual void onSwitchProjectorMode() { }
    virtual void userRaiseHandById(uint32_t /*userId*/) { }
    virtual void userLowerHandById(uint32_t /*userId*/) { }
    virtual void lowerAllUsersHand() { }
    virtual void updateKubiStatusWithUserId(uint32_t /*userId*/) { }
    virtual void dockUserListWindow(const ui::Rect& /*rect*/) { }
    virtual bool isVerticalUserList() const { return false; }
    virtual void forceUpdateAllVideos() { }
    virtual void updateVideoWithId(uint32_t /*userId*/, int32_t /*type*/) { }
    virtual void destroyAllRenders() { }
    virtual std::vector<VMRecordBlockInfo> getVideosArrayForRecording() const { return {}; }

    // The floating window's bar (VPFloatVideoPListWindow).
    virtual void onFloatingToggleMinimize() { }
    virtual void onFloatingToggleSingleSmall() { }
    virtual void onFloatingToggleSingleLarge() { }
    virtual void onFloatingToggleUserList() { }

protected:
    VMFloatingVideoMgr() = default;
};
