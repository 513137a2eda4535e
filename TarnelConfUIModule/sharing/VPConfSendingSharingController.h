#pragma once

#include "base/Object.h"

// The controller of the share the local user sends.
//
// Not built yet: what the notification hub tells it is declared and does
// nothing; nothing creates it.
class VPConfSendingSharingController : public base::Object {
public:
    virtual void resetShareVelaWindowStatus() { }

protected:
    VPConfSendingSharingController() = default;
};
