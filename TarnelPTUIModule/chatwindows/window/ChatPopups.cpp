// The process's mention popup, made on first use, and its recipient search
// list: not made by anyone yet, so its accessor answers nil unless a test put
// one in place.
#include "base/Singleton.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatSearchListWindowController.h"

namespace {

base::Singleton<VMChatGroupListWindowController>& groupListSingleton()
{
    static base::Singleton<VMChatGroupListWindowController> instance(
        [] { return VMChatGroupListWindowController::create(); });
    return instance;
}

base::Singleton<VMChatSearchListWindowController>& searchListSingleton()
{
    static base::Singleton<VMChatSearchListWindowController> instance([] { return nullptr; });
    return instance;
}

} // namespace

VMChatGroupListWindowController* VMChatGroupListWindowController::defaultWindowController()
{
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
    searchListSingleton().setForTesting(std::move(list));
}
