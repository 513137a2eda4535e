// The menus of the toolbar's arrows and of its support button: devices and
// audio options, cameras and video options, share options, remote support.
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "toolbar/ToolbarMenuItems.h"
#include "toolbar/menus/VPConfToolbarMenuTags.h"

#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorVideoAPI.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "ui/BindAction.h"

namespace {

using namespace toolbar_tag;
using namespace toolbar_menu_tag;
using toolbar_menu::greyItem;
using toolbar_menu::headerItem;
using toolbar_menu::localized;

using ToolbarDeviceList = std::vector<QorDeviceInfo_s>;

// A device the menu cannot offer: without identifier or name.
bool hasUnofferableDevice(const ToolbarDeviceList& devices)
{
    // One device without an identifier or a name condemns the whole list. An empty list gives
    // false, so callers test for emptiness themselves.
    for (const auto& device : devices)
        if (device.deviceId.IsEmpty() || device.deviceName.IsEmpty())
            return true;
    return false;
}

// Builds the item for one device, used by the microphone, speaker and camera menus. The action is
// left for the caller to bind.
VMMenuItemRef menuItemForDevice(const QorDeviceInfo_s& device, bool followsSystem)
{
    // While the system default is followed, the "Same as System" item carries the tick, so a
    // selected device stays unticked here.
    const bool ticked = device.isSelected && !followsSystem;
    auto item = toolbar_menu::greyTitledItem(device.deviceName.c_str(), 0, ticked);
    // Microphone and speaker items all keep tag 0, so this identifier is what tells them apart.
    item->setExtraInfo(base::Value(std::string(device.deviceId.c_str())));
    return item;
}

// Titles without the trailing "..." when the user and one other are in the meeting.
std::string remoteSupportTitle(const char* title, bool pair)
{
    // The dots are added before translation: addOptionItem looks up the whole result, so "Request
    // Desktop Control" and "Request Desktop Control..." are two separate keys.
    std::string text = title;
    return pair ? text : text + "...";
}

} // namespace

// Builds the audio menu in two parts: device sections while the user is on computer audio, then
// the general options. On phone audio or none, the options stand alone. Returns null without an
// audio API or local user, or when the device lists cannot be offered.
std::shared_ptr<VMMenu> VPConfToolbarView::getAudioOptionMenu()
{
    auto* audioApi = VMConfHelper::getAudioApi();
    const toolbar_state::LocalUser local = toolbar_state::readLocalUser();
    if (!audioApi || !local.exists)
        return nullptr;
    auto menu = VMMenu::create();
    menu->setMenuDelegate(self<VPConfToolbarView>());
    // Runs before the options are added, because the sections belong at the top of the menu.
    if (local.audioType == toolbar_state::kAudioComputer && !addDeviceSections(menu, *audioApi, local))
        return nullptr;
    auto audio = managers::audioMgr();
    const bool voip = audio && audio->isSupportVoip();
    std::vector<VMMenuItemRef> options;
    if (voip)
        options.push_back(greyItem("LN_Troubleshoot_Speaker_Mic_38961", kTroubleshootAudio, false));
    // Needs a user who is not view-only, is on computer audio now, and has at least one phone
    // route, call-me or dial-in.
    if (!local.viewOnly && local.audioType == toolbar_state::kAudioComputer && audio && (audio->isSupportCallMe() || audio->isSupportDialIn()))
        options.push_back(greyItem("LN_Swithch_To_Phone_Audio_38961", kSwitchToPhoneAudio, false));
    if (audio && audio->isJoinAudioByVoip())
        options.push_back(greyItem("Leave Computer Audio", kLeaveComputerAudio, false));
    // Under the same condition as the troubleshooting item, so this separator has at least that
    // item above it.
    if (voip)
        options.push_back(VMMenuItem::separatorItem());
    // Here the dots are joined on after translation, so the lookup key is the title without them.
    options.push_back(greyItem(localized("LN_Audio_Settings_15291") + "...", kAudioSettings, false));
    for (const auto& item : options) {
        if (!item->isSeperatorLine())
            ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onMenuAction, "onMenuAction:");
        menu->addItem(item);
    }
    return menu;
}

