#include "sim/SimConfContext.h"

namespace sim {

SimConfContext::SimConfContext(CallLog& log)
    : m_recorder(log)
    , m_meetingItem(log, "meeting of the context")
{
}

int32_t SimConfContext::GetLaunchReason()
{
    m_recorder.log<&IQorConfContext::GetLaunchReason>();
    return m_launchReason;
}

ITNMeetingItem* SimConfContext::GetMeetingItem()
{
    m_recorder.log<&IQorConfContext::GetMeetingItem>();
    return m_hasMeetingItem ? &m_meetingItem : nullptr;
}

bool SimConfContext::NeedAudioWizardOnJoin()
{
    m_recorder.log<&IQorConfContext::NeedAudioWizardOnJoin>();
    return m_needAudioWizardOnJoin;
}

bool SimConfContext::IsMeetingUIHiddenOnStart()
{
    m_recorder.log<&IQorConfContext::IsMeetingUIHiddenOnStart>();
    return m_meetingUIHiddenOnStart;
}

bool SimConfContext::IsDirectShareMeeting()
{
    m_recorder.log<&IQorConfContext::IsDirectShareMeeting>();
    return m_directShareMeeting;
}

bool SimConfContext::IsAutoShareDefaultMonitor()
{
    m_recorder.log<&IQorConfContext::IsAutoShareDefaultMonitor>();
    return m_autoShareDefaultMonitor;
}

bool SimConfContext::IsOriginalHost()
{
    m_recorder.log<&IQorConfContext::IsOriginalHost>();
    return m_flags.originalHost;
}

bool SimConfContext::IsWebinar()
{
    m_recorder.log<&IQorConfContext::IsWebinar>();
    return m_flags.webinar;
}

bool SimConfContext::IsMMRSupportViewOnlyClient()
{
    m_recorder.log<&IQorConfContext::IsMMRSupportViewOnlyClient>();
    return m_flags.viewOnlyClientSupported;
}

bool SimConfContext::IsSecondHost()
{
    m_recorder.log<&IQorConfContext::IsSecondHost>();
    return m_flags.secondHost;
}

bool SimConfContext::IsInviteInformationOn()
{
    m_recorder.log<&IQorConfContext::IsInviteInformationOn>();
    return m_flags.inviteInformationOn;
}

bool SimConfContext::IsInviteTipSuppressed()
{
    m_recorder.log<&IQorConfContext::IsInviteTipSuppressed>();
    return m_flags.inviteTipSuppressed;
}

bool SimConfContext::IsE2EEncrypted()
{
    m_recorder.log<&IQorConfContext::IsE2EEncrypted>();
    return m_flags.e2eEncrypted;
}

bool SimConfContext::IsBroadcastFeatureOn()
{
    m_recorder.log<&IQorConfContext::IsBroadcastFeatureOn>();
    return m_flags.broadcastFeatureOn;
}

bool SimConfContext::IsVirtualBackgroundOffered()
{
    m_recorder.log<&IQorConfContext::IsVirtualBackgroundOffered>();
    return m_flags.virtualBackgroundOffered;
}

bool SimConfContext::NeedCloudRecordWarning()
{
    m_recorder.log<&IQorConfContext::NeedCloudRecordWarning>();
    return m_flags.cloudRecordWarning;
}

bool SimConfContext::IsInviteUserByDefaultEmailOnly()
{
    m_recorder.log<&IQorConfContext::IsInviteUserByDefaultEmailOnly>();
    return m_inviteByDefaultEmailOnly;
}

const Qor::CStringT<char>& SimConfContext::GetSavedScreenName()
{
    m_recorder.log<&IQorConfContext::GetSavedScreenName>();
    return m_texts.savedScreenName;
}

const Qor::CStringT<char>& SimConfContext::GetPresetJoinText()
{
    m_recorder.log<&IQorConfContext::GetPresetJoinText>();
    return m_texts.presetJoinText;
}

const Qor::CStringT<char>& SimConfContext::GetAwaitedUserName()
{
    m_recorder.log<&IQorConfContext::GetAwaitedUserName>();
    return m_texts.awaitedUserName;
}

bool SimConfContext::IsParticipantFeedbackEnabled()
{
    m_recorder.log<&IQorConfContext::IsParticipantFeedbackEnabled>();
    return m_flags.participantFeedback;
}

bool SimConfContext::IsFeedbackOff()
{
    m_recorder.log<&IQorConfContext::IsFeedbackOff>();
    return m_flags.feedbackOff;
}

bool SimConfContext::IsAutoStartVideo()
{
    m_recorder.log<&IQorConfContext::IsAutoStartVideo>();
    return m_flags.autoStartVideo;
}

int32_t SimConfContext::IsShareOnlyMeeting()
{
    m_recorder.log<&IQorConfContext::IsShareOnlyMeeting>();
    return m_flags.shareOnlyMeeting ? 1 : 0;
}

bool SimConfContext::IsCameraControlAllowed()
{
    m_recorder.log<&IQorConfContext::IsCameraControlAllowed>();
    return m_flags.cameraControlAllowed;
}

bool SimConfContext::NeedVideoNoticeOnWaiting()
{
    m_recorder.log<&IQorConfContext::NeedVideoNoticeOnWaiting>();
    return m_flags.videoNoticeOnWaiting;
}

} // namespace sim
