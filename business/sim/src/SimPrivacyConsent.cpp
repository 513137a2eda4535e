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

Qor::CStringT<char> SimPrivacyConsent::GetTermsOfServiceURL()
{
    return logAndAnswer<&IQorPrivacyConsent::GetTermsOfServiceURL>(m_recorder, m_answers);
}

Qor::CStringT<char> SimPrivacyConsent::GetPrivacyPolicyURL()
{
    return logAndAnswer<&IQorPrivacyConsent::GetPrivacyPolicyURL>(m_recorder, m_answers);
}

} // namespace sim
