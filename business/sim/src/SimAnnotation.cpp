#include "sim/SimAnnotation.h"

#include <string>

namespace sim {

SimAnnotation::SimAnnotation(CallLog& log, int32_t index)
    : m_recorder(log, "annotation " + std::to_string(index))
{
}

bool SimAnnotation::IsAbleToHideSystemCursor(int32_t* value)
{
    const bool answer = logAndAnswer<&IQorAnnotationAPI::IsAbleToHideSystemCursor>(m_recorder, m_answers, value);
    if (value)
        *value = m_cursorMustShow ? 1 : 0;
    return answer;
}

uint32_t SimAnnotation::GetWbContentWindow()
{
    return logAndAnswer<&IQorAnnotationAPI::GetWbContentWindow>(m_recorder, m_answers);
}

bool SimAnnotation::IsSharingWhiteboard()
{
    return logAndAnswer<&IQorAnnotationAPI::IsSharingWhiteboard>(m_recorder, m_answers);
}

} // namespace sim
