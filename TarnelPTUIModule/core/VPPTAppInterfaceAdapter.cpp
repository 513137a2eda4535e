/*
 * Builds and tears down the single owner of the helper adapters and answers the static accessors
 * from it. Each accessor passes its instance getter to sharedAdapter, which fetches the shared
 * owner and calls that getter on it. The pointer that comes back is borrowed: the owner's field
 * keeps the reference.
 */
#include "core/VPPTAppInterfaceAdapter.h"

#include "base/Singleton.h"
#include "core/adapters/VMUserServiceAdapter.h"
#include "core/VPBuddyHelperAdapter.h"
#include "core/VPFBAuthHelperAdapter.h"
#include "core/adapters/VPIMHelperAdapter.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPSettingHelperAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

base::Singleton<VPPTAppInterfaceAdapter>& interfaceAdapterSingleton()
{
    static base::Singleton<VPPTAppInterfaceAdapter> instance([] { return VPPTAppInterfaceAdapter::create(); });
    return instance;
}

// What an accessor answers: the getter's adapter of the shared instance.
template <class Adapter> Adapter* sharedAdapter(Adapter* (VPPTAppInterfaceAdapter::*getter)() const)
{
    // Asking for the instance here is what lets any accessor be the first call into the class,
    // since it creates the owner on demand.
    VPPTAppInterfaceAdapter* owner = VPPTAppInterfaceAdapter::sharedInstance();
    // A null answer has two sources, no owner or an empty field in it, and callers cannot tell
    // them apart.
    return owner ? (owner->*getter)() : nullptr;
}

} // namespace

VPPTAppInterfaceAdapter* VPPTAppInterfaceAdapter::sharedInstance() { return interfaceAdapterSingleton().get(); }

std::shared_ptr<VPPTAppInterfaceAdapter> VPPTAppInterfaceAdapter::create()
{
    // The constructor is protected, so std::make_shared could not reach it; a static member can
    // call new directly.
    std::shared_ptr<VPPTAppInterfaceAdapter> owner(new VPPTAppInterfaceAdapter());
    owner->initialize();
    return owner;
}

// Without this call the fields would be destroyed in reverse declaration order, user service
// first, and the messenger would get no cleanup(). After an explicit uninitialize() it finds the
// fields empty and does nothing more.
VPPTAppInterfaceAdapter::~VPPTAppInterfaceAdapter() { uninitialize(); }

void VPPTAppInterfaceAdapter::initialize()
{
    // The fields fill one by one, so while a given adapter is being created, the getters for those
    // below it still answer null.
    m_meetingHeloper = VPMeetingHelperAdapter::create();
    m_buddyHelper = VPBuddyHelperAdapter::create();
    m_settingHelper = VPSettingHelperAdapter::create();
    m_fbAuthHelper = VPFBAuthHelperAdapter::create();
    m_userProfile = VPUserProfileAdapter::create();
    m_imHelper = VPIMHelperAdapter::create();
    m_appHelper = VPPTAppHelperAdapter::create();
    m_uiCommandHelper = VPLogUICommandAdapter::create();
    m_messengerHelper = VMMessengerAdapter::create();
    m_userService = VMUserServiceAdapter::create();
}

void VPPTAppInterfaceAdapter::uninitialize()
{
    m_meetingHeloper.reset();
    m_buddyHelper.reset();
    m_settingHelper.reset();
    m_fbAuthHelper.reset();
    m_userProfile.reset();
    m_imHelper.reset();
    m_appHelper.reset();
    m_uiCommandHelper.reset();
    // The field may be empty after an earlier uninitialize() or a setMessengerHelper(nullptr).
    // During cleanup() the owner still holds the messenger and the user service, but the eight
    // fields above are already empty.
    if (m_messengerHelper)
        m_messengerHelper->cleanup();
    m_messengerHelper.reset();
    m_userService.reset();
}

VPMeetingHelperAdapter* VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getMeetingHelper);
}

VPBuddyHelperAdapter* VPPTAppInterfaceAdapter::sharedBuddyHelperInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getBuddyHelper);
}

VPSettingHelperAdapter* VPPTAppInterfaceAdapter::sharedSettingHelperInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getSettingHelper);
}

VPFBAuthHelperAdapter* VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getFBAuthHelper);
}

VPUserProfileAdapter* VPPTAppInterfaceAdapter::sharedUserProfileInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getUserProfile);
}

VPIMHelperAdapter* VPPTAppInterfaceAdapter::sharedIMHelperInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getIMHelper);
}

VPPTAppHelperAdapter* VPPTAppInterfaceAdapter::sharedPTAppHelperInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getPTAppHelper);
}

VPLogUICommandAdapter* VPPTAppInterfaceAdapter::sharedUICommandInstance()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getuiCommandHelper);
}

VMMessengerAdapter* VPPTAppInterfaceAdapter::sharedMessengerAdapter()
{
    // The field is read on each call, so after setMessengerHelper() this answers the replacement;
    // a pointer kept from before may no longer be valid.
    return sharedAdapter(&VPPTAppInterfaceAdapter::getMessengerHelper);
}

VMUserServiceAdapter* VPPTAppInterfaceAdapter::sharedUserServiceAdapter()
{
    return sharedAdapter(&VPPTAppInterfaceAdapter::getUserService);
}
