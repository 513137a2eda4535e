#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {
class ViewAnimation;
}
class VMFitStatusWindow;
class VMFitToolbarWindow;

// The pair of floating panels that carry the meeting while this user sends
// a share: the sending status window (a type-0 status bar) and the floating
// toolbar window hanging as its child directly above it. The manager shows
// the pair when sending starts and hides it when sending stops, slides the
// toolbar out and back in while the pair is docked at the top of a screen,
// places, docks, drags and remembers the pair ("VelaFitXPos", "VelaFitYPos",
// "VelaFitDock"), and relays the meeting's events to both panels.
//
// The sharing hub makes one per meeting and cleans it up with itself. Its
// operations are virtual so that tests of its neighbours can answer for it.
class VMFitMgr : public base::Object {
public:
    static constexpr double kAnimationDuration = 0.5;
    static constexpr double kSlideInDelay = 4.0;
    // A press and release that moved at most this far each way is a click.
    static constexpr double kClickSlop = 10;
    static constexpr const char* kFitXPosKey = "VelaFitXPos";
    static constexpr const char* kFitYPosKey = "VelaFitYPos";
    static constexpr const char* kFitDockKey = "VelaFitDock";

    static std::shared_ptr<VMFitMgr> create();
    ~VMFitMgr() override;

    // ---- Life cycle ----
    virtual void createToolbarWindow();
    virtual void cleanUp();
    virtual void stopAnimations();

    // ---- Showing and sliding ----
    virtual void showToolbarWindow();
    virtual void hideToolbarWindow();
    virtual void showToolbarWindowForNotify();
    virtual void requestShowToolbarAnimate();
    virtual void requestHideToolbarAnimate();
    // Asked by the UI manager: the floating toolbar stays shown (YES) or
    // hides by itself again.
    virtual void updateToolbarShowing(bool show);
    virtual bool isToolbarShowing() const;
    virtual bool isWindowAnimating() const;
    virtual bool isVideoMode() const;
    virtual void showToolbarWindowAnimate();
    virtual void hideToolbarWindowAnimate();
    virtual bool shouldHideToolbar() const;
    void addToolbarWindowToStatusWindowAsChild();
    void removeToolbarWindowFromStatusWindowAsChild();

    // ---- Relaying the meeting's events to both panels ----
    virtual void updateUI();
    virtual void relayoutUI();
    virtual void updateAudio();
    virtual void updateVideo();
    virtual void updateQA();
    virtual void updatePollButton(bool show);
    virtual void becomeHost();
    virtual void loseHost();
    virtual void webinarBroadcasted();
    virtual void showRecordingIndicator();
    virtual void hideRecordingIndicator();
    virtual void updateLiveStreamIndicator();
    virtual void updateTimeClockStatus();
    virtual void receiveCGEvent(const ui::Event& event);
    virtual void tipWindowShouldCloseWithWindow(const ui::WindowRef& window);
    // The floating toolbar's Chat and Participants flashes (0 ends one).
    virtual void flashChatButtonWithTimerTicket(int32_t ticket);
    virtual void flashParticipantButtonWithTimerTicket(int32_t ticket);
    // The floating toolbar's audio option button in screen coordinates
    // (zero without the window), for the tips anchored to it.
    virtual ui::Rect audioOptionButtonFrame() const;
    virtual void userJoinById(uint32_t userId);
    virtual void userLeftById(uint32_t userId);
    virtual void updateBadge();
    virtual void annotationWhiteboardWindowStateChanged();
    // The caption tips of the floating toolbar ("Closed Caption is
    // available", the typist's assignment).
    virtual void showCCTip(const std::string& tip);
    virtual void hideCCTip();
    virtual void onCCFirstMsgReceived();
    virtual void sendingSharePausedWithReason(int32_t reason);
    virtual void sendingShareResumed();
    // Whether the local share is paused (the share interface's answer);
    // `paused` takes the query's flag. NO without the share interface.
    virtual bool isSendingSharePaused(bool* paused) const;
    // Tab past the last button of one panel moves the focus to the other.
    virtual void switchFromPreviousKeyWindow(const ui::WindowRef& window, bool reverseOrder);

