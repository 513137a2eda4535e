#pragma once

#include "base/Object.h"
#include "ui/Forward.h"

// The toolbar's indicator button container.
//
// Not built yet: its reaction to monitored mouse events is declared, doing
// nothing; nothing creates it.
class VPConfButtonContainer : public base::Object {
public:
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }

protected:
    VPConfButtonContainer() = default;
};
