#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <set>
#include <tuple>
#include <vector>

#include "business/FileContentMgr.h"
#include "business/IFBAuthHelper.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTRealNameAuthHelper.h"
#include "business/ITNPTSettingHelper.h"
#include "business/ITTNIMHelper.h"
#include "business/ITTNPTBuddyHelper.h"
#include "business/IVelaMessenger.h"
#include "business/GroupMemberReader.h"
#include "business/LinkCrawler.h"
#include "business/MessageEventHelper.h"
#include "business/UnsupportMessageHelper.h"
#include "sim/Answers.h"
#include "sim/SimAccounts.h"
#include "sim/Recorder.h"
#include "sim/SimBreakoutHelper.h"
#include "sim/SimBuddyHelper.h"
#include "sim/SimCallHistoryMgr.h"
#include "sim/SimFBAuthHelper.h"
#include "sim/SimIMHelper.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimLinkCrawler.h"
#include "sim/SimMessenger.h"
#include "sim/SimMessageTemplate.h"
#include "sim/SimPrivateStickerMgr.h"
#include "sim/SimNotificationSettingMgr.h"
#include "sim/SimMessengerHelpers.h"
#include "sim/SimPrivacyConsent.h"
#include "sim/SimRealNameAuthHelper.h"
#include "sim/SimSettingHelper.h"
#include "sim/SimStub.h"
#include "sim/SimUserProfile.h"
#include "sim/SimUserService.h"
#include "sim/SimWebService.h"

namespace sim {

// The helpers the pre-meeting application interface hands out. Each can be
// made absent, so that its getter answers null.
enum class PTAppHelper {
    MeetingHelper,
    BuddyHelper,
    SettingHelper,
    Messenger,
    FileContentMgr,
    LinkCrawler,
    FBAuthHelper,
    UserProfile,
    IMHelper,
    RealNameAuthHelper,
    BreakoutHelper,
    UserService,
    GroupMemberReader,
    MessageEventHelper,
    UnsupportMessageHelper,
    MessageTemplateHelper,
    PrivateStickerMgr,
    CallHistoryMgr,
    WebService,
    NotificationSettingMgr,
};

// The simulated pre-meeting application ("velaus.class.ITNPTAppAPI"): all six
// tables, every call written to the log under its table's name and slot. It
// keeps the sinks the module registers and answers from state a test or the
// host sets.
class SimPTApp final : public ITNPTAppAPI {
public:
    explicit SimPTApp(CallLog& log);
    ~SimPTApp();
    SimPTApp(const SimPTApp&) = delete;
    SimPTApp& operator=(const SimPTApp&) = delete;

    // Primary table.
    int RegisterSink(ITNPTAppSink* sink) override;
    ITNPTMeetingHelper* GetMeetingHelper() override;
    ITTNPTBuddyHelper* GetBuddyHelper() override;
    ITNPTSettingHelper* GetSettingHelper() override;
    IVelaMessenger* GetMessenger() override;
    FileContentMgr* GetFileContentMgr() override;
    LinkCrawler* GetLinkCrawler() override;
    GroupMemberReader* GetGroupMemberReader() override;
    MessageEventHelper* GetMessageEventHelper() override;
    UnsupportMessageHelper* GetUnsupportMessageHelper() override;
    IFBAuthHelper* GetFBAuthHelper() override;
    ITTNPTUserProfile* GetUserProfile() override;
    ITTNIMHelper* GetIMHelper() override;
    ITNMeetingItem* GetCurrentMeetingItem() override;
    ITNPTRealNameAuthHelper* GetRealNameAuthHelper() override;
    bool CanAccessVelaWebservice() override;
    bool GetMyName(QorString& name) override;
    int32_t GetBossCount() override;
    bool GetBossInfo(int32_t index, BossInfo& info) override;
    bool SendCommandToConf(int32_t code, const QorString& data, const QorString& extra) override;
    bool GetTeleConfInfo(QorString& callInNumber, QorString& h323Gateway, int32_t& phoneId, int64_t& accessCode,
                         QorString& tollFreeNumber) override;
    bool GetH323Password(QorString& password) override;
    ITNPTBreakoutHelper* GetBreakoutHelper() override;
    int GetProxyCredential(const QorString& url, int32_t& port, QorString& host, int32_t& type, QorString& userName,
                           QorString& password) override;
    void RetrieveAccountInfo() override;
    bool IsFeedbackOff() override;
    bool IsRecordOff() override;
    bool IsSupportCMR() override;
    bool NavigateVendorURL(const QorString& url, int32_t action) override;
    bool GetEmailInvitationBody(const QorString& meetingId, QorString& body) override;
    bool GetEmailInvitationTitle(const QorString& meetingId, QorString& title) override;
    bool GetJoinURL(const QorString& meetingId, QorString& url) override;
    void RefreshCalendarConfig() override;
    IQorPrivacyConsent* GetPrivacyConsent() override;
    bool IsFileTransferDisabled() override;
    const QorString& GetLatestVersionPackageSha256() override;
    MessageTemplateHelper* GetMessageTemplateHelper() override;
    IPrivateStickerMgr* GetPrivateStickerMgr() override;
    NotificationSettingMgr* GetNotificationSettingMgr() override;
    bool ChangeMyName(const QorString& firstName, const QorString& lastName) override;
    bool UploadMyProfilePicture(const QorString& path) override;

