/*
 * Simulates the pre-meeting application behind its several interface tables. Interface methods log
 * the call and then answer from one of three sources: a field of this object, a helper object it
 * holds, or the configurable m_answers. Some of them do nothing beyond logging. Helper getters
 * pass through offered with a PTAppHelper key, the same key setHelperAvailable uses to mark a
 * helper absent. The state functions at the end change the fields that later calls report, without
 * logging anything themselves.
 */
#include "sim/SimPTApp.h"

namespace sim {

namespace {

// What the pre-meeting application answers from its own state.
const OwnAnswers& simPTAppOwnAnswers()
{
    // Built once on first use and shared by the instances. It lists methods that answer from their
    // own state or with a fixed result, and for field-backed ones the text names the function that
    // controls the answer. Methods that return m_answers.get(...), such as StartMeeting or
    // NavigateVendorURL, are not in it, so moving a method from one kind to the other means
    // changing this list as well.
    static const OwnAnswers table("pre-meeting application", {
        answeredByField<&ITNPTAppPrimaryAPI::GetMeetingHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetBuddyHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetSettingHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetMessenger>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetFileContentMgr>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetLinkCrawler>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetGroupMemberReader>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetMessageEventHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetUnsupportMessageHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetMessageTemplateHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetPrivateStickerMgr>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetNotificationSettingMgr>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetFBAuthHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetUserProfile>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetIMHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetRealNameAuthHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetBreakoutHelper>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetCallHistoryMgr>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetWebService>("setHelperAvailable(...)"),
        answeredByCall<&ITNPTAppPrimaryAPI::DataOperation>(),
        answeredByField<&ITNPTAppPrimaryAPI::GetCurrentMeetingItem>("setInMeeting(...) and currentMeetingItem()"),
        answeredByField<&ITNPTAppPrimaryAPI::CanAccessVelaWebservice>("setCanAccessVelaWebservice(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetMyName>("setSignedInUser(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetBossCount>("setBosses(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetBossInfo>("setBosses(...) or setFailingBossReads(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetTeleConfInfo>("setTeleConfInfo(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetH323Password>("setH323Password(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetProxyCredential>("setProxyCredential(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::IsFeedbackOff>("setPolicies(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::IsRecordOff>("setPolicies(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::IsSupportCMR>("setPolicies(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetEmailInvitationBody>("setInvitationTexts(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetEmailInvitationTitle>("setInvitationTexts(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetJoinURL>("setInvitationTexts(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetPrivacyConsent>("privacyConsent()"),
        answeredByField<&ITNPTAppPrimaryAPI::GetPTLoginType>("setLoginType(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetTrackingFieldCount>("setTrackingFields(...)"),
        answeredByField<&ITNPTAppPrimaryAPI::GetTrackingFieldInfo>("setTrackingFields(...)"),
        answeredByCall<&ITNPTAppPrimaryAPI::RegisterSink>(),
        answeredByCall<&ITNPTAppPrimaryAPI::SendCommandToConf>(),
        answeredByCall<&ITNPTAppUnusedAPI::UnusedReserved_0>(),
        answeredByField<&ITNPTAppScheduleAPI::IsScheduleMeetingSupported>("setScheduleMeetingSupported(...)"),
        answeredByCall<&ITNPTAppScheduleAPI::ScheduleReserved_0>(),
        answeredByField<&ITNPTAppMeetingAPI::GetActiveMeetingNumber>("setActiveMeeting(...)"),
        answeredByField<&ITNPTAppMeetingAPI::GetActiveMeetingId>("setActiveMeeting(...)"),
        answeredByField<&ITNPTAppAccountAPI::GetUserService>("setHelperAvailable(...)"),
        answeredByField<&ITNPTAppAccountAPI::GetLSCountryInfo>("setLSCountries(...)"),
        answeredByField<&ITNPTAppAccountAPI::GetLSSavedInfo>("setLSSavedInfo(...)"),
        answeredByField<&ITNPTAppAccountAPI::GetSavedLSPhone>("setSavedLSPhone(...)"),
        answeredByField<&ITNPTAppAccountAPI::GetQuilloState>("setQuilloState(...)"),
        answeredByCall<&ITNPTAppAccountAPI::RegisterUserServiceSink>(),
    });
    return table;
}

} // namespace

// The log is handed on to the helpers, so their calls and those of the application go to the same
// place. SimMeetingHelper receives *m_userProfile, so m_userProfile must be declared before
// m_meetingHelper in the class: members are initialised in declaration order, not in the order
// written here.
SimPTApp::SimPTApp(CallLog& log)
    : m_recorder(log)
    , m_answers(simPTAppOwnAnswers())
    , m_userProfile(std::make_unique<SimUserProfile>(log))
    , m_meetingHelper(std::make_unique<SimMeetingHelper>(log, *m_userProfile))
    , m_userService(std::make_unique<SimUserService>(log))
    , m_buddyHelper(log)
    , m_settingHelper(log)
    , m_messenger(log)
    , m_fileContentMgr(log)
    , m_linkCrawler(log)
    , m_groupMemberReader(log)
    , m_messageEventHelper(log)
    , m_unsupportMessageHelper(log)
    , m_messageTemplateHelper(log)
    , m_privateStickerMgr(log)
    , m_notificationSettingMgr(log)
    , m_fbAuthHelper(log)
    , m_imHelper(log)
    , m_realNameAuthHelper(log)
    , m_currentMeetingItem(log, "current meeting")
    , m_breakoutHelper(log)
    , m_privacyConsent(log)
    , m_callHistoryMgr(log)
    , m_webService(log)
{
    // Runs in the body, when the recorder, the answers and the helpers have all been constructed.
    answerAddOnChecks();
}

// Members held by std::unique_ptr need their complete types at the point where the destructor is
// defined, which is here.
SimPTApp::~SimPTApp() = default;

// Primary table.

int SimPTApp::RegisterSink(ITNPTAppSink* sink)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::RegisterSink>(sink);
    // Only the latest sink is kept, and null is accepted. The return value is 0 in either case.
    m_sink = sink;
    return 0;
}

// This getter sets the pattern for the other helper getters: log first, so that the request is
// recorded whatever the outcome, then let offered decide with the helper's key and the object. A
// new getter needs its own key, since reusing one would tie the availability of two helpers
// together.
ITNPTMeetingHelper* SimPTApp::GetMeetingHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetMeetingHelper>();
    return offered<ITNPTMeetingHelper>(PTAppHelper::MeetingHelper, m_meetingHelper.get());
}

ITTNPTBuddyHelper* SimPTApp::GetBuddyHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetBuddyHelper>();
    return offered<ITTNPTBuddyHelper>(PTAppHelper::BuddyHelper, &m_buddyHelper);
}

ITNPTSettingHelper* SimPTApp::GetSettingHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetSettingHelper>();
    return offered<ITNPTSettingHelper>(PTAppHelper::SettingHelper, &m_settingHelper);
}

// The messenger is a member of this object, so the returned pointer is not the caller's to delete
// and ends with the application. The same goes for the other helpers.
IVelaMessenger* SimPTApp::GetMessenger()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetMessenger>();
    return offered<IVelaMessenger>(PTAppHelper::Messenger, &m_messenger);
}

FileContentMgr* SimPTApp::GetFileContentMgr()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetFileContentMgr>();
    return offered<FileContentMgr>(PTAppHelper::FileContentMgr, &m_fileContentMgr);
}

LinkCrawler* SimPTApp::GetLinkCrawler()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetLinkCrawler>();
    return offered<LinkCrawler>(PTAppHelper::LinkCrawler, &m_linkCrawler);
}

GroupMemberReader* SimPTApp::GetGroupMemberReader()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetGroupMemberReader>();
    return offered<GroupMemberReader>(PTAppHelper::GroupMemberReader, &m_groupMemberReader);
}

MessageEventHelper* SimPTApp::GetMessageEventHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetMessageEventHelper>();
    return offered<MessageEventHelper>(PTAppHelper::MessageEventHelper, &m_messageEventHelper);
}

UnsupportMessageHelper* SimPTApp::GetUnsupportMessageHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetUnsupportMessageHelper>();
    return offered<UnsupportMessageHelper>(PTAppHelper::UnsupportMessageHelper, &m_unsupportMessageHelper);
}

MessageTemplateHelper* SimPTApp::GetMessageTemplateHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetMessageTemplateHelper>();
    return offered<MessageTemplateHelper>(PTAppHelper::MessageTemplateHelper, &m_messageTemplateHelper);
}

IPrivateStickerMgr* SimPTApp::GetPrivateStickerMgr()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetPrivateStickerMgr>();
    return offered<IPrivateStickerMgr>(PTAppHelper::PrivateStickerMgr, &m_privateStickerMgr);
}

NotificationSettingMgr* SimPTApp::GetNotificationSettingMgr()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetNotificationSettingMgr>();
    return offered<NotificationSettingMgr>(PTAppHelper::NotificationSettingMgr, &m_notificationSettingMgr);
}

IFBAuthHelper* SimPTApp::GetFBAuthHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetFBAuthHelper>();
    return offered<IFBAuthHelper>(PTAppHelper::FBAuthHelper, &m_fbAuthHelper);
}

ITTNPTUserProfile* SimPTApp::GetUserProfile()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetUserProfile>();
    // This is the same profile object that the meeting helper was constructed with, so both work
    // on one state.
    return offered<ITTNPTUserProfile>(PTAppHelper::UserProfile, m_userProfile.get());
}

