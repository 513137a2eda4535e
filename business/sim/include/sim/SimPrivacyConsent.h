#pragma once

#include "business/IQorPrivacyConsent.h"
#include "sim/Recorder.h"

namespace sim {

// The consent a meeting asks for: it remembers the last answer (0 none yet,
// 1 agreed, 2 disagreed).
class SimPrivacyConsent final : public IQorPrivacyConsent {
public:
    explicit SimPrivacyConsent(CallLog& log);

    int Agree() override;
    int Disagree() override;

    int answer() const { return m_answer; }

private:
    Recorder m_recorder;
    int m_answer { 0 };
};

} // namespace sim
