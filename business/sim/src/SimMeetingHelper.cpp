#include "sim/SimMeetingHelper.h"

#include "sim/SimUserProfile.h"

namespace sim {

SimMeetingHelper::SimMeetingHelper(CallLog& log, SimUserProfile& profile)
    : m_recorder(log)
    , m_profile(profile)
{
}

void SimMeetingHelper::ApplyMeetingDefaults()
{
    m_recorder.log<&ITNPTMeetingHelper::ApplyMeetingDefaults>();
    if (m_pendingTopic)
        m_profile.setDefaultMeetingTopic(*m_pendingTopic);
    m_pendingTopic.reset();
}

void SimMeetingHelper::SetDefaultMeetingTopic(const QorString& topic)
{
    m_recorder.log<&ITNPTMeetingHelper::SetDefaultMeetingTopic>(topic);
    m_pendingTopic = topic;
}

bool SimMeetingHelper::IsAlwaysUsePMI()
{
    m_recorder.log<&ITNPTMeetingHelper::IsAlwaysUsePMI>();
    return m_alwaysUsePMI;
}

void SimMeetingHelper::SetAlwaysUsePMI(bool enable)
{
    m_recorder.log<&ITNPTMeetingHelper::SetAlwaysUsePMI>(enable);
    m_alwaysUsePMI = enable;
}

} // namespace sim
