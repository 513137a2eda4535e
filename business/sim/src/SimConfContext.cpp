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

bool SimConfContext::IsInviteUserByDefaultEmailOnly()
{
    m_recorder.log<&IQorConfContext::IsInviteUserByDefaultEmailOnly>();
    return m_inviteByDefaultEmailOnly;
}

} // namespace sim