ITTNIMHelper* SimPTApp::GetIMHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetIMHelper>();
    return offered<ITTNIMHelper>(PTAppHelper::IMHelper, &m_imHelper);
}

ITNMeetingItem* SimPTApp::GetCurrentMeetingItem()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetCurrentMeetingItem>();
    // Depends on m_inMeeting and not on the set of absent helpers. The item itself exists all the
    // time; outside a meeting the caller gets null.
    return m_inMeeting ? &m_currentMeetingItem : nullptr;
}

ITNPTRealNameAuthHelper* SimPTApp::GetRealNameAuthHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetRealNameAuthHelper>();
    return offered<ITNPTRealNameAuthHelper>(PTAppHelper::RealNameAuthHelper, &m_realNameAuthHelper);
}

bool SimPTApp::CanAccessVelaWebservice()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::CanAccessVelaWebservice>();
    return m_canAccessWebservice;
}

bool SimPTApp::GetMyName(QorString& name)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetMyName>();
    // The flag decides, not the name: a signed-in user with an empty name still gives true. When
    // signed out, the caller's string is left unchanged.
    if (!m_signedIn)
        return false;
    name = m_userName;
    return true;
}

int32_t SimPTApp::GetBossCount()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetBossCount>();
    // Counts all bosses, including those whose GetBossInfo is set to fail, so a caller looping up
    // to this count can still meet a failed read.
    return static_cast<int32_t>(m_bosses.size());
}

