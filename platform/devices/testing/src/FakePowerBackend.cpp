/*
 * Grants numbered holds and passes power events straight to the one handler set. A hold counts as
 * held from acquire until the returned object is destroyed, and it shares the state, so it can
 * outlive the backend.
 */
#include "devices/test/FakePowerBackend.h"

namespace devices::test {

class FakePowerBackend::Hold final : public PowerHold {
public:
    Hold(std::shared_ptr<State> state, int number)
        : m_state(std::move(state))
        , m_number(number)
    {
    }
    ~Hold() override
    {
        std::lock_guard lock(m_state->mutex);
        // Matched by number, since two holds may have the same type.
        std::erase_if(m_state->held, [this](const auto& held) { return held.first == m_number; });
    }

private:
    std::shared_ptr<State> m_state;
    int m_number;
};

void FakePowerBackend::setGrantsHolds(bool grants) { m_grants = grants; }

std::vector<std::string> FakePowerBackend::heldTypes() const
{
    std::lock_guard lock(m_state->mutex);
    std::vector<std::string> types;
    for (const auto& [number, type] : m_state->held)
        types.push_back(type);
    return types;
}

bool FakePowerBackend::isListening() const { return static_cast<bool>(m_handler); }

void FakePowerBackend::send(PowerEvent event)
{
    // The copy keeps the handler alive if it replaces itself while running.
    if (auto handler = m_handler)
        handler(event);
}

std::unique_ptr<PowerHold> FakePowerBackend::acquire(std::string_view type, std::string_view)
{
    // A refusal gives null and uses up no number.
    if (!m_grants)
        return nullptr;
    std::lock_guard lock(m_state->mutex);
    int number = m_state->nextHold++;
    m_state->held.emplace_back(number, std::string(type));
    return std::make_unique<Hold>(m_state, number);
}

void FakePowerBackend::setEventHandler(EventHandler handler) { m_handler = std::move(handler); }

} // namespace devices::test
