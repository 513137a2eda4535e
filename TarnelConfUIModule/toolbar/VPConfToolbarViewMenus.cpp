// Closing the toolbar's popup menus and what choosing their items does.
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/menus/VPConfToolbarMenuTags.h"
#include "toolbar/view/VPConfToolbarNotifications.h"

#include "VCommonUI/VMButton.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMAudioWizardWindowController.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfHelper.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"

namespace {

using namespace toolbar_tag;
using namespace toolbar_menu_tag;



void openToolbarMediaSettingTab(int32_t tab)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyPTOpenMediaSetting(tab);
}

void requestToolbarRemoteSupport(int type)
{
    if (auto remote = managers::getRemoteControlMgr())
        remote->onSupportCenterRequestRemoteControlWithType(type);
}

// Both sides are reduced to "several at once or not", so every other type counts as one at a time.
// Choosing the mode already in force does nothing.
void chooseShareSettingType(int32_t type)
{
    auto share = managers::shareMgr();
    if (!share)
        return;
    // Only a change of type is asked for.
    if ((share->getShareSettingType() == kShareSeveralAtOnce) != (type == kShareSeveralAtOnce))
        share->checkAndSetShareSettingType(type);
}

// The userInfo of a device choice: the name first, then the identifier,
// ending at the first value missing.
base::Dictionary deviceChoiceUserInfo(const VMMenuItem& item)
{
    base::Dictionary info;
    if (item.title().empty())
        return info;
    info.set(kParamDeviceName, item.title());
    if (item.extraInfo().isString())
        info.set(kParamDeviceId, item.extraInfo());
    return info;
}

// The button a menu item's choice restores, 0 for none.
long anchorRestoredByItem(long tag)
{
    // Items handled elsewhere but not listed here, such as audio settings, give 0, and
    // `onMenuAction` then refreshes the More button instead.
    switch (tag) {
    case kSwitchToPhoneAudio:
    case kTroubleshootAudio:
    case kLeaveComputerAudio:
        return kAudioArrow;
    case kVideoSettings:
        return kVideoArrow;
    case kRequestDesktopControl:
    case kRequestAppControl:
    case kStopRemoteSupport:
    case kRequestRestart:
        return kSupport;
    default:
        return 0;
    }
}

} // namespace

// A null colour removes the highlight that `popUpMenu` put on the button.
void VPConfToolbarView::restoreButtonLook(long tag)
{
    auto anchor = std::dynamic_pointer_cast<VMButton>(button(tag));
    if (!anchor)
        return;
    anchor->setBackgroundColor(nullptr);
    anchor->setNeedsDisplay(true);
}

// The shared way to close any of the menus. `restore` is the tag of the button to reset, or 0 for
// the More menu, whose button has its own background method. Nothing at all happens if no menu is
// held.
void VPConfToolbarView::closeMenuIn(std::shared_ptr<VMMenu>& reference, long restore)
{
    if (!reference)
        return;
    // The menu may be the one asking to be closed: keep it until it is done.
    auto menu = std::move(reference);
    // The member is already empty at this point, so a close request arriving during this call
    // finds no menu and returns. The delegate is removed only afterwards and so is still set while
    // the menu closes.
    menu->closeAllMenu();
    menu->setMenuDelegate(nullptr);
    if (restore)
        restoreButtonLook(restore);
    else
        updateMoreButtonBackground();
}

void VPConfToolbarView::closeMoreMenu() { closeMenuIn(m_moreMenu, 0); }
void VPConfToolbarView::closeAudioOptionMenu() { closeMenuIn(m_audioOptionMenu, kAudioArrow); }
void VPConfToolbarView::closeVideoOptionMenu() { closeMenuIn(m_videoOptionMenu, kVideoArrow); }
void VPConfToolbarView::closeShareMenu() { closeMenuIn(m_shareMenu, kShareArrow); }
void VPConfToolbarView::closeRecordMenu() { closeMenuIn(m_recordMenu, kRecord); }
void VPConfToolbarView::closeSupportMenu() { closeMenuIn(m_supportMenu, kSupport); }

// Each call does nothing when its menu is not held, so this may be called at any time.
void VPConfToolbarView::closeMenu()
{
    closeMoreMenu();
    closeVideoOptionMenu();
    closeAudioOptionMenu();
    closeRecordMenu();
    closeSupportMenu();
    closeShareMenu();
}

