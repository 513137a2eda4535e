/*
 * Simulates phone registration and verification by logging the arguments and returning the result
 * m_answers holds for the method called.
 */
#include "sim/SimRealNameAuthHelper.h"

namespace sim {

using ISimRealNameAuthHelper = ITNPTRealNameAuthHelper;

SimRealNameAuthHelper::SimRealNameAuthHelper(CallLog& log)
    : m_recorder(log)
{
}

int32_t SimRealNameAuthHelper::RegisterPhoneNum(const SimRealNameAuthHelper::QorString& phoneNumber, const SimRealNameAuthHelper::QorString& countryCode, const SimRealNameAuthHelper::QorString& clientGuid)
{
    // Neither method compares its arguments with anything, so a wrong smsCode does not by itself
    // change the outcome; a failure has to come from m_answers.
    m_recorder.log<&ISimRealNameAuthHelper::RegisterPhoneNum>(phoneNumber, countryCode, clientGuid);
    return m_answers.get(&ISimRealNameAuthHelper::RegisterPhoneNum);
}

int32_t SimRealNameAuthHelper::VerifyPhoneNum(const SimRealNameAuthHelper::QorString& phoneNumber, const SimRealNameAuthHelper::QorString& clientGuid, const SimRealNameAuthHelper::QorString& smsCode)
{
    m_recorder.log<&ISimRealNameAuthHelper::VerifyPhoneNum>(phoneNumber, clientGuid, smsCode);
    return m_answers.get(&ISimRealNameAuthHelper::VerifyPhoneNum);
}

} // namespace sim
