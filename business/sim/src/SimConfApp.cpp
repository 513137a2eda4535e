/*
 * Plays the conference for tests: a call is logged, then answered from the table m_answers or from
 * fields the test sets. It owns the simulated parts (audio, video, share, chat and so on) and
 * hands them out through getters, where a test can declare a part absent. Users are kept by id in
 * m_users and in order of joining in m_roster, and move to m_leftUsers when removed; the user
 * lists read these through functions given at construction. Some commands feed back into later
 * answers, while several user queries answer as if empty until m_meetingRunning is set.
 */
#include "sim/SimConfApp.h"

#include <algorithm>
#include <iterator>

namespace sim {

namespace {

// What the conference answers from its own state.
const OwnAnswers& simConfAppOwnAnswers()
{
    // Built once and shared by all conferences. A row by field quotes the setup call, option or
    // user property that decides the answer; a row by call stands for a method that needs no such
    // setup text.
    static const OwnAnswers table("conference", {
        answeredByField<&IQorConfMgrAPI::HandleUserCmd>("setCommandResult(...)"),
        answeredByField<&IQorConfMgrAPI::HandleConfCmd>("setCommandResult(...)"),
        answeredByField<&IQorConfMgrAPI::JoinMeetingByID>("setCommandResult(...)"),
        answeredByField<&IQorConfMgrAPI::SetScreenName>("setCommandResult(...)"),
        answeredByField<&IQorConfMgrAPI::RememberScreenName>("setCommandResult(...)"),
        answeredByField<&IQorConfMgrAPI::ReplyMeetingInfo>("setCommandResult(...)"),
        answeredByField<&IQorConfMgrAPI::IsShowConnectedTime>("setShowConnectedTime(...)"),
        answeredByField<&IQorConfMgrAPI::GetUserCount>("addUser(...)"),
        answeredByField<&IQorConfMgrAPI::GetUserById>("addUser(...)"),
        answeredByField<&IQorConfMgrAPI::GetClosedCaptionEditor>("addUser(...) and its info().ccEditor"),
        answeredByField<&IQorConfMgrAPI::GetUserCountWithoutWaiting>("addUser(...) and its info().silentModeState"),
        answeredByField<&IQorConfMgrAPI::GetPureCallInUserCount>("addUser(...) and its setPureCallInUser(...)"),
        answeredByField<&IQorConfMgrAPI::IsCurrentCorpUser>("setCurrentCorpUser(...)"),
        answeredByField<&IQorConfMgrAPI::IsCurrentPaidUser>("setCurrentPaidUser(...)"),
        answeredByField<&IQorConfMgrAPI::GetLastNetworkErrorCode>("setLastNetworkErrorCode(...)"),
        answeredByField<&IQorConfMgrAPI::GetActiveSpeakerName>("setActiveSpeakerName(...)"),
        answeredByField<&IQorConfMgrAPI::GetPTLoginInfo>("setPTLoginInfo(...)"),
        answeredByField<&IQorConfMgrAPI::GetJoinMeetingHistory>("setJoinHistory(...) or setJoinHistoryFails(...)"),
        answeredByField<&IQorConfMgrAPI::ClearJoinMeetingHistory>("setClearJoinHistoryFails(...)"),
        answeredByField<&IQorConfMgrAPI::GetCallMeHistory>("setCallMeHistory(...) or setCallMeHistoryFails(...)"),
        answeredByCall<&IQorConfMgrAPI::AddCallMeHistory>(),
        answeredByCall<&IQorConfMgrAPI::UpdateMeetingReminder>(),
        answeredByCall<&IQorConfMgrAPI::SetShowConnectedTime>(),
        answeredByCall<&IQorConfMgrAPI::ClearCallMeHistory>(),
        answeredByField<&IQorConfMgrAPI::IsNotJoinAudioByDefault>("setNotJoinAudioByDefault(...)"),
        answeredByField<&IQorConfMgrAPI::IsTurnOffVideoByDefault>("setTurnOffVideoByDefault(...)"),
        answeredByField<&IQorConfMgrAPI::SendPairingCode>("setPairingAccepted(...)"),
        answeredByField<&IQorConfMgrAPI::CheckCastrelUpdate>("setCastrelUpdate(...)"),
        answeredByField<&IQorConfMgrAPI::GetProxyCredentialForURL>("setProxyCredential(...)"),
        answeredByField<&IQorConfMgrAPI::GetWaitingRoomInfo>("setWaitingRoom(...)"),
        answeredByField<&IQorConfMgrAPI::IsPopupParticipantWindowEnabled>("options().popupParticipantWindow"),
        answeredByField<&IQorConfMgrAPI::IsPopupChatWindowEnabled>("options().popupChatWindow"),
        answeredByField<&IQorConfMgrAPI::GetProjectorMode>("options().projectorMode"),
        answeredByField<&IQorConfMgrAPI::CanStartMyVideo>("options().canStartMyVideo"),
        answeredByField<&IQorConfMgrAPI::IsPreviewVideoWhileWaiting>("options().previewWhileWaiting"),
        answeredByField<&IQorConfMgrAPI::RemoveWebinarAttendee>("qaComponent().addAttendee(...)"),
        answeredByField<&IQorConfMgrAPI::GetConfStatusObj>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetAudioObj>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetVideoObj>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetShareObj>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetAnnotationObj>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetRecordObj>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetQAComponent>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetRaiseHandInWebinar>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetChatInWebinar>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetChatComponent>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetAttentionTrackMgr>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetFeedbackMgr>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetPollObj>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetBOMgr>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetUserList>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetRemoteControlUserList>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetConfContext>("setPartAvailable(...)"),
        answeredByField<&IQorConfMgrAPI::GetPrivacyConsent>("setPartAvailable(...)"),
        answeredByCall<&IQorConfMgrAPI::RegisterDeviceUISink>(),
        answeredByCall<&IQorConfMgrAPI::ReportConfResultCode>(),
        answeredByCall<&IQorConfMgrAPI::ShowInviteWindow>(),
        answeredByCall<&IQorConfMgrAPI::SendConfCommandText>(),
        answeredByCall<&IQorConfMgrAPI::ResponseRemoteSupport>(),
        answeredByCall<&IQorConfMgrAPI::RestartForRemoteSupport>(),
        answeredByCall<&IQorConfMgrAPI::CheckCloudStorage>(),
        answeredByCall<&IQorConfMgrAPI::RequestUserCMRStorageInfo>(),
        answeredByCall<&IQorConfMgrAPI::SetConnectVOIPTipDone>(),
        answeredByCall<&IQorConfMgrAPI::SetPlayChime>(),
        answeredByCall<&IQorConfMgrAPI::SetWaitingRoomOnEntry>(),
        answeredByCall<&IQorConfMgrAPI::ClaimHostByLogin>(),
        answeredByCall<&IQorConfMgrAPI::SendConfCommand>(),
        answeredByField<&IQorConfMgrAPI::IsPanelistVoteAllowed>("setPanelistVoteAllowed(...)"),
        answeredByField<&IQorConfMgrAPI::IsAllowAskQuestionAnonymously>("qaOptions().askAnonymously"),
        answeredByField<&IQorConfMgrAPI::IsAllowAttendeeViewAllQuestion>("qaOptions().attendeeViewAll"),
        answeredByField<&IQorConfMgrAPI::IsAllowAttendeeUpvoteQuestion>("qaOptions().attendeeUpvote"),
        answeredByField<&IQorConfMgrAPI::IsAllowAttendeeAnswerQuestion>("qaOptions().attendeeAnswer"),
        answeredByField<&IQorConfMgrAPI::GetUserByJID>("addUser(...) and its answers().set(&IQorUser::GetJID, ...)"),
        answeredByCall<&IQorConfMgrAPI::SetSelectAudioDeviceDone>(),
        answeredByCall<&IQorConfMgrAPI::ReplyWebinarRegistration>(),
        answeredByCall<&IQorConfMgrAPI::RequestSignIn>(),
        answeredByCall<&IQorConfMgrAPI::SetPopupParticipantWindowEnable>(),
        answeredByCall<&IQorConfMgrAPI::SetPopupChatWindowEnable>(),
        answeredByCall<&IQorConfMgrAPI::SetProjectorMode>(),
        answeredByField<&IQorConfMgrAPI::GetCCHistoryCount>("addCaptionLine(...)"),
        answeredByField<&IQorConfMgrAPI::GetCCHistoryItem>("addCaptionLine(...)"),
        answeredByCall<&IQorConfMgrAPI::SendCCRealtimeText>(),
        answeredByField<&IQorConfMgrAPI::SendChat>("chat().setSendsRefused(...)"),
        answeredByField<&IQorConfMgrAPI::SendWebinarChatToAllPanelists>("chat().setSendsRefused(...)"),
        answeredByField<&IQorConfMgrAPI::SendWebinarChatToIndividual>("chat().setSendsRefused(...)"),
        answeredByField<&IQorConfMgrAPI::GetChatMessageCount>("chat().addMessage(...)"),
        answeredByField<&IQorConfMgrAPI::GetChatMessageIDByIndex>("chat().addMessage(...)"),
        answeredByField<&IQorConfMgrAPI::GetChatMessageItemByID>("chat().addMessage(...)"),
        answeredByField<&IQorConfMgrAPI::GetChatMessageInfoByID>("chat().addMessage(...)"),
        answeredByField<&IQorConfMgrAPI::IsAllowAttendeeChat>("chat().setAttendeeChatAllowed(...)"),
        answeredByCall<&IQorConfMgrAPI::SendChatFile>(),
        answeredByCall<&IQorConfMgrAPI::DownloadChatFile>(),
        answeredByCall<&IQorConfMgrAPI::PauseChatFileTransfer>(),
        answeredByCall<&IQorConfMgrAPI::ResumeChatFileTransfer>(),
        answeredByCall<&IQorConfMgrAPI::CancelChatFileTransfer>(),
        answeredByCall<&IQorConfMgrAPI::SaveChat>(),
        answeredByCall<&IQorConfMgrAPI::SetChatLabels>(),
    });
    return table;
}

} // namespace

// The lists get functions rather than values, so they see the roster and the own user as they are
// at the time of asking, not as they were at construction. The function for m_boMgr likewise only
// takes the address of m_userList when it is called. All of them hold this, which ties them to the
// object at its present address.
SimConfApp::SimConfApp(CallLog& log)
    : m_recorder(log)
    , m_answers(simConfAppOwnAnswers())
    , m_confStatus(log)
    , m_confContext(log)
    , m_video(log)
    , m_share(log)
    , m_boMgr(log, [this]() -> IQorUserList* { return &m_userList; })
    , m_audio(log)
    , m_record(log)
    , m_privacyConsent(log)
    , m_qaComponent(log)
    , m_raiseHandInWebinar(log)
    , m_chatInWebinar(log)
    , m_chat(log)
    , m_attentionTrackMgr(log)
    , m_feedbackMgr(log)
    , m_poll(log)
    , m_userList(log, "participants",
                 { [this] { return mySelf(); }, [this]() -> const std::vector<SimUser*>& { return m_roster; },
                   [this](uint32_t userId) { return leftUser(userId); }, {} })
    , m_remoteControlUserList(log, "remote control",
                              { [this] { return mySelf(); },
                                [this]() -> const std::vector<SimUser*>& { return remoteControlUsers(); },
                                [this](uint32_t userId) { return leftUser(userId); }, {} })
{
    // A meeting lets its participants unmute themselves until the host says otherwise.
    m_answers.set(&IQorConfMgrAPI::CanUnmuteSelf, 1);
    // A video shows its sender's initials, a received share its sharer's
    // name (read without a logged call).
    const auto nameOfUser = [this](uint32_t userId) {
        // Goes through user() and not GetUserById, which would add an entry to the log and hide
        // the user while no meeting runs. An unknown id gives an empty name.
        auto* sender = user(userId);
        return sender ? sender->info().screenName.str() : std::string {};
    };
    m_video.setNameOfUser(nameOfUser);
    m_share.setNameOfUser(nameOfUser);
}

SimConfApp::~SimConfApp() = default;

int32_t SimConfApp::CanUnmuteSelf() { return logAndAnswer<&IQorConfMgrAPI::CanUnmuteSelf>(m_recorder, m_answers); }

int32_t SimConfApp::IsUnmuteSelfDisallowed()
{
    return logAndAnswer<&IQorConfMgrAPI::IsUnmuteSelfDisallowed>(m_recorder, m_answers);
}

bool SimConfApp::IsPlayChimeOn() { return logAndAnswer<&IQorConfMgrAPI::IsPlayChimeOn>(m_recorder, m_answers); }

// The chime follows the last setting.
int SimConfApp::SetPlayChime(bool on)
{
    m_recorder.log<&IQorConfMgrAPI::SetPlayChime>(on);
    m_answers.set(&IQorConfMgrAPI::IsPlayChimeOn, on);
    return 0;
}

// With caption service on, the two typist commands go to changeTypist and its result is returned.
// Any other command, or the same two with the service off, gives the shared m_commandResult.
int SimConfApp::HandleUserCmd(int32_t cmd, uint32_t userId)
{
    m_recorder.log<&IQorConfMgrAPI::HandleUserCmd>(cmd, userId);
    if (m_servesCaptions && (cmd == kAssignTypistCmd || cmd == kWithdrawTypistCmd))
        return changeTypist(cmd, userId);
    return m_commandResult;
}

// The chat store hears the command before the listener, so a listener that looks at the attendee
// chat setting sees the new one. Both are told whatever m_commandResult is, and since that is read
// last, a listener may still change the result of this very call.
int SimConfApp::HandleConfCmd(int32_t cmd)
{
    m_recorder.log<&IQorConfMgrAPI::HandleConfCmd>(cmd);
    m_chat.onConfCommand(cmd);
    if (m_confCommandListener)
        m_confCommandListener(cmd);
    return m_commandResult;
}

// Keeps one sink, the latest; registering null leaves the conference without one.
int SimConfApp::RegisterDeviceUISink(IQorDeviceUIAPI* sink)
{
    m_recorder.log<&IQorConfMgrAPI::RegisterDeviceUISink>(sink);
    m_deviceUISink = sink;
    return 0;
}

bool SimConfApp::IsShowConnectedTime()
{
    m_recorder.log<&IQorConfMgrAPI::IsShowConnectedTime>();
    return m_showConnectedTime;
}

// Writes the field that IsShowConnectedTime reads, so the module's own setting and a test's setup
// replace each other and the later one holds.
int SimConfApp::SetShowConnectedTime(bool show)
{
    m_recorder.log<&IQorConfMgrAPI::SetShowConnectedTime>(show);
    m_showConnectedTime = show;
    return 0;
}

int SimConfApp::UpdateMeetingReminder(int32_t reason)
{
    m_recorder.log<&IQorConfMgrAPI::UpdateMeetingReminder>(reason);
    return 0;
}

// Both arguments are logged but do not filter the count. Users may be added before the meeting
// runs; they count as soon as m_meetingRunning is true.
int32_t SimConfApp::GetUserCount(int32_t arg1, int32_t arg2)
{
    m_recorder.log<&IQorConfMgrAPI::GetUserCount>(arg1, arg2);
    return m_meetingRunning ? static_cast<int32_t>(m_users.size()) : 0;
}

// Differs from user() in two ways: it is logged, and it gives null while the meeting is not
// running even if the user exists. A user who has left is not found here.
IQorUser* SimConfApp::GetUserById(uint32_t userId)
{
    m_recorder.log<&IQorConfMgrAPI::GetUserById>(userId);
    return m_meetingRunning ? user(userId) : nullptr;
}

// The getters for parts follow one pattern: log the request, then pass the part through offered
// under its ConfPart, the same key that setPartAvailable takes.
IQorConfStatus* SimConfApp::GetConfStatusObj()
{
    m_recorder.log<&IQorConfMgrAPI::GetConfStatusObj>();
    return offered<IQorConfStatus>(ConfPart::ConfStatus, &m_confStatus);
}

IQorAudioAPI* SimConfApp::GetAudioObj()
{
    m_recorder.log<&IQorConfMgrAPI::GetAudioObj>();
    return offered<IQorAudioAPI>(ConfPart::Audio, &m_audio);
}

IQorVideoAPI* SimConfApp::GetVideoObj()
{
    m_recorder.log<&IQorConfMgrAPI::GetVideoObj>();
    return offered<IQorVideoAPI>(ConfPart::Video, &m_video);
}

IQorShareAPI* SimConfApp::GetShareObj()
{
    m_recorder.log<&IQorConfMgrAPI::GetShareObj>();
    return offered<IQorShareAPI>(ConfPart::Share, &m_share);
}

// One annotation object per share view, made on first request.
IQorAnnotationAPI* SimConfApp::GetAnnotationObj(void* shareView)
{
    m_recorder.log<&IQorConfMgrAPI::GetAnnotationObj>(shareView);
    if (!isPartAvailable(ConfPart::Annotation))
        return nullptr;
    return &annotation(shareView);
}

// Named in the log by the order the views were first asked for ("annotation
// 0" is the own share's), never by an address.
SimAnnotation& SimConfApp::annotation(const void* shareView)
{
    auto& annotation = m_annotations[shareView];
    if (!annotation) {
        // The entry for this view is already in the map, so its size counts the new one; the null
        // entry is taken off because it has number 0 for itself. The first real view gets 1 - 0 =
        // 1, or 2 - 1 = 1 if null was asked for earlier, and the second gets 2 either way.
        const auto index = shareView ? static_cast<int32_t>(m_annotations.size() - (m_annotations.count(nullptr) ? 1 : 0)) : 0;
        annotation = std::make_unique<SimAnnotation>(m_recorder.callLog(), index);
    }
    return *annotation;
}

IQorRecordAPI* SimConfApp::GetRecordObj()
{
    m_recorder.log<&IQorConfMgrAPI::GetRecordObj>();
    return offered<IQorRecordAPI>(ConfPart::Record, &m_record);
}

IVelaQAComponent* SimConfApp::GetQAComponent()
{
    m_recorder.log<&IQorConfMgrAPI::GetQAComponent>();
    return offered<IVelaQAComponent>(ConfPart::QAComponent, &m_qaComponent);
}

IVelaRaiseHandInWebinar* SimConfApp::GetRaiseHandInWebinar()
{
    m_recorder.log<&IQorConfMgrAPI::GetRaiseHandInWebinar>();
    return offered<IVelaRaiseHandInWebinar>(ConfPart::RaiseHandInWebinar, &m_raiseHandInWebinar);
}

IVelaChatInWebinar* SimConfApp::GetChatInWebinar()
{
    m_recorder.log<&IQorConfMgrAPI::GetChatInWebinar>();
    return offered<IVelaChatInWebinar>(ConfPart::ChatInWebinar, &m_chatInWebinar);
}

IQorChatComponent* SimConfApp::GetChatComponent()
{
    m_recorder.log<&IQorConfMgrAPI::GetChatComponent>();
    return offered<IQorChatComponent>(ConfPart::ChatComponent, &m_chatComponent);
}

IQorAttentionTrackMgrAPI* SimConfApp::GetAttentionTrackMgr()
{
    m_recorder.log<&IQorConfMgrAPI::GetAttentionTrackMgr>();
    return offered<IQorAttentionTrackMgrAPI>(ConfPart::AttentionTrackMgr, &m_attentionTrackMgr);
}

IQorFeedbackMgrAPI* SimConfApp::GetFeedbackMgr()
{
    m_recorder.log<&IQorConfMgrAPI::GetFeedbackMgr>();
    return offered<IQorFeedbackMgrAPI>(ConfPart::FeedbackMgr, &m_feedbackMgr);
}

IQorPollAPI* SimConfApp::GetPollObj()
{
    m_recorder.log<&IQorConfMgrAPI::GetPollObj>();
    return offered<IQorPollAPI>(ConfPart::Poll, &m_poll);
}

IQorBOMgrAPI* SimConfApp::GetBOMgr()
{
    m_recorder.log<&IQorConfMgrAPI::GetBOMgr>();
    return offered<IQorBOMgrAPI>(ConfPart::BOMgr, &m_boMgr);
}

// The list handed out is one lasting object that reads m_roster through the functions given in the
// constructor, so a caller may keep the pointer while users come and go.
IQorUserList* SimConfApp::GetUserList()
{
    m_recorder.log<&IQorConfMgrAPI::GetUserList>();
    return offered<IQorUserList>(ConfPart::UserList, &m_userList);
}

IQorUserList* SimConfApp::GetRemoteControlUserList()
{
    m_recorder.log<&IQorConfMgrAPI::GetRemoteControlUserList>();
    return offered<IQorUserList>(ConfPart::RemoteControlUserList, &m_remoteControlUserList);
}

IQorConfContext* SimConfApp::GetConfContext()
{
    m_recorder.log<&IQorConfMgrAPI::GetConfContext>();
    return offered<IQorConfContext>(ConfPart::ConfContext, &m_confContext);
}

int SimConfApp::ReportConfResultCode(const QorString& codeText, int32_t arg1, int32_t arg2)
{
    m_recorder.log<&IQorConfMgrAPI::ReportConfResultCode>(codeText, arg1, arg2);
    return 0;
}

int SimConfApp::SendConfCommandText(const QorString& text)
{
    m_recorder.log<&IQorConfMgrAPI::SendConfCommandText>(text);
    return 0;
}

int SimConfApp::ResponseRemoteSupport(uint32_t userId, int32_t type, bool approved)
{
    m_recorder.log<&IQorConfMgrAPI::ResponseRemoteSupport>(userId, type, approved);
    return 0;
}

int SimConfApp::RestartForRemoteSupport()
{
    m_recorder.log<&IQorConfMgrAPI::RestartForRemoteSupport>();
    return 0;
}

int32_t SimConfApp::IsCloudRecordEnabled()
{
    return logAndAnswer<&IQorConfMgrAPI::IsCloudRecordEnabled>(m_recorder, m_answers);
}

// The storage figures come later, through the meeting module, as a test
// raises them.
int SimConfApp::RequestUserCMRStorageInfo()
{
    m_recorder.log<&IQorConfMgrAPI::RequestUserCMRStorageInfo>();
    return 0;
}

// The answer comes later: a test raises OnCloudRecordStorageChecked.
int SimConfApp::CheckCloudStorage()
{
    m_recorder.log<&IQorConfMgrAPI::CheckCloudStorage>();
    return 0;
}

bool SimConfApp::RequestRemoteSupport(uint32_t userId, int32_t type)
{
    return logAndAnswer<&IQorConfMgrAPI::RequestRemoteSupport>(m_recorder, m_answers, userId, type);
}

bool SimConfApp::ClaimHostWithKey(const QorString& key)
{
    return logAndAnswer<&IQorConfMgrAPI::ClaimHostWithKey>(m_recorder, m_answers, key);
}

int SimConfApp::ClaimHostByLogin()
{
    m_recorder.log<&IQorConfMgrAPI::ClaimHostByLogin>();
    return 0;
}

// The result is the prepared answer and the user's info().screenName stays the same; a test that
// wants the new name to show has to set it.
bool SimConfApp::RenameUser(const QorString& name, uint32_t userId)
{
    return logAndAnswer<&IQorConfMgrAPI::RenameUser>(m_recorder, m_answers, name, userId);
}

bool SimConfApp::IsWaitingRoomOnEntry() { return logAndAnswer<&IQorConfMgrAPI::IsWaitingRoomOnEntry>(m_recorder, m_answers); }

// Waiting on entry follows the last setting.
int SimConfApp::SetWaitingRoomOnEntry(bool on)
{
    m_recorder.log<&IQorConfMgrAPI::SetWaitingRoomOnEntry>(on);
    m_answers.set(&IQorConfMgrAPI::IsWaitingRoomOnEntry, on);
    return 0;
}

// Moves nobody: neither the roster nor the webinar attendees change with the answer.
bool SimConfApp::PromoteAttendeeToPanelist(const QorString& jid)
{
    return logAndAnswer<&IQorConfMgrAPI::PromoteAttendeeToPanelist>(m_recorder, m_answers, jid);
}

bool SimConfApp::DemotePanelistToAttendee(const QorString& jid)
{
    return logAndAnswer<&IQorConfMgrAPI::DemotePanelistToAttendee>(m_recorder, m_answers, jid);
}

// Takes effect on the fields behind IsPanelistVoteAllowed and the Q&A option getters, and returns
// true for any command, known or not. Unlike HandleConfCmd it tells neither the chat store nor the
// listener and ignores m_commandResult.
bool SimConfApp::SendConfCommand(int32_t cmd)
{
    m_recorder.log<&IQorConfMgrAPI::SendConfCommand>(cmd);
    constexpr int32_t kAllowPanelistVote = 108;
    constexpr int32_t kDisallowPanelistVote = 109;
    // The two vote numbers lie just below the Q&A range, so one command changes either the vote
    // setting or a Q&A option, not both.
    if (cmd == kAllowPanelistVote || cmd == kDisallowPanelistVote)
        m_panelistVoteAllowed = cmd == kAllowPanelistVote;
    applyQAOptionCommand(cmd);
    return true;
}

// Commands 110 to 117 come in pairs, on then off, one pair per Q&A option.
void SimConfApp::applyQAOptionCommand(int32_t cmd)
{
    constexpr int32_t kFirstQAOption = 110;
    // The order is part of the rule: position n belongs to the commands 110 + 2n (on) and 111 + 2n
    // (off), so entries must not be reordered.
    bool* const options[] = { &m_qaOptions.askAnonymously, &m_qaOptions.attendeeViewAll, &m_qaOptions.attendeeUpvote,
                              &m_qaOptions.attendeeAnswer };
    // Command 115 gives 5 / 2 = 2, the upvote option, and the remainder 1 switches it off; 118
    // gives 4, which is past the last option and ignored. The lower bound is tested on cmd itself
    // because division rounds towards zero: 109 would give -1 / 2 = 0 and pass for the first
    // option.
    const int32_t index = (cmd - kFirstQAOption) / 2;
    if (cmd < kFirstQAOption || index >= static_cast<int32_t>(std::size(options)))
        return;
    *options[index] = (cmd - kFirstQAOption) % 2 == 0;
}

bool SimConfApp::IsAllowAskQuestionAnonymously()
{
    m_recorder.log<&IQorConfMgrAPI::IsAllowAskQuestionAnonymously>();
    return m_qaOptions.askAnonymously;
}

bool SimConfApp::IsAllowAttendeeViewAllQuestion()
{
    m_recorder.log<&IQorConfMgrAPI::IsAllowAttendeeViewAllQuestion>();
    return m_qaOptions.attendeeViewAll;
}

bool SimConfApp::IsAllowAttendeeUpvoteQuestion()
{
    m_recorder.log<&IQorConfMgrAPI::IsAllowAttendeeUpvoteQuestion>();
    return m_qaOptions.attendeeUpvote;
}

bool SimConfApp::IsAllowAttendeeAnswerQuestion()
{
    m_recorder.log<&IQorConfMgrAPI::IsAllowAttendeeAnswerQuestion>();
    return m_qaOptions.attendeeAnswer;
}

bool SimConfApp::IsPanelistVoteAllowed()
{
    m_recorder.log<&IQorConfMgrAPI::IsPanelistVoteAllowed>();
    return m_panelistVoteAllowed;
}

// The request is logged in either case, but without a running meeting it fails with -1 and is not
// counted in m_inviteWindowShows.
int SimConfApp::ShowInviteWindow(int32_t windowLevel, int32_t reserved)
{
    m_recorder.log<&IQorConfMgrAPI::ShowInviteWindow>(windowLevel, reserved);
    if (!m_meetingRunning)
        return -1;
    ++m_inviteWindowShows;
    return 0;
}

// State.

void SimConfApp::setPartAvailable(ConfPart part, bool available)
{
    if (available)
        m_absentParts.erase(part);
    else
        m_absentParts.insert(part);
}

// Adding an id that is present returns the existing user as it is, so the roster does not list it
// twice. An id that had left gets a fresh user with none of the old settings, and the departed one
// is destroyed, which ends pointers to it.
SimUser& SimConfApp::addUser(uint32_t userId)
{
    auto& user = m_users[userId];
    if (!user) {
        user = std::make_unique<SimUser>(m_recorder.callLog(), userId);
        m_roster.push_back(user.get());
        m_leftUsers.erase(userId);
    }
    return *user;
}

// The user object is moved, not destroyed, so pointers handed out earlier stay good and the lists
// can still find it through leftUser. An unknown id is ignored. Removing the own user leaves
// m_myUserId set, and mySelf then gives null.
void SimConfApp::removeUser(uint32_t userId)
{
    const auto found = m_users.find(userId);
    if (found == m_users.end())
        return;
    // Has to come before the move, which empties found->second; after it the comparison would be
    // with null and the roster would keep its entry.
    std::erase(m_roster, found->second.get());
    m_leftUsers[userId] = std::move(found->second);
    m_users.erase(found);
}

IQorUser* SimConfApp::GetUserByJID(const QorString& jid)
{
    m_recorder.log<&IQorConfMgrAPI::GetUserByJID>(jid);
    // An empty JID is refused up front, as it would otherwise match any user whose own JID answer
    // is empty.
    if (!m_meetingRunning || jid.IsEmpty())
        return nullptr;
    SimUser* found = nullptr;
    for (const auto& [userId, candidate] : m_users) {
        // Among several users with one JID the lowest id wins, so the result does not hang on the
        // order in which the map is walked: of users 7 and 3 it is 3.
        if (candidate->answers().get(&IQorUser::GetJID) == jid && (!found || userId < found->userId()))
            found = candidate.get();
    }
    return found;
}

// The unlogged lookup for tests and for the conference's own use; it works whether or not the
// meeting is running.
SimUser* SimConfApp::user(uint32_t userId)
{
    const auto found = m_users.find(userId);
    return found == m_users.end() ? nullptr : found->second.get();
}

void SimConfApp::WriteMonitorLog(const QorString& text, const QorString& content)
{
    m_recorder.log<&IQorConfMgrAPI::WriteMonitorLog>(text, content);
}

bool SimConfApp::IsCurrentCorpUser()
{
    m_recorder.log<&IQorConfMgrAPI::IsCurrentCorpUser>();
    return m_currentCorpUser;
}

bool SimConfApp::IsCurrentPaidUser()
{
    m_recorder.log<&IQorConfMgrAPI::IsCurrentPaidUser>();
    return m_currentPaidUser;
}

int32_t SimConfApp::GetLastNetworkErrorCode()
{
    m_recorder.log<&IQorConfMgrAPI::GetLastNetworkErrorCode>();
    return m_lastNetworkErrorCode;
}

// Adds the user if need be, so mySelf has someone to return straight away. Calling it again with
// another id leaves the earlier user in the roster as an ordinary participant.
SimUser& SimConfApp::setMyUserId(uint32_t userId)
{
    m_myUserId = userId;
    return addUser(userId);
}

IQorUser* SimConfApp::leftUser(uint32_t userId)
{
    const auto found = m_leftUsers.find(userId);
    return found == m_leftUsers.end() ? nullptr : found->second.get();
}

// Read without logging: the list's owner looks, not the module.
const std::vector<SimUser*>& SimConfApp::remoteControlUsers()
{
    m_remoteControlRoster.clear();
    for (SimUser* user : m_roster) {
        // Tests the lowest bit alone: capabilities 5 put a user on the list, 4 do not.
        if (user->answers().get(&IQorUser::GetCapabilities) & 0x01u)
            m_remoteControlRoster.push_back(user);
    }
    return m_remoteControlRoster;
}

// Null has two causes: no own id was set, or the user with that id has been removed.
IQorUser* SimConfApp::mySelf()
{
    return m_myUserId ? user(*m_myUserId) : nullptr;
}

int32_t SimConfApp::IsAutoStartShare()
{
    return logAndAnswer<&IQorConfMgrAPI::IsAutoStartShare>(m_recorder, m_answers);
}

int32_t SimConfApp::ShouldShowVideoUIBeforeReady()
{
    return logAndAnswer<&IQorConfMgrAPI::ShouldShowVideoUIBeforeReady>(m_recorder, m_answers);
}

bool SimConfApp::IsShareLocked()
{
    return logAndAnswer<&IQorConfMgrAPI::IsShareLocked>(m_recorder, m_answers);
}

bool SimConfApp::IsViewOnly()
{
    return logAndAnswer<&IQorConfMgrAPI::IsViewOnly>(m_recorder, m_answers);
}

bool SimConfApp::IsViewOnlyClientOnMMR()
{
    return logAndAnswer<&IQorConfMgrAPI::IsViewOnlyClientOnMMR>(m_recorder, m_answers);
}

bool SimConfApp::IsConnectVOIPTipDone()
{
    return logAndAnswer<&IQorConfMgrAPI::IsConnectVOIPTipDone>(m_recorder, m_answers);
}

bool SimConfApp::IsSelectAudioDeviceDone()
{
    return logAndAnswer<&IQorConfMgrAPI::IsSelectAudioDeviceDone>(m_recorder, m_answers);
}

// The number is not examined; legal or not is what the test prepared, the same for any number.
bool SimConfApp::IsLegalConfNumber(const QorString& number)
{
    return logAndAnswer<&IQorConfMgrAPI::IsLegalConfNumber>(m_recorder, m_answers, number);
}

bool SimConfApp::CanShowCCButton()
{
    return logAndAnswer<&IQorConfMgrAPI::CanShowCCButton>(m_recorder, m_answers);
}

// A prepared figure, not derived from the roster, so adding users does not change it; this also
// goes for the two view-only counts below.
int32_t SimConfApp::GetPanelistUserCount()
{
    return logAndAnswer<&IQorConfMgrAPI::GetPanelistUserCount>(m_recorder, m_answers);
}

int32_t SimConfApp::GetViewOnlyUserCount()
{
    return logAndAnswer<&IQorConfMgrAPI::GetViewOnlyUserCount>(m_recorder, m_answers);
}

int32_t SimConfApp::GetViewOnlyTelephoneUserCount()
{
    return logAndAnswer<&IQorConfMgrAPI::GetViewOnlyTelephoneUserCount>(m_recorder, m_answers);
}

int32_t SimConfApp::IsNoOneSendingVideo()
{
    return logAndAnswer<&IQorConfMgrAPI::IsNoOneSendingVideo>(m_recorder, m_answers);
}

int32_t SimConfApp::IsNoVideoMeeting()
{
    return logAndAnswer<&IQorConfMgrAPI::IsNoVideoMeeting>(m_recorder, m_answers);
}

bool SimConfApp::IsUserOriginalOrAltHostByJID(const QorString& jid)
{
    return logAndAnswer<&IQorConfMgrAPI::IsUserOriginalOrAltHostByJID>(m_recorder, m_answers, jid);
}

bool SimConfApp::CanSaveChat()
{
    return logAndAnswer<&IQorConfMgrAPI::CanSaveChat>(m_recorder, m_answers);
}

int SimConfApp::LogClientAction(const QorString& object, const QorString& action, const QorString& param)
{
    return logAndAnswer<&IQorConfMgrAPI::LogClientAction>(m_recorder, m_answers, object, action, param);
}

int SimConfApp::GetActiveSpeakerName(QorString& name)
{
    m_recorder.log<&IQorConfMgrAPI::GetActiveSpeakerName>();
    name = m_activeSpeakerName;
    return 0;
}

// Any value but 0 counts as done and is stored as true, so 2 reads back from IsConnectVOIPTipDone
// as true; a later call with 0 takes it back.
int SimConfApp::SetConnectVOIPTipDone(int32_t done)
{
    m_recorder.log<&IQorConfMgrAPI::SetConnectVOIPTipDone>(done);
    m_answers.set(&IQorConfMgrAPI::IsConnectVOIPTipDone, done != 0);
    return 0;
}

int SimConfApp::SetSelectAudioDeviceDone(int32_t done)
{
    m_recorder.log<&IQorConfMgrAPI::SetSelectAudioDeviceDone>(done);
    m_answers.set(&IQorConfMgrAPI::IsSelectAudioDeviceDone, done != 0);
    return 0;
}

IQorUser* SimConfApp::GetClosedCaptionEditor()
{
    m_recorder.log<&IQorConfMgrAPI::GetClosedCaptionEditor>();
    if (!m_meetingRunning)
        return nullptr;
    // Walks the roster, so if several users are marked as editor the one who joined first is
    // returned.
    for (SimUser* user : m_roster) {
        if (user->info().ccEditor)
            return user;
    }
    return nullptr;
}

int32_t SimConfApp::GetUserCountWithoutWaiting(int32_t arg)
{
    m_recorder.log<&IQorConfMgrAPI::GetUserCountWithoutWaiting>(arg);
    if (!m_meetingRunning)
        return 0;
    // Only a silentModeState of 0 counts as being in the meeting: with states 0, 0 and 1 the
    // result is 2, while GetUserCount gives 3. The argument is logged and has no part in this.
    return static_cast<int32_t>(std::ranges::count_if(m_roster, [](SimUser* user) { return user->info().silentModeState == 0; }));
}

int32_t SimConfApp::GetPureCallInUserCount()
{
    m_recorder.log<&IQorConfMgrAPI::GetPureCallInUserCount>();
    if (!m_meetingRunning)
        return 0;
    return static_cast<int32_t>(std::ranges::count_if(m_roster, [](SimUser* user) { return user->isPureCallInUser(); }));
}

// Fills all four outputs from one prepared record and reports 0, also when the test has set no
// login.
int SimConfApp::GetPTLoginInfo(QorString& userName, QorString& text2, QorString& text3, int32_t& loginType)
{
    m_recorder.log<&IQorConfMgrAPI::GetPTLoginInfo>();
    userName = m_ptLoginInfo.userName;
    text2 = m_ptLoginInfo.text2;
    text3 = m_ptLoginInfo.text3;
    loginType = m_ptLoginInfo.loginType;
    return 0;
}

// Joining.

bool SimConfApp::GetJoinMeetingHistory(std::vector<std::pair<QorString, QorString>>& history)
{
    m_recorder.log<&IQorConfMgrAPI::GetJoinMeetingHistory>();
    if (m_joinHistoryFails)
        return false;
    history.clear();
    history.reserve(m_joinHistory.size());
    for (const auto& [meetingID, topic] : m_joinHistory)
        history.emplace_back(QorString(std::string_view(meetingID)), QorString(std::string_view(topic)));
    return true;
}

// Here 1 means cleared and 0 means failed, unlike the setters around it that return 0 for done.
// After a failure the history is still there for GetJoinMeetingHistory.
int SimConfApp::ClearJoinMeetingHistory()
{
    m_recorder.log<&IQorConfMgrAPI::ClearJoinMeetingHistory>();
    if (m_clearJoinHistoryFails)
        return 0;
    m_joinHistory.clear();
    return 1;
}

bool SimConfApp::IsNotJoinAudioByDefault()
{
    m_recorder.log<&IQorConfMgrAPI::IsNotJoinAudioByDefault>();
    return m_notJoinAudioByDefault;
}

// The type is logged but does not choose between settings: one flag answers for all types.
bool SimConfApp::IsTurnOffVideoByDefault(int32_t type)
{
    m_recorder.log<&IQorConfMgrAPI::IsTurnOffVideoByDefault>(type);
    return m_turnOffVideoByDefault;
}

// Only records the wish to join. m_meetingRunning is not changed, so users stay hidden from
// GetUserById until the test starts the meeting.
int SimConfApp::JoinMeetingByID(int32_t type, const QorString& meetingID, bool notJoinAudio, bool turnOffVideo)
{
    m_recorder.log<&IQorConfMgrAPI::JoinMeetingByID>(type, meetingID, notJoinAudio, turnOffVideo);
    return m_commandResult;
}

int SimConfApp::SetScreenName(int32_t type, const QorString& screenName)
{
    m_recorder.log<&IQorConfMgrAPI::SetScreenName>(type, screenName);
    // Kept before the result is known to the caller, so the name is stored even when
    // m_commandResult reports a failure. It is copied into a std::string because the view refers
    // to the caller's text.
    m_screenName = std::string(screenName.view());
    return m_commandResult;
}

// Writes a field apart from the one SetScreenName uses, so a test can tell a name used once from
// one to be remembered.
int SimConfApp::RememberScreenName(const QorString& screenName)
{
    m_recorder.log<&IQorConfMgrAPI::RememberScreenName>(screenName);
    m_rememberedScreenName = std::string(screenName.view());
    return m_commandResult;
}

// The name given here goes to the log alone; neither of the two stored screen names follows it.
int SimConfApp::ReplyMeetingInfo(const QorString& password, const QorString& screenName, bool flag)
{
    m_recorder.log<&IQorConfMgrAPI::ReplyMeetingInfo>(password, screenName, flag);
    return m_commandResult;
}

// The code is not compared with anything; whether it is accepted was decided by the test in
// advance.
bool SimConfApp::SendPairingCode(const QorString& code)
{
    m_recorder.log<&IQorConfMgrAPI::SendPairingCode>(code);
    return m_pairingAccepted;
}

int SimConfApp::SendEndMeetingFeedback()
{
    return logAndAnswer<&IQorConfMgrAPI::SendEndMeetingFeedback>(m_recorder, m_answers);
}

// Counts places in the history, including those without a line, so GetCCHistoryItem can still
// return false for an index below this count.
int32_t SimConfApp::GetCCHistoryCount()
{
    m_recorder.log<&IQorConfMgrAPI::GetCCHistoryCount>();
    return m_meetingRunning ? static_cast<int32_t>(m_captionHistory.size()) : 0;
}

bool SimConfApp::GetCCHistoryItem(int32_t index, QorString& text, QorString& extra)
{
    m_recorder.log<&IQorConfMgrAPI::GetCCHistoryItem>(index);
    // A negative index is turned away before the cast to size_t, which would make a huge number of
    // it. On each false return here or below, text and extra keep what the caller had in them.
    if (!m_meetingRunning || index < 0 || static_cast<size_t>(index) >= m_captionHistory.size())
        return false;
    const auto& line = m_captionHistory[static_cast<size_t>(index)];
    if (!line)
        return false;
    text = QorString(std::string_view(*line));
    // Emptied so that the caller does not take text from an earlier call for part of this line.
    extra = QorString();
    return true;
}

// Has two modes. With caption service on, the line goes to sendCaptionLine, which decides the
// result, and the call must be logged here by hand; with it off, the prepared answer is given and
// logAndAnswer takes the recorder itself.
bool SimConfApp::SendCCMessage(const QorString& text)
{
    if (m_servesCaptions) {
        m_recorder.log<&IQorConfMgrAPI::SendCCMessage>(text);
        return sendCaptionLine(text);
    }
    return logAndAnswer<&IQorConfMgrAPI::SendCCMessage>(m_recorder, m_answers, text);
}

// Text still being typed is recorded only; it does not enter m_captionHistory, so the caption
// count stays the same.
int SimConfApp::SendCCRealtimeText(const QorString& text)
{
    m_recorder.log<&IQorConfMgrAPI::SendCCRealtimeText>(text);
    return 0;
}

// Gives the prepared answer without reading or clearing the caption history, so the lines can be
// fetched as before.
int32_t SimConfApp::SaveCCHistory()
{
    return logAndAnswer<&IQorConfMgrAPI::SaveCCHistory>(m_recorder, m_answers);
}

} // namespace sim
