#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "base/Object.h"

namespace base {

class Timer;

// Work on the main queue, as the platform's dispatch library offers it. The
// main queue is served by the main run loop in every mode.
namespace dispatch {

// Thread-safe: runs `work` on the main thread at the run loop's next pass.
void mainAsync(std::function<void()> work);
// Thread-safe: runs `work` on the main thread once `delay` seconds have passed.
void mainAfter(double delay, std::function<void()> work);
// Runs `work` on the main thread and returns once it has run: at once on the
// main thread, else at the main run loop's next pass while the caller waits.
void mainSync(const std::function<void()>& work);

// Runs work(0) .. work(iterations - 1) at once, each on a thread of its own
// (the first on the caller's), and returns when every one has run, as the
// dispatch library's apply does on a concurrent queue. The work must touch
// only what it is given: it runs off the main thread.
void apply(size_t iterations, const std::function<void(size_t)>& work);

using OnceFlag = std::once_flag;
inline void once(OnceFlag& flag, const std::function<void()>& work) { std::call_once(flag, work); }

// A repeating timer source on the main queue: first fires `start` seconds
// after resume(), then every `interval` seconds. The leeway is the slack the
// system may take; it is kept but never delays a fire on the test clock.
class TimerSource : public Object {
public:
    static std::shared_ptr<TimerSource> create(std::function<void()> handler);
    ~TimerSource() override;

    void setTimer(double start, double interval, double leeway);
    void resume();
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    double leeway() const { return m_leeway; }

private:
    explicit TimerSource(std::function<void()> handler);
    void arm();

    std::function<void()> m_handler;
    double m_start { 0 };
    double m_interval { 0 };
    double m_leeway { 0 };
    bool m_resumed { false };
    bool m_cancelled { false };
    std::shared_ptr<Timer> m_first;
    std::shared_ptr<Timer> m_repeating;
};

} // namespace dispatch
} // namespace base
