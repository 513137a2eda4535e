#pragma once

#include <cstdint>

#include "business/IQorShareAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// One user's share as the simulated share interface hands it out.
class SimShareSource final : public IQorShareSource {
public:
    SimShareSource(CallLog& log, uint32_t userId);

    uint32_t GetUserId() override;
    int32_t GetSharingType() override;
    uint32_t GetRemoteControlPrivilegeHolder() override;
    int32_t GetContentState() override;
    bool IsCursorFollowSupported() override;
    // Writes the state set by setReceivingState.
    bool IsReceivingFromSource(int32_t* state) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    void setReceivingState(int32_t state) { m_receivingState = state; }
    // 2 (a screen) unless set.
    void setSharingType(int32_t type) { m_sharingType = type; }

private:
    Recorder m_recorder;
    Answers m_answers;
    uint32_t m_userId { 0 };
    int32_t m_sharingType { 2 };
    int32_t m_receivingState { 0 };
};

} // namespace sim
