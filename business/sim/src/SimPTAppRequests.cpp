/*
 * Stands in for the application's sign-in, account, call and meeting requests without doing any of
 * that work: a call goes to m_recorder first and is then answered from state held in the object.
 * The pointer to the interface method serves as the key on both sides, so the recorder and
 * m_answers must be given the same one, taken from the interface that declares it (primary,
 * meeting or account). Some methods copy members into the caller's output parameters instead of,
 * or besides, asking m_answers. Beyond recording, no request here changes a member, so one request
 * does not alter what a later one answers. SendFeedback alone also queues a report to the sink.
 */
#include "sim/SimPTApp.h"

// The sign-in, account, call and meeting requests of the simulated
// application: each is recorded, and answers what a test sets with setAnswer
// (0, NO or empty until then) unless it fills something a test set.

namespace sim {

namespace {

// The application event that reports how a feedback went.
constexpr uint32_t kSimPTAppFeedbackSentEvent = 29;

} // namespace

bool SimPTApp::PingWeb()
{
    // Recording comes before the answer is looked up, an order kept throughout, so a call leaves
    // its trace whatever it goes on to return.
    m_recorder.log<&ITNPTAppPrimaryAPI::PingWeb>();
    return m_answers.get(&ITNPTAppPrimaryAPI::PingWeb);
}

bool SimPTApp::HasVelaIM()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::HasVelaIM>();
    return m_answers.get(&ITNPTAppPrimaryAPI::HasVelaIM);
}

bool SimPTApp::InviteCallOutUser(const SimPTApp::QorString& phoneNumber, const SimPTApp::QorString& name, int32_t flags, int32_t extra)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::InviteCallOutUser>(phoneNumber, name, flags, extra);
    // Only the method pointer reaches m_answers, so the phone number, name and flags cannot
    // influence the result. A test that cares about them has to look at the record.
    return m_answers.get(&ITNPTAppPrimaryAPI::InviteCallOutUser);
}

// Cancelling does not touch m_callOutStatus, so IsCallOutInProgress goes on reporting the same
// status afterwards until that member is changed elsewhere.
bool SimPTApp::CancelCallOut()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::CancelCallOut>();
    return m_answers.get(&ITNPTAppPrimaryAPI::CancelCallOut);
}

// Unlike LoginVelaWithEmail, which can go through finishSignIn, this sign-in sets no user, leaves
// m_loginType alone and queues no event. The caller gets the return value and nothing follows it.
int32_t SimPTApp::LoginFacebookWithLocalToken(int32_t flags, int32_t extra)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::LoginFacebookWithLocalToken>(flags, extra);
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginFacebookWithLocalToken);
}

int32_t SimPTApp::LoginFacebookWithUserIDAndToken(const SimPTApp::QorString& userId, const SimPTApp::QorString& token, int32_t expiresIn, int32_t extra)
{
    // The second template argument is the position, counted from 0, of the argument to be treated
    // as secret: userId is 0 and token is 1. It must be adjusted whenever the parameters are
    // reordered, or the wrong one would be singled out.
    m_recorder.logSecret<&ITNPTAppPrimaryAPI::LoginFacebookWithUserIDAndToken, 1>(userId, token, expiresIn, extra);
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginFacebookWithUserIDAndToken);
}

bool SimPTApp::NeedDoAutoLogin()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::NeedDoAutoLogin>();
    return m_answers.get(&ITNPTAppPrimaryAPI::NeedDoAutoLogin);
}

bool SimPTApp::IsLaunchedByWeb()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsLaunchedByWeb>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsLaunchedByWeb);
}

// Nothing is retried: no earlier sign-in is remembered here, and no sign-in event is queued. A
// test that wants the events of a finished sign-in gets them through LoginVelaWithEmail with
// accounts present.
int32_t SimPTApp::RetryLogin()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::RetryLogin>();
    return m_answers.get(&ITNPTAppPrimaryAPI::RetryLogin);
}

int32_t SimPTApp::LoginGoogleWithLocalToken(int32_t flags, int32_t extra)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::LoginGoogleWithLocalToken>(flags, extra);
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginGoogleWithLocalToken);
}

int32_t SimPTApp::LoginGoogleWithAuthCode(const SimPTApp::QorString& code, int32_t encrypted)
{
    // The code is the first argument, hence position 0 for the secret.
    m_recorder.logSecret<&ITNPTAppPrimaryAPI::LoginGoogleWithAuthCode, 0>(code, encrypted);
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginGoogleWithAuthCode);
}

