#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "core/VPViewController.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMConfTopbarView;
class VPConfButtonContainer;
class VPConfToolbarView;
class VPConfToolbarTipsMgr;
class VPConfToolbarView;
namespace ui {
class ViewAnimation;
}

// The spine of the meeting window's controls: it owns the bottom toolbar
// view, the top bar, the indicator strip and the tip windows, shows the
// toolbar when the pointer moves over the video and hides it after a few
// still seconds (or 1.5 s after the pointer left the video) unless something
// needs the user, fades it (before system version 12), routes the session's
// mouse and key events to the parts that need them, and forwards window and
// meeting events to its views.
class VPConfToolbarController : public VPViewController {
public:
    // Hide delays in one-second ticks: the usual one, the one at meeting
    // start, and never.
    static constexpr int kHideDelay = 4;
    static constexpr int kReadyHideDelay = 8;
    static constexpr int kNeverHide = 0;
    static constexpr double kFadeDuration = 0.3;
    static constexpr double kLeaveHideDelay = 1.5;

    static std::shared_ptr<VPConfToolbarController> create();
    ~VPConfToolbarController() override;

    static ui::Size getBaseViewSize() { return { 880, 40 }; }

    // ---- Owned objects ----
    std::shared_ptr<VPConfToolbarView> toolbarView() const;
    virtual ui::ViewRef topbarView() const;
    std::shared_ptr<VMConfTopbarView> topbar() const { return m_topbarView; }
    void setTopbarView(std::shared_ptr<VMConfTopbarView> topbar) { m_topbarView = std::move(topbar); }
    virtual ui::ViewRef buttonContainerView() const;
    std::shared_ptr<VPConfButtonContainer> buttonContainer() const { return m_buttonContainer; }
    void setButtonContainer(std::shared_ptr<VPConfButtonContainer> container) { m_buttonContainer = std::move(container); }
    virtual std::shared_ptr<VPConfToolbarTipsMgr> tipsMgr() const { return m_tipsMgr; }
    void setTipsMgr(std::shared_ptr<VPConfToolbarTipsMgr> tips) { m_tipsMgr = std::move(tips); }

    // ---- Showing and hiding ----
    void showToolbar(int hideDelay);
    void hideToolbar();
    void updateToolbarShowing(bool alwaysShow);
    virtual bool isToolbarHidden() const;
    bool isToolbarEnabled() const { return m_isToolbarEnabled; }
    void setIsToolbarEnabled(bool enabled) { m_isToolbarEnabled = enabled; }
    void enableToolbar(bool enable) { m_isToolbarEnabled = enable; }
    void fadeinToolbar();
    void fadeoutToolbar();
    void didShowToolbarEndAnimation();
    void didHideToolbarEndAnimation();
    void refreshVideosAfterFade();
    bool isAble2ShowToolbar() const;
    bool isAble2HideToolbar() const;
    void startTimer();
    void stopTimer();
    void onTimer();
    bool isFading() const;
    // A mouse move or enter anywhere in the session.
    void receiveEvent(const ui::Event& event);

    // ---- The session's events (before system version 14) ----
    void addEventMonitor();
    void removeEventMonitor();
    // Hands one event of the session to the parts that need it, reaching
    // them through the UI manager (it keeps no state of its own).
    static void routeSessionEvent(const ui::Event& event);

    // ---- Window and meeting events ----
    virtual void onConfReady();
    void windowWillEnterFullScreen();
    void windowDidEnterFullScreen();
    void windowWillExitFullScreen();
    void windowDidExitFullScreen();
    virtual void windowWillMove();
    virtual void windowDidMove();
    virtual void windowWillResize(const ui::WindowRef& window, ui::Size size);
    virtual void windowDidResize(ui::Size contentSize);
    virtual void mainWindowWillHide();
    virtual void mainWindowWillShow();
    virtual void mainWindowDidShow();
    void relayoutUI() override;
    virtual void switch2Sharing(bool sharing, bool sending);
    void onSwitchWallViewMode();
    virtual void onSwitchMinimalVideoMode(bool minimal);
    virtual void onSwitchSilentMode(bool toSilent);
    void updateUIWhenSowOrHideMyselfVideo();
    virtual void updateUI();
    virtual void updateTopbarUI();

