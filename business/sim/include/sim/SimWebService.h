#pragma once

#include <cstdint>
#include <optional>

#include "business/IVelaWebService.h"
#include "sim/Recorder.h"

namespace sim {

// The web service's add-on update checks: each request gets the next id
// ("package-update-1", ...), unless a test makes the requests fail. Every call
// is recorded; a test answers a check on the sink itself.
class SimWebService final : public IVelaWebService {
public:
    explicit SimWebService(CallLog& log);

    bool CheckPackageUpdate(int32_t packageCode, QorString& requestId) override;

    void setRequestsFail(bool fail) { m_requestsFail = fail; }
    // The id of the last request that was made; nullopt before any.
    const std::optional<QorString>& lastRequestId() const { return m_lastRequestId; }

private:
    Recorder m_recorder;
    bool m_requestsFail { false };
    int32_t m_requestCount { 0 };
    std::optional<QorString> m_lastRequestId;
};

} // namespace sim
