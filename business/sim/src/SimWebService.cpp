/*
 * Answers package update checks: unless requests are set to fail, each check gets a new numbered
 * request id, which an answerer, if set, receives before the call returns.
 */
#include "sim/SimWebService.h"

#include <string>

namespace sim {

SimWebService::SimWebService(CallLog& log)
    : m_recorder(log)
{
}

bool SimWebService::CheckPackageUpdate(int32_t packageCode, QorString& requestId)
{
    m_recorder.log<&IVelaWebService::CheckPackageUpdate>(packageCode);
    if (m_requestsFail)
        return false;
    requestId = QorString("package-update-" + std::to_string(++m_requestCount));
    m_lastRequestId = requestId;
    if (m_answerer)
        m_answerer(packageCode, requestId);
    return true;
}

} // namespace sim