int32_t SimPTApp::LoginGoogleWithToken(const GoogleToken_s& token, int32_t extra)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::LoginGoogleWithToken>(token, extra);
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginGoogleWithToken);
}

bool SimPTApp::IsPublicGmailUser()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsPublicGmailUser>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsPublicGmailUser);
}

int32_t SimPTApp::LoginVelaWithLocalToken()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::LoginVelaWithLocalToken>();
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginVelaWithLocalToken);
}

int32_t SimPTApp::LoginWithSSOToken(const SimPTApp::QorString& token)
{
    // The token is the sole argument, so the secret's position is 0.
    m_recorder.logSecret<&ITNPTAppPrimaryAPI::LoginWithSSOToken, 0>(token);
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginWithSSOToken);
}

int32_t SimPTApp::LoginSSOWithLocalToken()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::LoginSSOWithLocalToken>();
    return m_answers.get(&ITNPTAppPrimaryAPI::LoginSSOWithLocalToken);
}

SimPTApp::QorString SimPTApp::GetSSOURL()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetSSOURL>();
    return m_answers.get(&ITNPTAppPrimaryAPI::GetSSOURL);
}

// The URL goes to the record and nowhere else. GetSSOURL reads m_answers, so it does not return
// what was passed here unless a test sets that same value as its answer.
void SimPTApp::SetSSOURL(const SimPTApp::QorString& url)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::SetSSOURL>(url);
}

// This is not tied to the sign-in in progress: while the report queued by finishSignIn is still
// pending, the answer stays whatever m_answers holds for this method.
bool SimPTApp::IsAuthenticating()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsAuthenticating>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsAuthenticating);
}

int32_t SimPTApp::ShowSettingDialog(int32_t page, int32_t flags, int32_t extra)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::ShowSettingDialog>(page, flags, extra);
    return m_answers.get(&ITNPTAppPrimaryAPI::ShowSettingDialog);
}

int32_t SimPTApp::NavWebWithDefaultBrowser(int32_t kind, const SimPTApp::QorString& url)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::NavWebWithDefaultBrowser>(kind, url);
    return m_answers.get(&ITNPTAppPrimaryAPI::NavWebWithDefaultBrowser);
}

// The kind is recorded but does not select the URL. GetURLByType(1) and GetURLByType(2) both look
// up the same entry, so a test that needs different URLs must change the answer between the calls.
SimPTApp::QorString SimPTApp::GetURLByType(int32_t kind)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetURLByType>(kind);
    return m_answers.get(&ITNPTAppPrimaryAPI::GetURLByType);
}

// As with GetURLByType, one entry serves whatever kind is asked for.
SimPTApp::QorString SimPTApp::GetVelaDomain(int32_t kind)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetVelaDomain>(kind);
    return m_answers.get(&ITNPTAppPrimaryAPI::GetVelaDomain);
}

void SimPTApp::EnergizeIdleProcess()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::EnergizeIdleProcess>();
}

// There are two separate outcomes: the return value, from m_answers, says at once whether the
// request was taken, while m_feedbackResult arrives later through the sink. The report is queued
// even when the return value is false. The result is copied into the report when it is queued, so
// changing m_feedbackResult afterwards affects only later feedbacks.
bool SimPTApp::SendFeedback(const SimPTApp::QorString& text, bool fromLeaveDialog, const FeedbackFields& fields)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::SendFeedback>(text, fromLeaveDialog, fields);
    // The service reports the outcome later, as application event 29.
    reportLater([result = m_feedbackResult](ITNPTAppSink& sink) { sink.OnPTAppEvent(kSimPTAppFeedbackSentEvent, result); });
    return m_answers.get(&ITNPTAppPrimaryAPI::SendFeedback);
}

// The signed-in user and the user profile keep their old name, even when the answer is true. In
// the sign-in code it is finishSignIn that updates both of them.
bool SimPTApp::ChangeMyName(const QorString& firstName, const QorString& lastName)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::ChangeMyName>(firstName, lastName);
    return m_answers.get(&ITNPTAppPrimaryAPI::ChangeMyName);
}

bool SimPTApp::UploadMyProfilePicture(const QorString& path)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::UploadMyProfilePicture>(path);
    return m_answers.get(&ITNPTAppPrimaryAPI::UploadMyProfilePicture);
}

