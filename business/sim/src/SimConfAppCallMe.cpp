// The simulated conference's call-me history.
#include "sim/SimConfApp.h"

#include <algorithm>

#include "sim/RecordFormat.h"

namespace sim {

bool SimConfApp::GetCallMeHistory(std::vector<PhoneCountryRecord>& history)
{
    m_recorder.log<&IQorConfMgrAPI::GetCallMeHistory>();
    // The call is logged even when it is set to fail, and a failure leaves the caller's vector as
    // it was.
    if (m_callMeHistoryFails)
        return false;
    history = m_callMeHistory;
    return true;
}

bool SimConfApp::AddCallMeHistory(const PhoneCountryRecord& record)
{
    m_recorder.log<&IQorConfMgrAPI::AddCallMeHistory>(record);
    // An entry with the same country and number goes first, so adding it again moves it to the
    // front: B added to A, B gives B, A.
    std::erase_if(m_callMeHistory, [&](const PhoneCountryRecord& kept) {
        return kept.countryId == record.countryId && kept.number == record.number;
    });
    m_callMeHistory.insert(m_callMeHistory.begin(), record);
    return true;
}

bool SimConfApp::ClearCallMeHistory()
{
    m_recorder.log<&IQorConfMgrAPI::ClearCallMeHistory>();
    m_callMeHistory.clear();
    return true;
}

} // namespace sim
