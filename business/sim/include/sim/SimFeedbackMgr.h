#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "business/IQorFeedbackMgrAPI.h"
#include "sim/Recorder.h"

namespace sim {

// Nonverbal feedback of the simulated meeting: the count of each type (a
// test or a scenario sets them; clearing empties them) and what the local
// user last sent. Sending and clearing are taken unless a test makes the
// manager refuse them.
class SimFeedbackMgr final : public IQorFeedbackMgrAPI {
public:
    explicit SimFeedbackMgr(CallLog& log);

    uint32_t GetFeedbackCount(int32_t type) override;
    bool SendFeedback(int32_t type) override;
    bool ClearAllFeedback() override;

    void setCount(int32_t type, uint32_t count);
    uint32_t count(int32_t type) const;
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // The type the local user last sent and the manager took; none yet.
    std::optional<int32_t> sentFeedback() const { return m_sent; }

private:
    Recorder m_recorder;
    std::map<int32_t, uint32_t> m_counts;
    std::optional<int32_t> m_sent;
    bool m_refusing { false };
};

} // namespace sim