bool SimPTApp::GetBossInfo(int32_t index, BossInfo& info)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetBossInfo>(index);
    // The negative check must come before the cast to size_t. With two bosses, indexes 0 and 1 are
    // in range, while -1 and 2 are refused; an index in m_failingBossReads is refused even when it
    // is in range. In these cases info stays unchanged.
    if (index < 0 || static_cast<size_t>(index) >= m_bosses.size() || m_failingBossReads.contains(index))
        return false;
    info = m_bosses[static_cast<size_t>(index)];
    return true;
}

bool SimPTApp::SendCommandToConf(int32_t code, const QorString& data, const QorString& extra)
{
    // The profile sent to the meeting side carries presence secrets.
    const std::string masked = maskJsonMembers(data.view(), { "velaPresenceToken", "velaPresencePassword" });
    // The readable text is built here from the masked copy instead of being derived from the
    // arguments, which follow in their original form. A new secret member in the data has to be
    // added to the list of names above, because masking goes by name.
    m_recorder.logWithText<&ITNPTAppPrimaryAPI::SendCommandToConf>(
        formatArguments(code, QorString(std::string_view(masked)), extra), code, data, extra);
    return true;
}

// Fills all five outputs or none: without stored information it returns false before the first
// assignment. The outputs are not part of the log entry, as they hold nothing meaningful at the
// time of the call.
bool SimPTApp::GetTeleConfInfo(QorString& callInNumber, QorString& h323Gateway, int32_t& phoneId, int64_t& accessCode,
                               QorString& tollFreeNumber)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetTeleConfInfo>();
    if (!m_teleConfInfo)
        return false;
    callInNumber = m_teleConfInfo->callInNumber;
    h323Gateway = m_teleConfInfo->h323Gateway;
    phoneId = m_teleConfInfo->phoneId;
    accessCode = m_teleConfInfo->accessCode;
    tollFreeNumber = m_teleConfInfo->tollFreeNumber;
    return true;
}

