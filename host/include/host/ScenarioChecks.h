#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "host/ScenarioStep.h"

namespace sim {
class CallLog;
}

namespace host {

// Checks a scenario's expectations. Notifications and business calls are
// looked for among those since the last step that was not a check (what that
// step caused, at once or later); windows and views as they are now. A
// check that holds says what it saw (a notification with its userInfo); a
// failed check says what was seen instead.
class ScenarioChecks {
public:
    explicit ScenarioChecks(const sim::CallLog& calls);
    ScenarioChecks(const ScenarioChecks&) = delete;
    ScenarioChecks& operator=(const ScenarioChecks&) = delete;

    // A step that is not a check was taken: checks look from here on.
    void stepTaken();
    StepOutcome check(const Expectation& expectation) const;

private:
    StepOutcome checkNotification(const Expectation& expectation) const;
    StepOutcome checkCall(const Expectation& expectation) const;
    StepOutcome checkWindow(const Expectation& expectation) const;
    StepOutcome checkView(const Expectation& expectation) const;

    const sim::CallLog& m_calls;
    size_t m_firstCall { 0 };
    // Names of the notifications since the step, and each as the transcript
    // describes it (with its userInfo).
    std::vector<std::string> m_notifications;
    std::vector<std::string> m_notificationTexts;
    base::Subscriptions m_subscriptions;
};

} // namespace host
