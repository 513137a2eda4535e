#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Geometry.h"

namespace ui {
class Event;
class Screen;
class Window;
}
class VMConfMinimalVideoMgr;
class VMConfWallViewController;
class VMFitBar;
class VMFitStatusWindow;
class VMMainUIFactory;
class VMQuickStartHelper;
class VMQuickStartMgr;
class VMSidePanelMgr;
class VMSplitViewOnMainViewController;
class VPConfFullscreenWindowMgr;
class VPConfInfoViewController;
class VPConfMainWindow;
class VPConfSharingMainViewController;
class VPConfToolbarController;
class VPConfVideoActiveFrameViewController;
class VPConfVideoMainViewController;
class VPHCWindowController;

// The meeting window's manager, one per meeting: it builds the meeting window
// and every controller inside it in a fixed order, records what the window
// shows (its content type) and which view modes apply, shows, hides and
// fronts the window, passes the window's moves and resizes on, watches the
// machine's disk and memory, and tears everything down in order.
class VMMainUIMgr : public base::Object {
public:
    // Window content types; single codes, never combined.
    enum ContentType : int32_t { None = 0, SilentMode = 1, QuickStart = 2, ActiveVideo = 4, Gallery = 8, Sharing = 16 };
    // The tag of the manager's registrations with the shared timers.
    static constexpr uint64_t kTimerTag = 11;

    // Its controllers come from `factory` (the standard one when null).
    static std::shared_ptr<VMMainUIMgr> create(std::shared_ptr<VMMainUIFactory> factory = nullptr);
    ~VMMainUIMgr() override;

    // Creation and end of life.
    void initUI();
    void createConfWindow();
    void cleanup();
    void velaMeetingWillLeave();
    void preLeavingMeeting();

    // Window visibility and content.
    void showMainWindow(bool show);
    void showNormalVideo(bool show);
    void showMinimalVideo(bool show);
    void switch2NormalMeetingUI() { showNormalVideo(true); }
    void bringWindowToFront();
    bool isAble2BringMainWindowFront() const;
    bool isWindowVisible() const;
    void updateMainWindowContent();
    void relayoutUI();
    void setMainWindowFirstRunFrame();

    void showTypeActiveVideo();
    void showTypeGalleryVideo();
    void exitTypeGalleryVideo();
    void showQuickStart();
    void showTypeQuickStart() { showQuickStart(); }
    void hideQuickStart();
    void showSilentModeView();
    void hideSilentModeView();
    void showContentQuickStart();
    void showContentVideo();
    void switchContentFromSharing(bool showQuickStart);

    int32_t windowContentType() const { return m_windowContentType; }
    void setWindowContentType(int32_t type) { m_windowContentType = type; }
    bool isWindowShowingNone() const { return m_windowContentType == None; }
    bool isWindowShowSilentMode() const { return m_windowContentType == SilentMode; }
    bool isWindowShowQuickStart() const { return m_windowContentType == QuickStart; }
    bool isWindowShowingActiveVideo() const { return m_windowContentType == ActiveVideo; }
    bool isWindowShowingWallView() const { return m_windowContentType == Gallery; }
    // Both answer whether a received share shows in the window.
    virtual bool isRecievingSharing() const { return m_isWindowShowingSharing; }
    virtual bool isWindowShowingSharing() const { return m_isWindowShowingSharing; }
    bool isWindowShowingVideo() const { return m_isWindowShowingVideo; }
    virtual bool isWallViewMode() const { return m_isWallViewMode; }
    bool isMinimalVideoMode() const { return m_isMinimalVideoMode; }
    virtual bool isFullScreen() const { return m_isFullScreen; }
    void setIsFullScreen(bool fullScreen) { m_isFullScreen = fullScreen; }
    bool isSidePanelShow() const { return m_isSidePanelShow; }
    void setIsSidePanelShow(bool show) { m_isSidePanelShow = show; }

