/*
 * Plays a scenario by scheduling its steps at their times, raising events into the simulated
 * business layer, performing user actions and having ScenarioChecks judge the expectations. A
 * check that may wait is looked at again at intervals; steps that come due meanwhile queue up in
 * m_held, and the end is noted in m_endHeld. When the check holds, the queue is taken in order.
 * The first failure or the scenario's end leads to finish, which tells the caller once.
 */
#include "host/ScenarioPlayer.h"

#include <cmath>

#include "host/ScenarioChecks.h"
#include "host/SinkEventCatalog.h"
#include "host/StepPictures.h"
#include "host/UserActions.h"
#include "LaunchedPrograms.h"
#include "net/HttpTask.h"
#include "sim/SimBusinessLayer.h"

namespace host {

ScenarioPlayer::ScenarioPlayer(Transcript& transcript, sim::SimBusinessLayer& business)
    : m_transcript(transcript)
    , m_business(business)
    , m_actions(std::make_unique<UserActions>([this](const std::string& text) { m_transcript.add("screen", text); }))
    , m_checks(std::make_unique<ScenarioChecks>(business.calls()))
{
}

ScenarioPlayer::~ScenarioPlayer() = default;

void ScenarioPlayer::setRecordingFolder(const std::filesystem::path& folder) { m_checks->setRecordingFolder(folder); }

void ScenarioPlayer::play(const Scenario& scenario, std::function<void()> onEnd, double speed)
{
    // Written as a negation so that a NaN falls back to 1 as well. Delays are divided by the
    // speed, so at 2 a step of second 10 comes after 5.
    if (!(speed > 0) || !std::isfinite(speed))
        speed = 1;
    m_speed = speed;
    m_onEnd = std::move(onEnd);
    m_transcript.add("scenario", "playing \"" + scenario.name + "\": " + std::to_string(scenario.steps.size())
                                     + " events until " + base::Value(scenario.endTime).description() + " s");
    for (const auto& step : scenario.steps)
        if (const auto* check = std::get_if<Expectation>(&step))
            m_checks->willCheck(*check);
    // Performs of one delay run in the order they were asked for, so steps of
    // one time keep the scenario's order and the end comes after them.
    for (const auto& step : scenario.steps)
        m_subscriptions.afterDelay(stepTime(step) / speed, [this, step] {
            // Steps already scheduled still come due after a failure and are dropped here. Each
            // was copied into its function, so the scenario need not outlive this call.
            if (m_ended)
                return;
            // A later step must not overtake a waiting check, as it could change the very thing
            // the check waits for.
            if (m_waiting)
                m_held.push_back(step);
            else
                takeOrWait(step);
        });
    m_subscriptions.afterDelay(scenario.endTime / speed, [this] {
        if (m_waiting)
            m_endHeld = true;
        else
            arriveAtEnd();
    });
}

void ScenarioPlayer::arriveAtEnd()
{
    // After a failure m_ended is already set, so the line is left out and finish does nothing
    // more.
    if (!m_ended)
        m_transcript.add("scenario", "ended");
    finish();
}

void ScenarioPlayer::takeOrWait(const ScenarioStep& step)
{
    const auto* check = std::get_if<Expectation>(&step);
    if (!check || !check->within) {
        take(step);
        return;
    }
    // A check that may wait does not go through take, so its step is counted here, once for all
    // its looks.
    ++m_stepNumber;
    const StepOutcome outcome = m_checks->check(*check);
    if (outcome.ok) {
        report(outcome);
        return;
    }
    // A copy, since the step belongs to the caller and the looks come after this call has
    // returned.
    m_waiting = *check;
    m_waitPolls = 0;
    m_subscriptions.afterDelay(kWaitPollSeconds / m_speed, [this] { pollWaitingCheck(); });
}

void ScenarioPlayer::pollWaitingCheck()
{
    if (m_ended || !m_waiting)
        return;
    ++m_waitPolls;
    // Counted in looks and not read from a clock, so it is the scenario's time at any speed: only
    // the delays are divided by the speed.
    const double waited = m_waitPolls * kWaitPollSeconds;
    LaunchedPrograms::letChildrenAnswer(kChildAnswerSeconds);
    StepOutcome outcome = m_checks->check(*m_waiting);
    // Rounded to tenths, so that a remainder of binary arithmetic, as in 3 * 0.1, does not show in
    // the transcript.
    const std::string after = base::Value(std::round(waited * 10) / 10).description() + " s";
    // The half interval in the comparison below absorbs rounding. If the interval were 0.5 s and
    // "within" 2, the looks at 0.5, 1 and 1.5 would go on and the one at 2 would be the last, as
    // 2.25 is not below 2.
    if (outcome.ok) {
        outcome.text += " after " + after;
    } else if (waited + kWaitPollSeconds / 2 < *m_waiting->within) {
        // On virtual time the clock would run past a transfer the modules
        // started (an add-on's download), which takes its own real time: each
        // look gives the transfers at work up to a look's interval of it.
        net::HttpTask::waitForWorkers(kWaitPollSeconds);
        m_subscriptions.afterDelay(kWaitPollSeconds / m_speed, [this] { pollWaitingCheck(); });
        return;
    } else {
        outcome.text += " within " + after;
    }
    // Cleared before the held steps are taken, since takeHeldSteps does nothing while a check
    // waits. After a failure they stay untaken.
    m_waiting.reset();
    if (report(outcome))
        takeHeldSteps();
}

void ScenarioPlayer::takeHeldSteps()
{
    // A held step may itself start a wait or end the play, so both are tested before each one; the
    // rest then stay queued in order.
    while (!m_held.empty() && !m_waiting && !m_ended) {
        const ScenarioStep step = std::move(m_held.front());
        m_held.pop_front();
        takeOrWait(step);
    }
    if (m_endHeld && !m_waiting && !m_ended)
        arriveAtEnd();
}

bool ScenarioPlayer::take(const ScenarioStep& step)
{
    ++m_stepNumber;
    if (const auto* event = std::get_if<ScenarioEvent>(&step)) {
        // The records are emptied before the event is raised, or what it causes would be lost to
        // the checks that follow.
        m_checks->stepTaken();
        raise(*event);
        pictureStep();
        return true;
    }
    // A stage mark only writes a line. It leaves the records alone, so a check after it still sees
    // what the step before it caused.
    if (const auto* stage = std::get_if<StageMark>(&step)) {
        m_transcript.add("scenario", "== " + stage->title + " ==");
        return true;
    }
    if (const auto* action = std::get_if<UserAction>(&step)) {
        m_checks->stepTaken();
        const bool ok = report(m_actions->perform(*action));
        if (ok)
            pictureStep();
        return ok;
    }
    return report(m_checks->check(std::get<Expectation>(step)));
}

void ScenarioPlayer::pictureStep()
{
    // Put off with no delay, so that work queued the same way during the step runs first. The
    // number is copied because m_stepNumber may have moved on by then.
    m_subscriptions.afterDelay(0, [this, step = m_stepNumber] {
        StepPictures::takeAll(step);
        if (m_onStepDrawn)
            m_onStepDrawn(step);
    });
}

bool ScenarioPlayer::report(const StepOutcome& outcome)
{
    if (outcome.ok) {
        m_transcript.add("scenario", outcome.text);
        return true;
    }
    m_failure = outcome.text;
    m_transcript.add("scenario", "failed: " + outcome.text);
    finish();
    return false;
}

void ScenarioPlayer::finish()
{
    if (m_ended)
        return;
    // Set before the callback, so that a callback leading back here does not call it again.
    m_ended = true;
    if (m_onEnd)
        m_onEnd();
}

void ScenarioPlayer::raise(const ScenarioEvent& event)
{
    const SinkEventKind* kind = SinkEventCatalog::find(event.target, event.kind);
    const std::string what = std::string(sinkTargetName(event.target)) + " " + describe(event);
    // An event the catalog does not know, like one without a registered sink below, is only noted
    // in the transcript; the play goes on.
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
        // Arguments beyond the known parameters, and those of an unknown event, appear without a
        // name, as in "kind(userId=5, 1)".
        if (kind && i < kind->parameters.size())
            text += std::string(kind->parameters[i].name) + "=";
        text += event.arguments[i].description();
    }
    return text + ")";
}

} // namespace host
