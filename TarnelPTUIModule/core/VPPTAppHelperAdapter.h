#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "business/Forward.h"
#include "core/VPAppAdapterBase.h"
#include "qorlib/QorString.h"

struct InvitationItem;
class VMSIPConfiguration;
class VPInvitationItemAdapter;
class VPMeetingItemAdapter;
class VPPTBuddyItemAdapter;

// The helper adapter over the pre-meeting application interface itself:
// every way of signing in and the sign-in state, saved and proxy
// credentials, real-name authentication, the Larkspan partner edition, calls
// and invitations with contacts, joining and starting meetings, call-out,
// web pages, versions and feedback. Requests answer at once whether they were
// accepted; their outcome arrives as sink events. Without the interface every
// operation answers its fallback: nil, 0 or NO, 102 for the sign-in type, 1
// for the call and web-page requests.
class VPPTAppHelperAdapter : public VPAppAdapterBase {
public:
    using BuddyRef = std::shared_ptr<VPPTBuddyItemAdapter>;
    using InvitationRef = std::shared_ptr<VPInvitationItemAdapter>;
    using Texts = std::vector<std::string>;

    static constexpr int kLoginTypeFacebook = 0;
    static constexpr int kLoginTypeGoogle = 2;
    static constexpr int kLoginTypeLarkspan = 98;
    static constexpr int kLoginTypeVelaus = 100;
    static constexpr int kLoginTypeSSO = 101;
    static constexpr int kLoginTypeUnknown = 102;
    static constexpr int kRequestNotSent = 1;

    static std::shared_ptr<VPPTAppHelperAdapter> create();

    ITNPTAppAPI* getptAppHelper() const { return getptAppAPI(); }

    // ---- Signing in (0 without a call for missing credentials) ----
    int LoginVelaWithEmail(std::string_view email, std::string_view password, bool remember);
    int LoginVelaWithLocalToken();
    int LoginFacebookWithLocalToken();
    int loginFacebookWithUserIDAndToken(std::string_view userID, std::string_view token);
    int loginFacebookWithUserID(std::string_view userID, std::string_view token, int32_t expires);
    int LoginGoogleWithLocalToken();
    int LoginGoogleWithAuthorizationCode(std::string_view code);
    int LoginGoogleWithAuthCode(std::string_view code, bool isEncrypted);
    int LoginGoogleWithAccessToken(std::string_view accessToken, std::string_view refreshToken);
    int loginWithSSOToken(std::string_view token);
    int loginSSOWithLocalToken();
    int RetryLogin();
    bool logout(int option);
    int LoginLarkspanWithLocalToken();
    int LoginLarkspan(std::string_view phone, std::string_view extension, std::string_view password,
                      std::string_view country, bool remember);
    int loginLarkspanWithEmail(std::string_view email, std::string_view password, bool remember);
    int LoginLarkspanWithAuthCode(std::string_view code);

    // ---- Sign-in state and saved credentials ----
    virtual int GetPTLoginType();
    bool isLoginFacebook();
    bool isLoginGoogle();
    bool isLoginVelaus();
    bool isLoginSSO();
    bool isLoginLarkspan();
    bool isLogin();
    bool needDoAutoLogin();
    bool isLaunchedByWeb();
    bool isAuthenticating();
    bool isPublicGmailUser();
    bool hasVelaIM();
    bool canAccessVelaWebservice();
    std::optional<std::string> getSavedVelaUserName();
    std::optional<std::string> getSavedVelaUserPassword();
    std::optional<std::string> getSSOURL();
    void setSSOURL(std::string_view url);
    std::optional<std::string> getSSOLogoutURLString();
    bool QuerySSOVanityURL(std::string_view vanityURL, std::string_view requestID);
    std::optional<std::string> getVelaDomain();

    // ---- Larkspan partner edition ----
    int getSavedCountryType();
    std::optional<std::string> getSavedLSPhone();
    std::optional<std::string> getSavedLSPhoneExt();
    int getDefaultCountryTypeByName(std::string_view name);
    void setCountryType(int type);
    void setCountryCode(std::string_view code);
    void requestLSCountryInfo();
    // Dial codes by ISO country code; nil when there are none.
    virtual std::optional<std::map<std::string, std::string>> getLSCountryInfo();
    // {"countrycode", "phonenum", "extensionnum"} or {"email"}; nil when none.
    std::optional<base::Dictionary> getLSSavedInfo();
    std::optional<std::string> getLSLastLoginErr(bool byPhone);
    std::optional<std::string> getCorvaneLoginURL(std::string_view, std::string_view, std::string_view);

    // ---- Real-name authentication ----
    std::optional<std::string> getClientGUID();
    bool registerPhoneNum(std::string_view phoneNumber, std::string_view countryCode);
    bool verifyPhoneNume(std::string_view phoneNumber, std::string_view authCode);
    bool cancelRealNameAuthentication();

    // ---- Account ----
    void userInputUsernamePasswordForProxy(std::string_view proxy, int port, std::string_view userName,
                                           std::string_view password, int cancel);
    void setLanguageID(std::string_view languageID);
    bool HandleExternalSchemaAction(std::string_view action);
    bool isAsyncAvaiable();
    bool isEnableQuillo();

