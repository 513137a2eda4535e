#include "sim/SimConfApp.h"

// The conference interface's joining operations and the meeting's options.
namespace sim {

int SimConfApp::JoinMeetingByID(int32_t kind, const QorString& meetingId, bool noAudio, bool videoOff)
{
    m_recorder.log<&IQorConfMgrAPI::JoinMeetingByID>(kind, meetingId, noAudio, videoOff);
    return meetingId.IsEmpty() ? -1 : 0;
}

bool SimConfApp::GetJoinMeetingHistory(std::vector<QorJoinHistoryItem_s>& history)
{
    m_recorder.log<&IQorConfMgrAPI::GetJoinMeetingHistory>();
    if (!m_join.historyReadable)
        return false;
    history = m_join.history;
    return true;
}

int SimConfApp::ClearJoinMeetingHistory()
{
    m_recorder.log<&IQorConfMgrAPI::ClearJoinMeetingHistory>();
    m_join.history.clear();
    return 1;
}

bool SimConfApp::IsNoAudioOnJoinByDefault()
{
    m_recorder.log<&IQorConfMgrAPI::IsNoAudioOnJoinByDefault>();
    return m_join.noAudioByDefault;
}

bool SimConfApp::IsVideoOffOnJoinByDefault(int32_t kind)
{
    m_recorder.log<&IQorConfMgrAPI::IsVideoOffOnJoinByDefault>(kind);
    return m_join.videoOffByDefault;
}

int SimConfApp::SetScreenName(int32_t kind, const QorString& name)
{
    m_recorder.log<&IQorConfMgrAPI::SetScreenName>(kind, name);
    m_join.screenName = name;
    return 0;
}

int SimConfApp::RememberScreenName(const QorString& name)
{
    m_recorder.log<&IQorConfMgrAPI::RememberScreenName>(name);
    m_join.rememberedScreenName = name;
    return 0;
}

int SimConfApp::ReplyJoinMeetingPrompt(const QorString& password, const QorString& name, bool cancel)
{
    m_recorder.log<&IQorConfMgrAPI::ReplyJoinMeetingPrompt>(password, name, cancel);
    return 0;
}

int SimConfApp::ReplyWebinarRegistration(const QorString& name, const QorString& email, bool cancel)
{
    m_recorder.log<&IQorConfMgrAPI::ReplyWebinarRegistration>(name, email, cancel);
    return 0;
}

int SimConfApp::RequestSignIn(const QorString& text)
{
    m_recorder.log<&IQorConfMgrAPI::RequestSignIn>(text);
    return 0;
}

const QorWaitingRoomInfo_s* SimConfApp::GetWaitingRoomInfo()
{
    m_recorder.log<&IQorConfMgrAPI::GetWaitingRoomInfo>();
    return m_meetingRunning && m_waitingRoom ? &*m_waitingRoom : nullptr;
}

bool SimConfApp::IsPopupParticipantWindowEnabled()
{
    m_recorder.log<&IQorConfMgrAPI::IsPopupParticipantWindowEnabled>();
    return m_options.popupParticipantWindow;
}

int SimConfApp::SetPopupParticipantWindowEnable(bool enable)
{
    m_recorder.log<&IQorConfMgrAPI::SetPopupParticipantWindowEnable>(enable);
    m_options.popupParticipantWindow = enable;
    return 0;
}

bool SimConfApp::IsPopupChatWindowEnabled()
{
    m_recorder.log<&IQorConfMgrAPI::IsPopupChatWindowEnabled>();
    return m_options.popupChatWindow;
}

int SimConfApp::SetPopupChatWindowEnable(bool enable)
{
    m_recorder.log<&IQorConfMgrAPI::SetPopupChatWindowEnable>(enable);
    m_options.popupChatWindow = enable;
    return 0;
}

int32_t SimConfApp::GetProjectorMode()
{
    m_recorder.log<&IQorConfMgrAPI::GetProjectorMode>();
    return m_options.projectorMode;
}

int SimConfApp::SetProjectorMode(int32_t on)
{
    m_recorder.log<&IQorConfMgrAPI::SetProjectorMode>(on);
    m_options.projectorMode = on;
    return 0;
}

bool SimConfApp::CanStartMyVideo()
{
    m_recorder.log<&IQorConfMgrAPI::CanStartMyVideo>();
    return m_options.canStartMyVideo;
}

bool SimConfApp::IsPreviewVideoWhileWaiting()
{
    m_recorder.log<&IQorConfMgrAPI::IsPreviewVideoWhileWaiting>();
    return m_options.previewWhileWaiting;
}

IQorPrivacyConsent* SimConfApp::GetPrivacyConsent()
{
    m_recorder.log<&IQorConfMgrAPI::GetPrivacyConsent>();
    return offered<IQorPrivacyConsent>(ConfPart::PrivacyConsent, &m_privacyConsent);
}

bool SimConfApp::IsShareLocked()
{
    m_recorder.log<&IQorConfMgrAPI::IsShareLocked>();
    return m_options.shareLocked;
}

bool SimConfApp::RemoveWebinarAttendee(const QorString& jid)
{
    m_recorder.log<&IQorConfMgrAPI::RemoveWebinarAttendee>(jid);
    return m_meetingRunning && m_qaComponent.removeAttendeeByJID(jid);
}

} // namespace sim
