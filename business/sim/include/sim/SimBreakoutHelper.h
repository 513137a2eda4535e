/*
 * Keeps a session name and a join reason code behind two overridden getters; the inline setters
 * write the fields directly and record no call.
 */
#pragma once

#include "business/ITNPTBreakoutHelper.h"
#include "sim/Recorder.h"

namespace sim {

// The pre-meeting side's breakout-room helper (GetBreakoutHelper).
class SimBreakoutHelper final : public ITNPTBreakoutHelper {
public:
    explicit SimBreakoutHelper(CallLog& log);

    QorString GetBOSessionName() override;
    int64_t GetBOJoinReasonCode() override;

    void setSessionName(const QorString& name) { m_sessionName = name; }
    void setJoinReasonCode(int64_t code) { m_joinReasonCode = code; }

private:
    Recorder m_recorder;
    QorString m_sessionName;
    // Starts at 0, so a helper nobody has configured holds a defined code.
    int64_t m_joinReasonCode { 0 };
};

} // namespace sim
