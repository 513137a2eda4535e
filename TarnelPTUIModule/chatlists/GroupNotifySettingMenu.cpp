/*
 * Builds a three-item menu whose tags equal the item positions, and keeps it in step with one
 * group's notification level. Opening the menu reads the group's type and the general setting
 * afresh to place the check mark; a click passes the tag to the settings helper and then posts it.
 * Both act on the group ID held at that moment, so it must be set before the menu opens.
 */
#include "chatlists/GroupNotifySettingMenu.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/Value.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "ui/BindAction.h"
#include "ui/ControlState.h"

namespace {

std::shared_ptr<VMNotificationSettingHelper> notificationSettings()
{
    auto chat = ptmanagers::chatMgr();
    return chat ? chat->notifySettingHelper() : nullptr;
}

// The item that shows a group's setting: an exception of type 1 to 3 is item
// 0 to 2; without one (0) the general setting's index; -1 (none) otherwise.
long checkedIndexForType(int64_t groupType, int64_t generalIndex)
{
    // Type 3 gives item 2; type 0 with a general index of 1 gives item 1.
    if (groupType >= 1 && groupType <= 3)
        return static_cast<long>(groupType - 1);
    return groupType == 0 ? static_cast<long>(generalIndex) : -1;
}

} // namespace

std::shared_ptr<GroupNotifySettingMenu> GroupNotifySettingMenu::create()
{
    std::shared_ptr<GroupNotifySettingMenu> made(new GroupNotifySettingMenu());
    // Runs after construction because init takes shared pointers to this object, which need an
    // owner to exist first.
    made->init();
    return made;
}

void GroupNotifySettingMenu::init()
{
    m_menu = ui::Menu::create();
    const char* keys[] = { "LN_GROUP_NOTIFY_SETTING_ALL_19895", "LN_GROUP_NOTIFY_SETTING_MENTION_ 19895",
                           "LN_GROUP_NOTIFY_SETTING_NOTHING_19895" };
    long tag = 0;
    for (const char* key : keys) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(key));
        item->setTag(tag++);
        ui::bindAction(item, self<GroupNotifySettingMenu>(), &GroupNotifySettingMenu::onSettingGroupNotificationClicked,
                        "onSettingGroupNotificationClicked:");
        m_menu->addItem(item);
    }
    // This pointer shares ownership with the object but points at its delegate base.
    m_menu->setDelegate(std::shared_ptr<ui::MenuDelegate>(self<GroupNotifySettingMenu>(), this));
}

void GroupNotifySettingMenu::menuNeedsUpdate(ui::Menu& menu)
{
    // All marks are cleared first, so none is left from another group when the settings are
    // unavailable.
    for (const auto& item : menu.items())
        item->setState(ui::ControlState::Off);
    auto settings = notificationSettings();
    if (!settings)
        return;
    const long checked
        = checkedIndexForType(settings->getGroupNotifySettingType(m_groupId), settings->getReceiveNotifyMessagesType());
    if (auto item = menu.itemAtIndex(checked))
        item->setState(ui::ControlState::On);
}

void GroupNotifySettingMenu::onSettingGroupNotificationClicked(ui::MenuItem& item)
{
    // The tag goes out as 0 to 2, whereas the type read back for the same items is 1 to 3.
    if (auto settings = notificationSettings())
        settings->settingGroupNotification(m_groupId, item.tag());
    base::Dictionary info;
    info.set(m_groupId, base::Value(static_cast<int64_t>(item.tag())));
    // Posted even when there was no helper to store the level.
    base::NotificationCenter::defaultCenter()->post(kSettingGroupNotification, {}, info);
}
