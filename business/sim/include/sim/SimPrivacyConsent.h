#pragma once

#include "business/IQorPrivacyConsent.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The consent a meeting asks for: it remembers the last answer (0 none yet,
// 1 agreed, 2 disagreed); the document addresses are what a test sets in
// its answers.
class SimPrivacyConsent final : public IQorPrivacyConsent {
public:
    explicit SimPrivacyConsent(CallLog& log);

    int Agree() override;
    int Disagree() override;
    Qor::CStringT<char> GetTermsOfServiceURL() override;
    Qor::CStringT<char> GetPrivacyPolicyURL() override;

    int answer() const { return m_answer; }
    Answers& answers() { return m_answers; }

private:
    Recorder m_recorder;
    Answers m_answers;
    int m_answer { 0 };
};

} // namespace sim
