#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Notification.h"
#include "core/VMMessageAdapter.h"

// Small readers shared by the pane's message and paging steps.
namespace pane_messages {

inline bool hasCharacters(const std::optional<std::string>& text) { return text && !text->empty(); }
inline bool hasID(const VMMessageAdapter& message) { return hasCharacters(message.m_msgID); }

// A value of the notification's user info; null when absent.
inline const base::Value* valueOf(const base::Notification& notification, std::string_view key)
{
    return notification.userInfo() ? notification.userInfo()->find(key) : nullptr;
}
inline std::string textOf(const base::Notification& notification, std::string_view key)
{
    const base::Value* value = valueOf(notification, key);
    return value ? value->stringValue() : std::string();
}

} // namespace pane_messages
