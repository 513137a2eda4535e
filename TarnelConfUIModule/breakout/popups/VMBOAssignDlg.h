#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Geometry.h"

class VMBOAttendeeListItem;
class VMBOSessionListItem;

// The arrow pop-up in which the host ticks the participants of a room.
//
// Not built yet: only what the host's main dialog and its rooms ask of it is
// declared; create makes none, so the dialog holds none.
class VMBOAssignDlg : public base::Object {
public:
    using Rows = std::vector<std::shared_ptr<VMBOAttendeeListItem>>;

    // Still on the declared list: makes none until the dialog is built.
    static std::shared_ptr<VMBOAssignDlg> create() { return nullptr; }

    virtual void setParentAttached(const std::shared_ptr<VMBOSessionListItem>& /*room*/) { }
    virtual void setSessionData(const ui::Point& /*tip*/, float /*buttonLength*/, const ui::Rect& /*parentRect*/,
                                const Rows& /*unSigned*/, const Rows& /*signedRows*/) { }
    virtual void makeKeyAndOrderFront() { }
    virtual void orderOut() { }
    virtual bool isVisible() const { return false; }

protected:
    VMBOAssignDlg() = default;
};