    // User-interface command log table.
    void IconTray(int32_t command, const QorString& param) override;
    void SettingDlg(int32_t command, const QorString& param) override;
    void StartGroupVideo(int32_t command, uint32_t buddyCount, uint32_t emailCount) override;
    void BuddyList(int32_t command, const QorString& param) override;
    void ChatWindow(int32_t command, const QorString& param) override;
    void MainWindow(int32_t command, const QorString& param) override;
    void BubbleWindow(int32_t command, const QorString& param) override;
    void LoginWindow(int32_t command, const QorString& param) override;
    void InviteBuddyWindow(int32_t command, const QorString& param) override;
    void CallingWindow(int32_t command, const QorString& param) override;

    // The unused and scheduling tables carry no operation yet; their first
    // slot is logged so that a call through each table can be seen.
    int UnusedReserved_0() override;
    int ScheduleReserved_0() override;

    // Meeting table.
    bool GetActiveMeetingNumber(QorString& number) override;
    uint64_t GetActiveMeetingId() override;
    bool StartMeeting(int64_t number) override;
    void StartScheduleConfirm(int64_t number, bool join) override;
    int32_t SendDirectShareRequest(const DirectShareRequest_s& request) override;
    int32_t GetPresentationStatus() override;
    QorString GetDirectShareRoomName() override;
    bool OpenMeetingLink(const QorString& url) override;

    // Scheduling table.
    int32_t IsScheduleMeetingSupported() override;
    void SetOnPremDomain(const QorString& domain) override;

    // Account table.
    int RegisterUserServiceSink(IVelaUserServiceSink* sink) override;
    IVelaUserService* GetUserService() override;

