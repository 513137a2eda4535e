#pragma once

#include "base/Subscriptions.h"
#include "host/CallsSinceStep.h"
#include "host/NotificationsSinceStep.h"
#include "host/ScenarioStep.h"
#include "sim/CallLog.h"
#include "ui/Forward.h"

namespace host {

// Checks a scenario's expectations. Notifications and business calls are
// looked for among those since the last step that was not a check (what that
// step caused, at once or later); windows and views as they are now. A
// check that holds says what it saw (a notification with its userInfo); a
// failed check says what was seen instead. What they look among is heard as
// it happens and kept small (see CallsSinceStep), whatever the call log keeps.
class ScenarioChecks {
public:
    explicit ScenarioChecks(sim::CallLog& calls);
    ~ScenarioChecks();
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
    StepOutcome checkViewOfRow(const Expectation& expectation, const ui::WindowRef& window) const;
    StepOutcome checkRows(const Expectation& expectation) const;

    sim::CallLog& m_calls;
    sim::CallLog::ListenerId m_listener { 0 };
    CallsSinceStep m_callsSeen;
    // Each as the transcript describes it (with its userInfo).
    NotificationsSinceStep m_notifications;
    base::Subscriptions m_subscriptions;
};

} // namespace host
