#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The arrow pop-up that lists the participants of the other rooms, under
// their room names, to exchange a participant with.
//
// Not built yet: only what the host's main dialog asks of it is declared;
// create makes none, so the dialog holds none.
class VMBOExchangeDlg : public base::Object {
public:
    // Room rows, each followed by its participant rows.
    using Rows = std::vector<ui::ViewRef>;

    // Still on the declared list: makes none until the dialog is built.
    static std::shared_ptr<VMBOExchangeDlg> create() { return nullptr; }

    virtual void setSessionData(const ui::Point& /*tip*/, float /*buttonLength*/, const ui::Rect& /*parentRect*/,
                                const Rows& /*rows*/) { }
    virtual void makeKeyAndOrderFront() { }
    virtual void orderOut() { }
    virtual bool isVisible() const { return false; }

protected:
    VMBOExchangeDlg() = default;
};
