/*
 * Records a user's privacy choice: Agree and Disagree log the call and store the choice in
 * m_answer, while the two URL getters take their text from m_answers.
 */
#include "sim/SimPrivacyConsent.h"

namespace sim {

namespace {

// What the privacy consent answers from its own state.
const OwnAnswers& simPrivacyConsentOwnAnswers()
{
    static const OwnAnswers table("privacy consent", {
        answeredByCall<&IQorPrivacyConsent::Agree>(),
        answeredByCall<&IQorPrivacyConsent::Disagree>(),
    });
    return table;
}

} // namespace

SimPrivacyConsent::SimPrivacyConsent(CallLog& log)
    : m_recorder(log)
    , m_answers(simPrivacyConsentOwnAnswers())
{
}

int SimPrivacyConsent::Agree()
{
    m_recorder.log<&IQorPrivacyConsent::Agree>();
    // Stores 1 for agreement and 2 for refusal. A later call overwrites the earlier one, so Agree
    // followed by Disagree leaves 2.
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
    // Not in the own-answers table, so the URL comes from m_answers, not from a field here.
    return logAndAnswer<&IQorPrivacyConsent::GetTermsOfServiceURL>(m_recorder, m_answers);
}

Qor::CStringT<char> SimPrivacyConsent::GetPrivacyPolicyURL()
{
    return logAndAnswer<&IQorPrivacyConsent::GetPrivacyPolicyURL>(m_recorder, m_answers);
}

} // namespace sim
