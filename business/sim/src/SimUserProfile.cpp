#include "sim/SimUserProfile.h"

namespace sim {

SimUserProfile::SimUserProfile(CallLog& log)
    : m_recorder(log)
{
}

const SimUserProfile::QorString& SimUserProfile::GetDefaultMeetingTopic()
{
    m_recorder.log<&ITTNPTUserProfile::GetDefaultMeetingTopic>();
    return m_defaultMeetingTopic;
}

bool SimUserProfile::IsAlwaysUsePMIEnabledOnWeb()
{
    m_recorder.log<&ITTNPTUserProfile::IsAlwaysUsePMIEnabledOnWeb>();
    return m_alwaysUsePMIEnabledOnWeb;
}

} // namespace sim
