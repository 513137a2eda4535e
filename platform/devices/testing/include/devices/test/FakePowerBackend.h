#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devices/PowerBackend.h"

namespace devices::test {

// Power management a test watches and drives: it counts what is held and
// sends sleep, wake and power-off notices on the calling thread.
class FakePowerBackend final : public PowerBackend {
public:
    // Whether the system grants holds (yes by default).
    void setGrantsHolds(bool grants);
    // The types held now, in the order they were acquired.
    std::vector<std::string> heldTypes() const;
    bool isListening() const;
    void send(PowerEvent event);

    std::unique_ptr<PowerHold> acquire(std::string_view type, std::string_view name) override;
    void setEventHandler(EventHandler handler) override;

private:
    struct State {
        mutable std::mutex mutex;
        std::vector<std::pair<int, std::string>> held;
        int nextHold { 1 };
    };
    class Hold;

    std::shared_ptr<State> m_state { std::make_shared<State>() };
    bool m_grants { true };
    EventHandler m_handler;
};

} // namespace devices::test
