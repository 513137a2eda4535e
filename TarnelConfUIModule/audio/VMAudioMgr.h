#pragma once

#include <string>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "VCommonUI/VMAuthentication.h"
#include "base/Date.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Value.h"
#include "ui/Geometry.h"

namespace base {
class Notification;
}
class VMAudioCountryInfo;
class VMAudioInfoWindowController;
class VMAudioShareMgr;
class VMAudioWizardWindowController;
class VMTipWindow;

// The meeting's audio manager, held by the central UI manager. It keeps
// almost no audio state of its own: whether the user joined audio, how, and
// whether they are muted is read from the business layer each time, and
// every action becomes one business call. It adds the decisions around them
// (who may mute whom, when unmuting is refused, which tab the join-audio
// window opens on) and routes audio events to the windows that show them.
// It owns the join-audio window, the installer of the virtual audio device,
// and the audio test wizard once started. It tells the user what happened to
// their audio (tips, device alerts), lets a muted user talk while holding the
// space bar, and restarts the system's audio service once when the audio
// device stops delivering sound.
// It also turns the business layer's telephone data into the countries the
// join-audio window lists (dial-in numbers, call-me countries and history).
class VMAudioMgr : public base::Object, public VMAuthenticationDelegate {
public:
    // Join-audio window tabs.
    static constexpr int32_t kTabDialIn = 123;
    static constexpr int32_t kTabComputerAudio = 124;
    static constexpr int32_t kTabCallMe = 125;
    static constexpr int32_t kTabPhoneBinding = 126;
    // The user's audio: by computer, by telephone, none.
    static constexpr int32_t kAudioTypeComputer = 0;
    static constexpr int32_t kAudioTypeTelephone = 1;
    static constexpr int32_t kAudioTypeNone = 2;

    static std::shared_ptr<VMAudioMgr> create();
    ~VMAudioMgr() override;

    // ---- Lifecycle ----
    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp();
    // Told by the UI manager when the meeting is ready.
    virtual void onConfReady();
    // Refreshes the join-audio window.
    virtual void update();