// The caller receives a reference, so m_answers.get has to hand back a string that it keeps
// stored. A temporary would be gone before the caller could read it. The same holds for the other
// getters here that return a const reference.
const SimPTApp::QorString& SimPTApp::GetVersionString()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetVersionString>();
    return m_answers.get(&ITNPTAppPrimaryAPI::GetVersionString);
}

const SimPTApp::QorString& SimPTApp::GetLatestVersionString()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetLatestVersionString>();
    return m_answers.get(&ITNPTAppPrimaryAPI::GetLatestVersionString);
}

// The release note, the latest version and the package hash are separate entries in m_answers.
// Setting one does not bring the others along, so a test describing a release sets those it needs.
const SimPTApp::QorString& SimPTApp::GetLatestVersionReleaseNote()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetLatestVersionReleaseNote>();
    return m_answers.get(&ITNPTAppPrimaryAPI::GetLatestVersionReleaseNote);
}

const SimPTApp::QorString& SimPTApp::GetLatestVersionPackageSha256()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetLatestVersionPackageSha256>();
    return m_answers.get(&ITNPTAppPrimaryAPI::GetLatestVersionPackageSha256);
}

bool SimPTApp::NeedDoWebStart()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::NeedDoWebStart>();
    return m_answers.get(&ITNPTAppPrimaryAPI::NeedDoWebStart);
}

// This does not depend on NeedDoWebStart: the call is recorded and answered even if that method
// answers false.
int32_t SimPTApp::LaunchCallForWebStart()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::LaunchCallForWebStart>();
    return m_answers.get(&ITNPTAppPrimaryAPI::LaunchCallForWebStart);
}

void SimPTApp::UserInputUsernamePasswordForProxy(const SimPTApp::QorString& host, int32_t port, const SimPTApp::QorString& userName, const SimPTApp::QorString& password, int32_t cancel)
{
    // Counting from 0, host is 0, port 1, userName 2 and password 3, so 3 marks the password. The
    // cancel argument comes after it and does not shift the position.
    m_recorder.logSecret<&ITNPTAppPrimaryAPI::UserInputUsernamePasswordForProxy, 3>(host, port, userName, password, cancel);
}

bool SimPTApp::IsGoogleCalenderOFF()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsGoogleCalenderOFF>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsGoogleCalenderOFF);
}

bool SimPTApp::IsAutoResponseON()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsAutoResponseON>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsAutoResponseON);
}

bool SimPTApp::IsCNMeetingON()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsCNMeetingON>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsCNMeetingON);
}

bool SimPTApp::IsDirectoryModeON()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsDirectoryModeON>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsDirectoryModeON);
}

bool SimPTApp::IsSignedInUserMeetingOn()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsSignedInUserMeetingOn>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsSignedInUserMeetingOn);
}

bool SimPTApp::IsSpecifiedDomainsMeetingOn()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsSpecifiedDomainsMeetingOn>();
    return m_answers.get(&ITNPTAppPrimaryAPI::IsSpecifiedDomainsMeetingOn);
}

void SimPTApp::SetLanguageID(const SimPTApp::QorString& languageId)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::SetLanguageID>(languageId);
}

bool SimPTApp::QuerySSOVanityURL(const SimPTApp::QorString& vanityUrl, const SimPTApp::QorString& requestId)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::QuerySSOVanityURL>(vanityUrl, requestId);
    return m_answers.get(&ITNPTAppPrimaryAPI::QuerySSOVanityURL);
}

// The user's decision is visible only in the record. With no return value and no report to the
// sink, a test checks the event and the two flags there.
void SimPTApp::AnswerCertEvent(const VelaCertEvent_s& event, bool trust, bool trustFromNowOn)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::AnswerCertEvent>(event, trust, trustFromNowOn);
}

bool SimPTApp::NotifyWebSipStatus(const WebSipStatus_s& status)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::NotifyWebSipStatus>(status);
    return m_answers.get(&ITNPTAppPrimaryAPI::NotifyWebSipStatus);
}

// From here on the keys come from ITNPTAppMeetingAPI instead of the primary interface. Accepting,
// declining or hanging up a call does not move this status; it changes only when a test sets
// another answer.
uint32_t SimPTApp::GetCallStatus()
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetCallStatus>();
    return m_answers.get(&ITNPTAppMeetingAPI::GetCallStatus);
}

