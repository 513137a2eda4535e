// The More menu (live streaming, the buttons the toolbar had no room for,
// recording) and the recording menu.
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/ToolbarMenuItems.h"
#include "toolbar/menus/VPConfToolbarMenuTags.h"

#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfStatus.h"
#include "business/QorConfRecords.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "ui/BindAction.h"
#include "video/VPConfImageHelper.h"

namespace {

using namespace toolbar_tag;
using namespace toolbar_menu_tag;
using toolbar_menu::ItemGroup;
using toolbar_menu::localized;

// Without a helper, recording counts as not disabled.
bool meetingRecordingDisabled()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isRecordDisabled();
}

bool meetingRecordingNow()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->amIRecordingNow();
}

// The live-stream channels, read only for the host outside breakout rooms.
std::vector<QorLiveStreamChannel_s> hostLiveStreamChannels()
{
    // Any failed condition returns this empty list, which leaves the live-stream section out of
    // the More menu.
    std::vector<QorLiveStreamChannel_s> channels;
    auto* users = VMUserHelper::sharedHelper();
    auto* status = VMConfHelper::getConfStatusObject();
    if (!users || !users->amIHost() || toolbar_state::inBreakoutRoom() || !status)
        return channels;
    return VMLiveStreamMgr::getLiveChannelList();
}

// What a screen reader says of a live-stream item: it opens a link in the browser.
void describeLiveStreamItem(VMMenuItem& item)
{
    // Built from the title, so the title must be set before this is called.
    item.setAccessibilityDescription(item.title() + ", " + localized("LN_Accessibility_OpenDefaultBrowser_39412") + ", "
                                     + localized("LN_Accessibility_Link_39412"));
    item.setAccessibilityRoleDescription("menu item");
}

} // namespace

// Copies the button's title and tag, so that `onMenuAction` can find the button again and send its
// click. The result is null if the toolbar has no such button; whether the button is hidden is for
// the caller to check.
VMMenuItemRef VPConfToolbarView::makeButtonItem(long tag)
{
    auto toolbarButton = std::dynamic_pointer_cast<VMButton>(button(tag));
    if (!toolbarButton)
        return nullptr;
    auto item = VMMenuItem::initWithTitle(toolbarButton->title());
    item->setTag(tag);
    ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onMenuAction, "onMenuAction:");
    return item;
}

void VPConfToolbarView::addMenuItem(const std::shared_ptr<VMMenu>& menu, long tag)
{
    if (auto item = menu ? makeButtonItem(tag) : nullptr)
        menu->addItem(item);
}

// True for a button that is wanted but was hidden by `updateButtonState`, for lack of room or
// outright. Unwanted buttons are hidden from the menu too, since their bit is clear.
bool VPConfToolbarView::isInMoreMenu(long tag)
{
    auto found = button(tag);
    return found && found->isHidden() && (m_buttonState & bitOf(tag));
}

// Builds the menu section by section. `present` records whether something came before, and each
// section passes it to its `ItemGroup` as the wish for a separation.
std::shared_ptr<VMMenu> VPConfToolbarView::getMoreMenu()
{
    auto menu = VMMenu::create();
    menu->setMenuDelegate(self<VPConfToolbarView>());
    bool listed = false;
    // The call stands left of `||` because it fills in `listed`, which is read on the right.
    // `listed` is true as soon as the host has channels, even if no item could be made from them.
    bool present = addLiveStreamItems(menu, listed) || listed;
    // The section is called first and `present` tested second; the other way round, a true
    // `present` would skip the section altogether.
    present = addHiddenButtonItems(menu, present) || present;
    present = addRecordingItems(menu, present) || present;
    addLastItems(menu, present);
    return menu;
}

bool VPConfToolbarView::addLiveStreamItems(const std::shared_ptr<VMMenu>& menu, bool& listed)
{
    const auto channels = hostLiveStreamChannels();
    listed = !channels.empty();
    if (!listed)
        return false;
    auto* status = VMConfHelper::getConfStatusObject();
    std::vector<VMMenuItemRef> items;
    // With no stream on or connecting, each channel that has both a key and a name gets an item.
    // Otherwise the only item is the one to stop the stream, and none is added if the current
    // channel's key is unknown.
    if (status && !status->HasLiveStreamOn() && !status->IsLiveStreamConnecting()) {
        for (const auto& channel : channels)
            if (!channel.key.IsEmpty() && !channel.name.IsEmpty())
                items.push_back(toolbar_menu::liveOnChannelItem(channel));
    } else {
        auto live = managers::liveStreamMgr();
        if (auto key = live ? live->getLiveOnOrConnectingChannelKey() : std::nullopt) {
            auto stop = VMMenuItem::initWithTitle(localized("Stop Live Stream"));
            stop->setTag(kStopLiveStream);
            stop->setExtraInfo(base::Value(*key));
            items.push_back(stop);
        }
    }
    // Start and stop items go to the same handler, which tells them apart by tag and reads the
    // channel key from the extra info.
    for (const auto& item : items) {
        describeLiveStreamItem(*item);
        ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onLiveStreamMenuAction, "onLiveStreamMenuAction:");
        menu->addItem(item);
    }
    return !items.empty();
}

