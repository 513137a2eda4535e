#include "meetingwindow/VMMeetingMenuMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "meetingwindow/VMMeetingMenuMgrContext.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Menu.h"

namespace {

// How each item is made and kept: its first title, the action it sends and
// the update that validates it.
struct MeetingMenuEntry {
    VMMeetingMenuMgr::Item item;
    const char* title;
    const char* selector;
    void (VMMeetingMenuMgr::*action)();
    bool (VMMeetingMenuMgr::*update)();
};

using M = VMMeetingMenuMgr;
constexpr MeetingMenuEntry kMeetingMenuEntries[] = {
    { M::SwitchFullscreen, "Enter Full Screen", "onSwitchFullscreen:", &M::onSwitchFullscreen, &M::updateMenuItemSwitchFullscreen },
    { M::SwitchViewMode, "Gallery View", "onSwitchViewMode:", &M::onSwitchViewMode, &M::updateMenuItemSwitchViewMode },
    { M::MinimalVideo, "Enter Minimal View", "onSwitchMinimalVideo:", &M::onSwitchMinimalVideo, &M::updateMenuItemMinimalVideo },
    { M::MuteAudio, "Join Audio", "onMuteAudio:", &M::onMuteAudio, &M::updateMenuItemMuteAudio },
    { M::MuteVideo, "Start Video", "onMuteVideo:", &M::onMuteVideo, &M::updateMenuItemMuteVideo },
    { M::SwitchCamera, "Switch Camera", "onSwitchCamera:", &M::onSwitchCamera, &M::updateMenuItemSwitchCamera },
    { M::Share, "Start Share", "onShare:", &M::onShare, &M::updateMenuItemShare },
    { M::PauseResumeShare, "Pause Share", "onPauseResumeShare:", &M::onPauseResumeShare, &M::updateMenuItemPauseResumeShare },
    { M::LocalRecord, "Record", "onLocalRecord:", &M::onLocalRecord, &M::updateMenuItemLocalRecord },
    { M::CloudRecord, "Record to the Cloud", "onCloudRecord:", &M::onCloudRecord, &M::updateMenuItemCloudRecord },
    { M::PauseResumeRecord, "Pause Recording", "onPauseResumeRecord:", &M::onPauseResumeRecord, &M::updateMenuItemPauseResumeRecord },
    { M::MuteAll, "Mute All", "onMuteAll:", &M::onMuteAll, &M::updateMenuItemMuteAllAudio },
    { M::UnmuteAll, "Unmute All", "onUnmuteAll:", &M::onUnmuteAll, &M::updateMenuItemUnmuteAllAudio },
    { M::Invite, "Invite", "onInvite:", &M::onInvite, &M::updateMenuItemInvite },
    { M::ManageParticipants, "Show Participants", "onManageParticipants:", &M::onManageParticipants, &M::updateMenuItemManageParticipants },
    { M::Chat, "Show Chat", "onChat:", &M::onChat, &M::updateMenuItemChat },
    { M::StopRemoteControl, "Stop Remote Control", "onStopRemoteControl:", &M::onStopRemoteControl, &M::updateStopRemoteControl },
};

ui::MenuRef applicationMainMenu()
{
    auto* app = ui::Application::sharedApplication();
    return app ? app->mainMenu() : nullptr;
}

constexpr long kMeetingMenuIndex = 1;

} // namespace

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
    m_meetingMenu = ui::Menu::create();
    auto self = this->self<VMMeetingMenuMgr>();
    for (const auto& entry : kMeetingMenuEntries) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(entry.title));
        ui::bindAction(item, self, entry.action, entry.selector);
        m_items[entry.item] = item;
        m_meetingMenu->addItem(item);
        if (entry.item > MinimalVideo)
            continue;
        auto separator = ui::MenuItem::separatorItem();
        m_meetingMenu->addItem(separator);
        (entry.item == SwitchFullscreen ? m_seperatorSwitchFullscreen
                                        : entry.item == SwitchViewMode ? m_seperatorSwitchViewMode : m_seperatorSwitchMinimalVideo) = separator;
    }
}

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

bool VMMeetingMenuMgr::isMeetingMenuAppended() const
{
    auto mainMenu = applicationMainMenu();
    return mainMenu && m_meetingMenu && mainMenu->indexOfItemWithSubmenu(m_meetingMenu.get()) >= 0;
}

bool VMMeetingMenuMgr::validateMenuItem(ui::MenuItem& item)
{
    for (const auto& entry : kMeetingMenuEntries)
        if (m_items[entry.item].get() == &item)
            return (this->*entry.update)();
    return true;
}

void VMMeetingMenuMgr::setItem(Item item, const char* title, bool hidden)
{
    if (const auto& menuItem = m_items[item]) {
        if (title)
            menuItem->setTitle(VPBundleHelper::localizedString(title));
        menuItem->setHidden(hidden);
    }
}

void VMMeetingMenuMgr::showWithSeparator(Item item, const ui::MenuItemRef& separator, bool visible)
{
    if (m_items[item])
        m_items[item]->setHidden(!visible);
    if (separator)
        separator->setHidden(!visible);
}