    // ITNPTAppPrimaryAPI.
    bool PingWeb() override;
    // Kept in the order handed over (dataOperations()); answers 1.
    int32_t DataOperation(int32_t code, const void* data, uint32_t length) override;
    CallHistoryMgr* GetCallHistoryMgr() override;
    IVelaWebService* GetWebService() override;
    bool HasVelaIM() override;
    bool IsCallOutInProgress(int32_t* status) override;
    bool InviteCallOutUser(const QorString& phoneNumber, const QorString& name, int32_t flags, int32_t extra) override;
    bool CancelCallOut() override;
    int32_t LoginFacebookWithLocalToken(int32_t flags, int32_t extra) override;
    int32_t LoginFacebookWithUserIDAndToken(const QorString& userId, const QorString& token, int32_t expiresIn, int32_t extra) override;
    bool Logout(int32_t option, int32_t reason) override;
    bool NeedDoAutoLogin() override;
    bool IsLaunchedByWeb() override;
    int32_t GetPTLoginType() override;
    int32_t RetryLogin() override;
    int32_t LoginGoogleWithLocalToken(int32_t flags, int32_t extra) override;
    int32_t LoginGoogleWithAuthCode(const QorString& code, int32_t encrypted) override;
    int32_t LoginGoogleWithToken(const GoogleToken_s& token, int32_t extra) override;
    bool IsPublicGmailUser() override;
    int32_t LoginVelaWithEmail(const QorString& email, const QorString& password, bool remember) override;
    int32_t LoginVelaWithLocalToken() override;
    void GetSavedVelaUser(QorString& first, QorString& second) override;
    int32_t LoginWithSSOToken(const QorString& token) override;
    int32_t LoginSSOWithLocalToken() override;
    QorString GetSSOURL() override;
    void SetSSOURL(const QorString& url) override;
    bool IsAuthenticating() override;
    int32_t ShowSettingDialog(int32_t page, int32_t flags, int32_t extra) override;
    int32_t NavWebWithDefaultBrowser(int32_t kind, const QorString& url) override;
    QorString GetURLByType(int32_t kind) override;
    QorString GetVelaDomain(int32_t kind) override;
    void EnergizeIdleProcess() override;
    bool SendFeedback(const QorString& text, bool fromLeaveDialog, const FeedbackFields& fields) override;
    const QorString& GetVersionString() override;
    const QorString& GetLatestVersionString() override;
    const QorString& GetLatestVersionReleaseNote() override;
    bool CheckForUpdates(int32_t& available, int32_t flags, int32_t extra) override;
    bool NeedDoWebStart() override;
    int32_t LaunchCallForWebStart() override;
    void UserInputUsernamePasswordForProxy(const QorString& host, int32_t port, const QorString& userName, const QorString& password, int32_t cancel) override;
    int32_t GetTrackingFieldCount() override;
    bool GetTrackingFieldInfo(int32_t index, TrackingField_s& field) override;
    bool IsGoogleCalenderOFF() override;
    bool IsAutoResponseON() override;
    bool IsCNMeetingON() override;
    bool IsDirectoryModeON() override;
    bool IsSignedInUserMeetingOn() override;
    bool IsSpecifiedDomainsMeetingOn() override;
    void SetLanguageID(const QorString& languageId) override;
    bool QuerySSOVanityURL(const QorString& vanityUrl, const QorString& requestId) override;
    void AnswerCertEvent(const VelaCertEvent_s& event, bool trust, bool trustFromNowOn) override;
    bool NotifyWebSipStatus(const WebSipStatus_s& status) override;
    // ITNPTAppMeetingAPI.
    uint32_t GetCallStatus() override;
    bool ProbeUserStatus(const QorString& jid) override;
    int32_t InviteToVideoCall(ITTNBuddyItem* buddy, const QorString& templ, int32_t kind) override;
    int32_t InviteToVideoCallByJID(const QorString& jid, const QorString& templ, int32_t kind) override;
    int32_t AcceptVideoCall(InvitationItem* invitation, const QorString& templ, int32_t flags) override;
    int32_t DeclineVideoCall(InvitationItem* invitation, const QorString& templ) override;
    int32_t HangupVideoCall(InvitationItem* invitation, const QorString& templ) override;
    int32_t InviteToScreenShare(ITTNBuddyItem* buddy, const QorString& templ) override;
    int32_t AcceptScreenShare(InvitationItem* invitation, const QorString& templ) override;
    int32_t DeclineScreenShare(InvitationItem* invitation, const QorString& templ) override;
    int32_t HangupScreenShare(InvitationItem* invitation, const QorString& templ) override;
    int32_t StartGroupVideoCall(const std::vector<ITTNBuddyItem*>& buddies, const std::vector<QorString>& emails, const QorString& templ, int32_t kind) override;
    int32_t StartGroupVideoCallByJIDs(const std::vector<QorString>& jids, const std::vector<QorString>& emails, const QorString& templ, int32_t flags, int32_t kind) override;
    int32_t JoinGroupVideoCall(InvitationItem* invitation) override;
    int32_t InviteBuddiesToConf(const std::vector<ITTNBuddyItem*>& buddies, const std::vector<QorString>& emails, const QorString& meetingId, uint64_t meetingNumber, const QorString& templ, const QorString& extra) override;
    int32_t InviteBuddiesToConfByJIDs(const std::vector<QorString>& jids, const std::vector<QorString>& emails, const QorString& meetingId, uint64_t meetingNumber, const QorString& templ, const QorString& extra) override;
    void CleanUpAllCalls() override;
    QorString GetJoinMeetingURL(int64_t number) override;
    QorString GetMeetingInvitationURL(int64_t number) override;
    bool HasPrescheduleMeeting() override;
    bool JoinMeeting(int32_t& error, const QorString& userName, int64_t number, const QorString& extra, int32_t flags, int32_t options) override;
    void WebJoinConfirm(ITNMeetingItem* meeting, bool join, int32_t inSIP) override;
    bool ActivateConferenceWindow(const QorString& first, const QorString& reason) override;
    QorString GetCurrentMeetingID() override;
    // ITNPTAppAccountAPI.
    void RequestLSCountryInfo(int32_t flags) override;
    const std::vector<ILarkspanCountryEntry*>* GetLSCountryInfo() override;
    int32_t LoginLarkspan(const LarkspanLogin_s& login) override;
    int32_t LoginLarkspanWithAuthCode(const QorString& code, const QorString& country) override;
    int32_t GetLSSavedInfo(LarkspanLogin_s& login) override;
    void SetCountryCode(const QorString& code) override;
    void GetLSLastLoginError(int32_t& kind, QorString& code) override;
    int32_t LoginLarkspanWithLocalToken(int32_t flags) override;
    int32_t GetSavedLSPhone(QorString& phone, QorString& extension) override;
    int32_t GetDefaultCountryTypeByName(const QorString& name) override;
    void SetCountryType(int32_t type) override;
    int32_t GetQuilloState(QuilloState_s& state) override;
    void SwitchMeeting(const SwitchMeeting_s& meeting) override;
    uint8_t HandleExternalSchemaAction(const QorString& url) override;
    int32_t IsAsyncAvaiable() override;
    bool JoinFromIconTray(int32_t& error, const JoinMeetingRequest_s& request) override;
    IAlternativeHostSupport* GetAlternativeHostSupport() override;
    bool CancelRealNameAuthentication() override;
    const QorString& GetClientGUID() override;