    // ---- Calls and invitations with contacts (1 without the interface) ----
    int inviteToVideoCall(const BuddyRef& buddy, std::string_view templ);
    int inviteToVideoCallByJID(std::string_view jid, std::string_view templ);
    int inviteToScreenShareByJID(std::string_view jid, std::string_view templ);
    int acceptVideoCall(const InvitationRef& invitation, std::string_view templ);
    int declineVideoCall(const InvitationRef& invitation, std::string_view templ);
    int hangupVideoCall(const InvitationRef& invitation, std::string_view templ);
    int inviteToScreenShare(const BuddyRef& buddy, std::string_view templ);
    int acceptScreenShare(const InvitationRef& invitation, std::string_view templ);
    int declineScreenShare(const InvitationRef& invitation, std::string_view templ);
    int hangupScreenShare(const InvitationRef& invitation, std::string_view templ);
    int startGroupVideoCall(const std::vector<BuddyRef>& buddies, const Texts& emails, std::string_view templ);
    int startGroupVideoCallByJIDs(const Texts& jids, const Texts& emails, std::string_view templ);
    int startGroupShareCallByJIDs(const Texts& jids, const Texts& emails, std::string_view templ);
    int joinGroupVideoCall(const InvitationRef& invitation);
    int inviteBuddiesToConf(const std::vector<BuddyRef>& buddies, const Texts& emails, std::string_view meetingID,
                            uint64_t meetingNumber, std::string_view templ);
    int inviteBuddiesToConfByJIDs(const Texts& jids, const Texts& emails, std::string_view meetingID,
                                  uint64_t meetingNumber, std::string_view templ);

    // ---- Call state ----
    uint32_t getCallStatus();
    bool probeUserStatus(std::string_view jid);
    std::optional<std::string> getActiveCallId();
    std::optional<int64_t> GetActiveMeetingNo();
    void cleanUpAllCalls();

    // ---- Joining, starting and meeting addresses ----
    // Accepted only when the business layer takes the request and reports no error.
    bool joinMeetingByNumber(int64_t number, std::string_view userName);
    bool joinFromIconTray(int);
    bool JoinFromIconTray4PSO(int64_t number, std::string_view userName, bool isDirectShare);
    void webJoinConfirm(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join);
    void webJoinConfirmInSIP(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join);
    bool activateConferenceWindow(std::string_view first, std::string_view reason);
    std::optional<std::string> getCurrentMeetingID();
    std::optional<std::string> getJoinMeetingURL(int64_t number);
    std::optional<std::string> getMeetingInvitationURL(int64_t number);
    bool hasPrescheduleMeeting();
    void switchMeeting(int64_t number, std::string_view userName, std::string_view password);
    std::shared_ptr<VPMeetingItemAdapter> createMeetingItem(int64_t number, std::string_view userName,
                                                            std::string_view password);
    bool needDoWebStart();
    int launchCallForWebStart();

    // ---- Call-out, pairing and SIP ----
    bool inviteCallOutUserWithName(const std::optional<std::string>& name, const std::optional<std::string>& phoneNumber);
    bool isCallOutInProgress(int* status);
    bool cancelCallOut();
    int getCalloutType();
    bool sendPairingCode(std::string_view code);
    bool notifyWebSipStatus(const std::shared_ptr<base::Object>& configuration);

    // ---- Web pages, settings, versions, feedback ----
    int showSettingDialog(int page);
    int navWebWithDefaultBrowser(int kind, std::string_view url);
    std::optional<std::string> getURLByType(int kind);
    std::optional<std::string> getVersionString();
    std::optional<std::string> getLatestVersionString();
    std::optional<std::string> GetLatestVersionReleaseNote();
    // The hexadecimal SHA-256 digest of the latest version's installer package; nil when none is announced.
    std::optional<std::string> getLatestVersionPackageSha256();
    bool checkforUpdates();
    bool sendFeedback(std::string_view feedback);
    bool sendFeedback(std::string_view feedback, bool fromConfLeaveDialog);
    void energizeIdleProcess();
    bool pingWeb();

    // ---- Meeting options and account permissions ----
    bool isGoogleCalenderOFF();
    bool isAutoResponseON();
    bool isCNMeetingON();
    bool isSignedInUserMeetingOn();
    bool isSpecifiedDomainsMeetingOn();
    bool isSignInSameAccountMeetingOn();
    bool isSupportAlternativeHost();

    // ---- Doing nothing ----
    void NotifySystemSleepWakeStatus(bool) { }
    bool setSettingsFromURL(std::string_view) { return false; }
    std::optional<std::string> getRoomDeviceListInJson();

    // A call invitation record, not sent anywhere: the four texts, the option,
    // the current time and nothing else. NO for a null output.
    static bool generateInvitationItem(std::string_view sender, std::string_view receiver, std::string_view meetingID,
                                       std::string_view password, uint64_t option, InvitationItem* output);

protected:
    VPPTAppHelperAdapter() = default;

private:
    using QorString = Qor::CStringT<char>;

    template <class R, class Table>
    R ask(R (Table::*operation)(), R fallback);
    bool isLoginType(int code);
    std::optional<std::string> askText(QorString (ITNPTAppPrimaryAPI::*operation)(int32_t), int32_t kind);
    int callWithInvitation(int32_t (ITNPTAppMeetingAPI::*operation)(InvitationItem*, const QorString&),
                           const InvitationRef& invitation, std::string_view templ);
    int startGroupCallByJIDs(const Texts& jids, const Texts& emails, std::string_view templ, int32_t kind);
    void webJoin(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join, int32_t inSIP);
};