    // View modes: speaker or gallery view, minimal video and full screen,
    // their entry rules, and the saving and restoring of gallery view and
    // full screen around minimal video, the waiting room and sharing.
    void startNormalViewMode();
    void stopNormalViewMode();
    void startWallViewMode();
    void stopWallViewMode();
    void toggleMinimalVideo();
    void enterMinimalViewMode();
    void exitMinimalViewMode();
    void toggleFullScreen();
    void enterFullScreen();
    void exitFullScreen();
    bool isAble2EnterFullscreen() const;
    void enableFullscreen(bool enable);
    // The entry of every speaker/gallery switch (top bar, menu, shortcuts).
    virtual void toggleWallViewMode();
    // Flips the mode; the display style calls it.
    void switchWallViewAction();
    void enterWallViewMode();
    void exitWallViewMode();
    virtual bool isAble2EnterWallViewMode() const;
    bool isAble2EnterSpeakerViewMode() const;
    bool isAble2EnterMinimalVideo() const;
    // After the minimal flag flipped; the display style calls it.
    void switchMinimalVideoAction();
    // The user list changed: gallery view leaves when it is no longer
    // allowed and comes back by itself when it is again.
    void onConfUserUpdated();
    // A view-only client on the meeting server follows the webinar's
    // attendee layout; YES checks about a second later, NO at once.
    virtual void updateAttendeeVideoLayoutMode(bool delayed);
    virtual void saveCurrentWallViewStatusThenExit();
    virtual void restorePreviousWallViewStatus();
    void saveCurrentFullscreenStatusThenExit();
    virtual void restorePreviousFullscreenStatus();
    // Full screen as the user last chose it.
    void restoreMeetingMainWindowUserStatus();
    virtual void windowWillEnterFullScreen();
    virtual void windowDidEnterFullScreen();
    virtual void windowWillExitFullScreen();
    virtual void windowDidExitFullScreen();
    bool isWallViewModeBeforeMulti2Single() const { return m_isWallViewModeBeforeMulti2Single; }
    bool isWallViewModeBeforeExiting() const { return m_isWallViewModeBeforeExiting; }
    void setIsWallViewModeBeforeExiting(bool before) { m_isWallViewModeBeforeExiting = before; }
    bool isFullscreenBeforeExiting() const { return m_isFullscreenBeforeExiting; }
    // Swaps the received share with the videos (the user's switch while receiving).
    virtual void toggleShowVideoWhenSharing();
    // The toolbar's show and hide steps.
    virtual void toolbarDidShowBeforeAnimation();
    virtual void toolbarDidShow();
    virtual void toolbarDidHide();
    virtual void toolbarHiddenStatusChanged();

    // The side panel: the window widens when it shows so that the video
    // keeps its size, and narrows back when it hides.
    virtual bool shouldShowSidePanel() const { return !isFullScreen() && m_isSidePanelShow; }
    virtual void showSidePanel();
    virtual void hideSidePanel();
    void resetWindowFrameWhenSidePanelShowOrHide();
    // Dragging the panel's left edge resizes it: mouse events from the mouse
    // monitor (left button down and up, moves and drags).
    virtual void receiveCGEvent(const ui::Event& event);
    bool isDraggingSidePanel() const { return m_isDragging; }
    // Opening and closing the participants list and the chat, docked or in
    // their own windows (in full screen, while sending a share without the
    // meeting's windows, or when the user popped them out).
    virtual void openParticipantPanel();
    virtual void closeParticipantPanel();
    virtual void openChatWithChatId(int32_t chatId);
    virtual void closeChat();

    // Sharing layouts: a received share alone, the video alone with a way
    // back, or both side by side; the window steps aside while the local
    // user sends a share without the meeting's own windows.
    virtual bool isShowSharingWithSplitView() const;
    virtual void switchWindowVideo2Sharing(bool toSharing);
    virtual void onSendingSharingStoppedOnAuxWindow();
    // Someone's video started or stopped while a share is sent or received.
    virtual void onVideoUserChanged();
    virtual void onSplitViewDidResizeSubviews();
    virtual void stopCurrentReceivingShare();
    virtual void startReceivingShareWithUserId(uint32_t userId);
    virtual void try2CloseAnnoToolWindow();
    // The window's title: the meeting ID, the participant ID, the duration,
    // the breakout room and the lock mark, or for a webinar attendee the
    // meeting ID with the panelist and attendee counts.
    virtual void updateWindowTitle();
    // Edition hooks around the title's parts; the base edition keeps them.
    virtual std::string updateAppNamePSO() const;
    virtual std::string updateVelaStringPSO(const std::string& head, const std::string& /*meetingNumber*/) const { return head; }
    virtual std::string updateMeetingIDPSO(const std::string& meetingID, uint32_t /*participantID*/) const { return meetingID; }
    virtual std::string updateWindowTitlePSO(const std::string& title) const { return title; }
    // The meeting window's sharing status bars; null when absent.
    virtual std::shared_ptr<VMFitBar> receiveShareFitBar() const;
    virtual std::shared_ptr<VMFitBar> receiveAudioFitBar() const;
    virtual std::shared_ptr<VMFitBar> sendingFitBar() const;
    // The gallery's part of `rect` while share and gallery show side by side.
    virtual ui::Rect getWallViewInSplitModeRectWithRect(const ui::Rect& rect) const;

