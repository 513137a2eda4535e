#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/IQorPollAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimPollDoc.h"

namespace sim {

// The meeting's poll component: the poll documents in their order, the sink
// the module registered, which requests it takes, and the edit page. Role
// tests and the account's poll capability answer from answers(). The events
// the component reports (documents arrived, a state change, new counts, a
// request's outcome) reach the registered sink through the report functions,
// which a test or a scenario calls.
class SimPoll final : public IQorPollAPI {
public:
    // Request codes, as the sink's request results carry them.
    enum Request : int32_t { Fetch = 0, Launch = 1, End = 2, Submit = 3, Share = 4, StopSharing = 5 };

    explicit SimPoll(CallLog& log);
    ~SimPoll();

    bool StartPoll(const QorString& pollId) override;
    bool RestartPoll(const QorString& pollId) override;
    bool ClosePoll(const QorString& pollId) override;
    bool SharePollResult(const QorString& pollId) override;
    bool SubmitPoll(const QorString& pollId) override;
    bool StopPollSharing(const QorString& pollId) override;
    bool FetchPoll() override;
    bool GetPollingEditUrl(QorString& url) override;
    bool IsWebinarHost() override;
    bool IsWebinarPanelist() override;
    bool IsWebinarAttendee() override;
    bool HasPollCapability() override;
    int32_t GetPollingCount() override;
    IVelaPollingDoc* GetPollingByIndex(int32_t index) override;
    IVelaPollingDoc* GetPollingByID(const QorString& pollId) override;
    bool GetPollingIndexByID(const QorString& pollId, int32_t& index) override;
    int SetPollUI(IVelaPollUI* sink) override;

    Answers& answers() { return m_answers; }
    IVelaPollUI* pollUI() const { return m_pollUI; }

    // Appends a poll document (state 0: not launched yet).
    SimPollDoc& addPoll(std::string id, std::string name, int32_t state = 0);
    // A slot the layer answers null for.
    void addMissingPoll() { m_polls.emplace_back(); }
    SimPollDoc* poll(const std::string& id);
    // Whether a request is taken (every one is, unless refused here).
    void setAccepts(Request request, bool accepted) { m_accepts[request] = accepted; }
    // The edit page's address; nullopt: the component cannot give one.
    void setEditUrl(std::optional<std::string> url) { m_editUrl = std::move(url); }

    // The component's reports to the registered sink; false without one.
    bool reportDocumentsReceived();
    // Sets the poll's state first, when the component has it.
    bool reportStatusChanged(int32_t state, const std::string& pollId);
    bool reportResultUpdated(const std::string& pollId);
    bool reportRequestResult(Request request, const std::string& pollId, int32_t result);

private:
    bool accepts(Request request) const { return m_accepts[request]; }

    Recorder m_recorder;
    Answers m_answers;
    IVelaPollUI* m_pollUI { nullptr };
    std::vector<std::unique_ptr<SimPollDoc>> m_polls;
    std::array<bool, 6> m_accepts { true, true, true, true, true, true };
    std::optional<std::string> m_editUrl;
};

} // namespace sim
