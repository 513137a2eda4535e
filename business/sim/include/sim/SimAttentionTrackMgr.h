#pragma once

#include <cstdint>

#include "business/IQorAttentionTrackMgrAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// Attention tracking of the running meeting: whether it is on, the sink the
// module registered, and the reports it takes (as answers() says).
class SimAttentionTrackMgr final : public IQorAttentionTrackMgrAPI {
public:
    explicit SimAttentionTrackMgr(CallLog& log);

    int SetEventSink(IQorAttentionTrackEventSink* sink) override;
    bool IsWebAttentionTrackEnabled() override;
    bool IsConfAttentionTrackEnabled() override;
    int ReportMyAttention(int32_t attentive) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    IQorAttentionTrackEventSink* eventSink() const { return m_eventSink; }

private:
    Recorder m_recorder;
    Answers m_answers;
    IQorAttentionTrackEventSink* m_eventSink { nullptr };
};

} // namespace sim
