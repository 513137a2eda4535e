/*
 * Keeps the call history in memory together with a flag per call for missed calls not yet seen.
 * m_calls and m_missedUnseen run in parallel, so every insertion or removal has to touch the same
 * position in both.
 */
#include "sim/SimCallHistoryMgr.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int32_t kIncoming = 1;
constexpr int32_t kNotAnswered = 1;

bool isMissed(const vCallHistory_s& call) { return call.direction == kIncoming && call.callState == kNotAnswered; }

} // namespace

SimCallHistoryMgr::SimCallHistoryMgr(CallLog& log)
    : m_recorder(log)
{
}

int32_t SimCallHistoryMgr::GetAllCallHistory(std::vector<vCallHistory_s>& calls)
{
    m_recorder.log<&CallHistoryMgr::GetAllCallHistory>();
    calls = m_calls;
    // The caller's vector is overwritten either way; the result only says whether there are any
    // calls.
    return calls.empty() ? 0 : 1;
}

int32_t SimCallHistoryMgr::GetCallHistoryByID(const QorString& callID, vCallHistory_s& call)
{
    m_recorder.log<&CallHistoryMgr::GetCallHistoryByID>(callID);
    const auto found = std::ranges::find(m_calls, callID, &vCallHistory_s::callID);
    if (found == m_calls.end())
        return 0;
    call = *found;
    return 1;
}

bool SimCallHistoryMgr::ClearAllCallHistory()
{
    m_recorder.log<&CallHistoryMgr::ClearAllCallHistory>();
    m_calls.clear();
    m_missedUnseen.clear();
    return true;
}

bool SimCallHistoryMgr::DeleteCallHistory(const QorString& callID)
{
    m_recorder.log<&CallHistoryMgr::DeleteCallHistory>(callID);
    const auto found = std::ranges::find(m_calls, callID, &vCallHistory_s::callID);
    if (found == m_calls.end())
        return false;
    // The flag goes first, since its position is computed from found, which erasing from m_calls
    // invalidates.
    m_missedUnseen.erase(m_missedUnseen.begin() + (found - m_calls.begin()));
    m_calls.erase(found);
    return true;
}

bool SimCallHistoryMgr::AddCallHistory(const vCallHistory_s& call)
{
    m_recorder.log<&CallHistoryMgr::AddCallHistory>(call);
    if (m_refusesAdds)
        return false;
    // An empty ID identifies nothing, so such calls are appended without replacing one another.
    const auto found = call.callID.IsEmpty() ? m_calls.end() : std::ranges::find(m_calls, call.callID, &vCallHistory_s::callID);
    if (found != m_calls.end()) {
        const size_t index = static_cast<size_t>(found - m_calls.begin());
        m_calls.erase(found);
        m_missedUnseen.erase(m_missedUnseen.begin() + static_cast<std::ptrdiff_t>(index));
    }
    m_calls.push_back(call);
    // A replaced call moves to the end and is judged afresh, so a missed call already marked as
    // seen counts again.
    m_missedUnseen.push_back(isMissed(call));
    return true;
}

int32_t SimCallHistoryMgr::GetMissedCallIn(std::vector<vCallHistory_s>& calls)
{
    m_recorder.log<&CallHistoryMgr::GetMissedCallIn>();
    calls.clear();
    for (size_t i = 0; i < m_calls.size(); ++i)
        if (m_missedUnseen[i])
            calls.push_back(m_calls[i]);
    // Returns 1 even when no call was missed, unlike GetAllCallHistory.
    return 1;
}

int32_t SimCallHistoryMgr::GetMissedCallInCount()
{
    m_recorder.log<&CallHistoryMgr::GetMissedCallInCount>();
    return static_cast<int32_t>(std::count(m_missedUnseen.begin(), m_missedUnseen.end(), true));
}

bool SimCallHistoryMgr::ClearMissedCallIn()
{
    m_recorder.log<&CallHistoryMgr::ClearMissedCallIn>();
    // Only the flags are cleared; the calls stay in the history.
    std::fill(m_missedUnseen.begin(), m_missedUnseen.end(), false);
    return true;
}

} // namespace sim
