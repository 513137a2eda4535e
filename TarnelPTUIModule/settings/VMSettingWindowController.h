#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Value.h"
#include "core/ExternalRequestLog.h"
#include "settings/VPAudioSettingSinkProtocol.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class IQorConfContext;
class IQorConfMgrAPI;
class IQorConfStatus;
class IQorRecordAPI;
class IQorShareAPI;
class IQorAudioAPI;
class SettingsAccessibilityTab;
class VPSettingBlockedUsersWindow;
class SettingsAccountTab;
class SettingsAudioTab;
class SettingsFeedbackTab;
class SettingsGeneralTab;
class SettingsRecordTab;
class SettingsVideoTab;
class SettingsVirtualBackgroundTab;
class VMDiagnosticMgr;
class VPAudioExternalDeviceHelper;
class VPDeviceStatusHelper;
class VPMicrophoneSettingTestHelper;
class VPSpeakerSettingTestHelper;
class VMNotificationsView;
struct SettingWindowOutlets;

namespace base {
class Notification;
class Timer;
}
namespace ui {
class Toolbar;
class ToolbarItem;
}

// The Settings window: one pane at a time under a toolbar of tabs (general,
// audio, video, virtual background, recording, account, statistics, feedback,
// accessibility, notifications). It decides which tabs the user may see,
// swaps the panes, keeps the window's top edge while its height follows the
// pane and its width follows the toolbar, and turns camera and microphone off
// when the window closes. The sign-in window's controller owns it and opens
// it on a tab.
//
// Each pane's own steps are members called by name; those of panes not built
// yet stay empty. It is also the audio settings sink the media helper feeds.
class VMSettingWindowController : public ui::WindowController,
                                  public ui::WindowDelegate,
                                  public VPAudioSettingSinkProtocol {
public:
    static std::shared_ptr<VMSettingWindowController> create();
    ~VMSettingWindowController() override;

    virtual bool isWindowVisible();

    // Showing, tabs and selection.
    virtual void showSettings();
    // 0 general, 1 audio, 2 video, 3 feedback, 4 record, 5 account, 6 statistic,
    // 7 virtual background, 8 notifications; any other index selects "".
    virtual void openToolbarItemIndex(int index);
    virtual void selectToolbarItemWithIdentifier(const std::string& identifier);
    void clickToolbarItem(ui::ToolbarItem& item);
    virtual void resetToolbarItemVisible();
    void selectSettingViewWithIdentifier(const std::string* identifier);
    virtual std::string getSelectedSettingViewIdentifier();
    ui::ViewRef getSettingViewWithIdentifier(std::string_view identifier) const;
    virtual void updateTabSize();
    void resetSettingWindowFrame();
    void addToolbarItemWithIdentifier(const std::string& identifier);
    bool removeToolbarItemWithIdentifier(const std::string& identifier);
    int32_t toolbarItemIndexWithIdentifer(std::string_view identifier) const;
    void adjustWindowPosition();
    void updateCurrentTab();

    // Closing and the client's life.
    void turnOffMediaDevice();
    virtual void closeSettingsWindow();
    void windowWillClose(ui::Window& window) override;
    // The settings window keeps its level whatever it is asked.
    virtual void changeSettingsWindowLevel(int /*level*/) { }
    virtual void loginDidFinished();
    virtual void logoutDidFinished();
    virtual void onVelaQuitting();
    void onConferenceObjectDidDestroyed(const base::Notification& notification);
    virtual void cleanUp();

    // Check boxes kept in the user defaults.
    void updateUserDefault(ui::Button& checkBox, std::string_view key);
    void setButtonState(ui::Button& checkBox, std::string_view key);

    // The meeting's interfaces, null outside a meeting.
    IQorConfMgrAPI* getConfAPI();
    IQorConfStatus* getConfStatus();
    IQorConfContext* getConfContext();
    IQorShareAPI* getShareApi();
    // The machine's processor as the meeting's video describes it, trimmed;
    // none without a video interface or a description.
    std::optional<std::string> getPrecosDescription();

    // Edition hooks.
    virtual void openToolbarItemPSO();
    virtual bool resetToolbarItemVisiblePSO(bool removedSelected);
    virtual void initUIPSO() { }
    virtual void initTabPSO() { }

    // The recording pane.
    virtual void initRecordTab();
    virtual void updateRecordTab();
    void relayoutRecordTab();
    virtual void checkRecordCMRInfo();
    virtual void initRecordPath();
    virtual void OnCallbackUserCMRStorageInfo(const base::Value& info);
    static int64_t getFreeDiskSize(const std::string& path);
    bool havePermissionOfCMR();
    bool isAdminOrOwnerRole();
    IQorRecordAPI* getRecordApi();

    // The statistics pane and the one-second refresh of the shown window.
    virtual void addDiagnosticView();
    virtual void startTimer();
    virtual void stopTimer();
    void onTimer();
    bool isTimerRunning() const { return m_timer != nullptr; }

    // The volume controls of the audio pane, refreshed with every tick.
    virtual void updateMicVolumn();
    virtual void updateSpeakerVolumn();

    // The audio pane (its own object does the work while the window is loaded).
    virtual void initAudioTab();
    virtual void initAudioVideoImages();
    virtual void updateAudioTab();
    virtual void closeAudioWizardIfNeeded();
    virtual void resetAudioTabControlsSizeToFit();
    virtual void initDeviceVolumes();
    virtual void resetAudioDevices();
    virtual void startSelectedRecordingMic();
    virtual void stopTestingMicrophone();
    virtual void stopTestingSpeaker();
    virtual void restoreStereo();
    virtual void disableStereo();
    virtual void updatePreserveOriginalSoundCheckBox();
    virtual void closeAudioSettingWindowWhenAudioWizardStart();
    virtual void autoJoinAudioChanged(const base::Notification& notification);
    virtual void confSpeakerChanged(const base::Notification& notification);
    virtual void confMicrophoneChanged(const base::Notification& notification);
    // The window is shown with the audio pane selected.
    bool isAudioSettingShowing();
    IQorAudioAPI* getAudioApi();
    // Posts "Noti_SettingsChangedForConference" when there is a value.
    void notifyConferenceDeviceChanged(int32_t type, const std::optional<std::string>& deviceID);

    // The media helper: device events, levels and volume changes. Events that
    // arrive off the main thread are handled on the main run loop.
    void onDeviceStatusChanged(int32_t command, uint32_t param, uint32_t handle) override;
    void onMicLevelChanged(uint32_t level) override;
    void onSpeakerLevelChanged(uint32_t level) override;
    void onVolumeChange(uint32_t /*volume*/, bool /*isMic*/) override { }
    void cleanUpAudioDevice() override;
    void updateMicrophoneTestButton() override;

    // The general pane.
    void initGeneralTab();
    virtual void updateGeneralTab();
    void relayoutGeneralTab();
    bool isDualMonitorEnabled();
    virtual void updateSideBySideModeCheckBox();

    // The feedback, account and accessibility panes (their own objects do
    // the work once the window is loaded).
    virtual void sendFeedbackCompleteNotification(const base::Notification& notification);
    virtual void initAccountTab();
    virtual void initFeedbackTab();
    virtual void initAccessibilityTab();
    virtual void initButtonAccessibility();
    virtual void updateFeedbackTab();
    virtual void updateAccountTab();
    void relayoutAccountTab();
    virtual void updateAccessibilityTab();
    virtual void updateAccessibilityButton();
    void updateAccessibilityGlobalShotcutButton();
    virtual void layoutFeedBackView();
    virtual void layoutAccessibilityView();
    // The user's picture or account changed: the account pane shows it again
    // once the window is loaded.
    virtual void onMyAccountUpdated();

    // The video and virtual-background panes (their own objects do the work
    // once the window is loaded).
    virtual void confCameraChanged(const base::Notification& notification);
    virtual void myVideoDeviceRunStarted(const base::Notification& notification);
    virtual void videoVirtualBkImageDidDownloaded(const base::Notification& notification);
    virtual void initVideoTab();
    virtual void updateVideoTab();
    virtual void relayoutVideoTab();
    double getNeededVideoTabHeight();
    virtual void resetVideoViewContainer();
    virtual void resetVideoVBSuitColorTipViewVisible();
    virtual void initVideoVBImages();
    virtual void selectNoImageButton();
    virtual bool clearVideoVB();
    virtual void resetVideoDevices();
    // Starts or stops the camera preview; answers whether it now runs.
    virtual bool previewVideo(bool preview);
    bool isPreviewing() const;
    void onCameraStatusChanged(uint32_t status);
    bool isVideoVBEnabled();
    void didClickVideoAtPoint(double x, double y);
    // Pick mode: from a press of the colour well to a click into the preview.
    bool isVideoVBPickColorButtonClicked() const { return m_videoVBColorButtonClicked; }
    void setVideoVBPickColorButtonClicked(bool clicked) { m_videoVBColorButtonClicked = clicked; }
    // The virtual-background list has been loaded.
    bool videoVBInited() const { return m_videoVBInited; }
    void setVideoVBInited(bool inited) { m_videoVBInited = inited; }
    SettingsVideoTab* videoTab();
    SettingsVirtualBackgroundTab* virtualBackgroundTab();

    // Steps of the other panes, called by name.
    virtual void initNotificationsTab();
    virtual void updateStatisticTab() { }
    virtual void updateVoicePromptCheckBox();
    virtual void updateChatReminderCheckBox();
    virtual void updateNotificationTab();
    virtual void relayoutNotificationTab();
    // Refreshes a part of the notifications page: "GeneralNotify",
    // "DndSchedule", "InCall" or "GroupSetting".
    virtual void updateNotificationViewUI(const std::string& key);
    // The General tab's chat check boxes, kept in the user defaults and announced.
    void turnOnChatMessageReminder(ui::Button& checkBox);
    void voicePromptWhenReceivedMessage(ui::Button& checkBox);
    void showOnlyOnlineUser(ui::Button& checkBox);
    // The notifications pane, made with the window.
    VMNotificationsView* notificationsTab();
    // The blocked-users sheet of the General tab: shown over the window with
    // the current block list, unless it shows already.
    void onShowBlockedUsers();
    // The sheet, made with the window.
    VPSettingBlockedUsersWindow* blockedWindow();

    // The objects the window owns.
    virtual VPDeviceStatusHelper* deviceStatus() { return m_deviceStatus.get(); }
    VMDiagnosticMgr* diagnosticMgr() const { return m_diagnosticMgr.get(); }
    std::shared_ptr<VPSpeakerSettingTestHelper> speakerTestHelper() const { return m_speakerTestHelper; }
    std::shared_ptr<VPMicrophoneSettingTestHelper> microphoneTestHelper() const { return m_microphoneTestHelper; }
    std::shared_ptr<VPAudioExternalDeviceHelper> audioExternalDeviceHelper() const { return m_audioExternalDeviceHelper; }

    // The window's parts, loaded on first use.
    std::shared_ptr<ui::Toolbar> toolbar();
    SettingWindowOutlets& outlets();
    SettingsGeneralTab* generalTab();
    // The General tab's share-view and start-video check boxes, set again from
    // their settings items (nothing while the tab is not made).
    void updateAutoEnterFullscreenWhenViewShareCheckBox();
    void updateAutoEnterFullscreenWhenStartVideoCheckBox();
    void updateAutoEnterMaxWindowWhenViewShareCheckBox();
    void updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus();

    // Sent by the partner softphone bridge; this client carries none of them
    // out: each is only noted.
    virtual void externalSetAudioSpeaker(const std::string& value);
    virtual void externalSetSpeakerVolume(const std::string& value);
    virtual void externalSetAudioMic(const std::string& value);
    virtual void externalSetMicVolume(const std::string& value);
    virtual void externalSetVideoDevice(const std::string& value);
    virtual void externalSetRecordPath(const std::string& value);
    virtual void externalSetEnableAGC(bool value);
    virtual void externalSetAlwaysUseVoIPWhenJoinMeeting(bool value);
    virtual void externalSetAlwaysMuteMicWhenJoinVoIP(bool value);
    virtual void externalSetMirrorEffect(bool value);
    virtual void externalSetShowUserNameOnVideo(bool value);
    virtual void externalSetNeverStartVideoWhenJoinMeeting(bool value);
    virtual void externalSetDefaultTo720p(bool value);
    const ExternalRequestLog& externalRequests() const { return m_externalRequests; }
    SettingsRecordTab* recordTab();
    SettingsAudioTab* audioTab();
    SettingsAccessibilityTab* accessibilityTab();
    SettingsAccountTab* accountTab();
    SettingsFeedbackTab* feedbackTab();

protected:
    VMSettingWindowController();
    void init();
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void registerObservers();
    void handleDeviceStatus(int32_t command, uint32_t param, uint32_t handle);
    // The audio pane once the window is loaded; null before.
    SettingsAudioTab* loadedAudioTab() const { return m_audioTab.get(); }
    void writeSettingDefaults();
    void awakeFromNib();
    void runSetUpSteps();
    void runSelectionUpdate(const std::string& pane);
    bool removeIfPresent(const std::string& identifier, const std::string& selected);
    void closeBlockedUsersSheet();
    std::shared_ptr<ui::ToolbarItem> makeToolbarItem(const std::string& identifier);

    std::unique_ptr<SettingWindowOutlets> m_outlets;
    std::shared_ptr<SettingsGeneralTab> m_generalTab;
    std::shared_ptr<SettingsRecordTab> m_recordTab;
    std::shared_ptr<SettingsAudioTab> m_audioTab;
    std::shared_ptr<SettingsAccessibilityTab> m_accessibilityTab;
    std::shared_ptr<SettingsAccountTab> m_accountTab;
    std::shared_ptr<SettingsFeedbackTab> m_feedbackTab;
    std::shared_ptr<SettingsVideoTab> m_videoTab;
    std::shared_ptr<SettingsVirtualBackgroundTab> m_virtualBackgroundTab;
    std::shared_ptr<VMNotificationsView> m_notificationsView;
    std::shared_ptr<VPSettingBlockedUsersWindow> m_blockedWindow;
    std::shared_ptr<base::Timer> m_timer;
    // The pane in the content view; none while empty.
    std::string m_selectedSettingViewIdentifier;
    bool m_videoVBInited { false };
    bool m_videoVBColorButtonClicked { false };
    bool m_cleanedUp { false };
    std::shared_ptr<VPDeviceStatusHelper> m_deviceStatus;
    std::shared_ptr<VPSpeakerSettingTestHelper> m_speakerTestHelper;
    std::shared_ptr<VPMicrophoneSettingTestHelper> m_microphoneTestHelper;
    std::shared_ptr<VMDiagnosticMgr> m_diagnosticMgr;
    std::shared_ptr<VPAudioExternalDeviceHelper> m_audioExternalDeviceHelper;
    base::Subscriptions m_subscriptions;
    ExternalRequestLog m_externalRequests;
};
