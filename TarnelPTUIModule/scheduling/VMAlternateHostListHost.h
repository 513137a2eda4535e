#pragma once

#include "base/Value.h"

// What the alternative-hosts drop-down list asks of the window whose field it
// serves: a clicked entry becomes a chip there.
class VMAlternateHostListHost {
public:
    virtual ~VMAlternateHostListHost() = default;
    virtual void selectUserInAlternateHostSearchList(const base::Dictionary& userInfo) = 0;
};
