#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class IQorAnnotationAPI;
class IQorConfContext;
class IQorConfMgrAPI;
class IQorRecordAPI;
class IQorShareAPI;
class IQorUser;
class IQorUserList;
class IQorVideoAPI;
class VPUserListVideoUserInfo;

// The in-meeting module's process-wide meeting query helper: every meeting
// window and manager asks it about the meeting, the local user, the media
// state and the user's settings instead of calling the conference interface
// itself. It keeps no state: every answer is read anew from the business
// layer, the settings store (section "PT", shared with the pre-meeting module)
// and the user defaults, and falls back to NO, 0 or nil (or the value named)
// when an interface or an item is missing. Texts that come back empty are nil.
//
// The participant and video tile lists, and the remaining media, window and
// system queries, are not built yet: the queries of them that the meeting
// window's geometry asks are declared virtual and answer NO or 0, so that a
// test can put a helper with chosen answers in the shared helper's place.
class VPConfHelper : public base::Object {
public:
    static std::shared_ptr<VPConfHelper> create();
    // Made on the first call; lives for the process.
    static VPConfHelper* sharedConfHelper();
    // Puts `helper` in the shared helper's place; null lets the next
    // sharedConfHelper make a fresh one.
    static void setSharedInstance(std::shared_ptr<VPConfHelper> helper);

    // ---- The conference interface and its sub-interfaces ----
    IQorConfMgrAPI* getConfAppAPI() const;
    IQorConfContext* getConfContext() const;
    IQorVideoAPI* getVideoApi() const;
    IQorShareAPI* getSharingAPI() const;
    IQorAnnotationAPI* getAnnotationAPI() const;
    IQorRecordAPI* getRecordingAPI() const;
    IQorUserList* getUserList() const;
    IQorUser* getUserByID(uint32_t userId) const;

    // ---- Settings store, any key ----
    bool isSettingValueExistForKey(std::string_view key) const;
    bool getBoolSettingValueForKey(std::string_view key) const;
    void setSettingBoolValueForKey(std::string_view key, bool value) const;
    // NO, leaving *value untouched, when the item is missing or unreadable.
    bool getIntSettingValueForKey(std::string_view key, int32_t* value) const;
    void setSettingIntValueForKey(std::string_view key, int32_t value) const;
    // NO, leaving *value untouched, also when the stored text is empty.
    bool getStringSettingValueForKey(std::string_view key, std::optional<std::string>* value) const;
    // An empty value is dropped: it never clears a stored text.
    void setSettingStringValueForKey(std::string_view key, std::string_view value) const;

    // ---- Named settings ----
    bool isEnabledDualMonitorMode() const;
    bool isAutoFullscreenWhenStartingConferenceVideo() const;
    bool isAutoFullscreenWhenViewShare() const;
    bool isAutoMaxWindowWhenViewShare() const;
    bool isAutoFit2Window4ViewingSharing() const;
    virtual bool isAccessibilityNotAllowAutoHidden() const;
    bool shouldShowSharingWithSplitView() const;
    // Also tells the pre-meeting module (bridge event 3, 15).
    void setShouldSharingWithSplitView(bool value) const;
    virtual bool isVelaRemoteControlAlwaysShowToolbar() const;
    void setVelaRemoteControlAlwaysShowToolbar(bool value) const;
    bool shouldAutoCopyInvitationURL() const;
    bool isAlwaysShowUserName() const;
    bool isEnabledShareVelaWindows() const;
    virtual bool isEnable49WallView() const;
    bool retrievePTLoginStatus() const;
    std::optional<std::string> getProductDomain() const;
    std::optional<std::string> getCustomInviteURL() const;
    virtual bool isOnPremVersion() const;
    bool isSupportScheduleMeeting4OnPrem() const;

    // ---- User defaults ----
    base::Value getSavedValueForKey(std::string_view key) const;
    // Stored and written to disk at once; nothing for a null value or an empty key.
    void savedValue(const base::Value& value, std::string_view key) const;
    bool isEnablePushToTalk() const;

    // ---- The meeting, as the conference interface counts it ----
    virtual int32_t getUserCount() const;
    int32_t getPanelistUserCount() const;
    int32_t getViewOnlyUserCount() const;
    int32_t getViewOnlyTelephoneUserCount() const;
    bool existsPureCallInUsers() const;
    virtual bool isViewOnly() const;
    virtual bool isViewOnlyClientOnMMR() const;
    bool isAutoStartShare() const;
    bool shouldShowVideoUIDirectlyBeforeMeetingReady() const;
    bool isShareLocked() const;
    virtual bool isNoOneSendingVideo() const;
    virtual bool isNoVideoMeeting() const;
    bool isLegalConfNumber(std::string_view number) const;
    bool isUserOriginalOrAltHostByJID(std::string_view jid) const;
    std::optional<std::string> getActiveSpeackName() const;
    bool canSaveChat() const;
    bool canShowCCButton() const;
    virtual bool isPTLogin() const;
    // YES when the conference interface is missing.
    bool isConnectVOIPTIPDone() const;
    bool isSelectAuduioDeviceDone() const;
    bool isFileTransferEnabled() const;

