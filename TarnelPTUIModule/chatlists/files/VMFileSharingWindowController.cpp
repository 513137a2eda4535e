#include "chatlists/VMFileSharingWindowController.h"

#include "base/Singleton.h"

namespace {

base::Singleton<VMFileSharingWindowController>& sharedFileSharingWindow()
{
    // Nothing makes the window yet: the factory answers nil.
    static auto* shared = new base::Singleton<VMFileSharingWindowController>([] {
        return std::shared_ptr<VMFileSharingWindowController>();
    });
    return *shared;
}

} // namespace

VMFileSharingWindowController* VMFileSharingWindowController::defaultWindowController()
{
    return sharedFileSharingWindow().get();
}

void VMFileSharingWindowController::setDefaultWindowController(std::shared_ptr<VMFileSharingWindowController> controller)
{
    sharedFileSharingWindow().setForTesting(std::move(controller));
}