    // ---- Placement, docking and dragging ----
    virtual std::shared_ptr<ui::Screen> getMainScreen() const;
    virtual std::shared_ptr<ui::Screen> getMenuBarScreen() const;
    virtual std::shared_ptr<ui::Screen> getSendingSharedScreen() const;
    virtual std::shared_ptr<ui::Screen> getFITScreen() const;
    virtual std::shared_ptr<ui::Screen> getScreenAtPoint(ui::Point point) const;
    virtual ui::Rect getStatusWindowFrame() const;
    virtual ui::Rect getStatusWindowFrameForSlideShow() const;
    virtual ui::Rect getStatusWindowFrameForSlideHide() const;
    virtual ui::Rect getCurentFitRect() const;
    virtual ui::Rect getIntegratedScreenRect() const;
    virtual void updateWindowFrame();
    virtual void resetWindowFrameWhenStartShare();
    virtual void resetFitLocationIfNeeded();
    virtual void saveWindowPosition();
    virtual void onToggleDock();
    virtual void windowWillStartDrag();
    virtual void windowIsDraging();
    // An attached status bar slides along the top of its meeting window.
    virtual void windowIsDraging(const ui::WindowRef& statusWindow);
    virtual void windowDidEndDagged();
    virtual void tryUpdateFitbarLocation();
    virtual void onActiveSpaceChanged();
    virtual void screenResolutionDidChanged();

    // ---- Accessors ----
    virtual ui::WindowRef toolbarWindow() const;
    virtual ui::WindowRef statusWindow() const;
    std::shared_ptr<VMFitToolbarWindow> fitToolbarWindow() const { return m_toolbarWindow; }
    std::shared_ptr<VMFitStatusWindow> fitStatusWindow() const { return m_statusWindow; }
    virtual bool isDocked() const { return m_isDocked; }
    void setIsDocked(bool docked) { m_isDocked = docked; }
    bool triggerClick() const { return m_triggerClick; }
    virtual int32_t sendingSharePausedReason() const { return m_sendingSharePausedReason; }
    void setSendingSharePausedReason(int32_t reason) { m_sendingSharePausedReason = reason; }
    ui::Point startPoint() const { return m_startPoint; }
    ui::Point downPoint() const { return m_downPoint; }

    // The running animations (null when none).
    const std::shared_ptr<ui::ViewAnimation>& toolbarShowAnimation() const { return m_toolbarShowAnimation; }
    const std::shared_ptr<ui::ViewAnimation>& toolbarHideAnimation() const { return m_toolbarHideAnimation; }
    const std::shared_ptr<ui::ViewAnimation>& toolbarDockAnimation() const { return m_toolbarDockAnimation; }
    void animationDidEnd(const std::shared_ptr<ui::ViewAnimation>& animation);
    void animationDidEndInMainThread(const std::shared_ptr<ui::ViewAnimation>& animation);

protected:
    VMFitMgr() = default;

private:
    std::shared_ptr<ui::ViewAnimation> animateStatusWindowTo(const ui::Rect& frame);
    void emptyAnimationSlot(std::shared_ptr<ui::ViewAnimation>& slot);
    void refreshAfterDockChange();
    void closeMenusAndSwitchTips();
    void moveStatusWindowOrigin(ui::Point origin);
    ui::Rect restoredFrame(int32_t x, int32_t y, const ui::Rect& defaultFrame);
    ui::Rect dockTargetFrame(const ui::Rect& screen, const ui::Rect& frame) const;
    double toolbarHeightIfShowing() const;
    void updateTrackingAreas();

    std::shared_ptr<VMFitToolbarWindow> m_toolbarWindow;
    std::shared_ptr<VMFitStatusWindow> m_statusWindow;
    std::shared_ptr<ui::ViewAnimation> m_toolbarShowAnimation;
    std::shared_ptr<ui::ViewAnimation> m_toolbarHideAnimation;
    std::shared_ptr<ui::ViewAnimation> m_toolbarDockAnimation;
    int32_t m_sendingSharePausedReason { 0 };
    ui::Point m_startPoint;
    ui::Point m_downPoint;
    bool m_triggerClick { false };
    bool m_isDocked { true };
};
