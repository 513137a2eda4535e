#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// One group's notification exception, as the notification settings store it
// and the settings' exception list shows it.
class VMGroupSettingItem : public base::Object {
public:
    // The stored types (the menu's indexes plus one).
    static constexpr int64_t kAllMessages = 1;
    static constexpr int64_t kMentionsOnly = 2;
    static constexpr int64_t kNothing = 3;

    // A nil or empty name becomes the localized "Group Chat", so that the
    // exception list never shows a blank row.
    static std::shared_ptr<VMGroupSettingItem> getGroupSettingItemWith(const std::string& groupId, int64_t settingType,
                                                                       const std::optional<std::string>& groupName);

    int64_t settingType() const { return m_settingType; }
    void setSettingType(int64_t type) { m_settingType = type; }
    const std::string& groupId() const { return m_groupId; }
    void setGroupId(std::string groupId) { m_groupId = std::move(groupId); }
    const std::string& groupName() const { return m_groupName; }
    void setGroupName(std::string name) { m_groupName = std::move(name); }

protected:
    VMGroupSettingItem() = default;

private:
    int64_t m_settingType { 0 };
    std::string m_groupId;
    std::string m_groupName;
};
