#pragma once

#include <cstdint>
#include <vector>

#include "ui/Event.h"

namespace ui {

// The application's event monitors, and what the last event said about the
// mouse and the modifier keys.
class EventMonitors {
public:
    uint64_t addLocal(EventMask mask, Event::LocalHandler handler);
    uint64_t addGlobal(EventMask mask, Event::GlobalHandler handler);
    void remove(uint64_t id);

    // Runs the local monitors in the order they were added; null when one swallowed the event.
    EventRef runLocal(EventRef event);
    void runGlobal(const Event& event);

    Point mouseLocation;
    ModifierFlags modifierFlags { 0 };

private:
    struct Monitor {
        uint64_t id;
        EventMask mask;
        Event::LocalHandler local;
        Event::GlobalHandler global;
    };
    bool contains(uint64_t id) const;

    std::vector<Monitor> m_monitors;
    uint64_t m_nextId { 1 };
};

} // namespace ui
