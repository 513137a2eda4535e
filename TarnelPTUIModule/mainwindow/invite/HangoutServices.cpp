/*
 * Forwards to the shared service instances: the pointer accessors pass on what they are given,
 * null included, while the functions that go on to call a service test for null first and fall
 * back to an empty optional, 0 or no action.
 */
#include "mainwindow/invite/HangoutServices.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"

namespace hangout {

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

VPPTUtilHelper* utilHelper() { return VPPTUtilHelper::sharedHelper(); }

VPMeetingHelperAdapter* meetingHelper() { return VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(); }

VPPTAppHelperAdapter* ptAppHelper() { return VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); }

// The raw pointer carries no ownership, so use it at once and don't store it.
VMMessengerAdapter* messengerAdapter() { return ptmanagers::messengerAdapter().get(); }

std::optional<std::string> currentMeetingID()
{
    VPPTAppHelperAdapter* app = ptAppHelper();
    return app ? app->getCurrentMeetingID() : std::nullopt;
}

uint64_t activeMeetingNumber()
{
    VPPTUtilHelper* util = utilHelper();
    return util ? util->getActiveMeetingId() : 0;
}

void logUsage(int command, uint32_t buddyCount, uint32_t emailCount)
{
    if (VPLogUICommandAdapter* usage = VPPTAppInterfaceAdapter::sharedUICommandInstance())
        usage->startGroupVideo(command, buddyCount, emailCount);
}

} // namespace hangout
