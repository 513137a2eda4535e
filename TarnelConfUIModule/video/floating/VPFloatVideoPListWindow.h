#pragma once

#include <cstdint>
#include <memory>

#include "ui/Geometry.h"
#include "ui/Window.h"
#include "ui/WindowDelegate.h"
#include "video/floating/VMFloatingVideoResetProtocol.h"

class VMActiveSpeakerTextView;
class VMFloatingSingleDragView;
class VMFloatingSingleVideoView;
class VMFloatingUserListWindowHelper;
class VMFloatingVideoMgr;
class VMFloatingVideoWindowBar;
class VMFloatingWindowTrackingView;
class VPFloatVideoPanel;
class VPUserListVideosMgrProtocol;

namespace ui {
class Screen;
}

// What the floating video window shows.
enum VMFloatingVideoDisplayingMode : int32_t {
    kVMFloatingVideoDisplayingSpeaker = 0, // the "Talking: " line with the bar
    kVMFloatingVideoDisplayingSingleSmall = 1,
    kVMFloatingVideoDisplayingSingleLarge = 2,
    kVMFloatingVideoDisplayingList = 3, // the thumbnail strip
    kVMFloatingVideoDisplayingTalking = 4, // the "Talking: " line, no bar
    kVMFloatingVideoDisplayingPaused = 5, // a single video hidden and paused
};

// The small borderless panel that floats above every window (also over
// full-screen spaces) while the meeting window is in full screen or the
// user shares: the active speaker's name, one video small or large, or the
// whole thumbnail strip. It owns its content views, sizes itself for each
// displaying mode, moves with a drag of its body, resizes with the grip
// while it shows one video and, while it shows the strip, docks to a screen
// edge. The bar's clicks go to the strip manager's control-bar delegate.
//
// The operations are virtual so that tests can put a stand-in in its place.
class VPFloatVideoPListWindow : public ui::Window, public ui::WindowDelegate, public VMFloatingVideoResetProtocol {
public:
    static constexpr double kBarHeight = 30;
    static constexpr double kBarThickness = 32;
    static constexpr double kVideoBorder = 4;

    // The window for the strip manager `manager` (not retained).
    static std::shared_ptr<VPFloatVideoPListWindow> create(const ui::Rect& frame,
                                                           const std::shared_ptr<VPUserListVideosMgrProtocol>& manager);
    ~VPFloatVideoPListWindow() override;

    // 244 x 169.
    static ui::Size getBaseViewSizeSmall() { return { 244, 169 }; }
    // 644 x 394.
    static ui::Size getBaseViewSizeLarge() { return { 644, 394 }; }
    // The active speaker alone: 244 x 68.
    static ui::Size getActiveSpeakerViewSize() { return { 244, 68 }; }
    static int getToolbarControllerHeight() { return 30; }

    // ---- Content ----
    std::shared_ptr<VPUserListVideosMgrProtocol> manager() const { return m_manager.lock(); }
    int32_t displayingMode() const { return m_displayingMode; }
    const std::shared_ptr<VMFloatingWindowTrackingView>& trackingView() const { return m_trackingView; }
    const std::shared_ptr<VMFloatingVideoWindowBar>& windowBar() const { return m_windowBar; }
    const std::shared_ptr<VMActiveSpeakerTextView>& speakerTextView() const { return m_speakerTextView; }
    const std::shared_ptr<VMFloatingSingleVideoView>& singleVideoView() const { return m_singleVideoView; }
    const std::shared_ptr<VMFloatingSingleDragView>& draggingView() const { return m_draggingView; }
    const std::shared_ptr<VMFloatingUserListWindowHelper>& listWindowHelper() const { return m_listWindowHelper; }
    std::shared_ptr<VPFloatVideoPanel> plistView() const { return m_plistView.lock(); }
    bool isVideoStopped() const { return m_isVideoStopped; }
    bool isShowVideoWhenSharing() const { return m_isShowVideoWhenSharing; }

    virtual void addPListView(const std::shared_ptr<VPFloatVideoPanel>& plistView);
    virtual void removePlistView();
    virtual void onUsersChanged();
    virtual void updateControlBarStatus();
    virtual void relayoutUI() { updateControlBarStatus(); }
    virtual void activeSpeakerChanged();
    virtual void pauseFloatingSingleVideo();
    virtual void restartFloatingSingleVideo();
    virtual void destroyAllRenders();
    virtual void forceUpdateAllVideos();
    virtual void updateWithType(int32_t type);
    // The single video's rectangle in screen coordinates.
    virtual ui::Rect getVideoFrame() const;
    // The strip's size laid out vertically or horizontally; zero without a strip.
    virtual ui::Size getPListViewSize(bool vertical) const;
    // The strip hid (YES) or showed its videos.
    virtual void onHideVideos(bool hide);
    virtual bool isVerticalUserList() const { return m_isVerticalLayout; }
    virtual void updateVideoLayoutStyleByFrame(const ui::Rect& rect);
    // 0 never docked, 1 last docked to the top or bottom, 2 to the left or right.
    virtual int32_t getVideoUserListCustomizedType() const;
    virtual void markFloatingWindowDragged();

