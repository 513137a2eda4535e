#pragma once

#include "core/VPViewController.h"

// The meeting information overlay of the meeting window.
//
// Not built yet: what the meeting window manager asks of it is declared and
// does nothing; the manager's factory makes none.
class VPConfInfoViewController : public VPViewController {
public:
    virtual void onConfReady() { }
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { }

protected:
    VPConfInfoViewController() = default;
};
