/*
 * Builds the meeting menu from one table and puts it into, or takes it out of, the application's
 * main menu. A row ties an item to its first title, its action and its update. Creation walks the
 * rows in order, and validation later finds the row by comparing item pointers and runs its
 * update. The updates write titles and visibility back through setItem and showWithSeparator. The
 * menu and its items live as long as the manager, so appending and removing move just the holder
 * item around them.
 */
#include "meetingwindow/VMMeetingMenuMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "meetingwindow/menus/VMMeetingMenuMgrContext.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Menu.h"

namespace {

// How each item is made and kept: its first title, the action it sends and
// the update that validates it.
struct MeetingMenuEntry {
    // This is also the index into m_items, so two rows must not share a value, or the later one
    // would take the earlier one's slot.
    VMMeetingMenuMgr::Item item;
    const char* title;
    const char* selector;
    void (VMMeetingMenuMgr::*action)();
    bool (VMMeetingMenuMgr::*update)();
};

using MeetingMenu = VMMeetingMenuMgr;
// Rows are added to the menu in this order, while m_items is filled by enum value. An enumerator
// without a row would leave a null slot, and several updates call isHidden() on their slot without
// a check.
constexpr MeetingMenuEntry kMeetingMenuEntries[] = {
    { MeetingMenu::SwitchFullscreen, "Enter Full Screen", "onSwitchFullscreen:", &MeetingMenu::onSwitchFullscreen, &MeetingMenu::updateMenuItemSwitchFullscreen },
    { MeetingMenu::SwitchViewMode, "Gallery View", "onSwitchViewMode:", &MeetingMenu::onSwitchViewMode, &MeetingMenu::updateMenuItemSwitchViewMode },
    { MeetingMenu::MinimalVideo, "Enter Minimal View", "onSwitchMinimalVideo:", &MeetingMenu::onSwitchMinimalVideo, &MeetingMenu::updateMenuItemMinimalVideo },
    { MeetingMenu::MuteAudio, "Join Audio", "onMuteAudio:", &MeetingMenu::onMuteAudio, &MeetingMenu::updateMenuItemMuteAudio },
    { MeetingMenu::MuteVideo, "Start Video", "onMuteVideo:", &MeetingMenu::onMuteVideo, &MeetingMenu::updateMenuItemMuteVideo },
    { MeetingMenu::SwitchCamera, "Switch Camera", "onSwitchCamera:", &MeetingMenu::onSwitchCamera, &MeetingMenu::updateMenuItemSwitchCamera },
    { MeetingMenu::Share, "Start Share", "onShare:", &MeetingMenu::onShare, &MeetingMenu::updateMenuItemShare },
    { MeetingMenu::PauseResumeShare, "Pause Share", "onPauseResumeShare:", &MeetingMenu::onPauseResumeShare, &MeetingMenu::updateMenuItemPauseResumeShare },
    { MeetingMenu::LocalRecord, "Record", "onLocalRecord:", &MeetingMenu::onLocalRecord, &MeetingMenu::updateMenuItemLocalRecord },
    { MeetingMenu::CloudRecord, "Record to the Cloud", "onCloudRecord:", &MeetingMenu::onCloudRecord, &MeetingMenu::updateMenuItemCloudRecord },
    { MeetingMenu::PauseResumeRecord, "Pause Recording", "onPauseResumeRecord:", &MeetingMenu::onPauseResumeRecord, &MeetingMenu::updateMenuItemPauseResumeRecord },
    { MeetingMenu::MuteAll, "Mute All", "onMuteAll:", &MeetingMenu::onMuteAll, &MeetingMenu::updateMenuItemMuteAllAudio },
    { MeetingMenu::UnmuteAll, "Unmute All", "onUnmuteAll:", &MeetingMenu::onUnmuteAll, &MeetingMenu::updateMenuItemUnmuteAllAudio },
    { MeetingMenu::Invite, "Invite", "onInvite:", &MeetingMenu::onInvite, &MeetingMenu::updateMenuItemInvite },
    { MeetingMenu::ManageParticipants, "Show Participants", "onManageParticipants:", &MeetingMenu::onManageParticipants, &MeetingMenu::updateMenuItemManageParticipants },
    { MeetingMenu::Chat, "Show Chat", "onChat:", &MeetingMenu::onChat, &MeetingMenu::updateMenuItemChat },
    { MeetingMenu::StopRemoteControl, "Stop Remote Control", "onStopRemoteControl:", &MeetingMenu::onStopRemoteControl, &MeetingMenu::updateStopRemoteControl },
};

ui::MenuRef applicationMainMenu()
{
    auto* app = ui::Application::sharedApplication();
    return app ? app->mainMenu() : nullptr;
}

constexpr long kMeetingMenuIndex = 1;

} // namespace

