#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// The notification levels of one group, offered as a submenu: all messages,
// mentions only, nothing. The menu is its own delegate: when it opens it
// checks the group's current level, and a chosen level is stored as the
// group's exception and announced as "SettingGroupNotification" with
// {group ID: the item's tag}.
class GroupNotifySettingMenu final : public base::Object, public ui::MenuDelegate {
public:
    static constexpr const char* kSettingGroupNotification = "SettingGroupNotification";

    static std::shared_ptr<GroupNotifySettingMenu> create();

    // The submenu to put under an item; it keeps this object as its delegate
    // only while the object lives (the owner keeps it).
    const ui::MenuRef& menu() const { return m_menu; }
    const std::string& groupId() const { return m_groupId; }
    void setGroupId(std::string groupId) { m_groupId = std::move(groupId); }

    void menuNeedsUpdate(ui::Menu& menu) override;
    // A level was chosen: the item's tag is its menu index.
    void onSettingGroupNotificationClicked(ui::MenuItem& item);

private:
    GroupNotifySettingMenu() = default;
    void init();

    ui::MenuRef m_menu;
    std::string m_groupId;
};