bool SimPTApp::ProbeUserStatus(const SimPTApp::QorString& jid)
{
    m_recorder.log<&ITNPTAppMeetingAPI::ProbeUserStatus>(jid);
    return m_answers.get(&ITNPTAppMeetingAPI::ProbeUserStatus);
}

// The buddy pointer is handed to the recorder and not dereferenced in this method. The variant
// that takes a JID has its own key, so an answer set for one of them does not apply to the other.
int32_t SimPTApp::InviteToVideoCall(ITTNBuddyItem* buddy, const SimPTApp::QorString& templ, int32_t kind)
{
    m_recorder.log<&ITNPTAppMeetingAPI::InviteToVideoCall>(buddy, templ, kind);
    return m_answers.get(&ITNPTAppMeetingAPI::InviteToVideoCall);
}

int32_t SimPTApp::InviteToVideoCallByJID(const SimPTApp::QorString& jid, const SimPTApp::QorString& templ, int32_t kind)
{
    m_recorder.log<&ITNPTAppMeetingAPI::InviteToVideoCallByJID>(jid, templ, kind);
    return m_answers.get(&ITNPTAppMeetingAPI::InviteToVideoCallByJID);
}

// The invitation is neither consumed nor marked as accepted here; this method just passes the
// pointer on to the recorder, and ownership stays where it was.
int32_t SimPTApp::AcceptVideoCall(InvitationItem* invitation, const SimPTApp::QorString& templ, int32_t flags)
{
    m_recorder.log<&ITNPTAppMeetingAPI::AcceptVideoCall>(invitation, templ, flags);
    return m_answers.get(&ITNPTAppMeetingAPI::AcceptVideoCall);
}

int32_t SimPTApp::DeclineVideoCall(InvitationItem* invitation, const SimPTApp::QorString& templ)
{
    m_recorder.log<&ITNPTAppMeetingAPI::DeclineVideoCall>(invitation, templ);
    return m_answers.get(&ITNPTAppMeetingAPI::DeclineVideoCall);
}

int32_t SimPTApp::HangupVideoCall(InvitationItem* invitation, const SimPTApp::QorString& templ)
{
    m_recorder.log<&ITNPTAppMeetingAPI::HangupVideoCall>(invitation, templ);
    return m_answers.get(&ITNPTAppMeetingAPI::HangupVideoCall);
}

int32_t SimPTApp::InviteToScreenShare(ITTNBuddyItem* buddy, const SimPTApp::QorString& templ)
{
    m_recorder.log<&ITNPTAppMeetingAPI::InviteToScreenShare>(buddy, templ);
    return m_answers.get(&ITNPTAppMeetingAPI::InviteToScreenShare);
}

int32_t SimPTApp::AcceptScreenShare(InvitationItem* invitation, const SimPTApp::QorString& templ)
{
    m_recorder.log<&ITNPTAppMeetingAPI::AcceptScreenShare>(invitation, templ);
    return m_answers.get(&ITNPTAppMeetingAPI::AcceptScreenShare);
}

int32_t SimPTApp::DeclineScreenShare(InvitationItem* invitation, const SimPTApp::QorString& templ)
{
    m_recorder.log<&ITNPTAppMeetingAPI::DeclineScreenShare>(invitation, templ);
    return m_answers.get(&ITNPTAppMeetingAPI::DeclineScreenShare);
}

int32_t SimPTApp::HangupScreenShare(InvitationItem* invitation, const SimPTApp::QorString& templ)
{
    m_recorder.log<&ITNPTAppMeetingAPI::HangupScreenShare>(invitation, templ);
    return m_answers.get(&ITNPTAppMeetingAPI::HangupScreenShare);
}

int32_t SimPTApp::StartGroupVideoCall(const std::vector<ITTNBuddyItem*>& buddies, const std::vector<SimPTApp::QorString>& emails, const SimPTApp::QorString& templ, int32_t kind)
{
    m_recorder.log<&ITNPTAppMeetingAPI::StartGroupVideoCall>(buddies, emails, templ, kind);
    return m_answers.get(&ITNPTAppMeetingAPI::StartGroupVideoCall);
}

// The argument order differs from StartGroupVideoCall: flags stands between templ and kind here.
// Both are int32_t, so swapping them would compile and show up only as wrong values in the record.
int32_t SimPTApp::StartGroupVideoCallByJIDs(const std::vector<SimPTApp::QorString>& jids, const std::vector<SimPTApp::QorString>& emails, const SimPTApp::QorString& templ, int32_t flags, int32_t kind)
{
    m_recorder.log<&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs>(jids, emails, templ, flags, kind);
    return m_answers.get(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs);
}

