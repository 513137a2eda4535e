#pragma once

#include <filesystem>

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
// it happens and kept small (see CallsSinceStep), whatever the call log keeps:
// a call check is told before the scenario plays (willCheck), and sees
// nothing of calls it was not told of.
// A file is looked for under the run's recording folder and read with
// libavformat; before each look, a file check that may wait lets the
// programs the modules started (the recording converter) run on for a tenth
// of a second of real time, or until they end.
class ScenarioChecks {
public:
    explicit ScenarioChecks(sim::CallLog& calls);
    ~ScenarioChecks();
    ScenarioChecks(const ScenarioChecks&) = delete;
    ScenarioChecks& operator=(const ScenarioChecks&) = delete;

    // A check the scenario will make; only call checks need telling.
    void willCheck(const Expectation& expectation);
    // A step that is not a check was taken: checks look from here on.
    void stepTaken();
    // Where the run's recordings go; file checks look under it.
    void setRecordingFolder(std::filesystem::path folder) { m_recordingFolder = std::move(folder); }
    StepOutcome check(const Expectation& expectation) const;

private:
    StepOutcome checkNotification(const Expectation& expectation) const;
    StepOutcome checkCall(const Expectation& expectation) const;
    StepOutcome checkWindow(const Expectation& expectation) const;
    StepOutcome checkView(const Expectation& expectation) const;
    StepOutcome checkViewOfRow(const Expectation& expectation, const ui::WindowRef& window) const;
    StepOutcome checkRows(const Expectation& expectation) const;
    StepOutcome checkFile(const Expectation& expectation) const;
    static StepOutcome checkPasteboard(const Expectation& expectation);

    sim::CallLog& m_calls;
    sim::CallLog::ListenerId m_listener { 0 };
    CallsSinceStep m_callsSeen;
    // Each as the transcript describes it (with its userInfo).
    NotificationsSinceStep m_notifications;
    base::Subscriptions m_subscriptions;
    std::filesystem::path m_recordingFolder;
};

} // namespace host
