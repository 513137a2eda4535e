#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace devices {

// A thread that waits for a file descriptor to become ready and hands each
// readiness to a handler, until stopped or until the handler says it is done.
// Stopping wakes the thread through an event descriptor, so a stop never
// waits for the watched descriptor. The thread owns what it polls with, so a
// stop from inside the handler is safe too: the thread then ends by itself
// without calling the handler again.
class PollThread {
public:
    // Returns false to stop watching (the descriptor failed or closed).
    using Handler = std::function<bool(short revents)>;

    PollThread() = default;
    ~PollThread() { stop(); }
    PollThread(const PollThread&) = delete;
    PollThread& operator=(const PollThread&) = delete;

    // False when the wake-up descriptor or the thread cannot be made.
    bool start(int fd, short events, Handler handler);
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

private:
    struct State;
    static void run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

} // namespace devices
