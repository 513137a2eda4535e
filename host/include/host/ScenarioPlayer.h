#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "host/Scenario.h"
#include "host/Transcript.h"

namespace sim {
class SimBusinessLayer;
}

namespace host {

class ScenarioChecks;
class UserActions;

// Plays a scenario on the main run loop: each step is taken at its time
// (seconds after play): a sink event is raised by the business layer, a user
// action is taken on the windows, a check is made; each says on the
// transcript what it did. The first action or check that fails ends the
// scenario at once (its line says what was looked for and what was seen);
// else the player says when the scenario's end comes. A check that may wait
// (a window or a view `within` seconds) looks again every tenth of a
// second until it passes or its time is up; the steps whose time comes
// meanwhile, and the end, wait with it and are then taken in their order.
// Steps still pending when the player goes are dropped.
class ScenarioPlayer {
public:
    ScenarioPlayer(Transcript& transcript, sim::SimBusinessLayer& business);
    ~ScenarioPlayer();
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    // Schedules the scenario from now; `onEnd` runs once at its end or at the
    // first failure. At a speed of 2 every time is halved; a speed that is no
    // positive number counts as 1.
    void play(const Scenario& scenario, std::function<void()> onEnd, double speed = 1);
    // Takes one step now; false when it failed.
    bool take(const ScenarioStep& step);
    // Raises one event now and writes it to the transcript.
    void raise(const ScenarioEvent& event);
    // Where the run's recordings go: file checks look under it.
    void setRecordingFolder(const std::filesystem::path& folder);
    // Told each step's number once its effects are drawn.
    void setOnStepDrawn(std::function<void(int step)> onStepDrawn) { m_onStepDrawn = std::move(onStepDrawn); }
    // Why the scenario failed; nothing while no step failed.
    const std::optional<std::string>& failure() const { return m_failure; }

    // "appEvent(event=0, value=0)".
    static std::string describe(const ScenarioEvent& event);

    // How often a waiting check looks again, in the scenario's seconds.
    static constexpr double kWaitPollSeconds = 0.1;
    // How much real time a waiting check gives the child processes (the
    // phone's assistant) before each look again: on virtual time its looks
    // come at once, faster than another process answers.
    static constexpr double kChildAnswerSeconds = 0.02;

private:
    // Takes the step, or starts waiting when it is a check that may wait
    // and does not pass yet.
    void takeOrWait(const ScenarioStep& step);
    void pollWaitingCheck();
    // The steps (and the end) held while a check waited, in their order.
    void takeHeldSteps();
    void arriveAtEnd();
    bool report(const StepOutcome& outcome);
    // Once the step's effects are drawn, a picture of every window on screen
    // (when a snapshot folder is set), named after the step.
    void pictureStep();
    void finish();

    Transcript& m_transcript;
    sim::SimBusinessLayer& m_business;
    std::unique_ptr<UserActions> m_actions;
    std::unique_ptr<ScenarioChecks> m_checks;
    std::function<void()> m_onEnd;
    std::function<void(int step)> m_onStepDrawn;
    std::optional<std::string> m_failure;
    bool m_ended { false };
    int m_stepNumber { 0 };
    double m_speed { 1 };
    // The check being waited for and how many times it looked.
    std::optional<Expectation> m_waiting;
    int m_waitPolls { 0 };
    std::deque<ScenarioStep> m_held;
    bool m_endHeld { false };
    base::Subscriptions m_subscriptions;
};

} // namespace host
