// The process's mention popup and contact search popup, each made on first use.
#include "base/Singleton.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatSearchListWindowController.h"

namespace {

base::Singleton<VMChatGroupListWindowController>& groupListSingleton()
{
    // A local static is built on the first call, not at program start, so it does not depend on
    // the order in which other globals are set up.
    static base::Singleton<VMChatGroupListWindowController> instance(
        [] { return VMChatGroupListWindowController::create(); });
    return instance;
}

base::Singleton<VMChatSearchListWindowController>& searchListSingleton()
{
    static base::Singleton<VMChatSearchListWindowController> instance([] { return VMChatSearchListWindowController::create(); });
    return instance;
}

} // namespace

VMChatGroupListWindowController* VMChatGroupListWindowController::defaultWindowController()
{
    // The pointer is borrowed: the singleton keeps the controller. Don't store it, as the testing
    // setter below can put another in its place.
    return groupListSingleton().get();
}

void VMChatGroupListWindowController::setDefaultWindowControllerForTesting(
    std::shared_ptr<VMChatGroupListWindowController> popup)
{
    groupListSingleton().setForTesting(std::move(popup));
}

VMChatSearchListWindowController* VMChatSearchListWindowController::sharedWindowController()
{
    return searchListSingleton().get();
}

void VMChatSearchListWindowController::setSharedWindowControllerForTesting(
    std::shared_ptr<VMChatSearchListWindowController> list)
{
    // Takes over the caller's shared pointer; later calls to sharedWindowController go through the
    // same singleton.
    searchListSingleton().setForTesting(std::move(list));
}