bool SimPTApp::GetH323Password(QorString& password)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetH323Password>();
    // A password that was never set gives false, whereas one set to an empty string gives true
    // with an empty result.
    if (!m_h323Password)
        return false;
    password = *m_h323Password;
    return true;
}

ITNPTBreakoutHelper* SimPTApp::GetBreakoutHelper()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetBreakoutHelper>();
    return offered<ITNPTBreakoutHelper>(PTAppHelper::BreakoutHelper, &m_breakoutHelper);
}

// Returns 1 when a credential is stored and 0 otherwise, and on 0 no output is written. The url is
// logged but does not choose between credentials.
int SimPTApp::GetProxyCredential(const QorString& url, int32_t& port, QorString& host, int32_t& type,
                                 QorString& userName, QorString& password)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetProxyCredential>(url);
    if (!m_proxyCredential)
        return 0;
    // Only the user name and password come from the stored pair. Port, host and type are reset so
    // that the caller does not go on with old values in them.
    port = 0;
    host.Empty();
    type = 0;
    userName = m_proxyCredential->first;
    password = m_proxyCredential->second;
    return 1;
}

// Has no result and changes no state; the log entry is the only effect.
void SimPTApp::RetrieveAccountInfo() { m_recorder.log<&ITNPTAppPrimaryAPI::RetrieveAccountInfo>(); }

bool SimPTApp::IsFeedbackOff()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsFeedbackOff>();
    // This flag and the two returned by IsRecordOff and IsSupportCMR are set together by
    // setPolicies.
    return m_feedbackOff;
}

bool SimPTApp::IsRecordOff()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsRecordOff>();
    return m_recordOff;
}

bool SimPTApp::IsSupportCMR()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsSupportCMR>();
    return m_supportCMR;
}

bool SimPTApp::IsFileTransferDisabled()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::IsFileTransferDisabled>();
    // No field backs this answer; it is looked up in m_answers by the method pointer, which must
    // name the same method as the log call above.
    return m_answers.get(&ITNPTAppPrimaryAPI::IsFileTransferDisabled);
}

bool SimPTApp::NavigateVendorURL(const QorString& url, int32_t action)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::NavigateVendorURL>(url, action);
    // The url and action are only logged. Nothing is opened, and the result does not depend on
    // them.
    return m_answers.get(&ITNPTAppPrimaryAPI::NavigateVendorURL);
}

// Shared lookup for the three invitation getters. The member pointer picks the text, so GetJoinURL
// passes &InvitationTexts::joinURL and gets that field for the meeting. An unknown meeting id
// gives false and leaves answer alone; a known meeting gives true even if the chosen text is
// empty.
bool SimPTApp::invitationText(const QorString& meetingId, QorString InvitationTexts::*text, QorString& answer) const
{
    const auto found = m_invitationTexts.find(meetingId);
    if (found == m_invitationTexts.end())
        return false;
    answer = found->second.*text;
    return true;
}

