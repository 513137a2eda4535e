#pragma once

#include <memory>
#include <string>

#include "ui/WindowController.h"

// The window in which a participant enters the host key to claim host.
//
// Not built yet: only what the alert manager asks is declared; create makes
// none, so the alert manager holds none and its calls reach nothing.
class VMClaimHostWindowController : public ui::WindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMClaimHostWindowController> create() { return nullptr; }
    // A fresh entry: the key field cleared, the hint shown, OK hidden.
    virtual void resetClaimHostKeyView() { }
    // OK shown, the key field enabled, a non-empty text shown as the error.
    virtual void showHostKeyError(const std::string& /*text*/) { }
    virtual void cleanUp() { close(); }

protected:
    VMClaimHostWindowController() = default;
};