// The menu is built once the shared_ptr holds the manager, because initMenuMgr asks for self to
// bind the actions. The constructor is protected, which rules out make_shared here.
std::shared_ptr<VMMeetingMenuMgr> VMMeetingMenuMgr::create()
{
    std::shared_ptr<VMMeetingMenuMgr> manager(new VMMeetingMenuMgr());
    manager->initMenuMgr();
    return manager;
}

// The menu is built here in its order, with a separator after each of the
// three view-mode items.
void VMMeetingMenuMgr::initMenuMgr()
{
    // Meant to run once per manager: a second run would replace m_meetingMenu, and a menu already
    // in the main menu could then no longer be found for removal.
    m_meetingMenu = ui::Menu::create();
    auto self = this->self<VMMeetingMenuMgr>();
    for (const auto& entry : kMeetingMenuEntries) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(entry.title));
        ui::bindAction(item, self, entry.action, entry.selector);
        m_items[entry.item] = item;
        m_meetingMenu->addItem(item);
        // This relies on the three view-mode items being the first enumerators, 0 to 2. MuteAudio
        // is 3, so it and all later items skip the separator.
        if (entry.item > MinimalVideo)
            continue;
        // The conditional below selects a member to assign to, so the separator lands in the field
        // of the item it follows. The updates need that field to hide both together.
        auto separator = ui::MenuItem::separatorItem();
        m_meetingMenu->addItem(separator);
        (entry.item == SwitchFullscreen ? m_seperatorSwitchFullscreen
                                        : entry.item == SwitchViewMode ? m_seperatorSwitchViewMode : m_seperatorSwitchMinimalVideo) = separator;
    }
}

// Does nothing when the menu is already in place, so calling it twice still leaves one "Meeting"
// entry.
void VMMeetingMenuMgr::appendMeetingMenu()
{
    auto mainMenu = applicationMainMenu();
    if (!mainMenu || isMeetingMenuAppended())
        return;
    auto item = ui::MenuItem::create();
    m_meetingMenu->setTitle(VPBundleHelper::localizedString("Meeting"));
    item->setSubmenu(m_meetingMenu);
    mainMenu->insertItem(item, kMeetingMenuIndex);
}

// The item that holds the menu goes, wherever it stands now, so that an item
// inserted before it since is left alone.
void VMMeetingMenuMgr::removeMeetingMenu()
{
    auto mainMenu = applicationMainMenu();
    if (!mainMenu || !isMeetingMenuAppended())
        return;
    mainMenu->removeItemAtIndex(mainMenu->indexOfItemWithSubmenu(m_meetingMenu.get()));
}

// Asks the main menu itself rather than keeping a flag, so the answer holds even if other code has
// taken the item out. A negative index means not found.
bool VMMeetingMenuMgr::isMeetingMenuAppended() const
{
    auto mainMenu = applicationMainMenu();
    return mainMenu && m_meetingMenu && mainMenu->indexOfItemWithSubmenu(m_meetingMenu.get()) >= 0;
}

// Matches by address, so an item's changing title doesn't matter. Running the update also
// refreshes the title and visibility. An item that is not in the table, such as a separator, is
// answered as enabled.
bool VMMeetingMenuMgr::validateMenuItem(ui::MenuItem& item)
{
    for (const auto& entry : kMeetingMenuEntries)
        if (m_items[entry.item].get() == &item)
            return (this->*entry.update)();
    return true;
}

// A null title keeps the present text, which lets callers hide an item without naming it. The
// hidden state is written either way.
void VMMeetingMenuMgr::setItem(Item item, const char* title, bool hidden)
{
    if (const auto& menuItem = m_items[item]) {
        if (title)
            menuItem->setTitle(VPBundleHelper::localizedString(title));
        menuItem->setHidden(hidden);
    }
}

// The item and its separator are checked apart, so one being null doesn't stop the other from
// changing.
void VMMeetingMenuMgr::showWithSeparator(Item item, const ui::MenuItemRef& separator, bool visible)
{
    if (m_items[item])
        m_items[item]->setHidden(!visible);
    if (separator)
        separator->setHidden(!visible);
}