    // ---- Button refreshes (each also lays the toolbar out when asked) ----
    void updatePollButton(bool relayout);
    void updateRecordButton(bool relayout);
    void updateParticipantButton(bool relayout);
    void updateHandButton(bool relayout);
    void updateQAButton(bool relayout);
    virtual void updateAudioButton(bool relayout);
    // The invite window, or the locked-meeting alert when the meeting is locked.
    virtual void onShowInvite();
    void updateVideoButton(bool relayout);
    void updateClosedCaptionButton(bool relayout);

    // ---- Accessors and forwards ----
    // The top bar's frame; the zero rectangle while it is hidden.
    virtual ui::Rect getTopViewRect() const;
    ui::WindowRef getSuperWindow() const;
    ui::WindowRef getCurrentWindow() const { return getSuperWindow(); }
    virtual ui::Rect getNoVideUserButtonFrame() const;
    void closeVideoOptionMenu();
    virtual void closeAllMenu();
    void unlockUser();
    void showUnlockButton();
    virtual void hideUnlockButton();
    void showBOAttendeeUnassignView();
    void hideBOAttendeeUnassignView();
    virtual void hideAllTips();
    // The participants and chat buttons stop flashing.
    virtual void stopParticipantFlash();
    virtual void stopChatFlash();
    // What the notification hub tells of users and the host.
    virtual void onUserUpdated();
    virtual void updateHost();
    virtual void userJoinById(uint32_t userId);
    virtual void userLeftById(uint32_t userId);

    int timeTicket() const { return m_timeTicket; }
    int timeInterval() const { return m_timeInterval; }
    bool isTickerRunning() const { return m_timer != nullptr; }
    bool isEventMonitorInstalled() const { return m_eventMonitorInstalled; }

    void cleanUp() override;
    // For the tips manager: the toolbar view's button rectangles in screen
    // coordinates; the zero rectangle without the toolbar view.
    virtual ui::Rect chatButtonFrame() const;
    virtual ui::Rect participantButtonFrame() const;
    virtual ui::Rect audioOptionButtonFrame() const;
    virtual ui::Rect audioOptionMenuButtonFrame() const;

