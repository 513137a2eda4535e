#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "business/IVelaWebService.h"
#include "sim/Recorder.h"

namespace sim {

// The web service's add-on update checks: each request gets the next id
// ("package-update-1", ...), unless a test makes the requests fail. Every call
// is recorded; the answerer (the application's, see answerChecksWith) hears
// each check that got an id.
class SimWebService final : public IVelaWebService {
public:
    // The package code of the phone's add-on.
    static constexpr int32_t kPhoneAddOnPackage = 4;
    // The package code of the code-snippet editing component.
    static constexpr int32_t kCodeSnippetAddOnPackage = 5;
    using Answerer = std::function<void(int32_t packageCode, const QorString& requestId)>;

    explicit SimWebService(CallLog& log);

    bool CheckPackageUpdate(int32_t packageCode, QorString& requestId) override;

    void setRequestsFail(bool fail) { m_requestsFail = fail; }
    void answerChecksWith(Answerer answerer) { m_answerer = std::move(answerer); }
    // The id of the last request that was made; nullopt before any.
    const std::optional<QorString>& lastRequestId() const { return m_lastRequestId; }

private:
    Recorder m_recorder;
    bool m_requestsFail { false };
    int32_t m_requestCount { 0 };
    std::optional<QorString> m_lastRequestId;
    Answerer m_answerer;
};

} // namespace sim