int32_t SimPTApp::JoinGroupVideoCall(InvitationItem* invitation)
{
    m_recorder.log<&ITNPTAppMeetingAPI::JoinGroupVideoCall>(invitation);
    return m_answers.get(&ITNPTAppMeetingAPI::JoinGroupVideoCall);
}

// Empty lists of buddies or e-mails are not rejected: the request is recorded and answered in the
// same way as one with entries.
int32_t SimPTApp::InviteBuddiesToConf(const std::vector<ITTNBuddyItem*>& buddies, const std::vector<SimPTApp::QorString>& emails, const SimPTApp::QorString& meetingId, uint64_t meetingNumber, const SimPTApp::QorString& templ, const SimPTApp::QorString& extra)
{
    m_recorder.log<&ITNPTAppMeetingAPI::InviteBuddiesToConf>(buddies, emails, meetingId, meetingNumber, templ, extra);
    return m_answers.get(&ITNPTAppMeetingAPI::InviteBuddiesToConf);
}

int32_t SimPTApp::InviteBuddiesToConfByJIDs(const std::vector<SimPTApp::QorString>& jids, const std::vector<SimPTApp::QorString>& emails, const SimPTApp::QorString& meetingId, uint64_t meetingNumber, const SimPTApp::QorString& templ, const SimPTApp::QorString& extra)
{
    m_recorder.log<&ITNPTAppMeetingAPI::InviteBuddiesToConfByJIDs>(jids, emails, meetingId, meetingNumber, templ, extra);
    return m_answers.get(&ITNPTAppMeetingAPI::InviteBuddiesToConfByJIDs);
}

// No call state is kept in this file to clear, so GetCallStatus and IsCallOutInProgress answer as
// before once this has run.
void SimPTApp::CleanUpAllCalls()
{
    m_recorder.log<&ITNPTAppMeetingAPI::CleanUpAllCalls>();
}

SimPTApp::QorString SimPTApp::GetJoinMeetingURL(int64_t number)
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetJoinMeetingURL>(number);
    return m_answers.get(&ITNPTAppMeetingAPI::GetJoinMeetingURL);
}

SimPTApp::QorString SimPTApp::GetMeetingInvitationURL(int64_t number)
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetMeetingInvitationURL>(number);
    return m_answers.get(&ITNPTAppMeetingAPI::GetMeetingInvitationURL);
}

bool SimPTApp::HasPrescheduleMeeting()
{
    m_recorder.log<&ITNPTAppMeetingAPI::HasPrescheduleMeeting>();
    return m_answers.get(&ITNPTAppMeetingAPI::HasPrescheduleMeeting);
}

// Confirming does not start a join: neither JoinMeeting nor its error value is involved, and the
// choice made by the user is found in the record alone.
void SimPTApp::WebJoinConfirm(ITNMeetingItem* meeting, bool join, int32_t inSIP)
{
    m_recorder.log<&ITNPTAppMeetingAPI::WebJoinConfirm>(meeting, join, inSIP);
}

bool SimPTApp::ActivateConferenceWindow(const SimPTApp::QorString& first, const SimPTApp::QorString& reason)
{
    m_recorder.log<&ITNPTAppMeetingAPI::ActivateConferenceWindow>(first, reason);
    return m_answers.get(&ITNPTAppMeetingAPI::ActivateConferenceWindow);
}

SimPTApp::QorString SimPTApp::GetCurrentMeetingID()
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetCurrentMeetingID>();
    return m_answers.get(&ITNPTAppMeetingAPI::GetCurrentMeetingID);
}

// The request does not fill the list or announce it to the sink. GetLSCountryInfo returns what
// m_lsCountries holds, whether or not this was called first.
void SimPTApp::RequestLSCountryInfo(int32_t flags)
{
    m_recorder.log<&ITNPTAppAccountAPI::RequestLSCountryInfo>(flags);
}

int32_t SimPTApp::LoginLarkspan(const LarkspanLogin_s& login)
{
    m_recorder.log<&ITNPTAppAccountAPI::LoginLarkspan>(login);
    return m_answers.get(&ITNPTAppAccountAPI::LoginLarkspan);
}

