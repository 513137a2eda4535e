#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/MenuItem.h"
#include "ui/View.h"
#include "meetingwindow/VMMenu.h"

class VMActiveTalkingButton;
class VMBroadcastView;
class VMButton;
class VMLiveStreamView;
class VMSegmentView;
class VPConfToolbarController;
class VPConfToolbarTipsMgr;

// The indicator strip over the meeting window's video area: small status
// marks and one-click buttons, each a subview under a fixed tag, made the
// first time it shows and afterwards only hidden and shown again. After every
// change the visible ones are laid out by one flow rule, the strip growing
// downward by whole rows when they do not fit in one.
class VPConfButtonContainer : public ui::View, public VMMenuDelegate {
public:
    enum Tag : long {
        kUnlockTag = 1000,
        kRecordingIndicatorTag = 1001,
        kRecordingViewTag = 1002,
        kLeaderModeTag = 1003,
        kNoVideoUserTag = 1006,
        kTalkingUserTag = 1007,
        kCameraTag = 1010,
        kBroadcastTag = 1011,
        kE2ETag = 1012,
        kBOUnassignTag = 1013,
        kKubiTag = 1014,
        kBacktoSharingTag = 1015,
        kOriginalSoundTag = 1016,
        kLiveStreamTag = 1019,
        kTimeClockTag = 1020,
        kWatermarkTag = 1021,
        kShowSelfViewTag = 1022,
    };
    static constexpr uint64_t kTimeClockTimerTag = 9;

    static std::shared_ptr<VPConfButtonContainer> create(const ui::Rect& frame,
                                                         const std::shared_ptr<VPConfToolbarController>& controller);
    ~VPConfButtonContainer() override;

    bool isFlipped() const override { return true; }
    std::shared_ptr<VPConfToolbarController> toolbarController() const { return m_toolbarController.lock(); }
    ui::WindowRef getCurrentWindow() const;

    virtual void onConfReady();
    virtual void updateUI();
    virtual void updateAllButtons();
    virtual void onUserUpdated();
    virtual void relayoutUI();
    // The flow layout in the strip rect `rect`, centring the participant
    // marks on a superview of width `superWidth`.
    void layoutInRect(const ui::Rect& rect, double superWidth);
    // One step of the flow rule: the element of size (width, height) goes into
    // row `row` when the remaining width allows, else it starts a new row.
    static void calculationPosition(int& row, float rowWidth, float rowHeight, float& leaveWidth, float& xPos,
                                    float& yPos, float width, float height);
    virtual void cleanUp();

    // Unpin, back to sharing, cancel spotlight and the encryption icon.
    virtual void showUnlockButton();
    virtual void hideUnlockButton();
    void updateUnlockButton(bool relayout);
    virtual void unlockUser();
    virtual void showBacktoSharingButton();
    virtual void hideBacktoSharingButton();
    void updateBacktoSharingButton(bool relayout);
    void showLeaderModeButton();
    void hideLeaderModeButton();
    virtual void updateLeaderShipStatus(bool relayout);
    void showE2EView();
    void hideE2EView();
    void updateE2EView(bool relayout);
    void onUnlock();
    void onBacktoSharingContent();
    void onLeaderMode();

    // The connected-time clock and the confidential watermark.
    virtual void updateTimeClockStatus();
    void showTimeClock();
    void hideTimeClock();
    void updateTimeClock();
    static std::string timeClockText(int32_t seconds);
    void updateWatermarkName();
    void showWatermarkName();
    void hideWatermarkName();

    // The recording marks and their blink timer.
    virtual void showRecordingButton();
    virtual void hideRecordingButton();
    virtual void updateRecordingView();
    void showRecordingView();
    void hideRecordingView();
    void removeRecordingView();
    virtual void try2ShowRecordingViewActionButtons();
    virtual void try2HideRecordingViewActionButtons();
    void startTimer();
    void stopTimer();
    bool shouldStopTimer();
    void onTimer();
    const std::shared_ptr<base::Timer>& timer() const { return m_timer; }

