/*
 * Drives audio callbacks from timers: a test sound and a capture each get a repeating timer that
 * polls a level function, and a second one-shot timer ends the sound. One test sound is tracked at
 * a time, by its handle, and capture runs independently of it. setReporters installs the two
 * callbacks; an event without its callback is dropped.
 */
#include "sim/SimAudioReports.h"

#include <utility>

#include "base/Dispatch.h"
#include "base/RunLoop.h"
#include "base/Timer.h"

namespace sim {

namespace {

void simAudioStopTimer(std::shared_ptr<base::Timer>& timer)
{
    if (timer)
        timer->invalidate();
    timer = nullptr;
}

// Null without a main run loop: nothing can be reported later then.
std::shared_ptr<base::Timer> simAudioSchedule(double interval, bool repeats, base::Timer::Handler handler)
{
    if (!base::RunLoop::main())
        return nullptr;
    return base::Timer::scheduled(interval, repeats, std::move(handler));
}

} // namespace

SimAudioReports::SimAudioReports() = default;

SimAudioReports::~SimAudioReports()
{
    // The timer handlers capture this, so they are invalidated before the members they use go
    // away.
    simAudioStopTimer(m_soundEnd);
    simAudioStopTimer(m_soundLevel);
    simAudioStopTimer(m_captureLevel);
}

void SimAudioReports::setReporters(StatusReport status, LevelReport level)
{
    m_status = std::move(status);
    m_level = std::move(level);
}

void SimAudioReports::testSoundStarted(uint32_t handle, double seconds, std::function<uint32_t()> level)
{
    // A new sound replaces the current one, whose end timer goes without a kSoundEnded report.
    simAudioStopTimer(m_soundEnd);
    simAudioStopTimer(m_soundLevel);
    m_soundHandle = handle;
    m_soundLevel = simAudioSchedule(kLevelInterval, true, [this, level = std::move(level)](base::Timer&) { reportLevel(level(), false); });
    m_soundEnd = simAudioSchedule(seconds, false, [this, handle](base::Timer&) { endTestSound(handle); });
}

void SimAudioReports::testSoundStopped(uint32_t handle)
{
    // A late stop for an earlier handle must not silence the sound that replaced it.
    if (handle == 0 || handle != m_soundHandle)
        return;
    m_soundHandle = 0;
    simAudioStopTimer(m_soundEnd);
    simAudioStopTimer(m_soundLevel);
}

void SimAudioReports::endTestSound(uint32_t handle)
{
    // State is cleared before the callbacks run, so a callback that starts another sound does not
    // have it wiped afterwards.
    m_soundHandle = 0;
    simAudioStopTimer(m_soundEnd);
    simAudioStopTimer(m_soundLevel);
    reportLevel(0, false);
    if (m_status)
        m_status(kAudioChanged, kSoundEnded, handle);
}

void SimAudioReports::captureStarted(std::function<uint32_t()> level)
{
    simAudioStopTimer(m_captureLevel);
    m_captureLevel = simAudioSchedule(kLevelInterval, true, [this, level = std::move(level)](base::Timer&) { reportLevel(level(), true); });
}

void SimAudioReports::captureStopped() { simAudioStopTimer(m_captureLevel); }

void SimAudioReports::reportStatus(uint32_t status, uint32_t param, uint32_t handle)
{
    if (!base::RunLoop::main())
        return;
    // The weak pointer lets a report still queued when this object is destroyed be dropped without
    // touching this.
    base::dispatch::mainAfter(0, [this, alive = std::weak_ptr<bool>(m_liveness), status, param, handle] {
        if (!alive.expired() && m_status)
            m_status(status, param, handle);
    });
}

void SimAudioReports::reportLevel(uint32_t level, bool microphone)
{
    if (m_level)
        m_level(level, microphone);
}

} // namespace sim
