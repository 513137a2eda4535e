/*
 * Keeps callbacks that see events matching a mask and runs them in the order they were added.
 * Local handlers form a chain, each given the event the one before returned; global handlers only
 * observe.
 */
#include "EventMonitors.h"

#include <algorithm>

namespace ui {

uint64_t EventMonitors::addLocal(EventMask mask, Event::LocalHandler handler)
{
    if (!handler)
        return 0;
    // Ids start at 1, so the 0 returned for an empty handler names no monitor.
    m_monitors.push_back({ m_nextId, mask, std::move(handler), nullptr });
    return m_nextId++;
}

uint64_t EventMonitors::addGlobal(EventMask mask, Event::GlobalHandler handler)
{
    if (!handler)
        return 0;
    m_monitors.push_back({ m_nextId, mask, nullptr, std::move(handler) });
    return m_nextId++;
}

void EventMonitors::remove(uint64_t id)
{
    std::erase_if(m_monitors, [id](const Monitor& m) { return m.id == id; });
}

bool EventMonitors::contains(uint64_t id) const
{
    return std::any_of(m_monitors.begin(), m_monitors.end(), [id](const Monitor& m) { return m.id == id; });
}

EventRef EventMonitors::runLocal(EventRef event)
{
    // A copy: a handler may add or remove monitors; removed ones stop at once.
    auto monitors = m_monitors;
    for (const auto& monitor : monitors) {
        if (!event)
            break;
        // The mask is tested against the event as earlier handlers left it, not the one passed in.
        if (monitor.local && event->matches(monitor.mask) && contains(monitor.id))
            event = monitor.local(event);
    }
    return event;
}

void EventMonitors::runGlobal(const Event& event)
{
    // Monitors that a handler adds during this pass are not in the copy, so they wait for the next
    // event.
    auto monitors = m_monitors;
    for (const auto& monitor : monitors)
        if (monitor.global && event.matches(monitor.mask) && contains(monitor.id))
            monitor.global(event);
}

} // namespace ui
