/*
 * Keeps a feedback count per type, logs the interface calls, and can be switched to refuse sending
 * and clearing.
 */
#include "sim/SimFeedbackMgr.h"

namespace sim {

SimFeedbackMgr::SimFeedbackMgr(CallLog& log)
    : m_recorder(log)
{
}

uint32_t SimFeedbackMgr::GetFeedbackCount(int32_t type)
{
    m_recorder.log<&IQorFeedbackMgrAPI::GetFeedbackCount>(type);
    return count(type);
}

bool SimFeedbackMgr::SendFeedback(int32_t type)
{
    m_recorder.log<&IQorFeedbackMgrAPI::SendFeedback>(type);
    if (m_refusing)
        return false;
    // Remembers the last type accepted, so a refused send leaves the earlier value. Sending does
    // not change the counts.
    m_sent = type;
    return true;
}

bool SimFeedbackMgr::ClearAllFeedback()
{
    m_recorder.log<&IQorFeedbackMgrAPI::ClearAllFeedback>();
    if (m_refusing)
        return false;
    m_counts.clear();
    return true;
}

void SimFeedbackMgr::setCount(int32_t type, uint32_t count)
{
    // A zero count is removed rather than stored, which count() reads back as 0 just like a type
    // that was never set.
    if (count == 0)
        m_counts.erase(type);
    else
        m_counts[type] = count;
}

uint32_t SimFeedbackMgr::count(int32_t type) const
{
    auto found = m_counts.find(type);
    return found == m_counts.end() ? 0 : found->second;
}

} // namespace sim
