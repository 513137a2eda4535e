#pragma once

#include <functional>
#include <memory>

#include "base/Clock.h"
#include "base/Object.h"

namespace base {

class RunLoop;

// A timer that fires once or repeatedly on the run loop it is added to, in
// the modes it was added for.
class Timer : public Object {
public:
    using Handler = std::function<void(Timer&)>;

    static std::shared_ptr<Timer> create(double interval, bool repeats, Handler handler);
    // Creates the timer and adds it to the main run loop in the default mode.
    static std::shared_ptr<Timer> scheduled(double interval, bool repeats, Handler handler);

    // Runs the handler now. A one-shot timer is invalidated by it; a repeating
    // one keeps its schedule.
    void fire();
    void invalidate();
    bool isValid() const { return m_valid; }

    double timeInterval() const { return m_repeats ? secondsFromTicks(m_interval) : 0.0; }
    bool repeats() const { return m_repeats; }
    TimeTicks fireDate() const { return m_fireDate; }
    void setFireDate(TimeTicks date);

private:
    friend class RunLoop;
    Timer(TimeTicks interval, bool repeats, Handler handler);

    TimeTicks m_interval { 0 };
    bool m_repeats { false };
    bool m_valid { true };
    TimeTicks m_fireDate { 0 };
    Handler m_handler;
    RunLoop* m_runLoop { nullptr };
};

} // namespace base
