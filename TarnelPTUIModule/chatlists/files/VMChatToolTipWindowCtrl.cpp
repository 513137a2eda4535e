/*
 * Gives access to one shared tool tip controller, which is null until setSharedController supplies
 * one, so callers check for null.
 */
#include "chatlists/VMChatToolTipWindowCtrl.h"

#include "base/Singleton.h"

namespace {

base::Singleton<VMChatToolTipWindowCtrl>& sharedChatToolTipWindow()
{
    // Nothing makes the window yet: the factory answers nil.
    static auto* shared = new base::Singleton<VMChatToolTipWindowCtrl>([] {
        return std::shared_ptr<VMChatToolTipWindowCtrl>();
    });
    return *shared;
}

} // namespace

VMChatToolTipWindowCtrl* VMChatToolTipWindowCtrl::sharedController()
{
    return sharedChatToolTipWindow().get();
}

void VMChatToolTipWindowCtrl::setSharedController(std::shared_ptr<VMChatToolTipWindowCtrl> controller)
{
    sharedChatToolTipWindow().setForTesting(std::move(controller));
}