bool SimPTApp::GetEmailInvitationBody(const QorString& meetingId, QorString& body)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetEmailInvitationBody>(meetingId);
    return invitationText(meetingId, &InvitationTexts::body, body);
}

bool SimPTApp::GetEmailInvitationTitle(const QorString& meetingId, QorString& title)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetEmailInvitationTitle>(meetingId);
    return invitationText(meetingId, &InvitationTexts::title, title);
}

bool SimPTApp::GetJoinURL(const QorString& meetingId, QorString& url)
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetJoinURL>(meetingId);
    return invitationText(meetingId, &InvitationTexts::joinURL, url);
}

void SimPTApp::RefreshCalendarConfig() { m_recorder.log<&ITNPTAppPrimaryAPI::RefreshCalendarConfig>(); }

IQorPrivacyConsent* SimPTApp::GetPrivacyConsent()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetPrivacyConsent>();
    // Unlike the helper getters this does not go through offered, so the result is never null and
    // setHelperAvailable has no influence on it.
    return &m_privacyConsent;
}

// User-interface command log table.

void SimPTApp::IconTray(int32_t command, const QorString& param)
{
    // The methods of this table only record the command and its parameter. They neither interpret
    // the command nor change any state.
    m_recorder.log<&ITNPTAppUICommandLogAPI::IconTray>(command, param);
}

void SimPTApp::SettingDlg(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::SettingDlg>(command, param);
}

// Takes two counts where the other commands of this table take a text parameter.
void SimPTApp::StartGroupVideo(int32_t command, uint32_t buddyCount, uint32_t emailCount)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::StartGroupVideo>(command, buddyCount, emailCount);
}

void SimPTApp::BuddyList(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::BuddyList>(command, param);
}

void SimPTApp::ChatWindow(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::ChatWindow>(command, param);
}

void SimPTApp::MainWindow(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::MainWindow>(command, param);
}

void SimPTApp::BubbleWindow(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::BubbleWindow>(command, param);
}

void SimPTApp::LoginWindow(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::LoginWindow>(command, param);
}

void SimPTApp::InviteBuddyWindow(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::InviteBuddyWindow>(command, param);
}

void SimPTApp::CallingWindow(int32_t command, const QorString& param)
{
    m_recorder.log<&ITNPTAppUICommandLogAPI::CallingWindow>(command, param);
}

// Tables without operations yet.

int SimPTApp::UnusedReserved_0()
{
    m_recorder.log<&ITNPTAppUnusedAPI::UnusedReserved_0>();
    return 0;
}

int SimPTApp::ScheduleReserved_0()
{
    m_recorder.log<&ITNPTAppScheduleAPI::ScheduleReserved_0>();
    return 0;
}

// Meeting table.

bool SimPTApp::GetActiveMeetingNumber(QorString& number)
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetActiveMeetingNumber>();
    // Zero stands for no active meeting, in which case number is left unchanged.
    if (m_activeMeetingNumber == 0)
        return false;
    // Plain decimal digits without grouping, so 123456789 becomes the text 123456789.
    number = QorString(std::to_string(m_activeMeetingNumber));
    return true;
}

uint64_t SimPTApp::GetActiveMeetingId()
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetActiveMeetingId>();
    // Reads the same field as GetActiveMeetingNumber, so id and number agree here. Without a
    // meeting this returns 0 where the other returns false.
    return m_activeMeetingNumber;
}

bool SimPTApp::StartMeeting(int64_t number)
{
    m_recorder.log<&ITNPTAppMeetingAPI::StartMeeting>(number);
    // Keeps the requested number even if the configured answer below is false. The active meeting
    // is not touched, so GetActiveMeetingNumber does not change through this call.
    m_startedMeetingNumber = number;
    return m_answers.get(&ITNPTAppMeetingAPI::StartMeeting);
}