    // Conference events.
    void onConfReady();
    void switch2SilentModeAction(bool toSilent);
    void forceUpdareAllVideos();
    void destroyAllRenders();

    // Video locks: pause the video views while the window changes.
    void lockMainVideo();
    void unlockMainVideo();
    void lockFullscreenVideo();
    void unlockFullscreenVideo();

    // Window events (from the window's delegate).
    void windowWillMove();
    void windowDidMove();
    void windowWillResize(const std::shared_ptr<ui::Window>& window, ui::Size size);
    void windowDidResize();
    void windowDidDeminiaturize();
    void windowScreenDidChanged();
    void screenResolutionDidChanged();
    // The side-by-side setting changed; the toolbar's always-show setting changed.
    virtual void switchSplitViewFromMenu();
    virtual void relayoutUIForAlwaysShowToolBar();
    void relayoutForNormalWindowsResized();

    // Where the views are now; the zero rectangle when absent.
    virtual ui::Rect getWindowRect() const;
    virtual std::shared_ptr<ui::Screen> getWindowScreen() const;
    virtual ui::Rect getMainViewCurrentRect() const;
    virtual ui::Rect getWallViewCurrentRect() const;
    virtual ui::Rect getActiveViewCurrentRect() const;
    virtual ui::Rect getSharingViewCurrentRect() const;
    virtual ui::Rect getInfoViewCurrentRect() const;
    virtual ui::Rect getQuickStartViewCurrentRect() const;
    virtual ui::Rect getToolbarViewCurrentRect() const;
    virtual ui::Rect getTopbarViewCurrentRect() const;
    virtual ui::Rect getButtonContainerViewCurrentRect() const;
    virtual ui::Rect getNoVideUserButtonRectInMainView() const;

    // The system monitor: every 20 seconds, a monitor-log line when the disk
    // is nearly full or the module uses much memory.
    void startMonitorSystem();
    int64_t getMemoryUsedInBytes() const;
    int64_t getMemoryUsedInMegaBytes() const { return getMemoryUsedInBytes() / 1048576; }
    // The machine as the monitor sees it; tests replace the queries. A
    // failed memory query answers nothing.
    struct DiskSpace {
        uint64_t total { 0 };
        uint64_t free { 0 };
    };
    using DiskQuery = std::function<DiskSpace()>;
    using MemoryQuery = std::function<std::optional<int64_t>()>;
    void setSystemQueries(DiskQuery disk, MemoryQuery memory);

    // The objects it owns.
    virtual std::shared_ptr<ui::Window> confWindow() const;
    const std::shared_ptr<VPConfMainWindow>& mainWindow() const { return m_confWindow; }
    const std::shared_ptr<VPConfFullscreenWindowMgr>& fullscreenMgr() const { return m_fullscreenMgr; }
    const std::shared_ptr<VPConfVideoMainViewController>& mainViewController() const { return m_mainViewController; }
    const std::shared_ptr<VPConfVideoActiveFrameViewController>& activeVideoController() const { return m_activeVideoController; }
    const std::shared_ptr<VPConfSharingMainViewController>& sharingViewController() const { return m_sharingViewController; }
    const std::shared_ptr<VPConfInfoViewController>& confInfoViewController() const { return m_confInfoController; }
    virtual std::shared_ptr<VPConfToolbarController> toolbarController() const { return m_toolbarController; }
    const std::shared_ptr<VMConfWallViewController>& wallViewController() const { return m_wallViewController; }
    const std::shared_ptr<VMConfMinimalVideoMgr>& minimalVideoMgr() const { return m_minimalVideoMgr; }
    virtual std::shared_ptr<VPHCWindowController> plistMgr() const { return m_plistMgr; }
    const std::shared_ptr<VMQuickStartMgr>& quickStartMgr() const { return m_quickStartMgr; }
    const std::shared_ptr<VMQuickStartHelper>& quickStartHelper() const { return m_quickStartHelper; }
    virtual std::shared_ptr<VMSidePanelMgr> sidePanelMgr() const { return m_sidePanelMgr; }
    const std::shared_ptr<VMSplitViewOnMainViewController>& sharingVideoSplitViewController() const
    {
        return m_sharingVideoSplitViewController;
    }

