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
    m_recorder.log(kInterface, 11, "ApplyMeetingDefaults");
    if (m_pendingTopic)
        m_profile.setDefaultMeetingTopic(*m_pendingTopic);
    m_pendingTopic.reset();
}

void SimMeetingHelper::SetDefaultMeetingTopic(const QorString& topic)
{
    m_recorder.log(kInterface, 54, "SetDefaultMeetingTopic", topic);
    m_pendingTopic = topic;
}

} // namespace sim