    // ---- Events from the hub, the sink and the bridge ----
    virtual void userAudioTypeChangedWithId(uint32_t userId);
    virtual void userAudioStatusChangedWithId(uint32_t userId);
    // An audio event from the pre-meeting module.
    virtual void eventChangedWithSubType(int32_t subType, const base::Value& param);
    virtual void onPTSIPStatusChanged();
    // Command 1 with parameter 10: an echo was detected on the microphone.
    virtual void deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle);
    virtual void lowSpeakerVolumeDetected();
    // The host asks the user to unmute; the question closes once answered.
    virtual void showHostAskUnmuteAlert();
    virtual void closeHostAskUnmuteAlert();
    virtual void onCancelPushToTalk();
    // Shows a device problem: an alert for a missing device, a tip for a changed one.
    virtual void checkAudioDeviceState();
    // The arrow tip at the audio button that offers switching devices.
    virtual void showSelectDeviceIndicatorTip();
    void removeSelectDeviceIndicatorTip();
    bool shouldShowSelectDeviceIndicatorTip() const;
    // The tip that the own audio moved between computer and telephone.
    virtual void showMyAudioTypeChangedTipAfterDelay();
    // A device status tip of the pre-meeting module: a dictionary with the
    // message and its type.
    void showAudioStatusChanged(const base::Value& info);
    // Tips then go to the conference tip pop-up request instead of the toolbar.
    bool shouldShowTipWhenAudioTypeChanged() const;
    // An outside telephony provider runs the meeting's telephone audio: the
    // join-audio window shows its instructions instead of the tabs.
    virtual void update3rdPartyTeleInfo();

    // ---- Telephone countries (dial in and call me) ----
    using CountryInfoRef = std::shared_ptr<VMAudioCountryInfo>;
    using CountryList = std::vector<CountryInfoRef>;
    // One entry per dial-in country with all its numbers, built at the first
    // request that finds the meeting item and then kept for the meeting.
    const CountryList& getCallInCountryArray();
    // Built anew on each call; none without the meeting item or its records.
    std::optional<CountryList> getCallOutCountryArray() const;
    // The history entries whose country call-me can still dial here.
    std::optional<CountryList> getCallMeHistoryCountryArray() const;
    int32_t getCallMeHistoryCount() const;
    void saveCallMeCountryInfo(const CountryInfoRef& info) const;
    void clearAllCallMeHistoryCountry() const;
    CountryInfoRef getCallInCountryInfoById(const std::optional<std::string>& countryId) const;
    CountryInfoRef getCallMeCountryInfoById(const std::optional<std::string>& countryId) const;
    CountryInfoRef getCallMeHistoryCountryInfoById(const std::optional<std::string>& countryId) const;
    bool isAvailableCallInCountry(const std::optional<std::string>& countryId) const;
    std::optional<std::string> getFirstCallInCountry() const;
    std::optional<std::string> getDefaultCallInCountryId() const;
    static CountryInfoRef getCountryInfoInArray(const CountryList& countries, const std::optional<std::string>& countryId,
                                                const std::optional<std::string>& countryName);
    bool hasPSTNPassword() const;
    std::optional<std::string> getPSTNPassword() const;

    // ---- The join-audio window and the wizard ----
    virtual void showAudioInfoWindow();
    // The join-audio window on a tab: 123 dial in, 124 computer audio, 125 call me.
    virtual void showAudioInfoWithTag(int32_t tag);
    // The join-audio window on its dial-in tab.
    virtual void showCallinWindow();
    void selecteAudioTabWithTag(int32_t tag);
    virtual void closeAudioInfoWindow();
    virtual bool isAudioInfoWindowVisible() const;
    ui::Rect calcuteAudioDialogFrame() const;
    // For the toolbar's tips manager: the audio window's join-by-computer
    // button in screen coordinates (zero without the window).
    virtual ui::Rect joinComputerButtonFrame() const;
    // The tab the window opens on the first time in a meeting; 0 afterwards.
    int32_t getDefaultTab();
    virtual void startAudioWizard();
    void closeAudioWizard();
    // Null while the speaker and microphone test was not started.
    virtual std::shared_ptr<VMAudioWizardWindowController> audioWizardWindowController() const { return m_audioWizardWindowController; }
    void setAudioWizardWindowController(std::shared_ptr<VMAudioWizardWindowController> controller);
    const std::shared_ptr<VMAudioInfoWindowController>& audioInfoWindowController() const { return m_audioInfoWindowController; }

    // ---- Joining and muting ----
    virtual void onJoinVoip();
    virtual void onLeaveVoip();
    // The audio button's action: join, mute or unmute.
    virtual void onAudio();
    virtual void onMuteAudio();
    virtual void onUnmuteAudio();
    // Mutes or unmutes that participant (participants list, video tiles).
    virtual void onUserAudioById(uint32_t userId);
    void onMuteUserById(uint32_t userId);
    void onUnmuteUserById(uint32_t userId);
    virtual bool canMuteAll() const;
    virtual bool canUnmuteAll() const;
    virtual void onMuteAllAudio();
    // Answers what the business layer answered; NO without the conference.
    virtual bool onUnmuteAllAudio();

    // ---- Host audio options ----
    bool isAllowParticipantUnmuteSelf() const;
    void setAllowParticipantUnmuteSelf(bool allow);
    bool isMuteOnEntry() const;
    void setMuteOnEntry(bool on);
    void onMuteOnEntry();
    bool isPlayChimeOn() const;
    void setPlayChime(bool on);

    // ---- State queries ----
    virtual bool isJoinAudio() const;
    // The local user has joined computer audio.
    virtual bool isJoinAudioByVoip() const;
    virtual bool isJoinAudioByTelephone() const;
    bool isDialIn() const;
    bool isJoinAudioByCallIn() const;
    bool isJoinAudioByCallOut() const;
    virtual bool isSelfMuted() const;
    virtual bool isSupportVoip() const;
    virtual bool isSupportDialIn() const;
    virtual bool isSupportCallMe() const;
    int32_t getCalloutType() const;
    bool isSupport3rdParty() const;
    // The meeting's audio is an outside telephone conference.
    virtual bool isJoin3rdPartyTele() const;
    bool hasTelephonyUserInMeeting() const;
    // 1 or 2 while the speaker (microphone) was not detected, 3 when it changed.
    virtual int32_t getCurrentSpeakerStatus() const;
    virtual int32_t getCurrentMicStatus() const;
    // The same, writing the device's name when there is one.
    int32_t getCurrentSpeakerStatusWithName(std::string& name) const;
    int32_t getCurrentMicStatusWithName(std::string& name) const;
    // The selected device's name and id, each written only when not empty.
    bool getCurrentSpeakerName(std::string& name, std::string& deviceId) const;
    bool getCurrentMicrophoneName(std::string& name, std::string& deviceId) const;
    // Asked by the indicator strip's original-sound control (VPConfButtonContainer).
    virtual bool shouldShowOriginalSoundControl() const;
    virtual bool doesMicAlwaysUseOriginalSoundWithDeviceId(const std::string& deviceId) const;
    int32_t getAudioStatusForLocalRecording() const;
    int32_t getAudioStatusForCloudRecording() const;
    // A device problem: the warning text, its template and its kind (1: a
    // device changed, 0: a device is missing); NO when both devices are fine.
    virtual bool checkAudioVoipDeviceError(std::string& text, std::string& tip, int32_t& type) const;

    // ---- Asked elsewhere, built with their own work ----
    // ---- Push-to-talk ----
    virtual bool isUsingPushToTalk() const { return m_isUsingPushToTalk; }
    void setIsUsingPushToTalk(bool active) { m_isUsingPushToTalk = active; }
    bool hasUsedTempTalkFeature() const { return m_hasUsedTempTalkFeature; }
    void setHasUsedTempTalkFeature(bool used) { m_hasUsedTempTalkFeature = used; }
    // Asked by the keyboard shortcuts (VMShortcuts): the space bar held down starts push-to-talk.
    virtual void onStartPushToTalk();

    // ---- The virtual audio device (through the audio share manager) ----
    // The system takes the audio-server plug-in rather than the kernel extension.
    bool isSupportAudioSharePlugin() const;
    // The plug-in is installed by one administrator script.
    bool isUseAppleScriptInstallPlugin() const;
    virtual bool isAudioDeviceInstalled() const;
    // YES when the device was installed.
    virtual bool installAudioDevice();
    virtual bool isAudioShareEnabled() const;
    bool isCoreAudioRunning() const;
    // The installer restarted the system audio service within 3 s.
    virtual bool isCoreAudioJustKilled() const;
    std::optional<int32_t> getCoreAudioProcessID() const;
    const std::shared_ptr<VMAudioShareMgr>& audioShareMgr() const { return m_audioShareMgr; }

    // ---- Device errors and the audio service restart ----
    // NO within 5 s after the restart, so that the errors it causes stay silent.
    virtual bool isNeedShowAudioErrAlertAndTip();
    std::string authenticationGetPromptText() override;
    void authenticationDidFinish(int32_t resultCode) override;
    // Asked by the toolbar controller's notices: the join-audio tip is due.
    virtual bool needShowJoinAudioTip() const;
    bool isJoinedAudioBefore() const { return m_isJoinedAudioBefore; }
    bool isFirstTimeShowAudioWindow() const { return m_isFirstTimeShowAudioWindow; }

    // ---- Notification handlers ----
    void myAudioMutedByOthers(const base::Notification& notification);
    void autoJoinAudioChanged(const base::Notification& notification);
    void suggestUsingTeleNotification(const base::Notification& notification);
    void calloutStatusChanged(const base::Notification& notification);
    void audioErrorNoCallbackDetected(const base::Notification& notification);
    void showAudioSelectionWindow(const base::Notification& notification);