bool VPConfToolbarView::isMenuShowing() const
{
    for (const auto* menu : { &m_moreMenu, &m_videoOptionMenu, &m_audioOptionMenu, &m_recordMenu, &m_supportMenu, &m_shareMenu })
        if (*menu && (*menu)->isShowing())
            return true;
    return false;
}

// The menu is recognised by address, so one that has already been released from its member matches
// nothing. Closing may drop its last owner, and `menu` must not be used afterwards.
void VPConfToolbarView::requestCloseMenu(VMMenu& menu)
{
    if (&menu == m_moreMenu.get())
        closeMoreMenu();
    else if (&menu == m_videoOptionMenu.get())
        closeVideoOptionMenu();
    else if (&menu == m_audioOptionMenu.get())
        closeAudioOptionMenu();
    else if (&menu == m_recordMenu.get())
        closeRecordMenu();
    else if (&menu == m_supportMenu.get())
        closeSupportMenu();
    else if (&menu == m_shareMenu.get())
        closeShareMenu();
}

// The single handler for the items that stand in for hidden buttons and for the fixed items of the
// menus. `runOwnItemAction` gets the first try; if it does not know the tag, the item is treated
// as a button and that button's action is sent.
void VPConfToolbarView::onMenuAction(VMMenuItem& item)
{
    // Closing a menu can release the item being handled. This reference keeps it alive until the
    // method ends.
    auto keep = item.self<VMMenuItem>();
    const long tag = item.tag();
    if (!runOwnItemAction(item)) {
        // Invite closes the More menu alone; any other button item closes every open menu.
        if (tag == kInvite)
            closeMoreMenu();
        else
            closeMenu();
        // The hidden button's own click, as if the button had been clicked.
        auto hidden = std::dynamic_pointer_cast<ui::Control>(button(tag));
        // An item made by `makeButtonItem` carries its button's tag, which is how the button is
        // found here. One without a target or an action is not clicked.
        if (hidden && hidden->target() && hidden->hasAction())
            hidden->sendAction();
    }
    const long anchor = anchorRestoredByItem(tag);
    auto recordButton = button(kRecord);
    // A recording item can come from the Record button's own menu or from More. If the Record
    // button is visible its look is restored; if it is hidden, the More button is refreshed
    // instead.
    if (anchor)
        restoreButtonLook(anchor);
    else if ((tag == kRecordItem || tag == kCloudRecordItem) && recordButton && !recordButton->isHidden())
        restoreButtonLook(kRecord);
    else
        updateMoreButtonBackground();
}

// Returns true when the tag has an action of its own, even if the manager it needs is absent and
// nothing was done. False tells `onMenuAction` to click the button with that tag.
bool VPConfToolbarView::runOwnItemAction(VMMenuItem& item)
{
    auto audio = managers::audioMgr();
    auto record = managers::recordMgr();
    switch (item.tag()) {
    case kAudioSettings:
        closeAudioOptionMenu();
        openToolbarMediaSettingTab(kMediaSettingAudioTab);
        updateMoreButtonBackground();
        return true;
    case kSwitchToPhoneAudio:
        closeAudioOptionMenu();
        if (audio)
            audio->showAudioInfoWithTag(kAudioDialInTab);
        return true;
    case kTroubleshootAudio:
        closeAudioOptionMenu();
        if (audio)
            audio->startAudioWizard();
        return true;
    case kLeaveComputerAudio:
        closeAudioOptionMenu();
        if (audio)
            audio->onLeaveVoip();
        return true;
    case kVirtualBackground:
        closeVideoOptionMenu();
        openToolbarMediaSettingTab(kMediaSettingVirtualBackgroundTab);
        updateMoreButtonBackground();
        return true;
    case kVideoSettings:
        closeVideoOptionMenu();
        openToolbarMediaSettingTab(kMediaSettingVideoTab);
        return true;
    case kOneSharerAtATime:
    case kSeveralSharersAtOnce:
        // The sharing choices act before their menu closes; the audio, video, recording and
        // support choices close theirs first.
        chooseShareSettingType(item.tag() == kOneSharerAtATime ? kShareOneAtATime : kShareSeveralAtOnce);
        closeShareMenu();
        updateMoreButtonBackground();
        return true;
    case kAdvancedSharingOptions:
        if (auto share = managers::shareMgr())
            share->showShareSettingWindow();
        closeShareMenu();
        updateMoreButtonBackground();
        return true;
    case kRecordItem:
        // The same item is offered in both the Record menu and More, so both are closed; the one
        // not held is a no-op.
        closeRecordMenu();
        closeMoreMenu();
        if (record)
            record->onRecord();
        return true;
    case kCloudRecordItem:
        closeRecordMenu();
        closeMoreMenu();
        // One item both starts and stops cloud recording: while it is connecting or in progress
        // the choice brings up the stop alert, otherwise it starts recording.
        if (record && (record->isCMRConnecting() || record->isCMRInProgress()))
            record->showStopRecordingAlert();
        else if (record)
            record->onCMRRecord();
        return true;
    case kPauseResumeRecordItem:
        closeRecordMenu();
        closeMoreMenu();
        if (record)
            record->onPauseResumeRecord();
        updateMoreButtonBackground();
        return true;
    case kRequestDesktopControl:
    case kRequestAppControl:
    case kStopRemoteSupport:
    case kRequestRestart:
        closeSupportMenu();
        // The tag is read after the menu has closed, which relies on the reference `onMenuAction`
        // holds to the item.
        requestToolbarRemoteSupport(remoteSupportTypeOf(item.tag()));
        return true;
    default:
        return false;
    }
}

