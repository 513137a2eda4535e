#include "sim/SimConfApp.h"

namespace sim {

SimConfApp::SimConfApp(CallLog& log)
    : m_recorder(log)
    , m_confStatus(log)
    , m_confContext(log)
    , m_video(log)
    , m_share(log)
    , m_boMgr(log)
    , m_audio(log)
    , m_record(log)
    , m_privacyConsent(log)
    , m_qaComponent(log)
    , m_raiseHandInWebinar(log)
    , m_userList(log, "participants", [this] { return mySelf(); })
    , m_remoteControlUserList(log, "remote control", [this] { return mySelf(); })
{
}

SimConfApp::~SimConfApp() = default;

int SimConfApp::HandleUserCmd(int32_t cmd, uint32_t userId)
{
    m_recorder.log<&IQorConfMgrAPI::HandleUserCmd>(cmd, userId);
    return m_commandResult;
}

int SimConfApp::HandleConfCmd(int32_t cmd)
{
    m_recorder.log<&IQorConfMgrAPI::HandleConfCmd>(cmd);
    return m_commandResult;
}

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

int32_t SimConfApp::GetUserCount(int32_t arg1, int32_t arg2)
{
    m_recorder.log<&IQorConfMgrAPI::GetUserCount>(arg1, arg2);
    return m_meetingRunning ? static_cast<int32_t>(m_users.size()) : 0;
}

IQorUser* SimConfApp::GetUserById(uint32_t userId)
{
    m_recorder.log<&IQorConfMgrAPI::GetUserById>(userId);
    return m_meetingRunning ? user(userId) : nullptr;
}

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

// One annotation object per share view index, made on first request.
IQorAnnotationAPI* SimConfApp::GetAnnotationObj(int32_t index)
{
    m_recorder.log<&IQorConfMgrAPI::GetAnnotationObj>(index);
    if (index < 0 || !isPartAvailable(ConfPart::Annotation))
        return nullptr;
    auto& annotation = m_annotations[index];
    if (!annotation)
        annotation = std::make_unique<SimStub<IQorAnnotationAPI>>();
    return annotation.get();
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

SimUser& SimConfApp::addUser(uint32_t userId)
{
    auto& user = m_users[userId];
    if (!user)
        user = std::make_unique<SimUser>(m_recorder.callLog(), userId);
    return *user;
}

void SimConfApp::removeUser(uint32_t userId)
{
    m_users.erase(userId);
}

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

int32_t SimConfApp::GetLastNetworkErrorCode()
{
    m_recorder.log<&IQorConfMgrAPI::GetLastNetworkErrorCode>();
    return m_lastNetworkErrorCode;
}

SimUser& SimConfApp::setMyUserId(uint32_t userId)
{
    m_myUserId = userId;
    return addUser(userId);
}

IQorUser* SimConfApp::mySelf()
{
    return m_myUserId ? user(*m_myUserId) : nullptr;
}

} // namespace sim
