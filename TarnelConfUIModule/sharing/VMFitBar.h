#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMFitStatusWindow;

// One status bar of a meeting window: it owns the bar's status window (of a
// fixed type, attached to that meeting window) and switches its attaching on
// and off for the received-share view and the computer-sound manager.
class VMFitBar : public base::Object {
public:
    // Null without a window.
    static std::shared_ptr<VMFitBar> create(int64_t type, const ui::WindowRef& attachedWindow);

    virtual std::shared_ptr<VMFitStatusWindow> fitWindow() const { return m_fitWindow; }

    // Whether the bar may attach now: a sending-sound bar while computer
    // sound is sent, a viewing-sound bar while it is received, a share bar
    // always (its caller knows whether a share shows); never while it is
    // already a child of its window.
    virtual bool canAttachStatusWndWithType(int64_t type) const;
    // Switches attaching on (centred at the window's top edge) and shows the bar.
    virtual void attachStatusWnd();
    // Switches attaching off and hides the bar whatever the hiding rules say.
    virtual void detachStatusWnd();
    virtual void showStatusWnd();
    // Hides the bar when the auto-hide rules allow (the toolbar hid).
    virtual void hideStatusWnd();
    virtual bool isStatusWndVisible() const;
    virtual bool isStatusWndSyncWithToolbar() const;
    // Follows the meeting window it belongs to.
    virtual void updatePositionByParentWnd();
    virtual void updateStatusWndLevel();
    // Centred on the top edge of the meeting window, at the bar's needed width.
    virtual ui::Rect getStatusWindowFrame() const;
    virtual void cleanUp();

protected:
    VMFitBar() = default;

private:
    std::shared_ptr<VMFitStatusWindow> m_fitWindow;
};