// Announces a chosen device and, if the audio wizard is testing that kind of device, switches the
// test to it as well. `systemTag` marks the "same as system" item, which is sent with empty info;
// a `testState` of 0 means there is no test to update.
void VPConfToolbarView::postDeviceChoice(const char* name, VMMenuItem& item, long systemTag, int32_t testState)
{
    const bool system = item.tag() == systemTag;
    const base::Dictionary info = system ? base::Dictionary() : deviceChoiceUserInfo(item);
    if (auto hub = managers::notificationCenter())
        hub->postMessage(name, info);
    if (!testState)
        return;
    auto audio = managers::audioMgr();
    auto wizard = audio ? audio->audioWizardWindowController() : nullptr;
    auto test = wizard && wizard->isWindowVisible() ? wizard->audioWizardView() : nullptr;
    // Only a visible wizard in the matching test is changed. Choosing a microphone during a
    // speaker test leaves the wizard alone.
    if (!test || test->testState() != testState)
        return;
    // Both stay empty for the system item. For a real device the name is set, but the identifier
    // stays empty if the item's extra info is not a string.
    std::optional<std::string> deviceId, deviceName;
    if (!system) {
        deviceName = item.title();
        if (item.extraInfo().isString())
            deviceId = item.extraInfo().stringValue();
    }
    if (testState == kTestingSpeaker)
        test->changeSpeakerByDeviceID(deviceId, deviceName);
    else
        test->chanegMicByDeviceID(deviceId, deviceName);
}

void VPConfToolbarView::onCamListMenuAction(VMMenuItem& item)
{
    auto keep = item.self<VMMenuItem>();
    // Cameras have no test in the audio wizard, so the 0 limits this to the notification.
    postDeviceChoice(kNotiConfChangeCamera, item, kNoSystemDeviceItem, 0);
    // Done here as well as in the close method, because that one returns early, without restoring
    // the button, when the menu is no longer held.
    restoreButtonLook(kVideoArrow);
    closeVideoOptionMenu();
}

void VPConfToolbarView::onSpeakerListMenuAction(VMMenuItem& item)
{
    auto keep = item.self<VMMenuItem>();
    // The notification and the wizard update both read the item, so they run before the menu is
    // closed.
    postDeviceChoice(kNotiConfChangeSpeaker, item, kSpeakerSameAsSystem, kTestingSpeaker);
    restoreButtonLook(kAudioArrow);
    closeAudioOptionMenu();
}

void VPConfToolbarView::onMicListMenuAction(VMMenuItem& item)
{
    auto keep = item.self<VMMenuItem>();
    postDeviceChoice(kNotiConfChangeMic, item, kMicSameAsSystem, kTestingMic);
    restoreButtonLook(kAudioArrow);
    closeAudioOptionMenu();
}

void VPConfToolbarView::onLiveStreamMenuAction(VMMenuItem& item)
{
    auto keep = item.self<VMMenuItem>();
    auto live = managers::liveStreamMgr();
    // Stop has to be tested first: the stop item also carries a channel key as a string, and would
    // otherwise fall into the branch that starts a stream.
    if (live && item.tag() == kStopLiveStream)
        live->stopLiveStreamForKey(std::nullopt);
    else if (live && item.extraInfo().isString())
        live->startLiveStreamForChannelKey(item.extraInfo().stringValue());
    restoreButtonLook(kMore);
    closeMoreMenu();
}