int32_t SimPTApp::LoginLarkspanWithAuthCode(const SimPTApp::QorString& code, const SimPTApp::QorString& country)
{
    m_recorder.log<&ITNPTAppAccountAPI::LoginLarkspanWithAuthCode>(code, country);
    return m_answers.get(&ITNPTAppAccountAPI::LoginLarkspanWithAuthCode);
}

void SimPTApp::SetCountryCode(const SimPTApp::QorString& code)
{
    m_recorder.log<&ITNPTAppAccountAPI::SetCountryCode>(code);
}

int32_t SimPTApp::LoginLarkspanWithLocalToken(int32_t flags)
{
    m_recorder.log<&ITNPTAppAccountAPI::LoginLarkspanWithLocalToken>(flags);
    return m_answers.get(&ITNPTAppAccountAPI::LoginLarkspanWithLocalToken);
}

// The name is not looked up in m_lsCountries; any name gets the one answer set for this method.
int32_t SimPTApp::GetDefaultCountryTypeByName(const SimPTApp::QorString& name)
{
    m_recorder.log<&ITNPTAppAccountAPI::GetDefaultCountryTypeByName>(name);
    return m_answers.get(&ITNPTAppAccountAPI::GetDefaultCountryTypeByName);
}

void SimPTApp::SetCountryType(int32_t type)
{
    m_recorder.log<&ITNPTAppAccountAPI::SetCountryType>(type);
}

void SimPTApp::SwitchMeeting(const SwitchMeeting_s& meeting)
{
    m_recorder.log<&ITNPTAppAccountAPI::SwitchMeeting>(meeting);
}

uint8_t SimPTApp::HandleExternalSchemaAction(const SimPTApp::QorString& url)
{
    m_recorder.log<&ITNPTAppAccountAPI::HandleExternalSchemaAction>(url);
    return m_answers.get(&ITNPTAppAccountAPI::HandleExternalSchemaAction);
}

int32_t SimPTApp::IsAsyncAvaiable()
{
    m_recorder.log<&ITNPTAppAccountAPI::IsAsyncAvaiable>();
    return m_answers.get(&ITNPTAppAccountAPI::IsAsyncAvaiable);
}

// The pointer is returned exactly as stored in m_answers, without passing through offered as
// GetCallHistoryMgr and GetWebService do. The caller must be ready for null when no object was
// set.
IAlternativeHostSupport* SimPTApp::GetAlternativeHostSupport()
{
    m_recorder.log<&ITNPTAppAccountAPI::GetAlternativeHostSupport>();
    return m_answers.get(&ITNPTAppAccountAPI::GetAlternativeHostSupport);
}

bool SimPTApp::CancelRealNameAuthentication()
{
    m_recorder.log<&ITNPTAppAccountAPI::CancelRealNameAuthentication>();
    return m_answers.get(&ITNPTAppAccountAPI::CancelRealNameAuthentication);
}

const SimPTApp::QorString& SimPTApp::GetClientGUID()
{
    m_recorder.log<&ITNPTAppAccountAPI::GetClientGUID>();
    return m_answers.get(&ITNPTAppAccountAPI::GetClientGUID);
}

// The type comes from m_loginType and not from m_answers, so an answer set for this method has no
// effect. An e-mail sign-in against the accounts makes it 100, and a Logout with accounts present
// makes it 102.
int32_t SimPTApp::GetPTLoginType()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetPTLoginType>();
    return m_loginType;
}

bool SimPTApp::IsCallOutInProgress(int32_t* status)
{
    // The recorder gets the pointer itself, before the status is written through it.
    m_recorder.log<&ITNPTAppPrimaryAPI::IsCallOutInProgress>(status);
    // Callers that want just the yes or no may pass null. Otherwise the status is written whatever
    // the return value is, so false can come together with a nonzero status.
    if (status)
        *status = m_callOutStatus;
    return m_answers.get(&ITNPTAppPrimaryAPI::IsCallOutInProgress);
}

// Both parameters are outputs, so the record has no arguments. They are overwritten
// unconditionally, and empty strings replace the caller's values if the stored pair is empty.
void SimPTApp::GetSavedVelaUser(QorString& first, QorString& second)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetSavedVelaUser>();
    first = m_savedVelaUser.first;
    second = m_savedVelaUser.second;
}

