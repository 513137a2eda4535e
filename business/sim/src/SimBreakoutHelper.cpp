/*
 * Answers the breakout helper interface from two stored fields, the session name and the join
 * reason code, recording each call first.
 */
#include "sim/SimBreakoutHelper.h"

namespace sim {

SimBreakoutHelper::SimBreakoutHelper(CallLog& log)
    : m_recorder(log)
{
}

SimBreakoutHelper::QorString SimBreakoutHelper::GetBOSessionName()
{
    m_recorder.log<&ITNPTBreakoutHelper::GetBOSessionName>();
    return m_sessionName;
}

int64_t SimBreakoutHelper::GetBOJoinReasonCode()
{
    m_recorder.log<&ITNPTBreakoutHelper::GetBOJoinReasonCode>();
    return m_joinReasonCode;
}

} // namespace sim
