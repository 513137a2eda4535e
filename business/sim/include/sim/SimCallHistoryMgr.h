#pragma once

#include <vector>

#include "business/CallHistoryMgr.h"
#include "sim/Recorder.h"

namespace sim {

// The call history: the calls added, newest last, kept until deleted or
// cleared. An incoming call whose outcome is 1 (not answered) counts as
// missed until the missed calls are cleared. A test can make the store
// refuse new calls. Every call is recorded.
class SimCallHistoryMgr final : public CallHistoryMgr {
public:
    explicit SimCallHistoryMgr(CallLog& log);

    int32_t GetAllCallHistory(std::vector<vCallHistory_s>& calls) override;
    int32_t GetCallHistoryByID(const QorString& callID, vCallHistory_s& call) override;
    bool ClearAllCallHistory() override;
    bool DeleteCallHistory(const QorString& callID) override;
    // A call id already stored replaces its call; calls without an id (a
    // meeting the user started, before it has one) are each kept.
    bool AddCallHistory(const vCallHistory_s& call) override;
    int32_t GetMissedCallIn(std::vector<vCallHistory_s>& calls) override;
    int32_t GetMissedCallInCount() override;
    bool ClearMissedCallIn() override;

    const std::vector<vCallHistory_s>& calls() const { return m_calls; }
    // From now on every add fails (the store is full or unwritable).
    void setRefusesAdds(bool refuses) { m_refusesAdds = refuses; }

private:
    Recorder m_recorder;
    std::vector<vCallHistory_s> m_calls;
    // Beside each call: it is a missed call not cleared yet.
    std::vector<bool> m_missedUnseen;
    bool m_refusesAdds { false };
};

} // namespace sim
