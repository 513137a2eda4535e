/*
 * Builds a shared item for one group from its id, a setting type and an optional name.
 */
#include "chatlists/VMGroupSettingItem.h"

#include "VCommonUI/VPBundleHelper.h"

std::shared_ptr<VMGroupSettingItem> VMGroupSettingItem::getGroupSettingItemWith(const std::string& groupId,
                                                                                int64_t settingType,
                                                                                const std::optional<std::string>& groupName)
{
    std::shared_ptr<VMGroupSettingItem> item(new VMGroupSettingItem());
    item->m_groupId = groupId;
    item->m_settingType = settingType;
    // A missing name and an empty one are treated alike: both give the localized "Group Chat".
    item->m_groupName = groupName && !groupName->empty() ? *groupName : VPBundleHelper::localizedString("Group Chat");
    return item;
}
