#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class IQorAnnotationAPI;
class IQorConfStatus;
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
// The queries that window tests replace are virtual, so that a test can put a
// helper with chosen answers in the shared helper's place.
class VPConfHelper : public base::Object {
public:
    // User ids in tile or list order; nil (nullopt) when an interface the
    // list needs is missing.
    using UserIdList = std::optional<std::vector<uint32_t>>;
    using UserInfoRef = std::shared_ptr<VPUserListVideoUserInfo>;
    using UserInfoList = std::optional<std::vector<UserInfoRef>>;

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

    // ---- Other participants (the local user, hidden users, waiting users
    // and, from the main session, users in breakout rooms left out) ----
    UserIdList generateVideoListWithoutMyself() const;
    UserIdList generateVideoListWithoutPureCallInAndMyself() const;
    virtual int32_t getVideoUserListCountWithoutMyself() const;
    // Whether that list has anyone: the walk ends at the first other user.
    bool hasVideoUserWithoutMyself() const;
    // Also without room systems and telephone-only users.
    UserIdList getUserIDListWithoutMyself() const;
    UserIdList getChatUserListID() const;
    UserInfoList getChatUserListInfo() const;
    // The chat list's records, then the local user's.
    UserInfoList getUsersArray() const;
    // Empty when nobody can be given control; nil without the list.
    UserInfoList getCanRemoteControlUserList() const;
    // Listed users, the local one included, that send no video.
    int32_t getNoVideoUserCount() const;

    // ---- One participant, by id; NO or nil when the user is missing ----
    // A new snapshot of the user for the list views.
    std::shared_ptr<VPUserListVideoUserInfo> getUserInfoByID(uint32_t userId) const;
    std::optional<std::string> getUserNameByID(uint32_t userId) const;
    std::optional<std::string> getVelaIdByUserId(uint32_t userId) const;
    bool isUserPicDownloaded(uint32_t userId) const;
    bool isUserRaiseHandById(uint32_t userId) const;
    bool isUserSupportRemoteControlWithUserId(uint32_t userId) const;
    bool canUserRecordById(uint32_t userId) const;
    bool canVideoMuteByHostById(uint32_t userId) const;
    bool canVideoUnmuteByHostById(uint32_t userId) const;
    bool isUserAudioMuted(uint32_t userId) const;
    // The local user's audio type; -1 for anyone else or when unknown.
    int32_t getUserAudioType(uint32_t userId) const;
    virtual bool isSilentModeEnabled4User(uint32_t userId) const;
    // In the waiting room; never for a view-only attendee.
    virtual bool isUserInSilentMode(uint32_t userId) const;
    bool isUserOnHoldById(uint32_t userId) const;

    // ---- Video tiles ----
    bool isShowNoVideoUser() const;
    virtual bool isShowMySelfVideo() const;
    // The thumbnail strip's tiles for the active user `activeId`.
    UserIdList getVideoUserList(uint32_t activeId) const;
    int32_t getCountOfVideoUserList() const;
    // That count up to `limit`, for questions such as "two tiles or more?":
    // no list is built and the walk ends once it found enough users.
    int32_t countOfVideoUserListUpTo(int32_t limit) const;
    // The count of other participants (as getVideoUserListCountWithoutMyself
    // gives it) up to `limit`: the walk ends once it found that many, so a
    // question such as "exactly one?" costs a few users, not the roster.
    virtual int32_t countVideoUsersWithoutMyselfUpTo(int32_t limit) const;
    UserIdList getVideoUserListWithActiveId(uint32_t activeId, bool shouldShowNoVideoUser, bool showSelf) const;
    // The first tile stays first; users with a high order level go to the
    // end, and in big meetings the active speaker after them.
    UserIdList orderVideoUsers(const UserIdList& users, uint32_t activeId) const;
    // While a share is received, the preferred user comes first.
    UserIdList sortUserListArray(const UserIdList& users, uint32_t preferredId) const;
    // The gallery's tiles.
    UserIdList getWallViewUserListWithPureCallInUser(bool showPureCallIn) const;
    UserIdList getWallViewUserListShowPureCallInUser(bool showPureCallIn, bool showNoVideoUser, bool showSelf) const;
    UserInfoRef getSpotlightVideoUser() const;
    UserInfoRef getLockedUser() const;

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

    // ---- Video ----
    virtual bool isLeadMode() const;
    bool isSpotlightVideoByUserId(uint32_t userId) const;
    bool amISpotlightSelf() const;
    bool isUserLocked(uint32_t userId) const;
    bool isUserLockedFor2ndScreen(uint32_t userId) const;
    // The slot's own answer, not what it writes.
    uint32_t getSelectedUser() const;
    uint32_t getSelectedUserFor2ndScreen() const;
    uint32_t getActiveVideoID() const;
    bool hasEnoughPerformanceForWallView() const;
    bool hasEnoughPerformanceForDualMonitor() const;
    bool hasEnoughPerformanceFor49WallView() const;
    // The name of the spotlighted participant; empty when nobody is.
    virtual std::string getSpotlightVideoUserName() const;

