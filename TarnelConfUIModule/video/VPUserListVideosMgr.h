#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMFloatingVideoMgr;
class VPFloatVideoPanel;

// The thumbnail strip's videos manager: the strip's user list and pages,
// its view (the video list panel) and the floating-video manager.
//
// Not built yet: what the strip's controller sends it is declared, doing
// nothing and answering NO, 0, empty or null; nothing creates it.
class VPUserListVideosMgr : public base::Object {
public:
    virtual void createVideos() { }
    virtual void cleanUp() { }
    // The strip view.
    virtual std::shared_ptr<VPFloatVideoPanel> userList() const { return nullptr; }
    virtual std::shared_ptr<VMFloatingVideoMgr> floatingVideoMgr() const { return nullptr; }
    // The last tile's frame in the strip view; zero without the view.
    virtual ui::Rect getLastVideoRect() const { return {}; }

    virtual void relayoutUI() { }
    virtual void switch2Sharing(bool /*sharing*/, int32_t /*status*/) { }
    virtual void updateFloatVideoUser() { }
    virtual void updateVideoUsers() { }
    virtual void toggleNoVideoUsers() { }
    virtual void cleanSelectedUser() { }
    virtual void windowDidEnterFullScreen() { }
    virtual void windowDidExitFullScreen() { }
    virtual void stopShowingVideoList() { }
    virtual void startShowingVideoList() { }
    virtual bool isVideoItemSelectable() const { return false; }
    virtual void cancelPinnedVideo() { }
    virtual void lockThumbnailVideosOnMainWindow() { }
    virtual void unlockThumbnailVideosOnMainWindow() { }
    virtual void onSwitchMeeting2ShareOnly(bool /*shareOnly*/) { }
    virtual void onSwitchIsShowedWithSplitView(bool /*split*/) { }
    virtual void onSwitchShowVideoWhenSharing(bool /*showVideo*/) { }
    virtual void onSwitch2WallView(bool /*wallView*/) { }
    virtual void onSharingStopped(bool /*stopped*/) { }
    virtual void onConfReady() { }
    virtual void onSharingOnlyVideoUpdated() { }
    virtual void dockUserListWindow(const ui::Rect& /*rect*/) { }
    virtual void updateVideoListStatus() { }
    virtual void onSwitchProjectorMode() { }
    virtual void destroyAllRenders() { }
    virtual void forceUpdateAllVideos() { }
    virtual void updateVideoWithId(uint32_t /*userId*/, int32_t /*type*/) { }
    virtual void userRaiseHandById(uint32_t /*userId*/) { }
    virtual void userLowerHandById(uint32_t /*userId*/) { }
    virtual void lowerAllUsersHand() { }
    virtual void updateKubiStatusWithUserId(uint32_t /*userId*/) { }
    virtual std::vector<uint32_t> getVideosArrayForRecording() const { return {}; }
    virtual ui::Size getThumbViewCurrentSingleVideoSize() const { return {}; }
    virtual ui::Rect getThumbViewCurrentRect() const { return {}; }
    virtual void windowDidMove() { }
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize() { }
    virtual void setActiveSpeakerName() { }
    // From the notification hub, after users' video states changed.
    virtual void updateMigratingStatus() { }

protected:
    VPUserListVideosMgr() = default;
};
