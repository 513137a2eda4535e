#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"

// One monitor: every layout event goes to the meeting window manager.
class VMMeetingDisplaySingleStyle : public VMMeetingDisplayStyle {
public:
    static std::shared_ptr<VMMeetingDisplaySingleStyle> create();

    void initUI() override;
    void switch2Sharing(bool sharing) override;
    // With the auto-full-screen setting, full screen follows 0.1 s after ready
    // (not in the waiting room); the user's choice is not recorded.
    void onConfReady() override;
    void switchMinimalVideoAction() override;
    void switchWallViewAction() override;
    void onConfUserUpdated() override;
    uint32_t getFloatingSingleVideoID() const override;
    std::shared_ptr<VMConfWallViewController> getWallViewController() const override;
    std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr() const override;
    // Projector mode or the waiting room hide every floating video.
    bool isFloatingVideosAllDisabled() const override;
    void switch2SilentMode(bool silent) override;
    void forceUpdareAllVideos() override;
    void destroyAllRenders() override;

protected:
    VMMeetingDisplaySingleStyle() = default;

private:
    base::Subscriptions m_subscriptions;
};
