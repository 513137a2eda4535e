#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMTrackingView.h"
#include "meetingwindow/VMMenu.h"
#include "ui/Geometry.h"

class VMButton;
class VMFitMgr;
namespace ui {
class BezierPath;
}

// The floating toolbar's only content: one row of buttons (image above the
// title) with the meeting's controls while this user sends a share. It
// decides which buttons show and how wide each is, lays them out edge to
// edge, paints the dark background (square top corners while docked),
// forwards each click to the meeting's managers, opens the More menu and the
// remote-control user list and closes them on a click elsewhere, and shows
// badges and flashes. It keeps no button references: buttons are found by tag.
class VMFitToolbarView : public VMTrackingView, public VMMenuDelegate {
public:
    // The buttons' tags (the meeting toolbar's for the same controls).
    static constexpr long kAudioTag = 501;
    static constexpr long kVideoTag = 506;
    static constexpr long kInviteTag = 509;
    static constexpr long kShareTag = 510;
    static constexpr long kQATag = 518;
    static constexpr long kPollingTag = 519;
    static constexpr long kParticipantTag = 525;
    static constexpr long kMoreTag = 526;
    static constexpr long kPauseResumeTag = 100;
    static constexpr long kAnnotateTag = 101;
    static constexpr long kRemoteControlTag = 102;
    static constexpr long kBroadcastTag = 105;
    static constexpr int kDockedShape = 23;
    static constexpr int kFloatingShape = 22;
    // The conference command that ends a webinar's practice session.
    static constexpr int32_t kBroadcastCommand = 102;

    static std::shared_ptr<VMFitToolbarView> create(const ui::Rect& frame);
    ~VMFitToolbarView() override;

    // ---- Creation, layout and drawing ----
    void relayout();
    float getWidth() const;
    void drawRect(const ui::Rect& dirtyRect) override;
    std::shared_ptr<ui::BezierPath> getBackgroundPathWithRoundRectType(int type) const;
    void cleanUp();
    std::shared_ptr<VMFitMgr> getFitMgr() const;

    // ---- State ----
    void updateUI();
    void updateAudio();
    void updateVideo();
    void updateParticipantButton();
    void updateShareButton();
    void updateRemoteControlButton();
    void updatePauseResumeShareButton();
    void updateAnnotateButton();
    void updateQA();
    void updateBroadcastButton();
    void updatePollingButton();
    void updateMoreButton();
    bool canShowMoreButton() const;
    void showChatBadgeWithNumber(int32_t count);
    void flashChatButtonWithTimerTicket(int32_t ticket);
    void flashParticipantButtonWithTimerTicket(int32_t ticket);
    void onPTSIPCallStatusChanged();
    // Nothing: the toolbar window refreshes the Broadcast button itself.
    void becomeHost() { }
    void loseHost() { }

    // ---- Anchors in screen coordinates (zero for a missing or hidden button) ----
    ui::Rect audioOptionButtonFrame() const { return buttonFrame(kAudioTag); }
    ui::Rect shareButtonFrame() const { return buttonFrame(kShareTag); }
    ui::Rect remoteControlButtonFrame() const { return buttonFrame(kRemoteControlTag); }
    ui::Rect moreControlFrame() const { return buttonFrame(kMoreTag); }
    ui::Rect inviteButtonFrame() const { return buttonFrame(kInviteTag); }

    // ---- Menus and popups ----
    std::shared_ptr<VMMenu> moreControlMenu() const { return m_moreControlMenu; }
    void setMoreControlMenu(std::shared_ptr<VMMenu> menu) { m_moreControlMenu = std::move(menu); }
    bool isMenuShowing() const;
    void closeMoreControlMenu();
    // Nothing: the remote-control list closes through closeRemoteControlList.
    void closeRemoteControlMenu() { }
    void closeRemoteControlList();
    void requestCloseMenu(VMMenu& menu) override;
    void closeTips();

    // ---- The More menu, built afresh from the meeting at each opening ----
    // The tags of its entries (-1: a live-stream channel).
    enum MoreMenuTag : long {
        kVideoPanelItem = 103,
        kAttendeeAnnotationItem = 104,
        kVideoClipItem = 106,
        kOriginalSoundItem = 107,
        kCopyStreamingLinkItem = 108,
        kPhoneAudioItem = 504,
        kChatItem = 516,
        kVideoSettingsItem = 517,
        kLeaveItem = 520,
        kRecordItem = 521,
        kCloudRecordItem = 522,
        kPauseResumeRecordItem = 523,
        kBreakoutRoomsItem = 527,
        kClosedCaptionItem = 529,
        kLiveOnChannelItem = -1,
        kStopLiveStreamItem = 542,
    };
    // Null when no menu can be made.
    std::shared_ptr<VMMenu> getMoreControlsMenu();
    // Null when recording is not for this user.
    VMMenuItemRef getRecordMenuItem();
    VMMenuItemRef getPauseResumeRecordMenuItem();
    VMMenuItemRef getCMRMenuItem();
    void onMenuAction(VMMenuItem& item);
    void onLiveStreamMenuAction(VMMenuItem& item);

    // ---- Events ----
    void receiveCGEvent(const ui::Event& event);
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

    // ---- Click handlers ----
    void onAudioButtonClicked();
    void onVideoButtonClicked();
    void onVideoWizardButtonClicked();
    void onInviteButtonClicked();
    void onParticipantButtonClicked();
    void onChatButtonClicked();
    void onLeaveButtonClicked();
    void onStartShareButtonClicked();
    void onPauseShareButtonClicked();
    void onAnnotateButtonClicked();
    void onRemoteControlButtonClicked();
    void onMoreButtonClicked();
    void onQAButtonClicked();
    void onPollingButtonClicked();
    void onBroadcastButtonClicked();

protected:
    explicit VMFitToolbarView(const ui::Rect& frame) : VMTrackingView(frame) { }

private:
    void initSubviews();
    void addButton(long tag, const char* title, const char* normal, const char* press, double width,
                   void (VMFitToolbarView::*action)(), const char* selector, double& x);
    std::shared_ptr<VMButton> button(long tag) const;
    ui::Rect buttonFrame(long tag) const;
    std::shared_ptr<VMButton> shownButton(long tag, bool visible) const;
    // Shows the button sized to its title, at least `minWidth` wide.
    void showSized(VMButton& button, double minWidth);
    VMMenuItemRef boundRecordingItem(VMMenuItemRef item);
    void toggleClosedCaptionFromMenu();
    void toggleVideoClipOptimization();

    std::shared_ptr<VMMenu> m_moreControlMenu;
};
