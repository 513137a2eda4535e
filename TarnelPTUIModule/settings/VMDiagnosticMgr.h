#pragma once

#include "base/Object.h"

// The meeting statistics of the Settings window's statistics pane.
//
// Not built yet: the Settings window makes none, so the statistics pane
// keeps its own height.
class VMDiagnosticMgr : public base::Object {
public:
    // The window height the statistics pane needs.
    virtual double getNeededWindowHeight() { return 0; }
    virtual void cleanUp() { }

protected:
    VMDiagnosticMgr() = default;
};
