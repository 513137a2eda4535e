#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMCMRTipWindowController;
class VMTipWindow;
class VPConfChatTipView;
class VPConfFullScreenTipWindowController;

// Every small tip window of the meeting toolbar: the speech bubbles that
// point at one toolbar button each, the keyed indicator tips that other
// parts hang on controls of their own, the centred messages stacked in the
// middle of a screen (at most five at once, each read aloud and fading out),
// the warnings that stay until the user closes them, and the cloud-recording
// notice. The toolbar controller decides when a button tip is due; this
// object decides how it looks, where it sits, when it goes and what a click
// on it opens.
class VPConfToolbarTipsMgr : public base::Object {
public:
    // Indicator tip tags.
    static constexpr long kLiveStreamTipTag = 1;
    static constexpr long kWaitingRoomTipTag = 2;
    static constexpr long kJoinAudioTipTag = 3;
    static constexpr long kSelectDeviceTipTag = 4;
    static constexpr long kCallHoldsAudioToolbarTipTag = 5;
    static constexpr long kCallHoldsAudioFitBarTipTag = 6;
    static constexpr long kTempUnmuteTipTag = 7;
    static constexpr size_t kMaxRunningTips = 5;
    static constexpr size_t kMaxManualCloseTips = 6;

    // A centred tip waiting for its turn.
    struct QueuedTip {
        std::string message;
        std::shared_ptr<ui::Font> font;
        std::shared_ptr<ui::Screen> screen;
    };
    using TipWindowControllers = std::vector<std::shared_ptr<VPConfFullScreenTipWindowController>>;

    static std::shared_ptr<VPConfToolbarTipsMgr> create();
    ~VPConfToolbarTipsMgr() override;

    // ---- Button tips: anchor rectangle in screen coordinates, parent window,
    // above (isTop) or below the button ----
    void showInviteTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop);
    void hideInviteTip();
    void showCopyInvitationURLTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop);
    void hideCopyInvitationURL();
    void showSettingTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop);
    void hideSettingTip();
    void showAudioTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop);
    virtual void hideAudioTip();
    // Fills the chat preview; call before showChatTip.
    void setChatMessage(const std::string& message, const std::string& name, const std::string& photoUrl,
                        int32_t from, int32_t to);
    void showChatTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop);
    void hideChatTip();
    void showShareScreenTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop);
    virtual void hideShareScreenTip();
    // The text comes from the raised-hand count; the name argument is not used.
    void showRaiseHandTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop,
                          const std::optional<std::string>& raiseHandUserName);
    void hideRaiseHandTip();
    void showBOTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop, const std::optional<std::string>& tip);
    void hideBOTip();
    void showBOUnsignUserTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop,
                             const std::optional<std::string>& tip);
    void hideBOUnsignUserTip();
    void showCCTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop, const std::optional<std::string>& tip);
    void hideCCTip();

    bool isShareScreenTipShowing() const;
    bool isBOTipShowing() const;
    bool isRaiseHandTipShowing() const;
    // Visible, or with a content view whose visible rectangle is not empty.
    static bool isTipWndVisible(const ui::WindowRef& window);
    // A button tip, or the indicator tip 2, 4 or 5, is up.
    virtual bool isTipWindowExist() const;
    // Moves every shown tip back onto its anchor.
    virtual void updateWindowTipPosition();
    virtual void windowWillEnterFullScreen() { }
    virtual void windowDidEnterFullScreen();
    virtual void windowWillExitFullScreen() { }
    virtual void windowDidExitFullScreen();
    // A click on a tip window: hides the tip and opens what it points at.
    virtual void tipWindowShouldCloseWithWindow(const ui::WindowRef& window);
    // Every button tip but the join-audio one, and the indicator tips 1, 2 and 5.
    void hideAllTips();
    void loseHostOrCoHost();
    virtual void cleanup();

    // ---- Centred tips, user-closed tips, the cloud-recording notice ----
    // Queues a tip in a font on a screen (null: the panel's defaults).
    virtual void showWithTip(const std::string& text, const std::shared_ptr<ui::Font>& font,
                             const std::shared_ptr<ui::Screen>& screen);
    // Drops finished tips and shows the next queued one.
    virtual void showNextTip();
    void layoutRunningTipWindowInScreen(const std::shared_ptr<ui::Screen>& screen);
    // Withdraws the tip with that text, waiting or on screen.
    virtual void closeTipWithString(const std::string& text);
    // A tip the user closes; each text is shown so only once.
    virtual void showManualCloseTip(const std::string& text, const std::shared_ptr<ui::Font>& font,
                                    const std::shared_ptr<ui::Screen>& screen);
    // The frame of the lowest visible user-closed tip; the zero rectangle when none.
    virtual ui::Rect getLastManualCloseTipWndFrame() const;
    virtual void closeAllManualCloseTip();
    virtual void hideFullScreenTip() { }
    // The rectangle and the window are not used.
    void showCMRTip(const std::string& text, const ui::Rect& frame, const ui::WindowRef& parent,
                    bool showConnectIndicator);
    void hideCMRTip();
    // Null after cleanup.
    const std::optional<TipWindowControllers>& manualCloseTipArray() const { return m_manualCloseTipArray; }
    const TipWindowControllers& runningTipWindowArray() const { return m_runningTipWindowArray; }
    const std::vector<QueuedTip>& newTipWindowArray() const { return m_newTipWindowArray; }
    const std::shared_ptr<VMCMRTipWindowController>& cmrTipWindowController() const { return m_cmrTipWindowController; }

    // ---- Indicator tips, keyed by the window's tag ----
    void showIndicatorTip(const std::shared_ptr<VMTipWindow>& window, const ui::WindowRef& parent, float delayHide);
    virtual void removeIndicatorTipWithTag(long tag);
    void removeIndicatorTipWithWindow(const std::shared_ptr<VMTipWindow>& window);
    void removeAllIndicatorTip();
    // Re-anchors the tip of that tag (0: every tip).
    void updateIndicatorTipWithTag(long tag);
    // Null for tag 0 and for an unregistered tag.
    std::shared_ptr<VMTipWindow> getIndicatorTipWithTag(long tag) const;
    ui::Rect getTipArrowBaseRectWithTag(long tag) const;
    void onIndicatorTipAction(long tag);
    virtual void showCannotJoinAudioTipInToolBar();
    virtual void hideCannotJoinAudioTipInToolBar();
    void showCannotJoinAudioTipInFitBar();
    void hideCannotJoinAudioTipInFitBar();
    bool isVisibleOfCannotJoinAudioTipInFitBar() const;
    void showTempUnmuteTip();
    void hideTempUnmuteTip();
    const std::vector<std::shared_ptr<VMTipWindow>>& indicatorTipArray() const { return m_indicatorTipArray; }