protected:
    VMAudioMgr() = default;
    void init();
    // An edition's own observers; none in this one.
    virtual void initNotificationPSO() { }

private:
    // In the waiting room the meeting's audio controls do nothing.
    static bool isSilentMode();
    void observeNotifications();
    void micStatusChanged();
    void speakerStatusChanged();
    void wizardEvent(int32_t subType, const base::Value& param);
    void refreshForOwnAudioType();
    void ownAudioJoined();
    void ownComputerAudioJoined();
    void showAudioTip(const std::string& text, double fontSize, bool onMainScreen);
    void endPushToTalk();
    std::shared_ptr<VMTipWindow> makeSelectDeviceIndicatorTip() const;

    std::shared_ptr<VMAudioInfoWindowController> m_audioInfoWindowController;
    std::shared_ptr<VMAudioWizardWindowController> m_audioWizardWindowController;
    std::shared_ptr<VMAudioShareMgr> m_audioShareMgr;
    bool m_isFirstTimeShowAudioWindow { true };
    bool m_isJoinedAudioBefore { false };
    bool m_isAudioErrorDialogPopuped { false };
    bool m_isUsingPushToTalk { false };
    bool m_hasUsedTempTalkFeature { false };
    std::optional<base::Date> m_lastKillCoreAudioDate;
    // The dial-in list of the meeting; none until a request found the meeting item.
    std::optional<CountryList> m_callInCountryInfo;
    base::Subscriptions m_subscriptions;
    // The delayed performs aimed at the manager, cancelled together.
    base::Subscriptions m_delayedPerforms;
};
