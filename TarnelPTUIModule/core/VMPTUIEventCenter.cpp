/*
 * Carries out the numbered requests of the in-meeting module: eventChangedWithType turns a type
 * and sub-type into an action on a controller or manager, and getEventValueForType turns such a
 * pair into a value. Handlers that need a controller or manager fetch it at the moment of the call
 * and drop the request when it is absent, so the object holds none of them itself. It goes on the
 * shared bridge in create and comes off in cleanUp. A separate path, started by a notification,
 * settles a web join that arrives during a phone call.
 */
#include "core/VMPTUIEventCenter.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "core/PTManagers.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Window.h"

namespace {
constexpr const char* kWebJoinInSIPCallNotification = "kNoti_IPC_Web_Join_In_SIP_Call";

// Bits of the direct-share state the in-meeting module asks for.
constexpr int32_t kDirectShareEnabledBit = 1 << 0;
constexpr int32_t kDirectShareAvailableBit = 1 << 1;
constexpr int32_t kPresentingBit = 1 << 2;

// Gives no ownership and may be null, so callers test the result before using it.
VPPTAppHelperAdapter* appHelper() { return VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); }
} // namespace

std::shared_ptr<VMPTUIEventCenter> VMPTUIEventCenter::create()
{
    // The constructor is protected, so make_shared cannot be used here.
    std::shared_ptr<VMPTUIEventCenter> center(new VMPTUIEventCenter());
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(center);
    center->initComponents();
    return center;
}

VMPTUIEventCenter::~VMPTUIEventCenter() { cleanUp(); }

void VMPTUIEventCenter::initComponents()
{
    // The handler captures a bare this, so the subscription must end before the object does; the
    // destructor sees to that through cleanUp.
    m_subscriptions.observe(kWebJoinInSIPCallNotification, nullptr,
                            [this](const base::Notification& notification) { webJoinNotificationWhenInSIPCall(notification); });
}

// Clears the bridge's target only while it is this one.
void VMPTUIEventCenter::cleanUp()
{
    VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge();
    // If a second centre was put on the bridge before this one is cleaned up, the comparison fails
    // and the newer one stays in place.
    if (bridge && bridge->vmPTData().get().get() == this)
        bridge->setVmPTData(nullptr);
    m_subscriptions.cancelAll();
}

// The type picks the group and the sub-type the action within it; an unknown type is ignored.
void VMPTUIEventCenter::eventChangedWithType(int32_t type, int32_t subType, const base::Value& param)
{
    switch (type) {
    case 1:
        VPPTSinkEventHandler::notifyObject("Noti_SignOut", base::Value(true));
        break;
    case 2:
    case 3:
    case 10:
        settingsEvent(type, subType, param);
        break;
    case 4:
        accountEvent(subType);
        break;
    case 5:
        if (auto manager = ptmanagers::ptUIMgr())
            manager->terminate();
        break;
    case 6:
    case 7:
        // Type 7 has its sub-type replaced by 0, so whatever the sender put there has no effect.
        meetingEvent(type == 7 ? 0 : subType);
        break;
    case 8:
        if (auto share = ptmanagers::directShareMgr())
            share->onDirectShare();
        break;
    case 9:
        // Only sub-type 10 enters full screen; any other sub-type under type 9 counts as leaving
        // it.
        if (auto manager = ptmanagers::ptUIMgr())
            subType == 10 ? manager->meetingEnterFullscreen() : manager->meetingExitFullscreen();
        break;
    default:
        break;
    }
}

void VMPTUIEventCenter::settingsEvent(int32_t type, int32_t subType, const base::Value& param)
{
    // Each condition tests the pair together with its target. When the target is missing the chain
    // runs on, but no later branch names the same pair, so nothing happens.
    auto login = ptmanagers::loginController();
    auto settings = ptmanagers::settingWindowController();
    auto sip = ptmanagers::sipCallHelper();
    if (type == 2 && subType == 1 && login && login->settingWindowController())
        login->settingWindowController()->updateAccessibilityButton();
    else if (type == 3 && subType == 2 && login)
        login->closeSettingForVideoTab();
    else if (type == 3 && subType == 15 && settings)
        settings->updateSideBySideModeCheckBox();
    else if (type == 3 && subType == 16 && sip)
        sip->onAudioDeviceUpdated();
    else if (type == 3 && subType == 17 && settings)
        settings->closeAudioSettingWindowWhenAudioWizardStart();
    else if (type == 10 && subType == 12 && settings)
        settings->OnCallbackUserCMRStorageInfo(param);
}

