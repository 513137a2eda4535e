#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Object.h"

class VMTimer;

// One handler attached to a shared timer, identified by (observer, tag). It
// counts the time its timer has ticked and runs when its own interval is
// reached, for ever (repeat number 0) or a fixed number of times.
class VMTimerItem : public base::Object {
public:
    // (repeat count, elapsed time)
    using Handler = std::function<void(uint64_t repeatCount, float elapsed)>;

    static std::shared_ptr<VMTimerItem> initWithDelegate(const std::shared_ptr<VMTimer>& delegate, const void* target,
                                                         uint64_t tag, float interval, uint64_t repeatNumber, Handler handler);
    ~VMTimerItem() override { cleanUp(); }

    // Adds a tick; runs the handler once the interval is reached and then
    // starts counting again.
    void timePlus(float elapsed);
    void timeRecount() { m_timeCount = 0; }
    bool shouldRemove() const { return m_repeatNumber != 0 && m_repeatCount >= m_repeatNumber; }
    // Drops the observer, the timer and the handler: the entry never runs again.
    void cleanUp();

    const void* target() const { return m_target; }
    uint64_t tag() const { return m_tag; }
    float interval() const { return m_interval; }
    float timeCount() const { return m_timeCount; }
    uint64_t repeatNumber() const { return m_repeatNumber; }
    uint64_t repeatCount() const { return m_repeatCount; }

protected:
    VMTimerItem() = default;

private:
    std::weak_ptr<VMTimer> m_delegate;
    const void* m_target { nullptr };
    uint64_t m_tag { 0 };
    Handler m_handler;
    float m_interval { 0 };
    float m_timeCount { 0 };
    uint64_t m_repeatNumber { 0 };
    uint64_t m_repeatCount { 0 };
};
