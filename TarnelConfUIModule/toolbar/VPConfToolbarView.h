#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "core/VPConfView.h"
#include "meetingwindow/VMMenu.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMMenu;
class VMMenuItem;
class IQorAudioAPI;
struct QorDeviceInfo_s;
class VPConfToolbarController;

// The meeting window's bottom toolbar: it makes and owns the meeting's
// buttons (found by tag, see VPConfToolbarTags.h), keeps the set of buttons
// the meeting state wants (`buttonState`, one bit per tag) and decides which
// of them fit its width: the audio and video group at the left, Leave at the
// right, the others centred between them in a fixed order, and those that do
// not fit behind the More button.
class VPConfToolbarView : public VPConfView, public VMMenuDelegate {
public:
    static std::shared_ptr<VPConfToolbarView> create(const std::shared_ptr<VPConfToolbarController>& controller,
                                                     const ui::Rect& frame);

    uint64_t buttonState() const { return m_buttonState; }
    void setButtonState(uint64_t state) { m_buttonState = state; }
    // The toolbar paints its own background: no blur behind it.
    bool canShowBlur() const { return false; }
    void drawRect(const ui::Rect& dirtyRect) override;
    // The host of the meeting, or of the breakout room this client is in.
    bool isHost() const;
    // Closes the support menu, the remote-control user list and the
    // request-control alert.
    void closeAllSupportDialog();

