#pragma once

#include "core/VPViewController.h"

// The quick-start screen of a share-only meeting.
//
// Not built yet: what the meeting window manager asks of it is declared and
// does nothing; the manager's factory makes none.
class VMQuickStartMgr : public VPViewController {
public:
    virtual void showQuickStart() { }
    virtual void hideQuickStart() { }
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { }

protected:
    VMQuickStartMgr() = default;
};
