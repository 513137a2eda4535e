#pragma once

#include <memory>

#include "dialogs/VPConfirmWindowController.h"

// The confirmation of muting everyone, or of muting participants on entry.
//
// Not built yet: only what the alert manager asks is declared; create makes
// none, so the alert manager holds none and its calls reach nothing.
class VPMuteAllWindowController : public VPConfirmWindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VPMuteAllWindowController> create() { return nullptr; }
    virtual void showMuteAllAlert() { }
    virtual void showMuteOnEntryAlert() { }

protected:
    VPMuteAllWindowController() = default;
};
