#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VMConfWallViewController;
class VPConfVideoActiveFrameViewController;

// The meeting's display style (one monitor or two): what both styles answer.
// The central UI manager sends the meeting's layout events to the current
// style, which turns each into calls on the meeting window manager and, with
// two monitors, on the second-monitor manager.
class VMMeetingDisplayStyle : public base::Object {
public:
    virtual void initUI() { }
    virtual void switch2Sharing(bool /*sharing*/) { }
    virtual void onConfReady() { }
    virtual void onOtherUserJoined() { }
    virtual void switchMinimalVideoAction() { }
    virtual void switchWallViewAction() { }
    virtual void onStartRecording() { }
    virtual void onSendingSharingStopped() { }
    virtual void onConfUserUpdated() { }
    virtual uint32_t getFloatingSingleVideoID() const { return 0; }
    virtual std::shared_ptr<VMConfWallViewController> getWallViewController() const { return nullptr; }
    virtual std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr() const { return nullptr; }
    virtual bool isFloatingVideosAllDisabled() const { return false; }
    // Gallery view needs at least one other video.
    virtual bool isLegalCount4WallView(int32_t count) const { return count > 0; }
    virtual bool needReverseSwitchVideos() const { return false; }
    virtual void switch2SilentMode(bool /*silent*/) { }
    virtual void forceUpdareAllVideos() { }
    virtual void destroyAllRenders() { }
    virtual void onActiveVideo(uint32_t /*userId*/) { }

protected:
    VMMeetingDisplayStyle() = default;
};
