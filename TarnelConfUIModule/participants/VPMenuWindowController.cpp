/*
 * Keeps the one shared VPMenuWindowController in a function-local static that is set up on the
 * first call; the getter lends a bare pointer, and the setter replaces what that same slot holds.
 */
#include "participants/VPMenuWindowController.h"

#include "base/Singleton.h"

namespace {

base::Singleton<VPMenuWindowController>& menuWindowControllerSingleton()
{
    static base::Singleton<VPMenuWindowController> singleton([] { return std::shared_ptr<VPMenuWindowController>(); });
    return singleton;
}

} // namespace

VPMenuWindowController* VPMenuWindowController::sharedMenuWindowController() { return menuWindowControllerSingleton().get(); }

void VPMenuWindowController::setSharedMenuWindowControllerForTesting(std::shared_ptr<VPMenuWindowController> controller)
{
    menuWindowControllerSingleton().setForTesting(std::move(controller));
}
