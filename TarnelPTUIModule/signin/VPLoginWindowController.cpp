/*
 * Hands out the sign-in controller under shared ownership.
 */
#include "signin/VPLoginWindowController.h"

std::shared_ptr<VPLoginWindowController> VPLoginWindowController::create()
{
    // std::make_shared could not reach the protected constructor.
    return std::shared_ptr<VPLoginWindowController>(new VPLoginWindowController());
}
