#include "sim/SimShareSource.h"

namespace sim {

SimShareSource::SimShareSource(CallLog& log)
    : m_recorder(log, "share source")
{
}

bool SimShareSource::IsReceivingFromSource(int32_t* state)
{
    const bool answer = logAndAnswer<&IQorShareSource::IsReceivingFromSource>(m_recorder, m_answers, state);
    if (state)
        *state = m_receivingState;
    return answer;
}

} // namespace sim