// Checks both lists before adding anything, so a false result leaves the menu untouched. One empty
// list is accepted: with no microphones and two speakers, the microphone section holds just its
// header, "Same as System" and a separator.
bool VPConfToolbarView::addDeviceSections(const std::shared_ptr<VMMenu>& menu, IQorAudioAPI& audioApi,
                                           const toolbar_state::LocalUser& local)
{
    // Copied out of the business layer before any item is made.
    ToolbarDeviceList mics, speakers;
    audioApi.GetMicList(mics);
    audioApi.GetSpeakerList(speakers);
    if ((mics.empty() && speakers.empty()) || hasUnofferableDevice(mics) || hasUnofferableDevice(speakers))
        return false;
    // A user who may not talk gets no microphone section, though the microphone list still took
    // part in the check above.
    if (!local.mayNotTalk())
        addDeviceSection(menu, mics, audioApi.IsMicFollowSystem(), false);
    addDeviceSection(menu, speakers, audioApi.IsSpeakerFollowSystem(), true);
    return true;
}

// Lays out one section: header, "Same as System", the devices in list order, then a separator that
// divides it from whatever is added next.
void VPConfToolbarView::addDeviceSection(const std::shared_ptr<VMMenu>& menu, const std::vector<QorDeviceInfo_s>& devices,
                                         bool followsSystem, bool speakers)
{
    // The handler and the selector name are chosen by the same flag and must stay a matching pair.
    auto method = speakers ? &VPConfToolbarView::onSpeakerListMenuAction : &VPConfToolbarView::onMicListMenuAction;
    const char* selector = speakers ? "onSpeakerListMenuAction:" : "onMicListMenuAction:";
    menu->addItem(headerItem(speakers ? "Select a Speaker" : "Select a Microphone"));
    std::vector<VMMenuItemRef> items { greyItem("Same as System", speakers ? kSpeakerSameAsSystem : kMicSameAsSystem, followsSystem) };
    for (const auto& device : devices)
        items.push_back(menuItemForDevice(device, followsSystem));
    // The header was added directly to the menu and is not in this list, so it gets no action.
    for (const auto& item : items) {
        ui::bindAction(item, self<VPConfToolbarView>(), method, selector);
        menu->addItem(item);
    }
    menu->addItem(VMMenuItem::separatorItem());
}

// Returns null when there is no video API, no camera, or a camera without identifier or name.
// Without the API the list stays empty, so one test covers both cases.
std::shared_ptr<VMMenu> VPConfToolbarView::getVideoOptionMenu()
{
    auto* videoApi = VMConfHelper::getVideoApi();
    ToolbarDeviceList cameras;
    if (videoApi)
        videoApi->GetCameraList(cameras);
    if (cameras.empty() || hasUnofferableDevice(cameras))
        return nullptr;
    auto menu = VMMenu::create();
    menu->setMenuDelegate(self<VPConfToolbarView>());
    // The switching shortcut is mentioned from two cameras on, since with one there is nothing to
    // switch to.
    menu->addItem(headerItem(cameras.size() >= 2 ? "Select a Camera (\u21E7\u2318N to switch)" : "Select a Camera", kCameraHeader));
    for (size_t index = 0; index < cameras.size(); ++index) {
        // Cameras have no "Same as System" entry, so the tick depends on isSelected alone.
        auto item = menuItemForDevice(cameras[index], false);
        // Replaces the tag 0 from menuItemForDevice with the position in this list: the third
        // camera gets kFirstCamera + 2. Other tags must stay clear of that range.
        item->setTag(kFirstCamera + static_cast<long>(index));
        ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onCamListMenuAction, "onCamListMenuAction:");
        menu->addItem(item);
    }
    menu->addItem(VMMenuItem::separatorItem());
    auto* context = VMConfHelper::getConfContext();
    if (context && context->IsVirtualBackgroundOffered()) {
        addOptionItem(menu, "Choose a virtual background...", kVirtualBackground);
        menu->addItem(VMMenuItem::separatorItem());
    }
    addOptionItem(menu, "Video Settings...", kVideoSettings);
    return menu;
}