    // ---- The meeting's context ----
    std::optional<std::string> getMyDisplayName() const;
    bool isSelfOriginalHost() const;
    std::optional<std::string> getMeetingNumber() const;
    std::optional<std::string> getFormattedMeetingNumber() const;
    std::optional<std::string> getPhoneCallInNumber() const;
    std::optional<std::string> getTollFreeNumber() const;
    std::optional<std::string> getMeetingPassword() const;
    int32_t getMaxMeetingParticipantCount() const;
    bool isShareOnlyMeeting() const;
    virtual bool isDirectShareClient() const;
    bool isRecording() const;
    bool isRecordDisabled() const;
    bool isChatOff() const;
    bool isPrivateChatOff() const;
    bool isWebinar() const;
    virtual bool isFeedbackOff() const;
    bool isAudioSessionOff() const;
    bool isDisableAudioForInSipCall() const;
    bool isTurnoffComputerAudioInSipCall() const;
    bool isInSilentMode() const;
    bool isMeetingSupportSilentMode() const;
    bool isSupportWaitingOnEntry() const;
    bool isSupportConfidentialWaterMarker() const;
    std::optional<std::string> getConfidentialWaterMarker() const;
    bool isTspEnabled() const;
    bool isNotSupportTelephony() const;
    bool isMMRSupportViewOnlyClient() const;
    bool isPaidMeeting() const;
    bool isCanSaveClosedCaption() const;

    // ---- The meeting item ----
    std::optional<std::string> getMeetingTopic() const;
    std::optional<std::string> getMeetingHostName() const;
    std::optional<std::string> getLoginHostName() const;
    std::optional<std::string> getJoinMeetingURL() const;
    // Nil when the link is empty or no URL.
    std::optional<std::string> getWebinarRegisterURL() const;
    std::optional<std::string> getTspMergeCode() const;

    // ---- The meeting's status ----
    bool isSameUser(uint32_t userId, uint32_t otherId) const;
    virtual bool amIHost() const;
    bool hasHostInMeeting() const;
    bool isMeetingLocked() const;
    int32_t getMeetingDuration() const;
    bool needShowAttendeeNumber() const;
    bool isAllowAttendeeRaiseHand() const;
    bool isAttendeeVideoControlActive() const;
    bool isAttendeeVideoControlWall() const;
    bool isAttendeeVideoControlFollow() const;

    // ---- The local user ----
    virtual uint32_t getMyUserID() const;
    bool isMyUserID(uint32_t userId) const;
    uint32_t getMyAttendeeID() const;
    bool amICoHost() const;
    std::shared_ptr<VPUserListVideoUserInfo> getMyUserInfo() const;
    // Not built yet: the participant record comes with the participant lists.
    std::shared_ptr<VPUserListVideoUserInfo> getUserInfoByID(uint32_t) const { return nullptr; }

    // ---- Constant answers ----
    int32_t getFECCContinueIntervalInMS() const { return 330; }
    bool isFreewayUserIndex(int32_t index) const { return index == 1; }
    virtual bool useOwnFullScreenMode() const { return false; }
    bool isWatermarkEnable() const { return false; }

    // ---- Commands ----
    // Puts the user into the waiting room or on hold (YES) or releases them.
    void switchSilentMode4User(uint32_t userId, bool put) const;
    void spotlightUserById(uint32_t userId, bool shouldSpotlight) const;
    void enableDualMonitor() const;
    void setConnectVOIPTIPDone() const;
    void setSelectAuduioDeviceDone() const;
    void logClientAction(const std::optional<std::string>& object, const std::optional<std::string>& action,
                         const std::optional<std::string>& param) const;
    // Nothing for an empty category; an empty content is sent empty.
    virtual void writeMonitorLog(const std::string& category, const std::string& content);

    // ---- Notices, posted at once on the default notification center ----
    void postMessage(const std::string& name, const std::optional<base::Dictionary>& userInfo) const;
    void poppingUpConfTipName(const std::optional<std::string>& name, const std::optional<std::string>& message,
                              int32_t type, const std::optional<std::string>& fbid) const;
    // Posts nothing while the local user sends a share.
    void requestPoppingUpConfTipName(const std::optional<std::string>& name, const std::optional<std::string>& message,
                                     int32_t type, const std::optional<std::string>& fbid) const;
    virtual void notifyPTOpenMediaSetting(int32_t tab) const;
    void notifyPTStartLoginWindow() const;
    void forceQuittingPTAndConference() const;
    void notifyConfWindowScreenChanged() const { }

    // ---- Media ----
    virtual bool isSendingSharing() const;
    bool hasEnoughPerformanceForDualMonitor() const;
    bool hasEnoughPerformanceFor49WallView() const;

    // ---- Not built yet: lists, sharing targets and window state ----
    virtual bool canShowThumbnailVideoList() const { return false; }
    virtual bool shouldToolbarAlwaysBeShowing() const { return false; }
    virtual int32_t getVideoUserListCountWithoutMyself() const { return 0; }
    virtual bool isShowMySelfVideo() const { return false; }
    virtual bool isReceivingSharing() const { return false; }
    virtual bool isReceivingSharing2MainWnd() const { return false; }
    virtual bool isReceivingSharing2AuxWnd() const { return false; }
    virtual bool isFloatingVideoMode() const { return false; }
    virtual bool isSendingComputerAudio() const { return false; }
    virtual bool isReceivingComputerAudio() const { return false; }
    // The desktop system's minor version.
    virtual int getSystemVersion() const { return 0; }
    virtual bool isReceivingSharingFromUser(uint32_t /*userId*/) const { return false; }
    // Whether the user may be put into the waiting room, and whether the user is in it.
    virtual bool isSilentModeEnabled4User(uint32_t /*userId*/) const { return false; }
    virtual bool isUserInSilentMode(uint32_t /*userId*/) const { return false; }
    // The video interface's lead (spotlight) mode.
    virtual bool isLeadMode() const { return false; }
    // The name of the spotlighted participant; empty when nobody is.
    virtual std::string getSpotlightVideoUserName() const { return {}; }
    // The window's frame centred over the meeting window (zero here).
    virtual ui::Rect calcWindowInitialRect(const ui::Window* window) const { (void)window; return {}; }

protected:
    VPConfHelper() = default;
};