    // The non-video participants button, its menu, and the talking user
    // shown to view-only attendees.
    virtual void showNoVideoUserCountButton();
    virtual void hideNoVideoUserCountButton();
    virtual void updateNoVideoTalkingUserName(const std::optional<std::string>& name, uint32_t userId);
    virtual void updateNoVideoTalkingUserWhenAudioChanged(uint32_t userId);
    void removeNoVideoUserCountButton();
    virtual ui::Rect getNoVideUserButtonFrame() const;
    virtual void try2ShowActiveTalkingViewForAttendee(uint32_t userId);
    virtual void hideActiveTalkingViewForAttendee();
    void removeActiveTalkingView();
    void onClickNoVideoUserCount();
    std::shared_ptr<VMMenu> getNoVideoUserMenu();
    void onMenuAction(const ui::Button& sender);
    const std::shared_ptr<VMMenu>& noVideoUserMenu() const { return m_noVideoUserMenu; }
    virtual void closeMenu();
    void requestCloseMenu(VMMenu& menu) override;
    virtual void receiveCGEvent(const ui::Event& event);

    // The original-sound switch and its microphone menu.
    void showOriginalSoundButton();
    void hideOriginalSoundButton();
    virtual void updateOriginalSoundButton(bool relayout);
    void onOriginalSoundButtonClicked();
    void onOriginalSoundMenuClicked(const ui::Button& sender);
    ui::MenuRef getOriginalSoundMenu();
    void onOriginalSoundMenuAction(const ui::MenuItem& item);

    // Switch camera, Kubi, the breakout notice and show self view.
    virtual void showCameraButton();
    virtual void hideCameraButton();
    virtual void updateCameraButton();
    void showKubiButton();
    void hideKubiButton();
    virtual void updateKubiButton();
    bool shouldShowKubiButton() const;
    void onCameraButtonClicked();
    void onKubiButtonClicked();
    virtual void showBOAttendeeUnassignView();
    virtual void hideBOAttendeeUnassignView();
    virtual void updateShowSelfView();
    void onSwitchShowMyselfView();

    // The webinar broadcast bar.
    void showBroadcastView();
    void hideBroadcastView();
    virtual void updateBroadcastView();
    virtual void webinarBroadcasted();

    // The live-stream mark and its once-a-meeting tip; the tip's anchor in
    // screen coordinates and a click on the tip are for the tips manager.
    virtual void updateLiveStreamView();
    void showLiveStreamView();
    void hideLiveStreamView();
    void removeLiveStreamView();
    void showLiveStreamTip();
    virtual ui::Rect liveStreamTipRect() const;
    virtual void onLiveStreamTipClicked();

protected:
    explicit VPConfButtonContainer(const ui::Rect& frame) : ui::View(frame) { }

private:
    bool isToolbarShown() const;
    bool shouldShowUnlockButton() const;
    bool shouldShowBacktoSharingButton() const;
    bool shouldShowLeaderModeButton() const;
    bool shouldShowE2EView() const;
    std::shared_ptr<VMButton> addDarkButton(long tag, const std::string& title, bool tinted,
                                            void (VPConfButtonContainer::*action)(), const char* selector);
    std::shared_ptr<VMButton> addCameraStyleButton(long tag, const std::string& title, void (VPConfButtonContainer::*action)(),
                                                   const char* selector);
    bool shouldShowCameraButton() const;
    bool shouldShowSelfViewButton() const;
    void addShowSelfView();
    std::shared_ptr<VMButton> addTimeClock();
    std::shared_ptr<VMButton> addWatermarkNameTextfield();
    void showElement(long tag, bool relayout);
    void hideElement(long tag, bool relayout);
    bool isElementVisible(long tag);
    void setElementVisible(long tag, bool visible, bool relayout);
    std::shared_ptr<VMActiveTalkingButton> noVideoUserButton();
    void addNoVideoUserButton();
    void updateTopbar();
    std::shared_ptr<VMSegmentView> originalSoundView();
    void addOriginalSoundView();
    bool isReceivingVideoOf(uint32_t userId) const;
    float placeRightHandGroup(const ui::Rect& rect, float& rowWidth);
    int placeFlowGroup(float rowWidth, float leaveWidth);
    void placeCentredElements(const ui::Rect& rect, double superWidth);
    std::shared_ptr<VMBroadcastView> broadcastView();
    void addBroadcastView();
    std::shared_ptr<VMLiveStreamView> liveStreamView();
    std::shared_ptr<VPConfToolbarTipsMgr> stripTipsMgr() const;

    std::weak_ptr<VPConfToolbarController> m_toolbarController;
    int m_prevClockWidth { 0 };
    bool m_isLiveSteamTipShowed { false };
    std::shared_ptr<base::Timer> m_timer;
    int m_ticket { 0 };
    std::shared_ptr<VMMenu> m_noVideoUserMenu;
    base::Subscriptions m_subscriptions;
    base::Subscriptions m_blinkSubscriptions;
};
