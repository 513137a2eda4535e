/*
 * Answers the joining calls and keeps the meeting's options. Each option setter writes a field of
 * m_options that the matching getter reads back, so a change shows at the next read, and the
 * setters return 0 whatever value they get. The waiting room and the removal of attendees depend
 * on m_meetingRunning as well.
 */
#include "sim/SimConfApp.h"

// The conference interface's joining operations and the meeting's options.
namespace sim {

int SimConfApp::ReplyWebinarRegistration(const QorString& name, const QorString& email, bool cancel)
{
    // The log entry is the whole effect: name, email and cancel change no state here.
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
    // Null unless the meeting runs and a waiting room is set. The pointer leads into m_waitingRoom
    // itself, so it must not be used after that value is reset.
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
    // The number is stored without a range check.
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

bool SimConfApp::RemoveWebinarAttendee(const QorString& jid)
{
    m_recorder.log<&IQorConfMgrAPI::RemoveWebinarAttendee>(jid);
    // Outside a running meeting the answer is false and the attendee list is not touched.
    return m_meetingRunning && m_qaComponent.removeAttendeeByJID(jid);
}

} // namespace sim
