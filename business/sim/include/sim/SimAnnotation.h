#pragma once

#include <cstdint>

#include "business/IQorAnnotationAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// Annotation on one share view; its calls are logged as made on
// "annotation <index>".
class SimAnnotation final : public IQorAnnotationAPI {
public:
    SimAnnotation(CallLog& log, int32_t index);

    // Writes the value set by setCursorMustShow (1) or 0.
    bool IsAbleToHideSystemCursor(int32_t* value) override;
    uint32_t GetWbContentWindow() override;
    bool IsSharingWhiteboard() override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    void setCursorMustShow(bool mustShow) { m_cursorMustShow = mustShow; }

private:
    Recorder m_recorder;
    Answers m_answers;
    bool m_cursorMustShow { false };
};

} // namespace sim
