#include "sim/SimPrivacyConsent.h"

namespace sim {

SimPrivacyConsent::SimPrivacyConsent(CallLog& log)
    : m_recorder(log)
{
}

int SimPrivacyConsent::Agree()
{
    m_recorder.log<&IQorPrivacyConsent::Agree>();
    m_answer = 1;
    return 0;
}

int SimPrivacyConsent::Disagree()
{
    m_recorder.log<&IQorPrivacyConsent::Disagree>();
    m_answer = 2;
    return 0;
}

} // namespace sim
