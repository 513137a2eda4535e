#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/VPConfirmWindowController.h"

// The window in which a participant is given a new name.
//
// Not built yet: only what the alert manager asks is declared; create makes
// none, so the alert manager holds none and its calls reach nothing.
class VMRenameWindowController : public VPConfirmWindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMRenameWindowController> create() { return nullptr; }
    // The user to rename.
    virtual void setUserId(uint32_t /*userId*/) { }

protected:
    VMRenameWindowController() = default;
};