    const std::shared_ptr<VMMenu>& moreMenu() const { return m_moreMenu; }
    void setMoreMenu(std::shared_ptr<VMMenu> menu) { m_moreMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& videoOptionMenu() const { return m_videoOptionMenu; }
    void setVideoOptionMenu(std::shared_ptr<VMMenu> menu) { m_videoOptionMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& audioOptionMenu() const { return m_audioOptionMenu; }
    void setAudioOptionMenu(std::shared_ptr<VMMenu> menu) { m_audioOptionMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& recordMenu() const { return m_recordMenu; }
    void setRecordMenu(std::shared_ptr<VMMenu> menu) { m_recordMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& supportMenu() const { return m_supportMenu; }
    void setSupportMenu(std::shared_ptr<VMMenu> menu) { m_supportMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& shareMenu() const { return m_shareMenu; }
    void setShareMenu(std::shared_ptr<VMMenu> menu) { m_shareMenu = std::move(menu); }

    // ---- Layout and overflow ----
    void relayoutUI() override;
    void updateButtonState();
    void relayoutUIForNormal();
    double getMinWidthNeededForToolbar();
    float getTotalWidthNeededForToolbar();
    float getCenterButtonsWidth();
    // 0 for a hidden or missing button, else ceil(width + 1).
    double getViewWidthIgnoreHiddenByTag(long tag);
    // 0 for a button that is not wanted or missing, else ceil(width + 1).
    double getViewWidthByTag(long tag);

    // ---- Button states: whether each button is wanted, and what it shows ----
    // Clears the wanted set, lets every update operation set its bit again,
    // then lays the toolbar out.
    void updateAllButtons();
    void updateAudioButton();
    void updateVideoButton();
    void updateInviteButton();
    void updateParticipantButton();
    // As updateParticipantButton, its count taken from the one the meeting
    // keeps from the roster's changes: for a join, a leave or an update.
    void updateParticipantButtonAfterRosterChange();
    void updateShareButton();
    void updateShareMenuButton();
    void updateChatButton();
    void updateSupportButton();
    void updateMoreButton();
    void updateLeaveButton();
    void showAudioMenuButton();
    void hideAudioMenuButton();
    void updateQAButton();
    void updatePollingButton();
    void updateRecordButton();
    void updateHandButton();
    void updateClosedCaptionButton();
    // NO when the toolbar has no breakout-rooms button.
    bool updateBOButton();
    void updateChatButtonAccessibility();
    void updateClosedCaptionButtonAccessibility();
    bool isCloseCaptionBtnVisible();
    // Called when the caption options window closes.
    void redisplayClosedCaptionButton();

    // ---- What the toolbar controller asks and forwards ----
    // The More button's look: orange while unread chat hides behind it,
    // highlighted while its menu shows.
    virtual void updateMoreButtonBackground();
    // The audio state and the active speaker, as the hub tells them.
    virtual void updateAudio();
    virtual void activeSpeakerChanged();
    // Mouse clicks of the whole session: closes the menus clicked away from.
    virtual void receiveCGEvent(const ui::Event& event);
    virtual void windowDidEnterFullscreen();
    virtual void windowDidExitFullscreen();
    // The microphone level on the Audio button, ten times a second.
    virtual void startAudioTimer();
    virtual void stopAudioTimer();
    void cleanUp() override;

    // ---- Menus: built afresh at every opening, dropped when closed ----
    // Each builder answers a new menu with this view as delegate, or null.
    virtual std::shared_ptr<VMMenu> getMoreMenu();
    virtual std::shared_ptr<VMMenu> getAudioOptionMenu();
    virtual std::shared_ptr<VMMenu> getVideoOptionMenu();
    virtual std::shared_ptr<VMMenu> getShareMenu();
    virtual std::shared_ptr<VMMenu> getRecordMenu();
    virtual std::shared_ptr<VMMenu> getSupportMenu();
    std::shared_ptr<VMMenuItem> getRecordMenuItem();
    std::shared_ptr<VMMenuItem> getCMRMenuItem();
    std::shared_ptr<VMMenuItem> getPauseResumeRecordMenuItem();
    // An item titled as the toolbar button of the tag, choosing it as the button does.
    void addMenuItem(const std::shared_ptr<VMMenu>& menu, long tag);
    void onMenuAction(VMMenuItem& item);
    void onCamListMenuAction(VMMenuItem& item);
    void onSpeakerListMenuAction(VMMenuItem& item);
    void onMicListMenuAction(VMMenuItem& item);
    void onLiveStreamMenuAction(VMMenuItem& item);
    virtual void closeMoreMenu();
    virtual void closeAudioOptionMenu();
    virtual void closeVideoOptionMenu();
    virtual void closeShareMenu();
    virtual void closeRecordMenu();
    virtual void closeSupportMenu();
    // All six, More first.
    virtual void closeMenu();
    virtual bool isMenuShowing() const;
    // Escape in one of the toolbar's menus.
    void requestCloseMenu(VMMenu& menu) override;

    // ---- Clicks: each button's action asks the manager that owns its feature ----
    void onAudioSettingButtonClicked();
    void onAudioButtonClicked();
    void onAudioWizardButtonClicked();
    void onVideoButtonClicked();
    void onVideoWizardButtonClicked();
    void onInviteButtonClicked();
    void onShareButtonClicked();
    void onShareMenuButtonClicked();
    void onChatButtonClicked();
    void onQAButtonClicked();
    void onPollingButtonClicked();
    void onLeaveButtonClicked();
    void onRecordButtonClicked();
    void onParticipantButtonClicked();
    void onMoreButtonClicked();
    void onBOButtonClicked(ui::Control& sender);
    void onHandButtonClicked();
    void onClosedCaptionButtonClicked();
    void onSupportButtonClicked();
    void hideTips();
    // The pre-meeting settings window on its audio (video) tab.
    void openAudioSettings();
    void openMediaSettingPSO();

    // ---- Meeting events ----
    void becomeHost();
    void loseHost();
    void becomeBOHost();
    void loseBOHost();
    void updateAudioButtonAccessibility();
    void updateVideoButtonAccessibility(bool videoOff);
    void recordStarted();
    void recordStopped();
    void onPTSIPCallStatusChanged();
    void onTimer();
    int32_t getMicLevel() const;
    bool isAudioTimerRunning() const { return m_timer != nullptr; }

    // ---- Badges and flashes (odd ticks flash, even ticks and 0 restore) ----
    void updateChatBadge();
    void showChatBadgeWithNumber(int32_t number);
    void hideChatBadge();
    void updateBOBadge();
    void flashChatButtonWithTimerTicket(int32_t ticket);
    void flashParticipantButtonWithTimerTicket(int32_t ticket);

    // ---- Where the buttons are, in screen coordinates: a button moved into
    // the More menu answers the More button's rectangle ----
    virtual ui::Rect audioButtonFrame();
    virtual ui::Rect audioOptionMenuButtonFrame();
    ui::Rect videoButtonFrame();
    ui::Rect videoOptionMenuButtonFrame();
    virtual ui::Rect inviteButtonFrame();
    virtual ui::Rect shareButtonFrame();
    ui::Rect shareMenuButtonFrame();
    virtual ui::Rect chatButtonFrame();
    ui::Rect recordButtonFrame();
    virtual ui::Rect participantButtonFrame();
    // The zero rectangle when the More button is missing, hidden or in no window.
    ui::Rect moreButtonFrame();
    virtual ui::Rect boButtonFrame();
    virtual ui::Rect closedCaptionButtonFrame();
    ui::Rect supportButtonFrame();
    ui::Point inviteButtonPosition();
    ui::Point chatButtonPosition();
    // The Leave button's outer edge strips take no click.
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;
    void setVideoEnabled(bool /*enabled*/) { }
    void setSharingStatus(bool /*sharing*/, bool /*paused*/) { }


protected:
    VPConfToolbarView(const std::shared_ptr<VPConfToolbarController>& controller, const ui::Rect& frame);
    // Makes the buttons, wires their actions and lays them out.
    void finishCreation();

private:
    // Sets or clears the button's bit; an unwanted button is hidden.
    void setWanted(long tag, bool wanted);
    void fitWidth(long tag, double minWidth);
    void initButtons();
    void addButton(long tag, const std::shared_ptr<ui::View>& button);
    ui::ViewRef button(long tag);
    void showOrHideCenterButton(long tag, bool& allFitted, float& space, bool canBreak = true);
    void placeButton(long tag, double& x, double height);
    void updateAudioButtons();
    void updateVideoButtons();
    void showParticipants(int32_t (*participantCount)());
    // Runs `refresh` 1.0 s from now, in place of an earlier pending one of the same key.
    void scheduleRefresh(const char* key, std::function<void(VPConfToolbarView&)> refresh);
    // Closes a menu reference; `restore` is the button it hangs from (0: the More button).
    void closeMenuIn(std::shared_ptr<VMMenu>& menu, long restore);
    void restoreButtonLook(long tag);
    void refreshTouchBar(bool reload);
    // The More menu's groups; each answers whether it added an item.
    bool addLiveStreamItems(const std::shared_ptr<VMMenu>& menu, bool& listed);
    bool addHiddenButtonItems(const std::shared_ptr<VMMenu>& menu, bool separate);
    bool addRecordingItems(const std::shared_ptr<VMMenu>& menu, bool separate);
    bool addLastItems(const std::shared_ptr<VMMenu>& menu, bool separate);
    // A hidden button whose bit is set: it is offered in the More menu.
    bool isInMoreMenu(long tag);
    // An item that chooses the toolbar button of the tag; null without the button.
    std::shared_ptr<VMMenuItem> makeButtonItem(long tag);
    std::shared_ptr<VMMenuItem> makeChatItem();
    std::shared_ptr<VMMenuItem> boundRecordingItem(std::shared_ptr<VMMenuItem> item);
    // The microphones (unless I may not talk) and the speakers; NO when
    // there are none or one cannot be offered.
    bool addDeviceSections(const std::shared_ptr<VMMenu>& menu, IQorAudioAPI& audioApi, const toolbar_state::LocalUser& local);
    void addDeviceSection(const std::shared_ptr<VMMenu>& menu, const std::vector<QorDeviceInfo_s>& devices, bool followsSystem,
                          bool speakers);
    // An item choosing `tag` through onMenuAction, with a localized title.
    void addOptionItem(const std::shared_ptr<VMMenu>& menu, const char* title, long tag);
    void postDeviceChoice(const char* name, VMMenuItem& item, long systemTag, int32_t testState);
    bool runOwnItemAction(VMMenuItem& item);

    std::shared_ptr<VMMenu> m_moreMenu;
    std::shared_ptr<VMMenu> m_videoOptionMenu;
    std::shared_ptr<VMMenu> m_audioOptionMenu;
    std::shared_ptr<VMMenu> m_recordMenu;
    std::shared_ptr<VMMenu> m_supportMenu;
    std::shared_ptr<VMMenu> m_shareMenu;
    std::shared_ptr<base::Timer> m_timer;
    // The microphone level image the timer last gave the audio button, and
    // its name: a tick that would give the same one leaves the button alone.
    ui::ImageRef m_micLevelImage;
    std::string m_micLevelImageName;
    uint64_t m_buttonState { 0 };

    // The six popup menus, each with its button, anchor and close operation,
    // in the order they close.
    enum class ToolbarMenu { More, Video, Audio, Record, Support, Share };
    struct ToolbarMenuOps {
        ToolbarMenu menu;
        long tag;
        std::shared_ptr<VMMenu> VPConfToolbarView::*reference;
        std::shared_ptr<VMMenu> (VPConfToolbarView::*build)();
        ui::Rect (VPConfToolbarView::*anchor)();
        void (VPConfToolbarView::*close)();
    };
    static const std::array<ToolbarMenuOps, 6>& menuTable();
    static const ToolbarMenuOps& opsOf(ToolbarMenu menu);
    bool isShowing(ToolbarMenu menu) const;
    enum class MenuToggle { Closed, NoMenu, Opened };
    // Closes the menu when it shows, else builds it afresh and pops it up
    // above its button.
    MenuToggle toggleMenu(ToolbarMenu menu);
    void popUpMenu(ToolbarMenu menu);
    void bindButtonActions();
    void installAccessibilityDescriptions();
    // Hides the tips and the caption options over the toolbar.
    void clearOverlays();
    void onRecordWhileRecording();
    ui::Rect screenFrameOfButton(long tag);
    ui::Rect screenFrameOf(const ui::View& view) const;
    void setFlashLook(long tag, bool flash);
    void setChatImages(bool flash);

    base::Subscriptions m_levelTimer;
    // Delayed refreshes of the view, cancelled at clean-up.
    base::Subscriptions m_delayedCalls;
};