    // The sinks the module registered (null when none).
    ITNPTAppSink* sink() const { return m_sink; }
    IVelaUserServiceSink* userServiceSink() const { return m_userServiceSink; }

    // State a test or the host sets.
    void setSignedInUser(const QorString& name, const QorString& email);
    void setSignedOut();
    bool isSignedIn() const { return m_signedIn; }
    const QorString& userName() const { return m_userName; }
    const QorString& userEmail() const { return m_userEmail; }
    void setCanAccessVelaWebservice(bool can) { m_canAccessWebservice = can; }
    void setBosses(std::vector<BossInfo> bosses) { m_bosses = std::move(bosses); }
    // Reads of these hosts fail (the count still includes them).
    void setFailingBossReads(std::set<int32_t> indexes) { m_failingBossReads = std::move(indexes); }
    void setHelperAvailable(PTAppHelper helper, bool available);
    bool isHelperAvailable(PTAppHelper helper) const { return !m_absentHelpers.contains(helper); }
    // While in a meeting, GetCurrentMeetingItem answers the meeting's item.
    void setInMeeting(bool inMeeting) { m_inMeeting = inMeeting; }

    // The telephone details of the running meeting (none while unset).
    struct TeleConfInfo {
        QorString callInNumber;
        QorString h323Gateway;
        int32_t phoneId { 0 };
        int64_t accessCode { 0 };
        QorString tollFreeNumber;
    };
    void setTeleConfInfo(std::optional<TeleConfInfo> info) { m_teleConfInfo = std::move(info); }
    void setH323Password(std::optional<QorString> password) { m_h323Password = std::move(password); }
    // The proxy credentials answered for every address (none while unset).
    void setProxyCredential(std::optional<std::pair<QorString, QorString>> credential) { m_proxyCredential = std::move(credential); }
    void setPolicies(bool feedbackOff, bool recordOff, bool supportCMR);
    // The meeting the user is in: number 0 means none.
    void setActiveMeeting(uint64_t number) { m_activeMeetingNumber = number; }
    // The meeting the user last started (StartMeeting); 0 before any.
    int64_t startedMeetingNumber() const { return m_startedMeetingNumber; }
    void setScheduleMeetingSupported(int32_t answer) { m_scheduleMeetingSupported = answer; }
    // The invitation texts of a meeting ID; an ID without them is answered NO.
    struct InvitationTexts {
        QorString body;
        QorString title;
        QorString joinURL;
    };
    void setInvitationTexts(const QorString& meetingId, InvitationTexts texts) { m_invitationTexts[meetingId] = std::move(texts); }
    // The sign-in type GetPTLoginType answers (102, none known, until set).
    void setLoginType(int32_t type) { m_loginType = type; }
    // The result code the service reports (application event 29) a moment
    // after each feedback is sent; 0, sent, until set.
    void setFeedbackResult(uint32_t result) { m_feedbackResult = result; }
    // What slot 77 fills: the saved password, then the saved user name.
    void setSavedVelaUser(const QorString& password, const QorString& userName) { m_savedVelaUser = { password, userName }; }
    void setCallOutStatus(int32_t status) { m_callOutStatus = status; }
    void setUpdateAvailable(int32_t available) { m_updateAvailable = available; }
    // The tracking fields of slots 134 and 135.
    void setTrackingFields(std::vector<TrackingField_s> fields) { m_trackingFields = std::move(fields); }
    // The error the join requests leave (0: none).
    void setJoinError(int32_t error) { m_joinError = error; }
    // The Larkspan partner edition's state.
    void setLSCountries(std::optional<std::vector<ILarkspanCountryEntry*>> entries) { m_lsCountries = std::move(entries); }
    void setLSSavedInfo(std::optional<LarkspanLogin_s> login) { m_lsSavedInfo = std::move(login); }
    void setLSLastLoginError(int32_t kind, const QorString& code) { m_lsLastLoginError = { kind, code }; }
    void setSavedLSPhone(int32_t countryType, const QorString& phone, const QorString& extension)
    {
        m_savedLSPhone = { countryType, phone, extension };
    }
    void setQuilloState(std::optional<QuilloState_s> state) { m_quilloState = std::move(state); }
    SimRealNameAuthHelper& realNameAuthHelper() { return m_realNameAuthHelper; }
    // The accounts e-mail sign-in checks. While there are none, the sign-in
    // and sign-out requests answer what setAnswer set and report nothing;
    // with accounts, an e-mail the service does not know is refused at once
    // with its code, and any other sign-in is accepted and reported a moment
    // later on the sink: its result (application event 0), then for a wrong
    // password the messenger's failed authentication (event 8, 2), for the
    // right one the signed-in user and the finished sign-in (event 7). A
    // sign-out then signs the user out and reports it finished (event 1).
    SimAccounts& accounts() { return m_accounts; }
    // How long the service takes to report the outcome of a request ("a
    // moment later" above), in seconds of the main run loop's clock: the
    // module has handled the request's answer (and what it put on the run
    // loop for it) by then, as it has with a real service.
    static constexpr double kReportDelay = 0.25;
    // The meeting helper's listings are reported done on the sink a moment
    // after the module asks for them (schedule events 4 and 5, result 0),
    // and a moment after a sign-in by account finished.
    void reportListingsWhenAsked();
    // What the requests of the application answer (NO until set).
    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    SimMeetingHelper& meetingHelper() { return *m_meetingHelper; }
    SimBreakoutHelper& breakoutHelper() { return m_breakoutHelper; }
    SimUserProfile& userProfile() { return *m_userProfile; }
    SimUserService& userService() { return *m_userService; }
    SimBuddyHelper& buddyHelper() { return m_buddyHelper; }
    SimSettingHelper& settingHelper() { return m_settingHelper; }
    SimMessenger& messenger() { return m_messenger; }
    SimFileContentMgr& fileContentMgr() { return m_fileContentMgr; }
    SimLinkCrawler& linkCrawler() { return m_linkCrawler; }
    SimGroupMemberReader& groupMemberReader() { return m_groupMemberReader; }
    SimMessageEventHelper& messageEventHelper() { return m_messageEventHelper; }
    SimUnsupportMessageHelper& unsupportMessageHelper() { return m_unsupportMessageHelper; }
    SimMessageTemplateHelper& messageTemplateHelper() { return m_messageTemplateHelper; }
    SimPrivateStickerMgr& privateStickerMgr() { return m_privateStickerMgr; }
    SimNotificationSettingMgr& notificationSettingMgr() { return m_notificationSettingMgr; }
    SimFBAuthHelper& fbAuthHelper() { return m_fbAuthHelper; }
    SimIMHelper& imHelper() { return m_imHelper; }
    SimMeetingItem* currentMeetingItem() { return &m_currentMeetingItem; }
    SimPrivacyConsent& privacyConsent() { return m_privacyConsent; }
    SimCallHistoryMgr& callHistoryMgr() { return m_callHistoryMgr; }
    SimWebService& webService() { return m_webService; }
    // What the service names as the newest version of an add-on (by its
    // check code) and where to fetch it; both empty unless set.
    struct AddOnRelease {
        QorString version;
        QorString downloadURL;
    };
    void setAddOnRelease(int32_t packageCode, AddOnRelease release) { m_addOnReleases[packageCode] = std::move(release); }
    // What DataOperation was handed: each code with its bytes, oldest first.
    struct DataHandedOver {
        int32_t code { 0 };
        std::vector<uint8_t> bytes;
        bool operator==(const DataHandedOver&) const = default;
    };
    const std::vector<DataHandedOver>& dataOperations() const { return m_dataOperations; }

private:
    template <class T>
    T* offered(PTAppHelper helper, T* object) const { return isHelperAvailable(helper) ? object : nullptr; }
    // Calls the sink kReportDelay seconds later on the main run loop, while
    // this object and the sink are still there.
    void reportLater(std::function<void(ITNPTAppSink&)> report);
    void answerAddOnChecks();
    void finishSignIn(int32_t result, const SimAccounts::Account* account);

