#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Geometry.h"

class VMBOSessionListItem;

// The arrow pop-up that lists the other rooms a participant can be moved to.
//
// Not built yet: only what the host's main dialog asks of it is declared;
// create makes none, so the dialog holds none.
class VMBOMoveToDlg : public base::Object {
public:
    using Rooms = std::vector<std::shared_ptr<VMBOSessionListItem>>;

    // Still on the declared list: makes none until the dialog is built.
    static std::shared_ptr<VMBOMoveToDlg> create() { return nullptr; }

    virtual void setSessionData(const ui::Point& /*tip*/, float /*buttonLength*/, const ui::Rect& /*parentRect*/,
                                const Rooms& /*rooms*/) { }
    virtual void makeKeyAndOrderFront() { }
    virtual void orderOut() { }
    virtual bool isVisible() const { return false; }

protected:
    VMBOMoveToDlg() = default;
};
