#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"
#include "core/OAuthStateIssuer.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ParagraphStyle.h"

class ITNPTAppAPI;
class IQorConfMgrAPI;
class IQorConfContext;
class VMAudioCountryInfo;

// The pre-meeting module's utility facade: windows and managers ask it instead
// of the settings store, the utility library or the business interfaces. It
// reads everything at the moment of the call (the store is shared with the
// in-meeting module and the business layer, so their writes are seen at once)
// and falls back to NO, nil, 0 (or the value named) when a store or an
// interface is missing. Nil texts are empty optionals.
class VPPTUtilHelper : public base::Object {
public:
    static VPPTUtilHelper* sharedHelper();
    void cleanUp() { }

    // ---- Settings store (section "PT") ----
    bool getSettingsItemValueForKey(std::string_view key);
    bool existsSettingsItemValueForKey(std::string_view key);
    void setSettingsItemBoolValueForKey(std::string_view key, bool value);
    // -1 when the store is missing or the item cannot be read.
    int getSettingsItemIntValueForKey(std::string_view key);
    void setSettingsItemIntValueForKey(std::string_view key, int value);

    void savePTLoginStatus(bool loggedIn);
    void setEnableDualMonitorMode(bool enable);
    void setEnableMuteOnEntry4MicAndSpeaker(bool enable);
    void setFitWindow4ViewingSharing(bool enable);
    void setAutoFullscreenWhenStartingConferenceVideo(bool enable);
    void setEnableAutoCopyInviteURL(bool enable);
    void setEnableShareRecordFile(bool enable);
    bool isEnableShareRecordFile();
    void setEnableShowUserName(bool enable);
    bool isEnableShowUserName();
    bool isUseSystemNotification();
    std::optional<std::string> getCustomFeedbackURL();
    bool isOnPremVersion();
    bool isPTJoinByWeb();
    void setSettingsAccountAutoAppeared();
    bool needsSettingsAccountAutoAppeare();
    bool queryHasDefaultKeyValue();
    bool queryUpcomingMeetingAlertEnable();
    long queryUpcomingMeetingReminderTime();
    void saveReminderMeetingTime(int minutes, bool enableState);

    // ---- On-premises features (YES = supported) ----
    bool isSupportSupportURLOnPremort();
    bool isSupportAutoUpdateOnPremort();
    bool isSupportMyProfileMenuItemOnPremort();
    bool isSupportSettingFeendbackOnPremort();
    bool isSupportSettingAdvancedOnPremort();
    bool isSupportScheduleMeeting4OnPremort();

    // ---- Policies and account ----
    bool isFeedbackOff();
    bool isRecordOff();
    bool isSupportCMR();
    bool isH323Enabled();
    bool isTelephonyOff();
    bool shouldAlwaysUsePMI4Meeting();
    void enableAlwaysUsePMI4Meeting(bool enable);
    bool isAlwaysUsePMIEnabledOnWeb();
    void retrieveAccountInfo();

    // ---- Interfaces, versions, system and paths ----
    ITNPTAppAPI* getPTAppApi();
    ITNPTAppAPI* getptAppAPI() { return getPTAppApi(); }
    IQorConfMgrAPI* getConfApi();
    IQorConfContext* getConfContext();
    std::optional<std::string> getVelaVersionNumber();
    std::optional<std::string> getVelaDisplayingVersionNumber();
    // The minor number of the system version (12 for 10.12.6); 0 when the
    // version has fewer than two parts or cannot be read.
    int getSystemVersion();
    static int minorVersionOfProductVersion(std::string_view productVersion);
    bool isMacOSLionOrLater() { return getSystemVersion() > 6; }
    bool isMacOSMavericksOrLater() { return getSystemVersion() > 8; }
    std::optional<std::string> getVelaLogDirectory();
    std::optional<std::string> getAvatarImagePath(std::string_view jid);
    ui::ImageRef resBundleImageForResource(std::string_view name, std::string_view type);
    bool isOwnFullScreenMode() { return true; }
    int getPopUpWindowLevel();
    std::optional<std::string> getPTUserName();

    // ---- Service addresses ----
    std::optional<std::string> getProductDomain();
    std::optional<std::string> getTellYourFriendsURL();
    std::optional<std::string> getVMShareToJoinUrl(uint64_t meetingNumber);
    std::optional<std::string> getLarkspanAPIDomain();
    std::optional<std::string> getLarkspanSSOURL();
    std::optional<std::string> getLarkspanGoogleURL();
    std::optional<std::string> getLarkspanForgotPasswordURL(bool byNumber);
    std::optional<std::string> getLarkspanLoginURL();
    std::optional<std::string> getMerrinSSOURL();
    std::optional<std::string> getMerrinGoogleURL();
    std::optional<std::string> getMerrinForgotPasswordURL(bool byNumber);
    std::optional<std::string> getBrisanSSOURL();
    std::optional<std::string> getBrisanGoogleURL();
    std::optional<std::string> getBrisanForgotPasswordURL(bool byNumber);
    std::optional<std::string> getOXSSOURL();
    std::optional<std::string> getOXGoogleURL();
    std::optional<std::string> getOXForgotPasswordURL(bool byNumber);
    // The sign-in side hands back the `state` that an authorisation reply
    // carries: YES only for a value this facade issued and not yet accepted.
    bool acceptAuthorizationState(std::string_view state) { return m_authorizationStates.accept(state); }

