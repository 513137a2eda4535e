#pragma once

#include "business/IQorBOMgrAPI.h"
#include "sim/Recorder.h"

namespace sim {

// Breakout rooms of the running meeting.
class SimBOMgr final : public IQorBOMgrAPI {
public:
    explicit SimBOMgr(CallLog& log);

    bool IsInBOSession() override;

    void setInBOSession(bool in) { m_inBOSession = in; }

private:
    Recorder m_recorder;
    bool m_inBOSession { false };
};

} // namespace sim