    // ---- Sharing ----
    virtual bool isSendingSharing() const;
    virtual bool isReceivingSharing() const;
    virtual bool isReceivingSharingFromUser(uint32_t userId) const;
    // Copies the flag to *paused (untouched without the interface).
    bool isSharePaused(bool* paused) const;
    bool isRemoteController() const;
    virtual bool isSendingComputerAudio() const;
    virtual bool isReceivingComputerAudio() const;
    std::optional<std::string> getSharingSenderScreenName() const;

    // ---- Recording and annotation ----
    bool canRecord() const;
    bool amIRecordingNow() const;
    bool isMeetingRecording() const;
    bool isSharingWhiteboard() const;
    ui::WindowRef getWbContentWindow() const;
    bool isAble2HideSystemCursor() const;

    // ---- Attention tracking ----
    bool isEnableWebAttentionTrack() const;
    bool isEnableConfAttentionTrack() const;
    bool isEnableUpdatePanelistAttentionTrack() const;
    bool isEnableUpdateAttendeeAttentionTrack() const;

    // ---- The meeting's windows ----
    bool isFullscreen() const;
    virtual bool isReceivingSharing2MainWnd() const;
    virtual bool isReceivingSharing2AuxWnd() const;
    ui::WindowRef getRecvShareWindowWithUserId(int32_t userId) const;
    std::shared_ptr<ui::Screen> getShareCameraScreen() const;
    virtual bool shouldToolbarAlwaysBeShowing() const;
    bool shouldHideThumbnailVideoList() const;
    virtual bool canShowThumbnailVideoList() const;
    bool shouldHideFloating4ProjectorMode() const;
    virtual bool isFloatingVideoMode() const;

    // ---- Window-server geometry (global coordinates, y down) ----
    bool getWindowProperty(uint32_t windowId, std::string_view key, int32_t* outValue) const;
    int32_t getProcessIDByWindowID(uint32_t windowId) const;
    // A window of this process or of the pre-meeting process.
    bool isCurrentProcessWindow(uint32_t windowId) const;
    bool isValidWindowID(int64_t windowId) const;
    // YES when the bounds were read; an off-screen window gives the zero rectangle.
    bool getWindowBounds(uint32_t windowId, ui::Rect* outRect) const;
    ui::Rect getWindowFrameFromWindowId(uint32_t windowId) const;
    uint32_t getDisplayIdFromWindow(uint32_t windowId) const;
    ui::Rect getDisplayRectfromWindow(uint32_t windowId) const;
    // Where new windows are centred: the shared screen while sharing, else
    // the meeting window.
    ui::Rect getInitialReferenceRect() const;
    virtual ui::Rect calcWindowInitialRect(const ui::Window* window) const;
    float getTitleBarHeightWithStyleMask(int32_t styleMask) const;

    // ---- The system ----
    // The desktop system's minor version.
    virtual int getSystemVersion() const;
    bool isMacOSYosemiteOrLater() const { return getSystemVersion() > 9; }
    bool isMacOSLionOrLater() const { return getSystemVersion() > 6; }
    // YES also when the system's version cannot be read.
    bool isSystemVersionOlderThan(std::string_view version) const;

protected:
    VPConfHelper() = default;

private:
    // What a walk over the participants needs (all of it, or no walk).
    struct UserWalk {
        IQorUserList* list { nullptr };
        IQorConfStatus* status { nullptr };
        uint32_t myId { 0 };
        bool skipBreakoutUsers { false };
    };
    std::optional<UserWalk> beginUserWalk() const;
    bool isListedOther(const UserWalk& walk, IQorUser& user) const;
    UserIdList otherUsers(bool withPureCallIn, bool withH323) const;
    UserIdList videoTilesOfOthers(bool showNoVideoUser) const;
    UserIdList thumbnailTilesBeforeOrder(bool showNoVideoUser, bool showSelf) const;
    bool removesMyTile(const std::vector<uint32_t>& tiles, bool showNoVideoUser) const;
    bool passesNoVideoRule(uint32_t userId) const;
    bool movesActiveUserLast(const std::vector<uint32_t>& users, uint32_t activeId) const;
    UserInfoRef firstUserWhere(bool (VPConfHelper::*test)(uint32_t) const) const;
    bool isViewOnlyReceivingOnly(UserIdList* tiles) const;
    int32_t countOtherTilesUpTo(int32_t limit) const;
};