protected:
    VPConfToolbarTipsMgr() = default;

private:
    using TipWindowField = std::shared_ptr<VMTipWindow> VPConfToolbarTipsMgr::*;
    using HideOperation = void (VPConfToolbarTipsMgr::*)();
    // How one button tip is made.
    struct ButtonTip {
        TipWindowField field;
        std::string text;
        float width { 0 };
        double viewMargin { 15 };
        bool alwaysAboveLeft { false };
    };

    void initTipWindows();
    // Makes the tip's window when it has none (text and width of `tip`),
    // then attaches it to the parent.
    void showButtonTip(const ButtonTip& tip, const ui::Rect& frame, const ui::WindowRef& parent, bool isTop);
    void showContentTip(TipWindowField field, const ui::ViewRef& content, double viewMargin, int side,
                        const ui::Rect& frame, const ui::WindowRef& parent);
    void hideTipWindow(TipWindowField field);
    void hideAfterDelay(HideOperation hide, const char* key, double delay);
    bool replaceTextOfTip(TipWindowField field, const std::string& text);
    void startChatTimer();
    void stopChatTimer();
    void onChatTipTimer();
    std::string raiseHandText() const;
    // The toolbar view's anchor of a button tip's window.
    ui::Rect anchorOfButtonTip(TipWindowField field) const;
    bool performClickOfButtonTip(const ui::WindowRef& window);

    std::shared_ptr<VPConfFullScreenTipWindowController> manualCloseWindowFor(const std::string& text, bool& handled);
    void dropFinishedTips();

    void showCannotJoinAudioTip(long tag);
    std::shared_ptr<VMTipWindow> makeCannotJoinAudioTip(long tag, const ui::WindowRef& parent) const;
    std::shared_ptr<VMTipWindow> makeTempUnmuteTip() const;
    ui::Rect tempUnmuteAnchor() const;
    void cancelIndicatorRemoval(const std::shared_ptr<VMTipWindow>& window);
    static void closeIndicatorWindow(const std::shared_ptr<VMTipWindow>& window);

    std::shared_ptr<VMTipWindow> m_inviteTipWindow;
    std::shared_ptr<VMTipWindow> m_copyInvitationURLTipWindow;
    std::shared_ptr<VMTipWindow> m_settingTipWindow;
    std::shared_ptr<VMTipWindow> m_audioTipWindow;
    std::shared_ptr<VMTipWindow> m_chatTipWindow;
    std::shared_ptr<VPConfChatTipView> m_chatTipView;
    std::shared_ptr<base::Timer> m_chatTipTimer;
    int32_t m_chatTipTicket { 0 };
    std::shared_ptr<VMTipWindow> m_shareScreenTipWindow;
    std::shared_ptr<VMTipWindow> m_raiseHandTipWindow;
    std::shared_ptr<VMTipWindow> m_boTipWindow;
    std::shared_ptr<VMTipWindow> m_boUnsignUserTipWindow;
    std::shared_ptr<VMTipWindow> m_CCTipWindow;

    std::vector<QueuedTip> m_newTipWindowArray;
    TipWindowControllers m_runningTipWindowArray;
    std::optional<TipWindowControllers> m_manualCloseTipArray;
    // Every text ever shown as a user-closed tip, compared whole.
    std::optional<std::set<std::string>> m_manualCloseTipFilter;
    std::shared_ptr<VMCMRTipWindowController> m_cmrTipWindowController;

    std::vector<std::shared_ptr<VMTipWindow>> m_indicatorTipArray;
    base::Subscriptions m_chatTimerSubscription;
};
