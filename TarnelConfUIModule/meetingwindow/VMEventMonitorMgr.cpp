/*
 * Installs one mouse monitor for this application's events and one for events of other
 * applications, and hands what both see to the same routing. The stored handles double as the
 * state: zero means not installed, so adding twice installs nothing new and removing twice does
 * nothing.
 */
#include "meetingwindow/VMEventMonitorMgr.h"

#include "toolbar/VPConfToolbarController.h"
#include "ui/Event.h"

namespace {

using ui::EventType;

// Both monitors share this mask. Of the drags only the left button's is included, and scrolling is
// not.
constexpr ui::EventMask kMonitoredMouseEvents = ui::eventMaskFromType(EventType::LeftMouseDown)
    | ui::eventMaskFromType(EventType::LeftMouseUp) | ui::eventMaskFromType(EventType::RightMouseDown)
    | ui::eventMaskFromType(EventType::RightMouseUp) | ui::eventMaskFromType(EventType::MouseMoved)
    | ui::eventMaskFromType(EventType::LeftMouseDragged) | ui::eventMaskFromType(EventType::OtherMouseDown)
    | ui::eventMaskFromType(EventType::OtherMouseUp);

} // namespace

std::shared_ptr<VMEventMonitorMgr> VMEventMonitorMgr::create()
{
    return std::shared_ptr<VMEventMonitorMgr>(new VMEventMonitorMgr());
}

VMEventMonitorMgr::~VMEventMonitorMgr() { removeEventMonitor(); }

void VMEventMonitorMgr::addEventMonitor()
{
    std::weak_ptr<VMEventMonitorMgr> weak = self<VMEventMonitorMgr>();
    // Each handle is tested by itself, so a repeated call installs only the monitor that is
    // missing.
    if (m_localMonitor == 0) {
        m_localMonitor = ui::Event::addLocalMonitorForEvents(kMonitoredMouseEvents, [weak](const ui::EventRef& event) {
            if (auto monitor = weak.lock(); monitor && event)
                monitor->HandleMouseEvent(*event);
            // The event is handed back unchanged so that it still reaches its own view; this
            // monitor only watches.
            return event;
        });
    }
    if (m_globalMonitor == 0) {
        m_globalMonitor = ui::Event::addGlobalMonitorForEvents(kMonitoredMouseEvents, [weak](const ui::Event& event) {
            if (auto monitor = weak.lock())
                monitor->HandleMouseEvent(event);
        });
    }
}

void VMEventMonitorMgr::removeEventMonitor()
{
    for (auto* monitor : { &m_localMonitor, &m_globalMonitor }) {
        if (*monitor != 0)
            ui::Event::removeMonitor(*monitor);
        *monitor = 0;
    }
}

// The fan-out is the session's one routing table, which the toolbar
// controller also uses while it monitors the session itself.
void VMEventMonitorMgr::HandleMouseEvent(const ui::Event& event) { VPConfToolbarController::routeSessionEvent(event); }
