#pragma once

#include "base/Object.h"
#include "ui/Forward.h"

// The sharing status bar's manager.
//
// Not built yet: its reaction to monitored mouse events is declared, doing
// nothing; nothing creates it.
class VMFitMgr : public base::Object {
public:
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }

protected:
    VMFitMgr() = default;
};
