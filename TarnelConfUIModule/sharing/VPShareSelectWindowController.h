#pragma once

#include "base/Object.h"

// The share selection window.
//
// Not built yet: only starting the selected screen's share is declared,
// doing nothing; nothing creates it.
class VPShareSelectWindowController : public base::Object {
public:
    virtual void prepareScreenShare() { }

protected:
    VPShareSelectWindowController() = default;
};
