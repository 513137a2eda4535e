#pragma once

#include "base/Object.h"

// The toolbar's tip windows.
//
// Not built yet: only closing the manual-close tips is declared, doing
// nothing; nothing creates it.
class VPConfToolbarTipsMgr : public base::Object {
public:
    virtual void closeAllManualCloseTip() { }

protected:
    VPConfToolbarTipsMgr() = default;
};