    // ---- Language ----
    std::string getCurrentLanguage();
    int getCurrentLaguageIdentifer();
    std::string getCurrentLanguageCodeForWebService();
    static int languageIdentifierForLanguage(const std::optional<std::string>& language);
    static std::string webServiceCodeForLanguageIdentifier(int identifier);

    // ---- Proxy credentials ----
    bool getProxyName(std::string& name, std::string& password, std::string_view url);

    // ---- Requests to the in-meeting module ----
    void postMessage(std::string name, std::optional<base::Dictionary> userInfo);
    void notifyConferenceAboutPTProcessID();
    void forceLeavingCurrentConference();
    void forceConferenceQuiteBeforePTQuitting();
    void requestPoppingUpTipName(const std::optional<std::string>& name, const std::optional<std::string>& message,
                                 int type);
    void requestPoppingUpTipForAudio(const std::optional<std::string>& message, unsigned type);

    // ---- Meeting and account queries ----
    std::string getActiveMeeingNumber();
    uint64_t getActiveMeetingId();
    // Text outputs are set only when the business layer gives a non-empty value.
    bool getTeleConfInfoWithCallinNo(std::string& callInNumber, std::string& h323Gateway, int32_t& phoneId,
                                     int64_t& accessCode, std::string& tollFreeNumber);
    std::optional<std::string> getH323Password();
    bool isAble2JoinTelephoneInMeeting();
    bool isCurrentCorpUser();
    bool isCurrentPaidUser();
    int getConfLastNetworkErrorCode();
    bool isInviteUserByDefaultEmailOnly();
    void writeMonitorLog(const std::optional<std::string>& text, const std::optional<std::string>& content);
    int64_t getBOJoinReasonCode();
    std::optional<std::string> getBOSessionName();
    bool getMySelfAudioIsMuted();
    bool hasEnoughPerformanceForDualMonitor();
    bool hasEnoughPerformanceForVirtualBackground();
    bool hasEnoughPerformanceFor49WallView();
    bool isTranscodeOkWithPath(const std::optional<std::string>& path, bool& hasAudioFile);
    bool isRecordedFileTranscodedAtPath(const std::optional<std::string>& path);
    bool isAudioFileAvaliableAtRecordPath(const std::optional<std::string>& path);
    std::optional<std::vector<std::shared_ptr<VMAudioCountryInfo>>> getCallOutCountryArray();

    // ---- Direct share to a room system ----
    // A key's dashes are dropped and it is upper-cased; an empty key sends
    // nothing.
    bool tryDirectShareWithPresentCode(std::string_view code);
    // The digits without dashes as one number (0 when they are not one).
    bool tryDirectShareWithMeetingID(std::string_view meetingID);
    // YES: the user will type a key; NO: the room is detected by its sound.
    bool tryDirectShareWithUltraSoundDetect(bool withoutDetection);
    bool isInPresentSharing();
    bool isInPresentSharing_connectedToConf();
    bool cancelDirectShare();
    std::string getDirectSharingRoomName();
    bool IsUltraSonicDisabled();
    void showPresentSharingHelp();
    // Whether this edition offers sharing straight to a room system.
    bool isDirectShare2MREnabled();

    // ---- Text and validation ----
    static std::optional<ui::AttributedString> hyperlinkFromString(const std::optional<std::string>& text,
                                                                   std::string_view url);
    static std::optional<ui::AttributedString> getSupscriptString(std::string_view text, ui::TextAlignment alignment,
                                                                  const ui::FontRef& labelFont,
                                                                  const ui::FontRef& scriptFont,
                                                                  const ui::ColorRef& color);
    static bool isValidDomainName(std::string_view text);
    // YES means an error.
    static bool checkDomainsError(std::string_view domains);
    static bool checkAlternateHostError(const std::vector<std::string>& emails);
    static std::optional<std::string> getCountryNameByCode(const std::optional<std::string>& code);
    static bool isExistedInAnotherList(std::string_view text, const std::vector<std::string>& list);

protected:
    VPPTUtilHelper() = default;

private:
    bool isOnPremFeatureSupported(int64_t featureBit);
    std::optional<std::string> partnerAddress(std::string_view pathAndQuery, std::string_view suffix = {});
    bool performanceCheck(bool wantsVirtualBackground);
    bool sendDirectShareRequest(int32_t type, const std::string& key, int64_t meetingNumber);
    int32_t presentationStatus();

    OAuthStateIssuer m_authorizationStates;
};
