#pragma once

#include <cstdint>
#include <memory>

#include "participants/VMInvisibleWindow.h"
#include "sharing/VMFitStatusView.h"
#include "ui/Geometry.h"

namespace base {
class Timer;
}
class VPConfSharingMainViewController;

// The window of every sharing status bar: a small borderless panel holding
// one status view, to which it forwards most requests. Type 0 is the sending
// share bar that the status-bar manager places; types 1 to 3 hang as child
// windows at the top edge of their meeting window, at a remembered fraction
// of its width, follow it, and hide themselves 5 seconds after the mouse
// left them (the computer-sound bars never do).
class VMFitStatusWindow : public VMInvisibleWindow {
public:
    static constexpr double kShareBarHeight = 28;
    static constexpr double kAudioBarHeight = 22;
    static constexpr double kAutoHideInterval = 5.0;

    static std::shared_ptr<VMFitStatusWindow> create(int64_t fitbarType);
    ~VMFitStatusWindow() override;

    int64_t fitbarType() const { return m_fitbarType; }
    virtual std::shared_ptr<VMFitStatusView> statusView() const { return m_statusView; }
    ui::WindowRef attachedWindow() const { return m_attachedWindow.lock(); }
    void setAttachedWindow(const ui::WindowRef& window) { m_attachedWindow = window; }
    double scale2ParentWnd() const { return m_fScale2ParentWnd; }
    bool isDraging() const { return m_bDraging; }
    bool canBecomeKeyWindow() const override { return true; }

    // ---- Forwarded to the status view ----
    virtual void updateUI();
    virtual void updateAudio();
    virtual void updateDockButton();
    virtual void relayout();
    virtual void showRecordingIndicator();
    virtual void hideRecordingIndicator();
    virtual void updateLiveStreamIndicator();
    virtual float getWindowWidth() const;
    virtual bool isMenuShowing() const;
    virtual void closeAllMenus();
    virtual void webinarBroadcasted();
    virtual void receiveCGEvent(const ui::Event& event);
    virtual void tipWindowShouldCloseWithWindow(const ui::WindowRef& window);
    virtual bool isStatusWndVisible() const { return isVisible(); }

    // Asked by the received-share view: its tips and whether the presenter's
    // pointer is followed by scrolling.
    virtual void hideNewViewShareTip();
    virtual void showSwitchToOriginalSizeTip();
    virtual void hideSwitchToOriginalSizeTip();
    virtual void showSwitchToFitToWindowTip();
    virtual void hideSwitchToFitToWindowTip();
    virtual void showTipForFollowPresenterPointer();
    virtual bool isSupportCursorFollow() const;
    virtual bool isMouseFollowingByAutoScrollingDisabled() const;
    virtual void setMouseFollowingByAutoScrollingDisabled(bool disabled);
    // A new share another user started, announced on this window's bar
    // (sharing hub): the bar shows, then tells whose share it is.
    virtual void showNewViewShareTipByUserId(uint32_t userId);

    // ---- Attached to a meeting window (types 1 to 3) ----
    virtual bool isNeedAttachShareWnd() const { return m_bNeedAttachShareWnd; }
    virtual void setNeedAttachShareWnd(bool need);
    virtual bool canShowAsChildWnd() const;
    virtual void showAsChildWnd();
    virtual void hideAsChildWnd(bool force);
    virtual void attach2Parent(const ui::WindowRef& window);
    virtual void updatePositionByParentWnd();
    virtual void updateWindowFrame();
    virtual void saveLocation(const ui::Rect& parentFrame);
    virtual void updateWindowLevel();
    // Whether the bar shows and hides with the meeting toolbar.
    virtual bool isStatusWndSyncWithToolbar() const;
    virtual bool isInRemoteControl() const;
    virtual bool isViewSharingOnParentWnd() const;
    virtual std::shared_ptr<VPConfSharingMainViewController> getCurrentSharingViewController() const;
    void startTimer();
    void stopTimer();
    void handleTimer();
    bool hasAutoHideTimer() const { return m_autoHideTimer != nullptr; }

    // ---- Keyboard and mouse ----
    void makeKeyAndSelectFirstKeyView();
    void makeKeyAndSelectLastKeyView();
    void keyDown(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

    virtual void cleanUp();

protected:
    // A window without its status view (subclasses that answer for it).
    VMFitStatusWindow(const ui::Rect& contentRect, uint32_t styleMask) : VMInvisibleWindow(contentRect, styleMask) { }

private:
    void initWindow(int64_t fitbarType);
    void initSubviews();
    bool staysUp() const;
    bool isAnnotatingWithToolWindow() const;

    std::shared_ptr<VMFitStatusView> m_statusView;
    std::shared_ptr<base::Timer> m_autoHideTimer;
    bool m_bDraging { false };
    bool m_bNeedAttachShareWnd { false };
    double m_fScale2ParentWnd { 0.5 };
    std::weak_ptr<ui::Window> m_attachedWindow;
    int64_t m_fitbarType { 0 };
};
