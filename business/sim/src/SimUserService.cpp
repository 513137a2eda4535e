/*
 * Answers the two SSO calls from stored values: both are logged first, and no provider list at all
 * counts as failure.
 */
#include "sim/SimUserService.h"

namespace sim {

SimUserService::SimUserService(CallLog& log)
    : m_recorder(log)
{
}

bool SimUserService::GetSSOProviders(SSOProviderList& providers)
{
    m_recorder.log<&IVelaUserService::GetSSOProviders>();
    if (!m_providers)
        return false;
    providers = *m_providers;
    return true;
}

bool SimUserService::FetchSSOSites()
{
    m_recorder.log<&IVelaUserService::FetchSSOSites>();
    return m_fetchStarts;
}

} // namespace sim
