#pragma once

#include <functional>

#include "base/Subscriptions.h"
#include "host/Scenario.h"
#include "host/Transcript.h"

namespace sim {
class SimBusinessLayer;
}

namespace host {

// Plays a scenario on the main run loop: each event is raised by the business
// layer at its time (seconds after play), and when the scenario's end comes
// the player says so. Events still pending when the player goes are dropped.
class ScenarioPlayer {
public:
    ScenarioPlayer(Transcript& transcript, sim::SimBusinessLayer& business);
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    // Schedules the scenario from now; `onEnd` runs at its end. At a speed of
    // 2 every time is halved; a speed that is no positive number counts as 1.
    void play(const Scenario& scenario, std::function<void()> onEnd, double speed = 1);
    // Raises one event now and writes it to the transcript.
    void raise(const ScenarioEvent& event);

    // "appEvent(event=0, value=0)".
    static std::string describe(const ScenarioEvent& event);

private:
    Transcript& m_transcript;
    sim::SimBusinessLayer& m_business;
    base::Subscriptions m_subscriptions;
};

} // namespace host
