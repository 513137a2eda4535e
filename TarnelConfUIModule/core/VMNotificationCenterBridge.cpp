// The hub as the bridge's in-meeting target: what the pre-meeting module's
// events do here, what its queries are answered, and device status.
#include "core/VMNotificationCenter.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "core/HubTargets.h"
#include "core/VPConfUILoader.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfWallViewController.h"
#include "toolbar/VMShortcuts.h"

using namespace hub_targets;

namespace {

enum BridgeType : int32_t { kCaptions = 1, kAudio = 2, kMeeting = 3, kDevice = 4, kControls = 5, kMenuBar = 6 };

std::shared_ptr<VMAudioMgr> bridgeAudio() { return fromUIMgr([](VPConfUIMgr& m) { return m.audioMgr(); }); }

void meetingEvent(int32_t subType, const base::Value& param)
{
    switch (subType) {
    case 4:
        if (confHelper() && confHelper()->isSendingSharing())
            if (auto sending = fromUIMgr([](VPConfUIMgr& m) { return m.sharingSendingController(); }))
                sending->resetShareVelaWindowStatus();
        break;
    case 9:
        if (auto* loader = VPConfUILoader::sharedInstance())
            loader->leaveConfByHardware();
        break;
    case 10:
        if (param.isNumber())
            if (auto list = plist())
                list->userFeedbackChangedById(static_cast<uint32_t>(param.intValue()));
        break;
    case 14:
        if (uiMgr())
            uiMgr()->setIsSystemSleep(true);
        break;
    case 15:
        if (auto container = toolbar() ? toolbar()->buttonContainer() : nullptr)
            container->updateTimeClockStatus();
        if (auto fit = fitMgr())
            fit->updateTimeClockStatus();
        break;
    case 17:
        if (mainUI())
            mainUI()->switchSplitViewFromMenu();
        break;
    case 19:
        if (auto gallery = fromUIMgr([](VPConfUIMgr& m) { return m.getWallViewController(); }))
            gallery->updateWallViewTopCount(true);
        break;
    default:
        break;
    }
}

void deviceEvent(int32_t subType)
{
    switch (subType) {
    case 11:
        if (auto audio = bridgeAudio(); audio && !audio->isAudioDeviceInstalled())
            audio->installAudioDevice();
        break;
    case 12:
        if (uiMgr())
            uiMgr()->disableScreenSaver();
        break;
    case 13:
        if (uiMgr())
            uiMgr()->enableScreenSaver();
        break;
    default:
        break;
    }
}

void controlsEvent(int32_t subType)
{
    if (subType == 7) {
        if (auto shortcuts = fromUIMgr([](VPConfUIMgr& m) { return m.shortCutsMgr(); }))
            shortcuts->resetShortcutRegistration();
    } else if (subType == 8) {
        if (mainUI())
            mainUI()->relayoutUIForAlwaysShowToolBar();
        if (uiMgr()) {
            uiMgr()->relayoutUI();
            uiMgr()->toggleMeetingControls();
        }
    }
}

void menuBarEvent(int32_t subType)
{
    if (!uiMgr())
        return;
    if (subType == 20)
        uiMgr()->updateMenuBar();
    else if (subType == 21 || subType == 22)
        uiMgr()->closeStatusBarMenu();
}

} // namespace

void VMNotificationCenter::eventChangedWithType(int32_t type, int32_t subType, const base::Value& param)
{
    switch (type) {
    case kCaptions:
        if (subType == 1)
            if (auto captions = fromUIMgr([](VPConfUIMgr& m) { return m.closedCaptionMgr(); }))
                captions->updateUIWithFontSize(false);
        break;
    case kAudio:
        if (auto audio = bridgeAudio())
            audio->eventChangedWithSubType(subType, param);
        break;
    case kMeeting:
        meetingEvent(subType, param);
        break;
    case kDevice:
        deviceEvent(subType);
        break;
    case kControls:
        controlsEvent(subType);
        break;
    case kMenuBar:
        menuBarEvent(subType);
        break;
    default:
        break;
    }
}

base::Value VMNotificationCenter::getEventValueForType(int32_t type, int32_t subType)
{
    if (type == kMeeting && subType == 18) {
        auto aux = fromUIMgr([](VPConfUIMgr& m) { return m.auxUIMgr(); });
        return base::Value((mainUI() && mainUI()->isFullScreen()) || (aux && aux->isFullScreen()));
    }
    if ((type == kAudio || type == kMeeting) && subType == 30) {
        auto audio = bridgeAudio();
        return base::Value(audio && audio->isCoreAudioJustKilled());
    }
    return {};
}

void VMNotificationCenter::deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle)
{
    if (auto audio = bridgeAudio())
        audio->deviceStatusChangedWithCmd(cmd, param, handle);
}
