// The simulated meeting status's call-me call.
#include <string>

#include "sim/SimConfStatus.h"

namespace sim {

int32_t SimConfStatus::GetCallOutStatus()
{
    m_recorder.log<&IQorConfStatus::GetCallOutStatus>();
    return m_callOutStatus;
}

int32_t SimConfStatus::StartCallOut(const QorString& number, const QorString& extra, int32_t arg1, int32_t arg2)
{
    m_recorder.log<&IQorConfStatus::StartCallOut>(number, extra, arg1, arg2);
    // A refused call or an empty number returns before the state changes, leaving an earlier
    // status and active flag as they were.
    if (m_callOutRefused || number.IsEmpty())
        return 0;
    m_callOutStatus = 1;
    m_callOutActive = true;
    return 1;
}

int32_t SimConfStatus::HangUpCallOut()
{
    m_recorder.log<&IQorConfStatus::HangUpCallOut>();
    // Needs an active call, so a second hang-up in a row returns 0 and the status stays at 11.
    if (m_hangUpRefused || !m_callOutActive)
        return 0;
    m_callOutActive = false;
    m_callOutStatus = 11;
    return 1;
}

int32_t SimConfStatus::IsCallOutActive()
{
    m_recorder.log<&IQorConfStatus::IsCallOutActive>();
    return m_callOutActive ? 1 : 0;
}

} // namespace sim
