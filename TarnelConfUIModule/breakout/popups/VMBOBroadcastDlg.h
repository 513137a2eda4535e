#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Geometry.h"

// The arrow pop-up in which the host writes a message to every room.
//
// Not built yet: only what the host's main dialog asks of it is declared;
// create makes none, so the dialog holds none.
class VMBOBroadcastDlg : public base::Object {
public:
    // Still on the declared list: makes none until the dialog is built.
    static std::shared_ptr<VMBOBroadcastDlg> create() { return nullptr; }

    virtual void setAttachPoint(const ui::Point& /*tip*/, const ui::Rect& /*parentRect*/) { }
    virtual void makeKeyAndOrderFront() { }
    virtual void orderOut() { }
    virtual bool isVisible() const { return false; }

protected:
    VMBOBroadcastDlg() = default;
};
