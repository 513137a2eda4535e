#pragma once

#include "base/Object.h"
#include "ui/Forward.h"

// The meeting toolbar's view.
//
// Not built yet: its reaction to monitored mouse events is declared, doing
// nothing; nothing creates it.
class VPConfToolbarView : public base::Object {
public:
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }

protected:
    VPConfToolbarView() = default;
};
