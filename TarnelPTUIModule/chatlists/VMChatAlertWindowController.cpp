/*
 * Holds the shared alert in a function-local static that owns it; sharedAlert hands out a plain
 * pointer, which does not keep the alert alive.
 */
#include "chatlists/VMChatAlertWindowController.h"

namespace {

std::shared_ptr<VMChatAlertWindowController>& sharedChatAlertPlace()
{
    static std::shared_ptr<VMChatAlertWindowController> place;
    return place;
}

} // namespace

VMChatAlertWindowController* VMChatAlertWindowController::sharedAlert() { return sharedChatAlertPlace().get(); }

void VMChatAlertWindowController::setSharedAlert(std::shared_ptr<VMChatAlertWindowController> alert)
{
    sharedChatAlertPlace() = std::move(alert);
}
