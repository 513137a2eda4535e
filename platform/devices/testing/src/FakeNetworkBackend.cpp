/*
 * Delivers address changes to registered watches and answers reachability questions with flags a
 * test has set. A watch registers itself in the shared state when built and leaves it when
 * destroyed, so its lifetime is its subscription.
 */
#include "devices/test/FakeNetworkBackend.h"

#include <vector>

namespace devices::test {

class FakeNetworkBackend::Watch final : public NetworkWatch {
public:
    Watch(std::shared_ptr<State> state, ChangeHandler handler)
        : m_state(std::move(state))
        , m_handler(std::move(handler))
    {
        std::lock_guard lock(m_state->mutex);
        m_state->watches.insert(this);
    }

    ~Watch() override
    {
        std::lock_guard lock(m_state->mutex);
        m_state->watches.erase(this);
    }

    const ChangeHandler& handler() const { return m_handler; }

private:
    std::shared_ptr<State> m_state;
    ChangeHandler m_handler;
};

void FakeNetworkBackend::changeAddress(const NetworkAddressChange& change)
{
    // Handlers are copied out and called without the lock, so one may destroy its own watch, whose
    // destructor takes that lock.
    std::vector<ChangeHandler> handlers;
    {
        std::lock_guard lock(m_state->mutex);
        for (Watch* watch : m_state->watches)
            handlers.push_back(watch->handler());
    }
    for (const auto& handler : handlers)
        handler(change);
}

void FakeNetworkBackend::setWatchError(int error) { m_watchError = error; }

void FakeNetworkBackend::setReachabilityFlags(std::optional<uint32_t> flags) { m_flags = flags; }

int FakeNetworkBackend::runningWatches() const
{
    std::lock_guard lock(m_state->mutex);
    return static_cast<int>(m_state->watches.size());
}

std::optional<int> FakeNetworkBackend::lastAskedFamily() const { return m_lastAskedFamily; }

std::unique_ptr<NetworkWatch> FakeNetworkBackend::watchAddresses(ChangeHandler handler, int& error)
{
    // Any nonzero error makes the watch fail and is handed back. On success error is left as the
    // caller had it.
    if (m_watchError) {
        error = m_watchError;
        return nullptr;
    }
    return std::make_unique<Watch>(m_state, std::move(handler));
}

std::optional<uint32_t> FakeNetworkBackend::reachabilityFlags(const sockaddr& address)
{
    // The family is recorded even when no flags are set.
    m_lastAskedFamily = address.sa_family;
    return m_flags;
}

} // namespace devices::test