void SimPTApp::StartScheduleConfirm(int64_t number, bool join)
{
    // Both arguments are only logged; no meeting is started or joined, and m_startedMeetingNumber
    // stays as it was.
    m_recorder.log<&ITNPTAppMeetingAPI::StartScheduleConfirm>(number, join);
}

int32_t SimPTApp::SendDirectShareRequest(const DirectShareRequest_s& request)
{
    m_recorder.log<&ITNPTAppMeetingAPI::SendDirectShareRequest>(request);
    // The answer is independent of the request, which only goes to the log.
    return m_answers.get(&ITNPTAppMeetingAPI::SendDirectShareRequest);
}

int32_t SimPTApp::GetPresentationStatus()
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetPresentationStatus>();
    return m_answers.get(&ITNPTAppMeetingAPI::GetPresentationStatus);
}

SimPTApp::QorString SimPTApp::GetDirectShareRoomName()
{
    m_recorder.log<&ITNPTAppMeetingAPI::GetDirectShareRoomName>();
    return m_answers.get(&ITNPTAppMeetingAPI::GetDirectShareRoomName);
}

bool SimPTApp::OpenMeetingLink(const QorString& url)
{
    m_recorder.log<&ITNPTAppMeetingAPI::OpenMeetingLink>(url);
    return m_answers.get(&ITNPTAppMeetingAPI::OpenMeetingLink);
}

// Scheduling table.

int32_t SimPTApp::IsScheduleMeetingSupported()
{
    m_recorder.log<&ITNPTAppScheduleAPI::IsScheduleMeetingSupported>();
    // Hands back the stored integer unchanged rather than reducing it to true or false.
    return m_scheduleMeetingSupported;
}

void SimPTApp::SetOnPremDomain(const QorString& domain)
{
    m_recorder.log<&ITNPTAppScheduleAPI::SetOnPremDomain>(domain);
}

// Account table.

int SimPTApp::RegisterUserServiceSink(IVelaUserServiceSink* sink)
{
    m_recorder.log<&ITNPTAppAccountAPI::RegisterUserServiceSink>(sink);
    // Held apart from the sink of RegisterSink, so registering one does not replace the other. The
    // latest call wins, and null clears it.
    m_userServiceSink = sink;
    return 0;
}

IVelaUserService* SimPTApp::GetUserService()
{
    m_recorder.log<&ITNPTAppAccountAPI::GetUserService>();
    return offered<IVelaUserService>(PTAppHelper::UserService, m_userService.get());
}

// State.

void SimPTApp::setSignedInUser(const QorString& name, const QorString& email)
{
    // Name and e-mail address are replaced together with the flag, so a second sign-in without
    // signing out leaves nothing of the previous user.
    m_signedIn = true;
    m_userName = name;
    m_userEmail = email;
}

void SimPTApp::setSignedOut()
{
    // Clearing the flag is what makes GetMyName fail; the strings are emptied as well so that no
    // data of the former user remains in the fields.
    m_signedIn = false;
    m_userName.Empty();
    m_userEmail.Empty();
}

// Sets all three policies at once, so a caller that wants to change one must pass the current
// values of the other two.
void SimPTApp::setPolicies(bool feedbackOff, bool recordOff, bool supportCMR)
{
    m_feedbackOff = feedbackOff;
    m_recordOff = recordOff;
    m_supportCMR = supportCMR;
}

void SimPTApp::setHelperAvailable(PTAppHelper helper, bool available)
{
    // The set holds the absent helpers, so a helper that was never mentioned counts as available.
    // Repeating a call changes nothing. The helper object is neither created nor destroyed here,
    // so its state survives a period of absence and pointers handed out earlier remain valid.
    if (available)
        m_absentHelpers.erase(helper);
    else
        m_absentHelpers.insert(helper);
}

} // namespace sim
