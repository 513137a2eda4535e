#pragma once

#include <cstdint>
#include <memory>

#include "base/Subscriptions.h"
#include "base/Value.h"
#include "core/VPViewController.h"
#include "ui/Geometry.h"

class IQorConfMgrAPI;
class IQorShareAPI;
class VMFitStatusWindow;
class VMRemoteControlMgr;
class VPConfLayoutMgr;
class VPConfSharingContent;
class VPConfSharingMainView;
class VPConfSharingScrollView;
class VPConfSharingView;

// View modes of a received share. Video is handed to the renderer in place of
// original size when the share is a video; the stored mode stays original size.
enum ShareViewMode : int32_t {
    ShareViewModeOriginalSize = 0,
    ShareViewModeFitToWindow = 2,
    ShareViewModeVideo = 4,
};

// The share another participant sends, shown in one meeting window: the main
// window's manager and the second-monitor window's manager make one each. It
// owns the view tree of the share (main view, render view below a transparent
// scroll view whose document view takes the input), chooses the view mode and
// the render frame rate, lays the content out when the window, the share's
// size or the zoom changes, tells the renderer which part of the content
// shows, attaches the window's sharing status bar while a share shows, and
// turns a double click into showing video or going full screen.
//
// The share interface renders; this controller only hands it a view, a user
// id and these settings. Main thread only, except the retina notice, which
// may arrive from another thread (see onResetRetinaSupport).
class VPConfSharingMainViewController : public VPViewController {
public:
    // Builds the view tree inside `parent` (hidden until a share shows).
    static std::shared_ptr<VPConfSharingMainViewController> create(const ui::ViewRef& parent);
    ~VPConfSharingMainViewController() override;

    // The render view's base size plus 2 in height.
    static ui::Size getBaseViewSize();

    // ---- The view tree ----
    // The view the received share is drawn in.
    virtual ui::ViewRef sharingVideo() const;
    std::shared_ptr<VPConfSharingView> sharingVideoView() const { return m_sharingVideo; }
    std::shared_ptr<VPConfSharingScrollView> scrollView() const { return m_scrollView; }
    std::shared_ptr<VPConfSharingMainView> mainView() const { return m_mainView; }
    // The document view of the scroll view (asked by the keyboard shortcuts).
    virtual ui::ViewRef docView() const;
    std::shared_ptr<VPConfSharingContent> contentView() const { return m_docView; }
    virtual std::shared_ptr<VMRemoteControlMgr> remoteControlMgr() const { return m_remoteControlMgr; }
    void setRemoteControlMgr(std::shared_ptr<VMRemoteControlMgr> manager) { m_remoteControlMgr = std::move(manager); }

    // ---- Life ----
    void cleanUp() override;
    virtual void destroyRender();
    virtual void lockVideo();
    virtual void unlockVideo();

    // ---- Showing a share ----
    virtual uint32_t getShareViewUserId() const;
    virtual void startSharingViewWithUserId(uint32_t userId);
    virtual void startSharingView();
    virtual void stopSharingView();
    virtual void shareContentReceivedWithUserId(uint32_t userId);
    virtual void shareContentSizeChangedWithUserId(uint32_t userId);
    virtual void userSendingShareStatusDidChanged();
    virtual void switch2Sharing(bool sharing);
    void showFITWindow();

    // ---- View mode and frame rate ----
    void updateSharingViewMode();
    int32_t getShareViewModeSetting() const;
    // The user's choice (status bar menu, second window's view-mode button).
    void onSetShareViewMode1(int32_t mode1, int32_t mode2);
    void setShareViewMode1(int32_t mode1, int32_t mode2);
    int32_t getReceivedShareMode() const { return m_shareMode; }
    bool isMunalSetViewMode() const { return m_isMunalSetViewMode; }
    virtual void updateShareViewFrameRate();
    bool isReceiveingVideoShare() const;
    bool isReceivedDataLargerThanMyScreen() const;
    virtual void hideStatusTips();
    float fZoomInZoomOutFactor() const { return m_fZoomInZoomOutFactor; }
    void setFZoomInZoomOutFactor(float factor) { m_fZoomInZoomOutFactor = factor; }
    bool isRetinaSupported() const { return m_isRetinaSupported; }
    float backingScaleFactor() const { return m_backingScaleFactor; }

