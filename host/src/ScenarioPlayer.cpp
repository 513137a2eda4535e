#include "host/ScenarioPlayer.h"

#include <cmath>

#include "host/SinkEventCatalog.h"
#include "sim/SimBusinessLayer.h"

namespace host {

ScenarioPlayer::ScenarioPlayer(Transcript& transcript, sim::SimBusinessLayer& business)
    : m_transcript(transcript)
    , m_business(business)
{
}

void ScenarioPlayer::play(const Scenario& scenario, std::function<void()> onEnd, double speed)
{
    if (!(speed > 0) || !std::isfinite(speed))
        speed = 1;
    m_transcript.add("scenario", "playing \"" + scenario.name + "\": " + std::to_string(scenario.events.size())
                                     + " events until " + base::Value(scenario.endTime).description() + " s");
    // Performs of one delay run in the order they were asked for, so events of
    // one time keep the scenario's order and the end comes after them.
    for (const auto& event : scenario.events)
        m_subscriptions.afterDelay(event.time / speed, [this, event] { raise(event); });
    m_subscriptions.afterDelay(scenario.endTime / speed, [this, onEnd = std::move(onEnd)] {
        m_transcript.add("scenario", "ended");
        if (onEnd)
            onEnd();
    });
}

void ScenarioPlayer::raise(const ScenarioEvent& event)
{
    const SinkEventKind* kind = SinkEventCatalog::find(event.target, event.kind);
    const std::string what = std::string(sinkTargetName(event.target)) + " " + describe(event);
    if (!kind) {
        m_transcript.add("scenario", "cannot raise " + what + ": no such event");
        return;
    }
    m_transcript.add("scenario", "raise " + what + " -> " + std::string(kind->slot));
    if (!kind->raise(m_business, event.arguments))
        m_transcript.add("scenario", "not delivered: the module registered no sink for " + std::string(kind->slot));
}

std::string ScenarioPlayer::describe(const ScenarioEvent& event)
{
    const SinkEventKind* kind = SinkEventCatalog::find(event.target, event.kind);
    std::string text = event.kind + "(";
    for (size_t i = 0; i < event.arguments.size(); ++i) {
        if (i)
            text += ", ";
        if (kind && i < kind->parameters.size())
            text += std::string(kind->parameters[i].name) + "=";
        text += event.arguments[i].description();
    }
    return text + ")";
}

} // namespace host
