#pragma once

#include <memory>

#include "dialogs/VPConfirmWindowController.h"

// Asks how to leave while in a breakout room.
//
// Not built yet: only what the alert manager asks is declared; create makes
// none, so the alert manager holds none and its calls reach nothing.
class VMLeaveBOWindowController : public VPConfirmWindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMLeaveBOWindowController> create() { return nullptr; }
    // Prepares the window for the current role.
    virtual void updateUI() { }

protected:
    VMLeaveBOWindowController() = default;
};