    bool invitationText(const QorString& meetingId, QorString InvitationTexts::*text, QorString& answer) const;

    Recorder m_recorder;
    Answers m_answers;
    std::map<QorString, InvitationTexts> m_invitationTexts;
    ITNPTAppSink* m_sink { nullptr };
    IVelaUserServiceSink* m_userServiceSink { nullptr };

    std::unique_ptr<SimUserProfile> m_userProfile;
    std::unique_ptr<SimMeetingHelper> m_meetingHelper;
    std::unique_ptr<SimUserService> m_userService;
    SimBuddyHelper m_buddyHelper;
    SimSettingHelper m_settingHelper;
    SimMessenger m_messenger;
    SimFileContentMgr m_fileContentMgr;
    SimLinkCrawler m_linkCrawler;
    SimGroupMemberReader m_groupMemberReader;
    SimMessageEventHelper m_messageEventHelper;
    SimUnsupportMessageHelper m_unsupportMessageHelper;
    SimMessageTemplateHelper m_messageTemplateHelper;
    SimPrivateStickerMgr m_privateStickerMgr;
    SimNotificationSettingMgr m_notificationSettingMgr;
    SimFBAuthHelper m_fbAuthHelper;
    SimIMHelper m_imHelper;
    SimRealNameAuthHelper m_realNameAuthHelper;
    SimMeetingItem m_currentMeetingItem;
    SimBreakoutHelper m_breakoutHelper;
    SimPrivacyConsent m_privacyConsent;
    SimCallHistoryMgr m_callHistoryMgr;
    SimWebService m_webService;
    std::map<int32_t, AddOnRelease> m_addOnReleases;
    std::vector<DataHandedOver> m_dataOperations;