    // ---- Notices: badges, flashes and the tips anchored to toolbar buttons
    // (chat, raised hands, waiting room, breakout rooms, captions, spotlight,
    // invitation, settings, audio, share screen), host state ----
    static constexpr uint64_t kHandTipTimerTag = 10;
    static constexpr double kFlashInterval = 0.5;
    // A chat message the user received while the chat was closed; `to` 0 is everyone.
    void showChatTip(const std::string& photoUrl, const std::string& title, const std::string& desc, uint32_t from,
                     uint32_t to);
    void cleanChatUnreadBadge();
    void startChatFlashTimer(bool toEveryone);
    void stopChatFlashTimer();
    void onChatFlashTimer(bool toEveryone);
    bool isChatFlashing() const { return m_chatFlashTimer != nullptr; }
    int chatFlashTimerTicket() const { return m_chatFlashTimerTicket; }
    void waitListMsgReceived();
    void startParticipantFlashTimer();
    void stopParticipantFlashTimer();
    void onParticipantFlashTimer();
    bool isParticipantFlashing() const { return m_participantFlashTimer != nullptr; }
    void userHandStatusChangedWithId(uint32_t userId);
    void webinarAttendeeHandStatusChangedWithId(uint32_t userId);
    void updateHandTipWhenSomeOneLeave(uint32_t userId);
    void showBOTip(const std::string& tip);
    void showBOUnassignUserTipWithCount(int32_t count);
    void hideBOUnassignUserTip();
    void setBOUnsignedUserCount(int32_t count);
    void updateWhenBOHostChanged(bool isHost);
    void updateBOButton();
    void onCCFirstMsgReceived();
    void showCCTip(const std::string& tip);
    void hideCCTip();
    void updateCCOptionWindow();
    void showAudioTip(bool allowed);
    void hideAudioTip();
    void readyToShowInvitationTip();
    bool allowShowingInviteInformation() const;
    void showInviteTip();
    void showCopyInviteURLTip();
    void copyURLToClipboard();
    void showSettingTip();
    void showShareScreenTip();
    void showClaimHost();
    void hideClaimHost();
    void showLeadModeTip(bool on);
    void leadModeStatusChangedNotification(const base::Notification& notification);
    void hideChatTip();
    void hideInviteTip();
    void hideSettingTip();
    void hideBOTip();
    void hideShareScreenTip();
    void hideCopyInviteURLTip();

protected:
    VPConfToolbarController() = default;

private:
    void init();
    void createItems();
    void createView() override;
    void createTopbarView();
    void createButtonContainer();
    void initNotifications();
    ui::Rect videoAreaInScreen() const;
    ui::Rect screenFrameOf(const ui::ViewRef& view) const;
    bool isPointerOverControls(ui::Point location) const;
    bool shouldHideForAnnotation() const;
    void startFade(int effect);
    void releaseFade();
    void animationDidEnd();
    void refreshButtons(void (VPConfToolbarView::*refresh)(), bool relayout);
    // The notices' own steps.
    bool isSharingWithoutMeetingWindows() const;
    void showTipAtButton(void (VPConfToolbarTipsMgr::*show)(const ui::Rect&, const ui::WindowRef&, bool),
                         ui::Rect (VPConfToolbarView::*anchor)(), int hideDelay);
    void showTextTipAtButton(void (VPConfToolbarTipsMgr::*show)(const ui::Rect&, const ui::WindowRef&, bool,
                                                                 const std::optional<std::string>&),
                             ui::Rect (VPConfToolbarView::*anchor)(), const std::string& text);
    ui::Rect toolbarButtonFrame(ui::Rect (VPConfToolbarView::*anchor)()) const;
    void refreshChatBadges();
    void showRaiseHandTipFor(const std::optional<std::string>& name);
    void scheduleReadyTips();
    void forEachHostListener(bool becomeHost);

    std::shared_ptr<VPConfToolbarTipsMgr> m_tipsMgr;
    bool m_isToolbarEnabled { false };
    std::shared_ptr<base::Timer> m_timer;
    int m_timeTicket { 0 };
    int m_timeInterval { kHideDelay };
    bool m_eventMonitorInstalled { false };
    bool m_isCleanedUp { false };
    std::shared_ptr<VMConfTopbarView> m_topbarView;
    std::shared_ptr<VPConfButtonContainer> m_buttonContainer;
    bool m_mainWindowIsHidden { false };
    std::shared_ptr<ui::ViewAnimation> m_animation;
    bool m_prevMouseIsInWindow { true };
    base::Subscriptions m_subscriptions;
    base::Subscriptions m_delayedHide;
    base::Subscriptions m_ticker;
    base::Subscriptions m_eventMonitor;
    // The notices' state: tips shown at most once per meeting window, the two
    // flash tickers, the delayed tips of meeting start.
    bool m_isShareShareTipShowedBefore { false };
    bool m_isBOTipShowedBefore { false };
    bool m_isAudioTipShowedBefore { false };
    std::shared_ptr<base::Timer> m_chatFlashTimer;
    int m_chatFlashTimerTicket { 0 };
    std::shared_ptr<base::Timer> m_participantFlashTimer;
    int m_participantFlashTicket { 0 };
    base::Subscriptions m_chatFlash;
    base::Subscriptions m_participantFlash;
    base::Subscriptions m_delayedTips;
};
