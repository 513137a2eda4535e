#pragma once

#include <memory>

#include "meetingwindow/VMMeetingDisplayStyle.h"

// Two monitors: the meeting window and the second-monitor window share the
// layout events; shares go to the second window first, and the meeting
// window turns to gallery view once, the first time two other users send
// video after the meeting became ready.
class VMMeetingDisplayDualStyle : public VMMeetingDisplayStyle {
public:
    static std::shared_ptr<VMMeetingDisplayDualStyle> create();

    void initUI() override;
    // One source goes to the second window, a second one also to the meeting window.
    void switch2Sharing(bool sharing) override;
    void onConfReady() override;
    void onOtherUserJoined() override;
    void switchMinimalVideoAction() override;
    void switchWallViewAction() override;
    void onSendingSharingStopped() override;
    void onConfUserUpdated() override;
    uint32_t getFloatingSingleVideoID() const override;
    std::shared_ptr<VMConfWallViewController> getWallViewController() const override;
    std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr() const override;
    bool isFloatingVideosAllDisabled() const override;
    void switch2SilentMode(bool silent) override;
    void forceUpdareAllVideos() override;
    void destroyAllRenders() override;

    bool shouldAutoEnterWallView() const { return m_shouldAutoEnterWallView; }

protected:
    VMMeetingDisplayDualStyle() = default;

private:
    bool m_shouldAutoEnterWallView { false };
};
