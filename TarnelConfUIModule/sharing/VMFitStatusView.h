#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMTrackingView.h"
#include "base/Subscriptions.h"
#include "ui/Geometry.h"

namespace base {
class Timer;
}
class VMAnnotationMgr;
class VMFitMgr;
class VMMenu;
class VMTipWindow;
class VPConfSharingMainViewController;

// The content of every sharing status bar: the status text, the action
// button (Stop Share, View Options or the computer-sound Stop Share), the
// dock button of the sending bar, the sound icon of the computer-sound bars,
// and the indicators (recording, mute, live, encryption, connected time).
// Its subviews are found by tag; it keeps no reference to them. What it shows
// follows the last update call of its window and of the bar managers.
class VMFitStatusView : public VMTrackingView {
public:
    // The tags of the subviews.
    static constexpr long kLabelTag = 0;
    static constexpr long kRecordingTag = 1;
    static constexpr long kMuteTag = 2;
    static constexpr long kActionButtonTag = 4;
    static constexpr long kAudioIconTag = 5;
    static constexpr long kEncryptionTag = 17;
    static constexpr long kDockButtonTag = 18;
    static constexpr long kLiveTag = 22;
    static constexpr long kClockTag = 23;
    // The shared one-second timer's tag of the connected-time clock.
    static constexpr uint64_t kClockTimerTag = 9;

    static std::shared_ptr<VMFitStatusView> create(const ui::Rect& frame, int64_t fitbarType);
    ~VMFitStatusView() override;

    int64_t fitbarType() const { return m_fitbarType; }

    // ---- Structure, layout and drawing ----
    void initSubviews();
    void relayout();
    float getNeededWidth() const;
    void resetButtonsSizeToFit();
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

    // ---- Queries ----
    std::shared_ptr<VMFitMgr> getFitMgr() const;
    bool isAttach2SendFitBar() const;
    bool isViewSharingOnParentWnd() const;
    std::shared_ptr<VPConfSharingMainViewController> getAttachedSharingController() const;
    ui::ViewRef getShareView() const;
    std::shared_ptr<VMAnnotationMgr> getAnnotationMgr() const;
    uint32_t getShareSourceId() const;
    ui::Rect stopShareButtonFrame() const;
    ui::Rect trackingDockButtonFrame() const;

    // ---- States ----
    void updateUI();
    void updateSendingShareUI();
    void updateReceivingShareUI();
    void updateSendingAudioUI();
    void updateViewingAudioUI();
    void updateStopShareButton();
    void updateDockButton();
    void onDockButtonClicked();
    void onStopShareButtonClicked();

    // ---- Indicators ----
    void updateRecordIndicator();
    void showRecordingIndicator();
    void hideRecordingIndicator();
    void onTimer();
    void startTimer();
    void stopTimer();
    void showMuteIndicator();
    void hideMuteIndicator();
    void updateLiveIndicator();
    void showLiveIndicator();
    void hideLiveIndicator();
    void updateE2EView();
    void showE2EView();
    void hideE2EView();
    void updateTimeClockStatus();
    void showTimeClock();
    void hideTimeClock();
    void updateTimeClock();

    // ---- Tips ----
    void showSwitchViewTip();
    void showSwitchToOriginalSizeTip();
    void showNewShareViewTipByUserId(uint32_t userId);
    void showNewShareViewTipByUserName(const std::optional<std::string>& name);
    void showTipForFollowPresenterPointer();
    void showTipByStringAndDelayCloseTime(const std::string& text, float delay);
    void closeCommonTipWindow();
    void tipWindowShouldCloseWithWindow(const ui::WindowRef& window);
    std::shared_ptr<VMTipWindow> commonTipWindow() const { return m_commonTipWindow; }

    // ---- Pointer following ----
    bool isSupportCursorFollow() const;
    bool isMouseFollowingByAutoScrollingDisabled() const { return m_mouseFollowingDisabled; }
    void setMouseFollowingByAutoScrollingDisabled(bool disabled = true) { m_mouseFollowingDisabled = disabled; }

    // ---- Hover (the sending share bar asks for the floating toolbar) ----
    void createTrackingArea();
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

    // ---- The View Options menu (built with the status bar's menus) ----
    std::shared_ptr<VMMenu> moreMenu() const { return m_moreMenu; }
    void setMoreMenu(std::shared_ptr<VMMenu> menu) { m_moreMenu = std::move(menu); }
    bool isMenuShowing() const;
    void closeMoreMenu();
    // The View Options button's action; the menu it opens is not built yet.
    virtual void onMoreButtonClicked() { }
    // Mouse-downs of the session, which close the menu; with the menu.
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }

protected:
    VMFitStatusView(const ui::Rect& frame, int64_t fitbarType);

private:
    bool isShareBar() const { return m_fitbarType == 0 || m_fitbarType == 2; }
    bool isAudioBar() const { return m_fitbarType == 1 || m_fitbarType == 3; }
    bool isSendingShareBar() const;
    ui::ViewRef visibleSubview(long tag);
    ui::ViewRef visibleSubview(long tag) const;
    void makeActionButton(double width, double height);
    void makeDockButton(double height);
    void makeAudioIcon();
    void placeRightRun(double height, float& rightEdge, float& labelX);
    void drawShareBackground();
    void drawAudioBackground();
    std::string sendingShareText(bool& stop);
    bool mouseIsIn(const ui::Rect& screenRect) const;
    void showLabel(const std::string& text, const std::string& toolTip, float extra, float cap);
    void styleStopShareButton();
    void styleViewOptionsButton();
    std::shared_ptr<ui::View> makeIndicator(long tag, const ui::Rect& frame, const std::string& image);
    ui::ViewRef clockField();
    void hideVisibleClock();

    int64_t m_fitbarType { 0 };
    std::shared_ptr<base::Timer> m_blinkTimer;
    int m_blinkPhase { 0 };
    bool m_switchViewTipShown { false };
    bool m_originalSizeTipShown { false };
    bool m_mouseFollowingDisabled { false };
    bool m_followTipDue { true };
    std::shared_ptr<VMTipWindow> m_commonTipWindow;
    std::shared_ptr<VMMenu> m_moreMenu;
    int m_previousClockWidth { 0 };
    ui::TrackingAreaRef m_statusTrackingArea;
    base::Subscriptions m_subscriptions;
};