bool SimPTApp::CheckForUpdates(int32_t& available, int32_t flags, int32_t extra)
{
    // The parameter available is left out of the record because it is an output: what it holds on
    // entry is just the caller's leftover value.
    m_recorder.log<&ITNPTAppPrimaryAPI::CheckForUpdates>(flags, extra);
    // This is set independently of the return value. A test simulating a found update has to set
    // both m_updateAvailable and the answer for this method.
    available = m_updateAvailable;
    return m_answers.get(&ITNPTAppPrimaryAPI::CheckForUpdates);
}

int32_t SimPTApp::GetTrackingFieldCount()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetTrackingFieldCount>();
    // This is the upper bound for GetTrackingFieldInfo: a count of 3 means that indexes 0 to 2 are
    // valid.
    return static_cast<int32_t>(m_trackingFields.size());
}

bool SimPTApp::GetTrackingFieldInfo(int32_t index, TrackingField_s& field)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetTrackingFieldInfo>(index);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number. With three fields, -1 and 3 both return false and leave the caller's field
    // untouched, though the call has already been recorded.
    if (index < 0 || static_cast<size_t>(index) >= m_trackingFields.size())
        return false;
    field = m_trackingFields[static_cast<size_t>(index)];
    return true;
}

bool SimPTApp::JoinMeeting(int32_t& error, const QorString& userName, int64_t number, const QorString& extra,
                           int32_t flags, int32_t options)
{
    m_recorder.log<&ITNPTAppMeetingAPI::JoinMeeting>(userName, number, extra, flags, options);
    // The error is written even when the answer is true, and the two are not kept consistent here:
    // a test that simulates a failed join sets m_joinError and a false answer together.
    error = m_joinError;
    return m_answers.get(&ITNPTAppMeetingAPI::JoinMeeting);
}

const std::vector<ILarkspanCountryEntry*>* SimPTApp::GetLSCountryInfo()
{
    m_recorder.log<&ITNPTAppAccountAPI::GetLSCountryInfo>();
    // Null means that no list was set, whereas a list that was set but has no entries gives a
    // pointer to an empty vector. The vector stays owned by m_lsCountries, so the pointer must not
    // be deleted or used after that member is replaced.
    return m_lsCountries ? &*m_lsCountries : nullptr;
}

int32_t SimPTApp::GetLSSavedInfo(LarkspanLogin_s& login)
{
    m_recorder.log<&ITNPTAppAccountAPI::GetLSSavedInfo>();
    // Here 1 means that nothing is saved and 0 means success, the reverse of the methods returning
    // bool. On 1 the caller's login keeps its previous contents.
    if (!m_lsSavedInfo)
        return 1;
    login = *m_lsSavedInfo;
    return 0;
}

// Reading the error does not clear it, so repeated calls give the same kind and code. The failure
// of an e-mail sign-in does not end up here either, as finishSignIn does not write this member.
void SimPTApp::GetLSLastLoginError(int32_t& kind, QorString& code)
{
    m_recorder.log<&ITNPTAppAccountAPI::GetLSLastLoginError>();
    kind = m_lsLastLoginError.first;
    code = m_lsLastLoginError.second;
}

int32_t SimPTApp::GetSavedLSPhone(QorString& phone, QorString& extension)
{
    m_recorder.log<&ITNPTAppAccountAPI::GetSavedLSPhone>();
    // The stored tuple holds the return value in element 0, the phone in 1 and the extension in 2.
    // Both strings are copied whatever element 0 says, so a result that signals failure still
    // overwrites the caller's values.
    phone = std::get<1>(m_savedLSPhone);
    extension = std::get<2>(m_savedLSPhone);
    return std::get<0>(m_savedLSPhone);
}

int32_t SimPTApp::GetQuilloState(QuilloState_s& state)
{
    m_recorder.log<&ITNPTAppAccountAPI::GetQuilloState>();
    // Follows the convention of GetLSSavedInfo: 1 with the output untouched if no state was set, 0
    // once it has been copied.
    if (!m_quilloState)
        return 1;
    state = *m_quilloState;
    return 0;
}

bool SimPTApp::JoinFromIconTray(int32_t& error, const JoinMeetingRequest_s& request)
{
    m_recorder.log<&ITNPTAppAccountAPI::JoinFromIconTray>(request);
    // The member is shared with JoinMeeting, so one m_joinError serves both ways of joining. The
    // return values remain separate, because each method looks up its own key.
    error = m_joinError;
    return m_answers.get(&ITNPTAppAccountAPI::JoinFromIconTray);
}

} // namespace sim