// Adds one translated, unticked item. These items share onMenuAction as their handler, so the tag
// is what distinguishes them.
void VPConfToolbarView::addOptionItem(const std::shared_ptr<VMMenu>& menu, const char* title, long tag)
{
    auto item = VMMenuItem::initWithTitle(localized(title));
    item->setTag(tag);
    ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onMenuAction, "onMenuAction:");
    menu->addItem(item);
}

std::shared_ptr<VMMenu> VPConfToolbarView::getShareMenu()
{
    auto share = managers::shareMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool webinar = helper && helper->isWebinar();
    // Without a share manager the menu behaves as if one sharer at a time were set.
    const int32_t type = share ? share->getShareSettingType() : kShareOneAtATime;
    auto menu = VMMenu::create();
    menu->setMenuDelegate(self<VPConfToolbarView>());
    // The ticks of this item and the next come from opposite tests of one value, so both cannot be
    // ticked together. Any type other than kShareSeveralAtOnce ticks this one.
    std::vector<VMMenuItemRef> items { greyItem(webinar ? "One panelist can share at a time" : "One participant can share at a time",
                                                kOneSharerAtATime, type != kShareSeveralAtOnce) };
    // A missing manager does not count as disabled, so the item is still offered then.
    if (!(share && share->isMultiShareDisabled()))
        items.push_back(greyItem(webinar ? "Multiple panelists can share simultaneously" : "Multiple participants can share simultaneously",
                                 kSeveralSharersAtOnce, type == kShareSeveralAtOnce));
    items.push_back(VMMenuItem::separatorItem());
    items.push_back(greyItem("Advanced Sharing Options...", kAdvancedSharingOptions, false));
    for (const auto& item : items) {
        if (!item->isSeperatorLine())
            ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onMenuAction, "onMenuAction:");
        menu->addItem(item);
    }
    return menu;
}

// Returns null only without the user helper. When no condition below holds, the result is a menu
// without items, which callers must be ready for.
std::shared_ptr<VMMenu> VPConfToolbarView::getSupportMenu()
{
    auto* users = VMUserHelper::sharedHelper();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!users)
        return nullptr;
    const bool pair = users->getAllUserCount() == 2;
    auto menu = VMMenu::create();
    menu->setMenuDelegate(self<VPConfToolbarView>());
    // The identifier arrays are optional: one that is absent and one that is present but empty
    // both mean nobody can be asked.
    auto nonEmpty = [](const std::optional<std::vector<uint32_t>>& ids) { return ids && !ids->empty(); };
    // While a share that supports this is being received, stopping takes the place of the two
    // control requests.
    if (helper && helper->isReceivingSharing() && users->isSendingShareUserSupportAutoShare()) {
        addOptionItem(menu, "Stop Remote Support", kStopRemoteSupport);
    } else if (nonEmpty(users->getSupportAutoShareUsersIdArray())) {
        addOptionItem(menu, remoteSupportTitle("Request Desktop Control", pair).c_str(), kRequestDesktopControl);
        addOptionItem(menu, remoteSupportTitle("Request Application Control", pair).c_str(), kRequestAppControl);
    }
    // Tested apart from the chain above, so a restart can be requested next to "Stop Remote
    // Support" as well.
    if (nonEmpty(users->getSupportAutoRebootUsersIdArray()))
        addOptionItem(menu, remoteSupportTitle("Request Computer Restart", pair).c_str(), kRequestRestart);
    return menu;
}
