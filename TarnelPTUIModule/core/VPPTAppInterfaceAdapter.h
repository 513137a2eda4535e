#pragma once

#include <memory>

#include "base/Object.h"

class VMMessengerAdapter;
class VMUserServiceAdapter;
class VPBuddyHelperAdapter;
class VPFBAuthHelperAdapter;
class VPIMHelperAdapter;
class VPLogUICommandAdapter;
class VPMeetingHelperAdapter;
class VPPTAppHelperAdapter;
class VPSettingHelperAdapter;
class VPUserProfileAdapter;

// The owner of the helper adapters through which every pre-meeting window
// calls the business layer: one process-wide instance, made at the first use
// of any accessor, that creates its adapters together and holds them for its
// whole life. An adapter not built yet stays nil, and so does its accessor.
class VPPTAppInterfaceAdapter : public base::Object {
public:
    static VPPTAppInterfaceAdapter* sharedInstance();

    static VPMeetingHelperAdapter* sharedMeetingHelperInstance();
    static VPBuddyHelperAdapter* sharedBuddyHelperInstance();
    static VPSettingHelperAdapter* sharedSettingHelperInstance();
    static VPFBAuthHelperAdapter* sharedFBAuthHelperInstance();
    static VPUserProfileAdapter* sharedUserProfileInstance();
    static VPIMHelperAdapter* sharedIMHelperInstance();
    static VPPTAppHelperAdapter* sharedPTAppHelperInstance();
    static VPLogUICommandAdapter* sharedUICommandInstance();
    static VMMessengerAdapter* sharedMessengerAdapter();
    static VMUserServiceAdapter* sharedUserServiceAdapter();

    static std::shared_ptr<VPPTAppInterfaceAdapter> create();
    ~VPPTAppInterfaceAdapter() override;

    // Creates the adapters, in field order.
    void initialize();
    // Releases them in field order; the messenger adapter is told to clean up
    // instead of being dropped first, and the user service goes last.
    void uninitialize();

    VPMeetingHelperAdapter* getMeetingHelper() const { return m_meetingHeloper.get(); }
    VPBuddyHelperAdapter* getBuddyHelper() const { return m_buddyHelper.get(); }
    VPSettingHelperAdapter* getSettingHelper() const { return m_settingHelper.get(); }
    VPFBAuthHelperAdapter* getFBAuthHelper() const { return m_fbAuthHelper.get(); }
    VPUserProfileAdapter* getUserProfile() const { return m_userProfile.get(); }
    VPIMHelperAdapter* getIMHelper() const { return m_imHelper.get(); }
    VPPTAppHelperAdapter* getPTAppHelper() const { return m_appHelper.get(); }
    VPLogUICommandAdapter* getuiCommandHelper() const { return m_uiCommandHelper.get(); }
    VMMessengerAdapter* getMessengerHelper() const { return m_messengerHelper.get(); }
    VMUserServiceAdapter* getUserService() const { return m_userService.get(); }

    // Puts a messenger adapter in the owner's field in place of its own.
    void setMessengerHelper(std::shared_ptr<VMMessengerAdapter> messenger) { m_messengerHelper = std::move(messenger); }

protected:
    VPPTAppInterfaceAdapter() = default;

private:
    std::shared_ptr<VPMeetingHelperAdapter> m_meetingHeloper;
    std::shared_ptr<VPBuddyHelperAdapter> m_buddyHelper;
    std::shared_ptr<VPSettingHelperAdapter> m_settingHelper;
    std::shared_ptr<VPFBAuthHelperAdapter> m_fbAuthHelper;
    std::shared_ptr<VPUserProfileAdapter> m_userProfile;
    std::shared_ptr<VPIMHelperAdapter> m_imHelper;
    std::shared_ptr<VPPTAppHelperAdapter> m_appHelper;
    std::shared_ptr<VPLogUICommandAdapter> m_uiCommandHelper;
    std::shared_ptr<VMMessengerAdapter> m_messengerHelper;
    std::shared_ptr<VMUserServiceAdapter> m_userService;
};
