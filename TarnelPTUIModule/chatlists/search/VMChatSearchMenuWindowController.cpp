// The chat search drop-down is not made by anyone yet: its accessor answers
// nil unless a test put one in place.
#include "chatlists/VMChatSearchMenuWindowController.h"

#include <utility>

#include "base/Singleton.h"

namespace {

base::Singleton<VMChatSearchMenuWindowController>& searchMenuSingleton()
{
    static base::Singleton<VMChatSearchMenuWindowController> instance([] { return nullptr; });
    return instance;
}

} // namespace

VMChatSearchMenuWindowController* VMChatSearchMenuWindowController::sharedController()
{
    return searchMenuSingleton().get();
}

void VMChatSearchMenuWindowController::setSharedControllerForTesting(std::shared_ptr<VMChatSearchMenuWindowController> menu)
{
    searchMenuSingleton().setForTesting(std::move(menu));
}
