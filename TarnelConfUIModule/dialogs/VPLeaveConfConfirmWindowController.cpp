#include "dialogs/VPLeaveConfConfirmWindowController.h"

// Not built yet: there is no window to make.
VPLeaveConfConfirmWindowController* VPLeaveConfConfirmWindowController::sharedLeaveWindow() { return nullptr; }
