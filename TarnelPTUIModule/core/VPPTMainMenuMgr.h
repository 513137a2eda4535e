#pragma once

#include "base/Object.h"

// The pre-meeting module's menu bar.
//
// Not built yet: the module root only holds it.
class VPPTMainMenuMgr : public base::Object {
protected:
    VPPTMainMenuMgr() = default;
};
