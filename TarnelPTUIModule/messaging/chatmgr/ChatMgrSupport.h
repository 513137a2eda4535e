#pragma once

#include <string>
#include <string_view>

#include "base/Notification.h"
#include "base/Value.h"

// Reading the chat manager's notifications: a text of the userInfo (empty
// when the key is missing or not a text).
namespace chat_mgr {

inline std::string text(const base::Dictionary& info, std::string_view key)
{
    const base::Value* value = info.find(key);
    const std::string* string = value ? value->string() : nullptr;
    return string ? *string : std::string();
}

inline std::string text(const base::Notification& notification, std::string_view key)
{
    return notification.userInfo() ? text(*notification.userInfo(), key) : std::string();
}

inline const base::Value* value(const base::Notification& notification, std::string_view key)
{
    return notification.userInfo() ? notification.userInfo()->find(key) : nullptr;
}

} // namespace chat_mgr
