#include "sim/SimConfContext.h"

namespace sim {

SimConfContext::SimConfContext(CallLog& log)
    : m_recorder(log)
{
}

int32_t SimConfContext::GetLaunchReason()
{
    m_recorder.log(kInterface, 11, "GetLaunchReason");
    return m_launchReason;
}

ITNMeetingItem* SimConfContext::GetMeetingItem()
{
    m_recorder.log(kInterface, 24, "GetMeetingItem");
    return m_hasMeetingItem ? &m_meetingItem : nullptr;
}

bool SimConfContext::NeedAudioWizardOnJoin()
{
    m_recorder.log(kInterface, 45, "NeedAudioWizardOnJoin");
    return m_needAudioWizardOnJoin;
}

bool SimConfContext::IsMeetingUIHiddenOnStart()
{
    m_recorder.log(kInterface, 121, "IsMeetingUIHiddenOnStart");
    return m_meetingUIHiddenOnStart;
}

bool SimConfContext::IsDirectShareMeeting()
{
    m_recorder.log(kInterface, 130, "IsDirectShareMeeting");
    return m_directShareMeeting;
}

bool SimConfContext::IsAutoShareDefaultMonitor()
{
    m_recorder.log(kInterface, 131, "IsAutoShareDefaultMonitor");
    return m_autoShareDefaultMonitor;
}

} // namespace sim
