#pragma once

#include <optional>

#include "business/IVelaUserService.h"
#include "sim/Recorder.h"

namespace sim {

// The user service (GetUserService): the single sign-on providers. They
// are unknown until a test or the host sets them (as a finished fetch would).
class SimUserService final : public IVelaUserService {
public:
    explicit SimUserService(CallLog& log);

    bool GetSSOProviders(SSOProviderList& providers) override;
    bool FetchSSOSites() override;

    void setSSOProviders(SSOProviderList providers) { m_providers = std::move(providers); }
    // Whether FetchSSOSites starts a fetch (true unless set otherwise).
    void setFetchStarts(bool starts) { m_fetchStarts = starts; }

private:
    Recorder m_recorder;
    std::optional<SSOProviderList> m_providers;
    bool m_fetchStarts { true };
};

} // namespace sim