    // ---- Layout and window events ----
    ui::Rect getSharingViewRect() const;
    ui::Rect getVideoViewRectInSharingViewRect(const ui::Rect& sharingRect) const;
    void relayoutUI() override;
    void layoutSharingContent();
    void layoutWindowSharingContent();
    void layoutFullscreenSharingContent();
    // Outside full screen, lays the share out again when its size is wrong.
    virtual void adjustSharingViewSize(bool fullWindow);
    virtual void updateSharingContentSize();
    virtual void windowDidEnterFullScreen();
    virtual void windowWillExitFullScreen();
    virtual void windowWillMove() { }
    virtual void windowDidMove();
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size contentSize);
    bool isFullscreen() const;
    void switchFullscreen();
    std::shared_ptr<ui::Screen> getSharedScreen() const;
    ui::WindowRef getCurrentWindow() const;
    // Whether this controller belongs to the second-monitor window.
    bool isEmbed2AuxWindow() const;
    std::shared_ptr<VPConfLayoutMgr> getLayoutMgr() const;

    // ---- Status bar ----
    std::shared_ptr<VMFitStatusWindow> getCurrentFitStatusWindow() const;
    void updateAttachOrDetachFitWindow();
    void showMouseFollowingbyAutoScrollingMenuTip();
    bool shouldAutoScrollByMouseOnEdge() const;

    // ---- Queries for other subsystems ----
    // The local user controls the sharer's screen.
    virtual bool isInRemoteControllingOther() const;
    // The window's frame and the recorded content region; false (nothing
    // written) while the share's size is unknown.
    bool getRecordingViewRect(ui::Rect* viewRect, ui::Rect* destRect) const;
    IQorConfMgrAPI* getConfAPI() const;
    IQorShareAPI* getSharingAPI() const;

    // ---- From the render view and the main view ----
    // A command of the renderer: [1, dx, dy] scrolls, [2] gets the zoom appended.
    void receiveCommand(base::Array* command);
    // A mouse-down that reached the main view; acts on double clicks.
    void onMainViewMouseDown(const ui::Event& event);
    // The retina notice (object: a number); safe from any thread.
    void onResetRetinaSupport(const base::Value& object);

    // ---- Viewport tracking ----
    void startTrackingContentView();
    void stopTrackingContentView();

protected:
    // Makes nothing: a neighbour that answers for the controller in tests.
    VPConfSharingMainViewController() = default;

private:
    void initWithParentView(const ui::ViewRef& parent);
    void createViewWithParentView(const ui::ViewRef& parent);
    void createScrollDocumentView();
    void createScrollView();
    void createSharingVideoView();
    void createRemoteControlMgr();
    void initMessages();
    void uninitMessages();
    void updateRetinaSupport();
    void tellRemoteControlState(uint32_t userId);
    bool isControllingShownShare() const;
    bool hasPrivilegeOverShownShare() const;
    bool isCurrentWindowShowingShare() const;
    void showSizeTip();
    void onClipViewBoundsChanged();
    void applyRetinaValue(float value);
    ui::Rect frameOfSplitViewSuperview(bool* found) const;
    ui::Rect thumbnailSharingRect() const;

    std::shared_ptr<VPConfSharingMainView> m_mainView;
    std::shared_ptr<VPConfSharingContent> m_docView;
    std::shared_ptr<VPConfSharingScrollView> m_scrollView;
    std::shared_ptr<VPConfSharingView> m_sharingVideo;
    std::shared_ptr<VMRemoteControlMgr> m_remoteControlMgr;
    bool m_isMunalSetViewMode { false };
    int32_t m_shareMode { ShareViewModeOriginalSize };
    bool m_isRetinaSupported { false };
    float m_backingScaleFactor { 0 };
    uint32_t m_lastSubscribedUser { 0 };
    float m_fZoomInZoomOutFactor { 1.0f };
    bool m_blockDrawing { false };
    base::Subscriptions m_subscriptions;
    base::Subscriptions m_tracking;
};
