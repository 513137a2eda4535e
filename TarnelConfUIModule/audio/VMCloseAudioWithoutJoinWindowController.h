#pragma once

#include <memory>

#include "dialogs/VPConfirmWindowController.h"
#include "ui/Forward.h"

// Asks whether to go on without joining audio when the join-audio window is
// closed without joining.
//
// Not built yet: only what the alert manager asks is declared; create makes
// none, so the alert manager holds none and its calls reach nothing.
class VMCloseAudioWithoutJoinWindowController : public VPConfirmWindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMCloseAudioWithoutJoinWindowController> create() { return nullptr; }
    // A sheet on the parent, or a plain window without one.
    virtual void showWindowWithParentWindow(const ui::WindowRef& /*parent*/) { }

protected:
    VMCloseAudioWithoutJoinWindowController() = default;
};
