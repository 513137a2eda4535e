#pragma once

#include <cstdint>

#include "business/IQorShareAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// One user's share as the simulated share interface hands it out.
class SimShareSource final : public IQorShareSource {
public:
    explicit SimShareSource(CallLog& log);

    // Writes the state set by setReceivingState.
    bool IsReceivingFromSource(int32_t* state) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    void setReceivingState(int32_t state) { m_receivingState = state; }

private:
    Recorder m_recorder;
    Answers m_answers;
    int32_t m_receivingState { 0 };
};

} // namespace sim