// Lists the hidden buttons in the order the toolbar would show them. Chat's place depends on
// view-only, as it does in `relayoutUIForNormal`.
bool VPConfToolbarView::addHiddenButtonItems(const std::shared_ptr<VMMenu>& menu, bool separate)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool viewOnly = helper && helper->isViewOnly();
    std::vector<long> tags { kInvite, kParticipants };
    if (viewOnly)
        tags.insert(tags.end(), { kChat, kRaiseHand });
    tags.insert(tags.end(), { kQA, kPolling, kShare, kShareArrow });
    if (!viewOnly)
        tags.push_back(kChat);
    ItemGroup group(menu, separate);
    for (long tag : tags) {
        if (!isInMoreMenu(tag))
            continue;
        // Share's arrow gets a title of its own here instead of taking the one on its button.
        if (tag == kShareArrow) {
            auto item = VMMenuItem::initWithTitle(localized("Share Screen Options"));
            item->setTag(kShareArrow);
            ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onMenuAction, "onMenuAction:");
            group.add(item);
        } else {
            group.add(tag == kChat ? makeChatItem() : makeButtonItem(tag));
        }
    }
    return group.added();
}

// The plain button item is made only to borrow its title and its bound action; the item returned
// is the chat one, which keeps the chat tag.
VMMenuItemRef VPConfToolbarView::makeChatItem()
{
    auto button = makeButtonItem(kChat);
    if (!button)
        return nullptr;
    auto item = toolbar_menu::chatItem(button->title(), kChat);
    item->setTargetAction(button->targetAction());
    return item;
}

bool VPConfToolbarView::addRecordingItems(const std::shared_ptr<VMMenu>& menu, bool separate)
{
    auto record = managers::recordMgr();
    // Recording items appear here only while the Record button is wanted but hidden. When it is
    // visible, they are reached through `getRecordMenu`.
    if (!isInMoreMenu(kRecord) || !record)
        return false;
    ItemGroup group(menu, separate);
    // The three offers are tested separately, so any combination can appear, always in this order:
    // pause or resume, local, cloud.
    if (toolbar_menu::offersPauseResumeRecording(*record))
        group.add(getPauseResumeRecordMenuItem());
    if (toolbar_menu::offersLocalRecording(*record))
        group.add(getRecordMenuItem());
    if (toolbar_menu::offersCloudRecording(*record))
        group.add(getCMRMenuItem());
    return group.added();
}

// The last section, kept apart so that recording comes between the other hidden buttons and these.
// Nothing follows it, which is why `getMoreMenu` ignores the result.
bool VPConfToolbarView::addLastItems(const std::shared_ptr<VMMenu>& menu, bool separate)
{
    ItemGroup group(menu, separate);
    for (long tag : { kClosedCaption, kBreakoutRooms, kSupport })
        if (isInMoreMenu(tag))
            group.add(makeButtonItem(tag));
    return group.added();
}

// The menu of the visible Record button. It always returns a menu, so `toggleMenu` does not get
// null from it; items that cannot be made are simply skipped.
std::shared_ptr<VMMenu> VPConfToolbarView::getRecordMenu()
{
    auto menu = VMMenu::create();
    menu->setMenuDelegate(self<VPConfToolbarView>());
    auto record = managers::recordMgr();
    if (auto item = getRecordMenuItem())
        menu->addItem(item);
    // Cloud recording is offered only when it can be started and the user is not recording
    // already.
    if (record && record->canStartCMR() && !meetingRecordingNow())
        if (auto item = getCMRMenuItem())
            menu->addItem(item);
    if (auto item = getPauseResumeRecordMenuItem())
        menu->addItem(item);
    return menu;
}

// Recording items share `onMenuAction` with the button items, and their own tags lead
// `runOwnItemAction` to the right recording call.
VMMenuItemRef VPConfToolbarView::boundRecordingItem(VMMenuItemRef item)
{
    ui::bindAction(item, self<VPConfToolbarView>(), &VPConfToolbarView::onMenuAction, "onMenuAction:");
    return item;
}

VMMenuItemRef VPConfToolbarView::getRecordMenuItem() { return boundRecordingItem(toolbar_menu::localRecordingItem(kRecordItem)); }

VMMenuItemRef VPConfToolbarView::getCMRMenuItem() { return boundRecordingItem(toolbar_menu::cloudRecordingItem(kCloudRecordItem)); }

VMMenuItemRef VPConfToolbarView::getPauseResumeRecordMenuItem()
{
    auto record = managers::recordMgr();
    // No item unless recording is allowed and this user is recording now; both callers must allow
    // for null. The title below then follows the paused state, and the shortcut shown is
    // Shift-Command-P.
    if (meetingRecordingDisabled() || !record || !record->amIRecording())
        return nullptr;
    return boundRecordingItem(
        toolbar_menu::shortcutItem(record->isRecordingPaused() ? "Resume Recording" : "Pause Recording", "\u21E7\u2318P", kPauseResumeRecordItem));
}