void VMPTUIEventCenter::accountEvent(int32_t subType)
{
    auto login = ptmanagers::loginController();
    auto main = ptmanagers::mainWindowController();
    if (subType == 4 && login)
        login->showLoginWindow();
    else if (subType == 5 && main)
        main->signout();
    else if (subType == 6 && main)
        main->switchAccount();
}

// Sub-type 0 is the schedule request (type 7).
void VMPTUIEventCenter::meetingEvent(int32_t subType)
{
    // Joining goes through the login controller and the other three through the main window
    // controller, so each depends on a different object being there.
    auto main = ptmanagers::mainWindowController();
    auto login = ptmanagers::loginController();
    if (subType == 0 && main)
        main->onSchedule();
    else if (subType == 7 && main)
        main->onStartVideoMeeting();
    else if (subType == 8 && main)
        main->onStartNoVideoMeeting();
    else if (subType == 9 && login)
        login->onJoinMeeting();
}

// Both numbers must match, since sub-type 13 means the call status under type 6 and the
// direct-share state under type 8. Type 11 ignores its sub-type. An unknown pair gives an empty
// value, while a missing helper gives false or 0.
base::Value VMPTUIEventCenter::getEventValueForType(int32_t type, int32_t subType)
{
    if (type == 4 && subType == 3)
        return base::Value(appHelper() && appHelper()->canAccessVelaWebservice());
    if (type == 6 && subType == 13)
        return base::Value(static_cast<int32_t>(appHelper() ? appHelper()->getCallStatus() : 0));
    if (type == 8 && subType == 13)
        return directShareState();
    if (type == 11)
        return mainWindowNumber();
    return {};
}

base::Value VMPTUIEventCenter::directShareState()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const uint32_t callStatus = appHelper() ? appHelper()->getCallStatus() : 0;
    const bool presenting = util->isInPresentSharing();
    // With direct share enabled, call status 0 and no presentation give 1 + 2 = 3; status 2
    // without a presentation gives 1, and status 2 while presenting gives 1 + 2 + 4 = 7.
    int32_t bits = 0;
    if (util->isDirectShare2MREnabled())
        bits |= kDirectShareEnabledBit;
    // Call statuses 1 and 2 withhold this bit, unless a presentation is running, which sets it
    // whatever the status.
    if ((callStatus != 1 && callStatus != 2) || presenting)
        bits |= kDirectShareAvailableBit;
    if (presenting)
        bits |= kPresentingBit;
    return base::Value(bits);
}

base::Value VMPTUIEventCenter::mainWindowNumber()
{
    auto main = ptmanagers::mainWindowController();
    ui::WindowRef window = main ? main->window() : nullptr;
    // A hidden window counts as none: the answer is then an empty value and not the number 0.
    if (!window || !window->isVisible())
        return {};
    return base::Value(static_cast<int32_t>(window->windowNumber()));
}

// The phone-call warning comes first and, asked on its own behalf, confirms
// or refuses the web join itself; without a warning (no call, or no warning
// manager) the web join is confirmed at once.
void VMPTUIEventCenter::webJoinNotificationWhenInSIPCall(const base::Notification& notification)
{
    const base::Value value = VPPTSinkEventHandler::parseNotify(notification);
    auto sip = ptmanagers::sipCallHelper();
    VMSIPWarningDlgController* warning = sip ? sip->sipWarningDlgMgr() : nullptr;
    // The join's value goes along because the dialog has to finish the join later, after this
    // function has returned.
    if (warning && warning->try2ShowDlgBeforeEnterMeeting(warning, nullptr, nullptr, value, true))
        return;
    if (VPPTAppHelperAdapter* app = appHelper())
        app->webJoinConfirmInSIP(value.objectAs<VPMeetingItemAdapter>(), true);
}
