/*
 * Provides a do-nothing implementation of the whole application interface, so that a test can
 * derive from it and write only the operations it cares about. Calls that return something by
 * value or pointer answer with a value-initialised result: false, 0, a null pointer or an empty
 * string. Calls that return a reference answer with a constant string of their own, and void calls
 * do nothing. No argument is read, stored or written, so no call affects a later one.
 */
#pragma once

#include "business/ITNPTAppAPI.h"

namespace business::test {

// The pre-meeting application interface with every operation answering its
// empty value, for tests that override the few they watch.
class PTAppAPIStub : public ITNPTAppAPI {
public:
    // The empty braces build the return type's empty value, here false. The override keyword ties
    // each line to the interface: if a signature there changes, this header stops compiling
    // instead of quietly adding an unrelated method.
    bool PingWeb() override { return {}; }
    // The sink is dropped, so no event ever reaches it through this class. A test that waits for a
    // callback has to override this method and keep the pointer itself.
    int RegisterSink(ITNPTAppSink*) override { return {}; }
    // The helper getters return null pointers, not empty helpers. Code under test that goes
    // straight on through the result, as in GetMessenger()->..., needs an override that supplies
    // an object.
    ITNPTMeetingHelper* GetMeetingHelper() override { return {}; }
    ITTNPTBuddyHelper* GetBuddyHelper() override { return {}; }
    ITNPTSettingHelper* GetSettingHelper() override { return {}; }
    // The buffer and its length are ignored, and 0 comes back whatever the operation number is.
    int32_t DataOperation(int32_t, const void*, uint32_t) override { return {}; }
    CallHistoryMgr* GetCallHistoryMgr() override { return {}; }
    IVelaWebService* GetWebService() override { return {}; }
    bool HasVelaIM() override { return {}; }
    IVelaMessenger* GetMessenger() override { return {}; }
    FileContentMgr* GetFileContentMgr() override { return {}; }
    LinkCrawler* GetLinkCrawler() override { return {}; }
    GroupMemberReader* GetGroupMemberReader() override { return {}; }
    MessageEventHelper* GetMessageEventHelper() override { return {}; }
    UnsupportMessageHelper* GetUnsupportMessageHelper() override { return {}; }
    IFBAuthHelper* GetFBAuthHelper() override { return {}; }
    ITTNPTUserProfile* GetUserProfile() override { return {}; }
    ITTNIMHelper* GetIMHelper() override { return {}; }
    // The five output parameters keep whatever the caller put in them. Only the returned false
    // tells that nothing was filled in, so a caller that ignores it reads its own old values.
    bool GetTeleConfInfo(QorString&, QorString&, int32_t&, int64_t&, QorString&) override { return {}; }
    bool GetH323Password(QorString&) override { return {}; }
    bool IsCallOutInProgress(int32_t*) override { return {}; }
    bool InviteCallOutUser(const QorString&, const QorString&, int32_t, int32_t) override { return {}; }
    bool CancelCallOut() override { return {}; }
    ITNMeetingItem* GetCurrentMeetingItem() override { return {}; }
    ITNPTBreakoutHelper* GetBreakoutHelper() override { return {}; }
    ITNPTRealNameAuthHelper* GetRealNameAuthHelper() override { return {}; }
    // The sign-in calls answer 0 simply because it is the empty value of int32_t. A test whose
    // outcome depends on the result code should override the call and name the code it wants.
    int32_t LoginFacebookWithLocalToken(int32_t, int32_t) override { return {}; }
    int32_t LoginFacebookWithUserIDAndToken(const QorString&, const QorString&, int32_t, int32_t) override { return {}; }
    bool CanAccessVelaWebservice() override { return {}; }
    bool Logout(int32_t, int32_t) override { return {}; }
    bool NeedDoAutoLogin() override { return {}; }
    bool IsLaunchedByWeb() override { return {}; }
    // Two strings and two numbers are left untouched besides the returned 0, so a test of the
    // proxy path has to fill them in its own override.
    int GetProxyCredential(const QorString&, int32_t&, QorString&, int32_t&, QorString&, QorString&) override { return {}; }
    int32_t GetPTLoginType() override { return {}; }
    int32_t RetryLogin() override { return {}; }
    int32_t LoginGoogleWithLocalToken(int32_t, int32_t) override { return {}; }
    int32_t LoginGoogleWithAuthCode(const QorString&, int32_t) override { return {}; }
    int32_t LoginGoogleWithToken(const GoogleToken_s&, int32_t) override { return {}; }
    bool IsPublicGmailUser() override { return {}; }
    int32_t LoginVelaWithEmail(const QorString&, const QorString&, bool) override { return {}; }
    int32_t LoginVelaWithLocalToken() override { return {}; }
    // There is no return value to signal that nothing was saved. The caller sees an empty user
    // only if it passed in empty strings.
    void GetSavedVelaUser(QorString&, QorString&) override { }
    int32_t LoginWithSSOToken(const QorString&) override { return {}; }
    int32_t LoginSSOWithLocalToken() override { return {}; }
    // Returning by value makes a new empty string for each call, so the braces are enough here,
    // unlike in the methods that return a reference.
    QorString GetSSOURL() override { return {}; }
    void SetSSOURL(const QorString&) override { }
    bool IsAuthenticating() override { return {}; }
    bool GetMyName(QorString&) override { return {}; }
    void RetrieveAccountInfo() override { }
    int32_t ShowSettingDialog(int32_t, int32_t, int32_t) override { return {}; }
    int32_t NavWebWithDefaultBrowser(int32_t, const QorString&) override { return {}; }
    QorString GetURLByType(int32_t) override { return {}; }
    QorString GetVelaDomain(int32_t) override { return {}; }
    void EnergizeIdleProcess() override { }
    bool SendFeedback(const QorString&, bool, const FeedbackFields&) override { return {}; }
    bool NavigateVendorURL(const QorString&, int32_t) override { return {}; }
    bool GetEmailInvitationBody(const QorString&, QorString&) override { return {}; }
    bool GetEmailInvitationTitle(const QorString&, QorString&) override { return {}; }
    bool GetJoinURL(const QorString&, QorString&) override { return {}; }
    // A reference needs an object that outlives the call, and braces would only make a temporary.
    // The static local is created on the first call and then shared by all stubs, which does no
    // harm because it is const. An override that returns a reference must likewise return a member
    // or a static, not a local variable.
    const QorString& GetVersionString() override { static const QorString value; return value; }
    const QorString& GetLatestVersionString() override { static const QorString value; return value; }
    const QorString& GetLatestVersionReleaseNote() override { static const QorString value; return value; }
    bool CheckForUpdates(int32_t&, int32_t, int32_t) override { return {}; }
    bool NeedDoWebStart() override { return {}; }
    int32_t LaunchCallForWebStart() override { return {}; }
    void UserInputUsernamePasswordForProxy(const QorString&, int32_t, const QorString&, const QorString&, int32_t) override { }
    // A count of 0 agrees with GetBossInfo returning false: a loop over the entries runs zero
    // times and never asks for one. A test that overrides the count has to override the lookup
    // too. The same goes for the tracking fields below.
    int32_t GetBossCount() override { return {}; }
    bool GetBossInfo(int32_t, BossInfo&) override { return {}; }
    int32_t GetTrackingFieldCount() override { return {}; }
    bool GetTrackingFieldInfo(int32_t, TrackingField_s&) override { return {}; }
    // False reads differently along this group of switches. For the names ending in Off it means
    // the feature is not switched off, for those ending in On that it is not switched on, so the
    // stub does not describe an application with everything disabled.
    bool IsFeedbackOff() override { return {}; }
    bool IsRecordOff() override { return {}; }
    bool IsSupportCMR() override { return {}; }
    bool IsGoogleCalenderOFF() override { return {}; }
    bool IsAutoResponseON() override { return {}; }
    bool IsCNMeetingON() override { return {}; }
    bool IsDirectoryModeON() override { return {}; }
    bool IsSignedInUserMeetingOn() override { return {}; }
    bool IsSpecifiedDomainsMeetingOn() override { return {}; }
    void SetLanguageID(const QorString&) override { }
    bool SendCommandToConf(int32_t, const QorString&, const QorString&) override { return {}; }
    bool QuerySSOVanityURL(const QorString&, const QorString&) override { return {}; }
    // The answer to the certificate event is discarded, including both flags, so a test that
    // checks what was chosen has to record them in an override.
    void AnswerCertEvent(const VelaCertEvent_s&, bool, bool) override { }
    bool NotifyWebSipStatus(const WebSipStatus_s&) override { return {}; }
    void RefreshCalendarConfig() override { }
    IQorPrivacyConsent* GetPrivacyConsent() override { return {}; }
    bool IsFileTransferDisabled() override { return {}; }
    const QorString& GetLatestVersionPackageSha256() override { static const QorString value; return value; }
    MessageTemplateHelper* GetMessageTemplateHelper() override { return {}; }
    IPrivateStickerMgr* GetPrivateStickerMgr() override { return {}; }
    bool ChangeMyName(const QorString&, const QorString&) override { return {}; }
    bool UploadMyProfilePicture(const QorString&) override { return {}; }
    NotificationSettingMgr* GetNotificationSettingMgr() override { return {}; }
    // The window commands from here to CallingWindow return nothing and leave no trace. A test
    // that expects one to be sent has to override it and note the arguments.
    void IconTray(int32_t, const QorString&) override { }
    void SettingDlg(int32_t, const QorString&) override { }
    void StartGroupVideo(int32_t, uint32_t, uint32_t) override { }
    void BuddyList(int32_t, const QorString&) override { }
    void ChatWindow(int32_t, const QorString&) override { }
    void MainWindow(int32_t, const QorString&) override { }
    void BubbleWindow(int32_t, const QorString&) override { }
    void LoginWindow(int32_t, const QorString&) override { }
    void InviteBuddyWindow(int32_t, const QorString&) override { }
    void CallingWindow(int32_t, const QorString&) override { }
    // The status is 0, and the two calls for the active meeting agree with each other: the number
    // is reported as missing through false and the id is 0.
    uint32_t GetCallStatus() override { return {}; }
    bool ProbeUserStatus(const QorString&) override { return {}; }
    bool GetActiveMeetingNumber(QorString&) override { return {}; }
    uint64_t GetActiveMeetingId() override { return {}; }
    int32_t InviteToVideoCall(ITTNBuddyItem*, const QorString&, int32_t) override { return {}; }
    int32_t InviteToVideoCallByJID(const QorString&, const QorString&, int32_t) override { return {}; }
    int32_t AcceptVideoCall(InvitationItem*, const QorString&, int32_t) override { return {}; }
    int32_t DeclineVideoCall(InvitationItem*, const QorString&) override { return {}; }
    int32_t HangupVideoCall(InvitationItem*, const QorString&) override { return {}; }
    int32_t InviteToScreenShare(ITTNBuddyItem*, const QorString&) override { return {}; }
    int32_t AcceptScreenShare(InvitationItem*, const QorString&) override { return {}; }
    int32_t DeclineScreenShare(InvitationItem*, const QorString&) override { return {}; }
    int32_t HangupScreenShare(InvitationItem*, const QorString&) override { return {}; }
    // The buddy pointers in the list are neither followed nor kept, so a test may pass null
    // entries or objects that go away right after the call.
    int32_t StartGroupVideoCall(const std::vector<ITTNBuddyItem*>&, const std::vector<QorString>&, const QorString&, int32_t) override { return {}; }
    int32_t StartGroupVideoCallByJIDs(const std::vector<QorString>&, const std::vector<QorString>&, const QorString&, int32_t, int32_t) override { return {}; }
    int32_t JoinGroupVideoCall(InvitationItem*) override { return {}; }
    int32_t InviteBuddiesToConf(const std::vector<ITTNBuddyItem*>&, const std::vector<QorString>&, const QorString&, uint64_t, const QorString&, const QorString&) override { return {}; }
    int32_t InviteBuddiesToConfByJIDs(const std::vector<QorString>&, const std::vector<QorString>&, const QorString&, uint64_t, const QorString&, const QorString&) override { return {}; }
    void CleanUpAllCalls() override { }
    QorString GetJoinMeetingURL(int64_t) override { return {}; }
    QorString GetMeetingInvitationURL(int64_t) override { return {}; }
    bool HasPrescheduleMeeting() override { return {}; }
    // The first parameter is an output that stays unset. A caller that looks at it after the
    // returned false sees the value it had before the call.
    bool JoinMeeting(int32_t&, const QorString&, int64_t, const QorString&, int32_t, int32_t) override { return {}; }
    void WebJoinConfirm(ITNMeetingItem*, bool, int32_t) override { }
    bool ActivateConferenceWindow(const QorString&, const QorString&) override { return {}; }
    QorString GetCurrentMeetingID() override { return {}; }
    bool StartMeeting(int64_t) override { return {}; }
    void StartScheduleConfirm(int64_t, bool) override { }
    int32_t SendDirectShareRequest(const DirectShareRequest_s&) override { return {}; }
    int32_t GetPresentationStatus() override { return {}; }
    QorString GetDirectShareRoomName() override { return {}; }
    bool OpenMeetingLink(const QorString&) override { return {}; }
    int RegisterUserServiceSink(IVelaUserServiceSink*) override { return {}; }
    IVelaUserService* GetUserService() override { return {}; }
    void RequestLSCountryInfo(int32_t) override { }
    // This is a null pointer and not a pointer to an empty list, so the caller has to test it
    // before iterating. RequestLSCountryInfo does not change that, since it starts nothing.
    const std::vector<ILarkspanCountryEntry*>* GetLSCountryInfo() override { return {}; }
    int32_t LoginLarkspan(const LarkspanLogin_s&) override { return {}; }
    int32_t LoginLarkspanWithAuthCode(const QorString&, const QorString&) override { return {}; }
    // The record is left as the caller made it. A freshly created LarkspanLogin_s therefore still
    // has "US" as its country afterwards, which must not be taken for a saved value.
    int32_t GetLSSavedInfo(LarkspanLogin_s&) override { return {}; }
    void SetCountryCode(const QorString&) override { }
    // Both outputs stay as they were and nothing is returned, so the caller should set them before
    // the call if it reads them afterwards.
    void GetLSLastLoginError(int32_t&, QorString&) override { }
    int32_t LoginLarkspanWithLocalToken(int32_t) override { return {}; }
    int32_t GetSavedLSPhone(QorString&, QorString&) override { return {}; }
    int32_t GetDefaultCountryTypeByName(const QorString&) override { return {}; }
    void SetCountryType(int32_t) override { }
    int32_t GetQuilloState(QuilloState_s&) override { return {}; }
    void SwitchMeeting(const SwitchMeeting_s&) override { }
    uint8_t HandleExternalSchemaAction(const QorString&) override { return {}; }
    int32_t IsAsyncAvaiable() override { return {}; }
    bool JoinFromIconTray(int32_t&, const JoinMeetingRequest_s&) override { return {}; }
    IAlternativeHostSupport* GetAlternativeHostSupport() override { return {}; }
    bool CancelRealNameAuthentication() override { return {}; }
    // This string is separate from those of the version getters, because each method has its own
    // static. It is always empty, so a test that needs to tell clients apart has to override it.
    const QorString& GetClientGUID() override { static const QorString value; return value; }
    int32_t IsScheduleMeetingSupported() override { return {}; }
    void SetOnPremDomain(const QorString&) override { }
};

} // namespace business::test
