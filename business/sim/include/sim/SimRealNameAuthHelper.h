/*
 * Scripts the results of registering and verifying a phone number: a test stores an answer under a
 * method's member pointer, and read() logs the call and looks the answer up under that same
 * pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/ITNPTRealNameAuthHelper.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The real-name authentication helper (GetRealNameAuthHelper): answers what
// a test sets with setAnswer (0, the request sent, until then).
class SimRealNameAuthHelper final : public ITNPTRealNameAuthHelper {
public:
    explicit SimRealNameAuthHelper(CallLog& log);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }

    int32_t RegisterPhoneNum(const QorString& phoneNumber, const QorString& countryCode, const QorString& clientGuid) override;
    int32_t VerifyPhoneNum(const QorString& phoneNumber, const QorString& clientGuid, const QorString& smsCode) override;

private:
    // Getter is a template argument, so one name picks both the log entry and the answer; answer()
    // reaches the same stored value without logging.
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
};

} // namespace sim
