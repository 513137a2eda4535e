/*
 * Runs one thread that polls a caller's descriptor beside an eventfd used for stopping. The state
 * belongs to both the object and the thread, so whichever lets go last closes the eventfd; the
 * watched descriptor stays the caller's to close.
 */
#include "PollThread.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace devices {

struct PollThread::State {
    int fd { -1 };
    short events { 0 };
    int wakeFd { -1 };
    Handler handler;

    ~State()
    {
        if (wakeFd >= 0)
            ::close(wakeFd);
    }
};

bool PollThread::start(int fd, short events, Handler handler)
{
    stop();
    auto state = std::make_shared<State>();
    state->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (state->wakeFd < 0)
        return false;
    state->fd = fd;
    state->events = events;
    state->handler = std::move(handler);
    try {
        m_thread = std::thread([state] { run(state); });
    } catch (const std::system_error&) {
        return false;
    }
    m_state = std::move(state);
    return true;
}

void PollThread::stop()
{
    if (m_thread.joinable()) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(m_state->wakeFd, &one, sizeof one);
        // A thread cannot join itself. From any other thread, stop() waits for a running handler,
        // so the caller must not hold a lock that the handler needs.
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
    m_state.reset();
}

void PollThread::run(const std::shared_ptr<State>& state)
{
    for (;;) {
        pollfd fds[2] = { { state->fd, state->events, 0 }, { state->wakeFd, POLLIN, 0 } };
        int ready = ::poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Checked first, so a stop wins over pending input. The eventfd is never read and stays
        // ready.
        if (fds[1].revents)
            return;
        if (fds[0].revents && !state->handler(fds[0].revents))
            return;
    }
}

} // namespace devices
