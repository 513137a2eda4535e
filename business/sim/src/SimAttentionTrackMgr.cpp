/*
 * Simulates attention tracking: it logs the calls, keeps the event sink it is given and takes its
 * other answers from m_answers.
 */
#include "sim/SimAttentionTrackMgr.h"

namespace sim {

namespace {

// What the attention tracking answers from its own state.
const OwnAnswers& simAttentionTrackMgrOwnAnswers()
{
    // Only SetEventSink is listed; the other three operations go through logAndAnswer.
    static const OwnAnswers table("attention tracking", {
        answeredByCall<&IQorAttentionTrackMgrAPI::SetEventSink>(),
    });
    return table;
}

} // namespace

SimAttentionTrackMgr::SimAttentionTrackMgr(CallLog& log)
    : m_recorder(log)
    , m_answers(simAttentionTrackMgrOwnAnswers())
{
}

int SimAttentionTrackMgr::SetEventSink(IQorAttentionTrackEventSink* sink)
{
    m_recorder.log<&IQorAttentionTrackMgrAPI::SetEventSink>(sink);
    // Replaces any earlier sink, and a null one is stored like any other. The result is 1 in
    // either case.
    m_eventSink = sink;
    return 1;
}

bool SimAttentionTrackMgr::IsWebAttentionTrackEnabled()
{
    return logAndAnswer<&IQorAttentionTrackMgrAPI::IsWebAttentionTrackEnabled>(m_recorder, m_answers);
}

bool SimAttentionTrackMgr::IsConfAttentionTrackEnabled()
{
    return logAndAnswer<&IQorAttentionTrackMgrAPI::IsConfAttentionTrackEnabled>(m_recorder, m_answers);
}

int SimAttentionTrackMgr::ReportMyAttention(int32_t attentive)
{
    return logAndAnswer<&IQorAttentionTrackMgrAPI::ReportMyAttention>(m_recorder, m_answers, attentive);
}

} // namespace sim