    std::set<PTAppHelper> m_absentHelpers;
    bool m_signedIn { false };
    QorString m_userName;
    QorString m_userEmail;
    bool m_canAccessWebservice { true };
    std::vector<BossInfo> m_bosses;
    std::set<int32_t> m_failingBossReads;
    bool m_inMeeting { false };
    std::optional<TeleConfInfo> m_teleConfInfo;
    std::optional<QorString> m_h323Password;
    std::optional<std::pair<QorString, QorString>> m_proxyCredential;
    bool m_feedbackOff { false };
    bool m_recordOff { false };
    bool m_supportCMR { false };
    uint64_t m_activeMeetingNumber { 0 };
    int64_t m_startedMeetingNumber { 0 };
    int32_t m_scheduleMeetingSupported { 0 };
    int32_t m_loginType { 102 };
    uint32_t m_feedbackResult { 0 };
    std::pair<QorString, QorString> m_savedVelaUser;
    int32_t m_callOutStatus { 0 };
    int32_t m_updateAvailable { 0 };
    std::vector<TrackingField_s> m_trackingFields;
    int32_t m_joinError { 0 };
    std::optional<std::vector<ILarkspanCountryEntry*>> m_lsCountries;
    std::optional<LarkspanLogin_s> m_lsSavedInfo;
    std::pair<int32_t, QorString> m_lsLastLoginError;
    std::tuple<int32_t, QorString, QorString> m_savedLSPhone;
    std::optional<QuilloState_s> m_quilloState;
    SimAccounts m_accounts;
    std::shared_ptr<bool> m_liveness { std::make_shared<bool>(true) };
};

} // namespace sim