    // ---- Modes and sizes ----
    virtual void resetDisplayingMode(int32_t mode);
    virtual void hideWindow(bool hide);
    // The bar across the top (vertical) or down the left side.
    virtual void reLayout(bool vertical);
    // In list mode the frame follows the strip's content and stays in the
    // screen band; every frame change asks the recording layout again.
    void setFrame(const ui::Rect& frame, bool display, bool animate = false) override;
    virtual void onFrameChanged(const ui::Rect& rect) { setFrame(rect, true); }
    virtual void resizeTospeakerView();
    virtual void resizeToSmallVideo();
    virtual void resizeToLargeVideo();
    virtual void resizeToListVideo() { setFrame(frame(), true); }
    // The rectangle moved into its screen's frame, its size kept.
    virtual ui::Rect correctFrame4SingleVideo(const ui::Rect& rect) const;
    bool isNeedRecoverWindowLocation() const { return m_isNeedRecoverWindowLocation; }

    // ---- Hover and the control bar ----
    void onmouseEntered() override;
    void onmouseExited() override;
    // YES as if the pointer entered, NO as if it left.
    virtual void updateWindowBarShowing(bool show);
    virtual void onFloatingToggleMinimize();
    virtual void onFloatingToggleSingleSmall();
    virtual void onFloatingToggleUserList();
    virtual void onFloatingToggleSingleLarge();
    virtual void updateShowVideoWhenSharingButton();

    // ---- The received share shown here instead of the video ----
    virtual void onSwitchShowVideoWhenSharing(bool show);
    virtual void onSwitchIsShowedWithSplitView(bool show);
    virtual bool isWindowShowingVideo() const;
    virtual bool isWindowShowingSharing() const { return !isWindowShowingVideo(); }
    virtual bool isControlWindow() const { return false; }
    // Esc: the meeting window leaves full screen.
    void cancelOperation() override;

    // ---- Dragging the body and resizing with the grip ----
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    bool isDragging() const { return m_isDragging; }
    virtual void setDragging(bool dragging) { m_isDragging = dragging; }
    virtual void endDragging();
    virtual void p_windowDidMove();
    virtual void p_windowDidChangeScreen();
    void windowDidResize(ui::Window& window) override;
    // The grip's proposed rectangle, kept at 16:9 and within the sizes.
    void drag2Frame(const ui::Rect& rect) override;
    virtual ui::Rect calcDragRectFromRect(const ui::Rect& rect) const;
    virtual ui::Rect constrainDragRectFromRect(const ui::Rect& rect) const;
    void stopDragging() override;
    bool isInDragging() const override;
    void showDraggingArea(bool show) override;

    // ---- Docking the strip ----
    // Applied only while the meeting window is in full screen or a share is
    // sent, and only while the strip is shown.
    virtual void dockUserListWindow(const ui::Rect& rect);

    virtual void cleanUp();

    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsFirstResponder() override { return true; }

protected:
    VPFloatVideoPListWindow(const ui::Rect& frame, uint32_t styleMask);
    // The second step of making the window: its panel traits and content.
    void initWindow(const std::shared_ptr<VPUserListVideosMgrProtocol>& manager);

private:
    static constexpr int32_t kNoDisplayingMode = -1;

    void initContent();
    // Modes.
    void hideAllContent();
    void showContentOfMode(int32_t mode);
    void showSpeakerLine();
    void showSingleVideo(bool large);
    void selectBarButton(long tag);
    void forceRelayout();
    void showHoverLook(bool hovered);
    // The received share in this window.
    ui::ViewRef hostedSharingView() const;
    void fitHostedSharingView();
    void showSharingHere();
    void giveSharingBack();
    void reapplyDisplayingMode();
    std::shared_ptr<VMFloatingVideoMgr> controlBarDelegate() const;
    void askRecordingLayout() const;
    void resizeKeepingTopLeft(ui::Size size);
    void recoverWindowLocation();
    ui::Point pointerOnScreen(const ui::Event& event) const;
    ui::Point topLeft() const { return { frame().origin.x, frame().origin.y + frame().size.height }; }

    std::weak_ptr<VPUserListVideosMgrProtocol> m_manager;
    int32_t m_displayingMode { kVMFloatingVideoDisplayingSpeaker };
    std::shared_ptr<VMFloatingWindowTrackingView> m_trackingView;
    std::shared_ptr<VMFloatingVideoWindowBar> m_windowBar;
    std::shared_ptr<VMActiveSpeakerTextView> m_speakerTextView;
    std::shared_ptr<VMFloatingSingleVideoView> m_singleVideoView;
    std::shared_ptr<VMFloatingSingleDragView> m_draggingView;
    std::shared_ptr<VMFloatingUserListWindowHelper> m_listWindowHelper;
    std::weak_ptr<VPFloatVideoPanel> m_plistView;
    bool m_isVideoStopped { true };
    bool m_isVerticalLayout { false };
    bool m_isNeedRecoverWindowLocation { false };
    ui::Point m_preLocation {};
    bool m_isShowVideoWhenSharing { false };
    bool m_isHiddenSharingViewByShowVideoWhenSharing { false };
    bool m_isDragging { false };
    bool m_hasDragged { false };
    ui::Point m_relativePoint {};
    std::weak_ptr<ui::Screen> m_prevWindowScreen;
};