    // Sharing layouts (the UI manager, the share manager, the display styles,
    // the status window's menu).
    virtual void startSendingShare();
    virtual void stopSendingShare();
    virtual void stopReceivingShareWithUserId(uint32_t userId);
    void showSharingAndVideoWithSplitView(bool needResetVideoView);
    void showSharingAndVideoWithNormalView();
    virtual void onSharingStopped(bool fromSending);
    void showTypeSharing();
    void showTypeSharingWithUserId(uint32_t userId);
    void switch2Sharing(bool sharing);
    void onSendingSharingStartedOnAuxWindow();
    void onReceivingSharingStartedOnAuxWindow();
    void onSharingStoppedOnAuxWindow();
    std::shared_ptr<VMFitStatusWindow> fitWindow() const;

    // The side panel around the local share (from startSendingShare and
    // stopSendingShare): the docked sections close while the meeting window
    // is away and come back after, outside full screen.
    void sidePanelSendingShareDidStarted();
    void sidePanelSendingShareDidStopped();

protected:
    VMMainUIMgr() = default;
    // Its controllers come from `factory`, as create() gives it.
    explicit VMMainUIMgr(std::shared_ptr<VMMainUIFactory> factory) : m_factory(std::move(factory)) { }

private:
    void createFullscreenMgr();
    void createMainViewController();
    void createContentControllers();
    void createSilentModeView();
    void createSharingVideoSplitViewController();
    void monitorSystemOnce();
    void updateStatusBarPositions();
    void dragSidePanelEdgeTo(ui::Point location);
    void endSidePanelDrag();
    void endSidePanelEdgeTracking();
    void checkAttendeeVideoLayout();
    bool isAble2EnterWallViewModeAsViewOnly() const;
    void updateButtonsAfterViewModeSwitch();
    void showFullScreenTip();
    void updateThumbnailsForShareInFullScreen(bool entering);
    void updateStatusBarLevels(bool reposition);
    void reconcileSplitView();
    void stopSpeakerVideoAndSaveGallery();
    bool stepsAsideForOwnShare();
    void layOutSplitViewFrame();
    void moveVideoViewsIntoSplitView();
    void moveVideoViewsBackToMainView();
    bool chooseGalleryForSplitView(bool needResetVideoView);
    void finishSwitchWindowVideo2Sharing(bool toSharing, bool splitWanted);
    void showShareAfterSplitViewClosed();
    void updateSizesAfterShareOnAuxWindow();

    std::shared_ptr<VMMainUIFactory> m_factory;
    DiskQuery m_diskQuery;
    MemoryQuery m_memoryQuery;

    bool m_isFullScreen { false };
    bool m_isWindowShowingVideo { true };
    bool m_isWindowShowingSharing { false };
    bool m_isWallViewMode { false };
    bool m_isWallViewModeBeforeMulti2Single { false };
    bool m_isWallViewModeBeforeExiting { false };
    bool m_isMinimalVideoMode { false };
    bool m_isFullscreenBeforeExiting { false };
    int32_t m_windowContentType { None };
    bool m_isSidePanelShow { false };
    ui::Rect m_windowFrameBeforeChangeSidePanel;
    ui::Rect m_windowFrameAfterChangeSidePanel;
    ui::Point m_prevMouseLoc;
    bool m_isDragging { false };
    bool m_isCursorPushed { false };
    std::shared_ptr<VPConfMainWindow> m_confWindow;
    std::shared_ptr<VPConfFullscreenWindowMgr> m_fullscreenMgr;
    std::shared_ptr<VPConfVideoMainViewController> m_mainViewController;
    std::shared_ptr<VPConfVideoActiveFrameViewController> m_activeVideoController;
    std::shared_ptr<VPConfSharingMainViewController> m_sharingViewController;
    std::shared_ptr<VPConfInfoViewController> m_confInfoController;
    std::shared_ptr<VPConfToolbarController> m_toolbarController;
    std::shared_ptr<VMConfWallViewController> m_wallViewController;
    std::shared_ptr<VMConfMinimalVideoMgr> m_minimalVideoMgr;
    std::shared_ptr<VPHCWindowController> m_plistMgr;
    std::shared_ptr<VMQuickStartMgr> m_quickStartMgr;
    std::shared_ptr<VMQuickStartHelper> m_quickStartHelper;
    std::shared_ptr<VMSidePanelMgr> m_sidePanelMgr;
    std::shared_ptr<VMSplitViewOnMainViewController> m_sharingVideoSplitViewController;
    // Ends the shared-timer entries with the manager, also when it goes
    // without a cleanup.
    base::Subscriptions m_timerEntries;
};
