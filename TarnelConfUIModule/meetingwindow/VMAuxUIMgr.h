#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {
class Screen;
class Window;
}
class VMAuxWindowFullscreenMgr;
class VMAuxWindowMainViewController;
class VMConfWallViewController;
class VMFitStatusWindow;
class VMMainUIFactory;
class VMMeetingAuxWindow;
class VPConfSharingMainViewController;
class VPConfVideoActiveFrameViewController;

// The second-monitor window's manager in the dual-monitor style: it builds
// the window and the speaker, share and gallery views inside it, decides
// whether the window shows video or a received share, picks gallery or
// speaker while the local user sends a share, moves the window off the
// screen being shared, and passes the window's full-screen, move and resize
// events on to the views. Its queries are virtual so that tests of its
// neighbours can answer for it.
class VMAuxUIMgr : public base::Object {
public:
    // The speaker, share and gallery controllers come from `factory` (the
    // standard one when null).
    static std::shared_ptr<VMAuxUIMgr> create(std::shared_ptr<VMMainUIFactory> factory = nullptr);
    ~VMAuxUIMgr() override;

    // Building and teardown.
    virtual void initUI();
    void createAuxWindow();
    void createAuxWindowFullscreenMgr();
    virtual void cleanup();
    virtual void onConfReady();

    // Showing. A direct-share client never shows or hides the window.
    void showAuxWindow(bool show);
    void showNormalVideo(bool show);
    virtual void switchMinimalVideoAction();
    virtual void switch2SilentModeAction(bool silent);
    void startNormalViewMode();
    bool isWindowVisible() const;
    virtual std::shared_ptr<ui::Screen> getWindowScreen() const;
    // The frame of the window's main view; the zero rectangle without one.
    virtual ui::Rect getAuxViewCurrentRect() const;
    // The status window of this window's sharing status bar; null when none.
    std::shared_ptr<VMFitStatusWindow> fitWindow() const;

    // Video or a received share.
    virtual void switchWindowVideo2Sharing(bool toSharing);
    virtual void startReceivingShareWithUserId(uint32_t userId);
    void stopCurrentReceivingShare();
    virtual void stopReceivingShareWithUserId(uint32_t userId);
    // The local user started or stopped sending a share.
    void updateAuxViewMode();
    // The window is set to show video and is visible.
    virtual bool isWindowShowingVideo() const;
    // The window is set to show video and shows no gallery for a share.
    virtual bool isWindowShowingActiveVideo() const;

    // Gallery or speaker while the local user sends a share.
    void updateVideosUI4SendingSharing();
    void updateVideos2WallVideoInSendingSharing();
    virtual void updateVideos2ActiveVideoInSendingSharing();
    void exitVideosUI4SendingSharing();
    bool shouldEnterWallVideoInSendingSharing() const;
    bool shouldEnterActiveVideoInSendingSharing() const;
    // The window shows the gallery while the local user shares.
    virtual bool isInWallVideo4SendingSharing() const { return m_isShowingWallVideoWhenSendingSharing; }
    virtual bool isCurrentActiveVideoInSendingSharing() const { return shouldEnterActiveVideoInSendingSharing(); }
    // The user's gallery/speaker button.
    void switchWallViewMode();
    virtual void onConfUserUpdated() { updateVideosUI4SendingSharing(); }

    // Full screen (or maximising where screens share one space).
    virtual void toggleFullScreen();
    void enterFullScreen();
    void exitFullScreen();
    bool enableEnterFullScreen() const;
    virtual bool isFullScreen() const { return m_isFullScreen; }
    void setIsFullScreen(bool fullScreen) { m_isFullScreen = fullScreen; }
    void windowWillEnterFullScreen();
    void windowDidEnterFullScreen();
    void windowWillExitFullScreen();
    void windowDidExitFullScreen();

    // Passed on to the views.
    virtual void relayoutUI();
    void lockMainVideo();
    void unlockMainVideo();
    void lockFullscreenVideo();
    void unlockFullscreenVideo();
    virtual void forceUpdareAllVideos();
    virtual void destroyAllRenders();
    void windowWillResize(const std::shared_ptr<ui::Window>& window, ui::Size size);
    void windowDidResize();
    void windowDidMove();
    void unLockUser();
    void try2CloseAnnoToolWindow();
    // Moves the window off the screen that is shared (or that the meeting
    // window is on), centred on the first other screen.
    void try2UpdateAuxWindowScreenPosition();
    void startSendingShare() { }
    void stopSendingShare() { }
    virtual void screenResolutionDidChanged() { }

    bool isPreferedActiveView() const { return m_isPreferedActiveView; }
    bool isWindowShowVideo() const { return m_isWindowShowVideo; }
    bool isShowingActiveVideoWhenSendingSharing() const { return m_isShowingActiveVideoWhenSendingSharing; }

    // The objects it owns.
    virtual std::shared_ptr<ui::Window> auxWindow() const;
    const std::shared_ptr<VMMeetingAuxWindow>& meetingAuxWindow() const { return m_auxWindow; }
    const std::shared_ptr<VMAuxWindowFullscreenMgr>& auxWindowFullscreenMgr() const { return m_auxWindowFullscreenMgr; }
    const std::shared_ptr<VMAuxWindowMainViewController>& mainViewController() const { return m_mainViewController; }
    virtual std::shared_ptr<VPConfVideoActiveFrameViewController> activeVideoController() const { return m_activeVideoController; }
    virtual std::shared_ptr<VPConfSharingMainViewController> viewSharingController() const { return m_viewSharingController; }
    // The same controller under the name the layout code uses.
    virtual std::shared_ptr<VPConfSharingMainViewController> viewingShareController() const { return viewSharingController(); }
    // The video view of the share the window shows.
    virtual ui::ViewRef viewingShareVideo() const;
    const std::shared_ptr<VMConfWallViewController>& wallViewController() const { return m_wallViewController; }

protected:
    VMAuxUIMgr() = default;

private:
    void createMainController();
    void createVideoControllers();
    void observeMainWindowFullScreen();
    void mainWindowFullScreenChange(const std::shared_ptr<ui::Window>& window);
    bool isEligibleForSendingShareVideos() const;
    bool isSendingWithoutOwnWindows() const;
    void updateStatusWindowLevel() const;
    std::shared_ptr<ui::Screen> screenToAvoid() const;

    std::shared_ptr<VMMainUIFactory> m_factory;
    bool m_isPreferedActiveView { false };
    bool m_isFullScreen { false };
    bool m_isWindowShowVideo { true };
    bool m_isShowingWallVideoWhenSendingSharing { false };
    bool m_isShowingActiveVideoWhenSendingSharing { false };
    std::shared_ptr<VMMeetingAuxWindow> m_auxWindow;
    std::shared_ptr<VMAuxWindowFullscreenMgr> m_auxWindowFullscreenMgr;
    std::shared_ptr<VMAuxWindowMainViewController> m_mainViewController;
    std::shared_ptr<VPConfVideoActiveFrameViewController> m_activeVideoController;
    std::shared_ptr<VPConfSharingMainViewController> m_viewSharingController;
    std::shared_ptr<VMConfWallViewController> m_wallViewController;
    base::Subscriptions m_subscriptions;
};
