#pragma once

#include <cstdint>
#include <memory>

#include "base/Subscriptions.h"
#include "core/VPViewController.h"
#include "ui/Geometry.h"
#include "video/render/VPActiveVideoSizeSinkProtocol.h"

class VPActiveVideoSizeHelper;
class VPConfVideoActiveFrameView;
class VPConfVideoActiveViewItem;

// Shows the big video of the active speaker (or of the pinned user) in a
// meeting window: one for the meeting window, one for the second-monitor
// window. It decides whom its video item shows, places the frame and the
// video (16:9 and centred in the share/video split pane), pins and unpins,
// shows the watermark, and turns the video small when the bandwidth is low.
// Whether it serves the meeting window is read from its view's window.
class VPConfVideoActiveFrameViewController : public VPViewController, public VPActiveVideoSizeSinkProtocol {
public:
    static std::shared_ptr<VPConfVideoActiveFrameViewController> create(const ui::ViewRef& parentView);
    // The item's base size widened by 2: 882 x 495.
    static ui::Size getBaseViewSize();

    // Makes the frame view in `parentView`, the video item in it, the size
    // helper and the observers.
    void initWithParentView(const ui::ViewRef& parentView);

    // Video.
    virtual void startActiveVideo();
    virtual void stopActiveVideo();
    virtual void activeVideoChangedByUserId(uint32_t userId);
    virtual void activeVideoChangedFor2ndScreenByUserId(uint32_t userId);
    virtual void previewVideo(bool preview);
    void setUserID(uint32_t userId);
    uint32_t getDisplayingUserID() override;
    void updateImageOnVideo(uint32_t userId);
    void updateVideoWithId(uint32_t userId, int32_t code);
    virtual void forceUpdateAllVideos();
    virtual void destroyAllRenders();
    void refreshWatermark();
    virtual void lockVideo();
    virtual void unlockVideo();
    virtual void updateRemoteCameraController();
    void updateActiveVideoID(uint32_t userId);
    void updateFloatingWindowVideo();

    // Pins, from the video menus.
    virtual void onLockVideoByUserId(uint32_t userId);
    virtual void onUnlockVideoByUserId(uint32_t userId);
    void onLockVideoFor2ndScreenByUserId(uint32_t userId);
    void onUnlockVideoFor2ndScreenByUserId(uint32_t userId);

    // Geometry.
    ui::WindowRef getCurrentWindow() const;
    ui::Rect getActiveViewRect() const;
    ui::Rect getVideoViewRectInActiveViewRect(const ui::Rect& rect) const;
    ui::Rect getActiveVideoRectFittingBandWidth() const { return getVideoViewRectInActiveViewRect(getActiveViewRect()); }
    void relayoutUI() override;
    // The argument is not read: the size follows the layout either way.
    virtual void adjustVideoSize(bool fullWindow);
    virtual void updateVideoContentSize();
    virtual void windowWillMove() { }
    virtual void windowDidMove();
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size contentSize);

    // The size helper's sink.
    void adjustVideoMode(bool small) override;
    void updatePromptString() override;
    void updateVideoFrame();

    void cleanUp() override;

    const std::shared_ptr<VPConfVideoActiveViewItem>& videoView() const { return m_videoView; }
    const std::shared_ptr<VPActiveVideoSizeHelper>& sizeHelper() const { return m_sizeHelper; }
    std::shared_ptr<VPConfVideoActiveFrameView> frameView() const;

protected:
    VPConfVideoActiveFrameViewController() = default;

private:
    void initNotifications();
    bool isInMainWindow() const;
    bool isInSplitPane() const;
    bool isAbleToStartVideo() const;
    uint32_t userToStart() const;
    void showWatermarkIfAny();

    std::shared_ptr<VPConfVideoActiveViewItem> m_videoView;
    std::shared_ptr<VPActiveVideoSizeHelper> m_sizeHelper;
    int32_t m_oldUserID { 0 };
    base::Subscriptions m_subscriptions;
};
