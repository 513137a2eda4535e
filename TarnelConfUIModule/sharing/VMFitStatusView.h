#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMTrackingView.h"
#include "base/Subscriptions.h"
#include "meetingwindow/VMMenu.h"
#include "ui/Geometry.h"

namespace base {
class Timer;
}
class VMAnnotationMgr;
class VMFitMgr;
class VMTipWindow;
class VPConfSharingMainViewController;

// The content of every sharing status bar: the status text, the action
// button (Stop Share, View Options or the computer-sound Stop Share), the
// dock button of the sending bar, the sound icon of the computer-sound bars,
// and the indicators (recording, mute, live, encryption, connected time).
// Its subviews are found by tag; it keeps no reference to them. What it shows
// follows the last update call of its window and of the bar managers. A
// viewing bar's View Options button opens a menu built afresh from the
// meeting at each opening.
class VMFitStatusView : public VMTrackingView, public VMMenuDelegate {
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

    // ---- The View Options menu ----
    // The tags of its items (14 has no item; its action scales to 5.0).
    enum MenuTag : long {
        kExitFullScreenItem = 6,
        kFitToWindowItem = 7,
        kOriginalSizeItem = 8,
        kScale50Item = 9,
        kScale100Item = 10,
        kScale150Item = 11,
        kScale200Item = 12,
        kScale300Item = 13,
        kScale500Item = 14,
        kRemoteControlItem = 15,
        kAnnotateItem = 16,
        kStopRemoteSupportItem = 19,
        kSharedScreenItem = 20,
        kVideoPanelItem = 21,
        kMeetingControlsItem = 24,
        kFollowPointerItem = 25,
        kSideBySideItem = 26,
    };
    std::shared_ptr<VMMenu> moreMenu() const { return m_moreMenu; }
    void setMoreMenu(std::shared_ptr<VMMenu> menu) { m_moreMenu = std::move(menu); }
    bool isMenuShowing() const;
    void closeMoreMenu();
    // The View Options button's action: opens the menu, or closes the open one.
    void onMoreButtonClicked();
    // Null when no menu can be made or the bar is attached to no window.
    std::shared_ptr<VMMenu> getReceiveShareMenu();
    void onMenuAction(VMMenuItem& item);
    // Escape in the menu.
    void requestCloseMenu(VMMenu& menu) override;
    // Mouse-downs of the session: one off the menu and off its button closes it.
    void receiveCGEvent(const ui::Event& event);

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
    // The View Options items' actions that take more than one call.
    void scaleShare(float factor, int32_t mode);
    void exitFullScreenFromMenu();
    // NO when the share cannot be annotated: the menu then stays open.
    bool toggleAnnotationFromMenu();
    void viewSharedScreenFromMenu(const VMMenuItem& item);
    void toggleFollowPointerFromMenu();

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
