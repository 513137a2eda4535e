#pragma once

#include <memory>

#include "base/Clock.h"

namespace base {

// A clock that runs a fixed number of times faster than the clock under it:
// a second of its time passes in 1/factor of a second of the underlying
// clock, and waiting for one of its dates waits for the matching date of
// the underlying clock. Wall-clock dates move at the same faster pace.
class ScaledClock final : public Clock {
public:
    // A factor that is not a positive finite number counts as 1.
    ScaledClock(std::shared_ptr<Clock> underlying, double factor);

    double factor() const { return m_factor; }
    TimeTicks now() const override;
    double wallSeconds() const override;
    void waitUntil(TimeTicks deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake) override;

private:
    // The underlying clock's date at which this clock reads `ticks`.
    TimeTicks underlyingTicks(TimeTicks ticks) const;

    std::shared_ptr<Clock> m_underlying;
    double m_factor { 1 };
    TimeTicks m_origin { 0 };
    double m_wallOrigin { 0 };
};

// Puts the program's main run loop on real time running `factor` times
// faster, so that every timer and delayed perform of the program, its own
// short delays included, keeps its place relative to the others. Call it
// first, before anything holds on to the main run loop.
void useScaledTimeOnMainRunLoop(double factor);

} // namespace base
