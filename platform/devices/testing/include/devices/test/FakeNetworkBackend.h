#pragma once

#include <mutex>
#include <optional>
#include <set>

#include "devices/NetworkBackend.h"

namespace devices::test {

// Network state a test scripts: address changes reach the running watches
// on the calling thread, and reachability answers what the test set.
class FakeNetworkBackend final : public NetworkBackend {
public:
    void changeAddress(const NetworkAddressChange& change);
    // The next watches fail with this error (0: they start).
    void setWatchError(int error);
    // Nothing: the flags cannot be read.
    void setReachabilityFlags(std::optional<uint32_t> flags);
    int runningWatches() const;
    // The address family last asked about.
    std::optional<int> lastAskedFamily() const;

    std::unique_ptr<NetworkWatch> watchAddresses(ChangeHandler handler, int& error) override;
    std::optional<uint32_t> reachabilityFlags(const sockaddr& address) override;

private:
    class Watch;
    struct State {
        mutable std::mutex mutex;
        std::set<Watch*> watches;
    };

    std::shared_ptr<State> m_state { std::make_shared<State>() };
    int m_watchError { 0 };
    std::optional<uint32_t> m_flags;
    std::optional<int> m_lastAskedFamily;
};

} // namespace devices::test
