#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

// Watches the mouse, in this application and over other applications, from
// the meeting's readiness to its end, and passes every button and move event
// through the session's routing to the parts of the meeting UI that react to
// clicks outside their own views (remote control, the sharing status bar,
// annotation, the participant menu, the toolbar, the meeting window's side
// panel edge, the share manager).
class VMEventMonitorMgr : public base::Object {
public:
    static std::shared_ptr<VMEventMonitorMgr> create();
    ~VMEventMonitorMgr() override;

    virtual void onConfReady() { addEventMonitor(); }
    virtual void cleanUp() { removeEventMonitor(); }
    void addEventMonitor();
    void removeEventMonitor();
    bool isMonitoring() const { return m_localMonitor != 0 || m_globalMonitor != 0; }

    void HandleMouseEvent(const ui::Event& event);

protected:
    VMEventMonitorMgr() = default;

private:
    uint64_t m_localMonitor { 0 };
    uint64_t m_globalMonitor { 0 };
};
