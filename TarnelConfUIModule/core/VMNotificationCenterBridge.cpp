// The hub as the bridge's in-meeting target: what the pre-meeting module's
// events do here, what its queries are answered, and device status.
#include "core/VMNotificationCenter.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "core/hub/HubNotificationParams.h"
#include "core/hub/HubTips.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "toolbar/VMShortcuts.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfWallViewController.h"

using namespace hub_reaction;

namespace {

// A subType number has meaning only together with its type: 11 under kDevice installs the audio
// device, while 11 under kMeeting does nothing. The values are shared with the sender on the other
// side of the bridge, so both ends have to change together.
enum BridgeType : int32_t { kCaptions = 1, kAudio = 2, kMeeting = 3, kDevice = 4, kControls = 5, kMenuBar = 6 };

// Every case looks up its manager when the event arrives and does nothing if there is none. Events
// that come before a manager exists, or after it is gone, are dropped and not replayed.
void meetingEvent(int32_t subType, const base::Value& param)
{
    switch (subType) {
    case 4:
        if (confHelper() && confHelper()->isSendingSharing())
            if (auto sending = managers::sharingSendingController())
                sending->resetShareVelaWindowStatus();
        break;
    case 9:
        if (auto* loader = VPConfUILoader::sharedInstance())
            loader->leaveConfByHardware();
        break;
    case 10:
        // The param is a user id here. Anything that is not a number is ignored, so it cannot be
        // taken for an id.
        if (param.isNumber())
            if (auto list = managers::plistMgr())
                list->userFeedbackChangedById(static_cast<uint32_t>(param.intValue()));
        break;
    case 14:
        if (auto ui = managers::uiMgr())
            ui->setIsSystemSleep(true);
        break;
    case 15:
        // The two clocks are refreshed independently: without a toolbar or its container the fit
        // manager is still updated.
        if (auto container = managers::toolbarController() ? managers::toolbarController()->buttonContainer() : nullptr)
            container->updateTimeClockStatus();
        if (auto fit = managers::getFitMgr())
            fit->updateTimeClockStatus();
        break;
    case 17:
        if (auto main = managers::mainUIMgr())
            main->switchSplitViewFromMenu();
        break;
    case 19:
        if (auto gallery = managers::getWallViewController())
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
        // The installed check makes a repeated event harmless once the audio manager reports the
        // device as present.
        if (auto audio = managers::audioMgr(); audio && !audio->isAudioDeviceInstalled())
            audio->installAudioDevice();
        break;
    case 12:
        if (auto ui = managers::uiMgr())
            ui->disableScreenSaver();
        break;
    case 13:
        if (auto ui = managers::uiMgr())
            ui->enableScreenSaver();
        break;
    default:
        break;
    }
}

void controlsEvent(int32_t subType)
{
    if (subType == 7) {
        if (auto shortcuts = managers::shortCutsMgr())
            shortcuts->resetShortcutRegistration();
    } else if (subType == 8) {
        // The main window is laid out first, then the rest of the meeting UI, and the controls are
        // toggled last, on the finished layout.
        if (auto main = managers::mainUIMgr())
            main->relayoutUIForAlwaysShowToolBar();
        if (managers::uiMgr()) {
            managers::uiMgr()->relayoutUI();
            managers::uiMgr()->toggleMeetingControls();
        }
    }
}

void menuBarEvent(int32_t subType)
{
    // This one check guards all the branches below, which use the manager without testing it
    // again.
    if (!managers::uiMgr())
        return;
    if (subType == 20)
        managers::uiMgr()->updateMenuBar();
    else if (subType == 21 || subType == 22)
        managers::uiMgr()->closeStatusBarMenu();
}

} // namespace

// Routes by type first and leaves the subtype to the branch. Audio events go on with subtype and
// param untouched, so new audio subtypes need no change here. The device, controls and menu bar
// branches do not receive the param, and an unknown type is ignored.
void VMNotificationCenter::eventChangedWithType(int32_t type, int32_t subType, const base::Value& param)
{
    switch (type) {
    case kCaptions:
        if (subType == 1)
            if (auto captions = managers::closedCaptionMgr())
                captions->updateUIWithFontSize(0);
        break;
    case kAudio:
        if (auto audio = managers::audioMgr())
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

// A query that is not recognised gets an empty Value, which differs from a Value holding false.
// Type 3 with subtype 18 gives a boolean, for instance, while type 2 with subtype 18 gives the
// empty Value.
base::Value VMNotificationCenter::getEventValueForType(int32_t type, int32_t subType)
{
    if (type == kMeeting && subType == 18) {
        auto aux = managers::auxUIMgr();
        // Either window being full screen is enough. With neither manager present the answer is
        // false, not empty.
        return base::Value((managers::mainUIMgr() && managers::mainUIMgr()->isFullScreen()) || (aux && aux->isFullScreen()));
    }
    // Subtype 30 is answered the same way under the audio and the meeting type, and is false
    // without an audio manager.
    if ((type == kAudio || type == kMeeting) && subType == 30) {
        auto audio = managers::audioMgr();
        return base::Value(audio && audio->isCoreAudioJustKilled());
    }
    return {};
}

void VMNotificationCenter::deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle)
{
    if (auto audio = managers::audioMgr())
        audio->deviceStatusChangedWithCmd(cmd, param, handle);
}
