#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Value.h"

namespace base {

// What a notification center hands to its observers: a name, the sender (nil
// when the poster named none) and the user info. A post without user info
// delivers no dictionary at all, which observers can tell from an empty one.
class Notification {
public:
    explicit Notification(std::string name, Value object = {}, std::optional<Dictionary> userInfo = std::nullopt)
        : m_name(std::move(name))
        , m_object(std::move(object))
        , m_userInfo(std::move(userInfo))
    {
    }

    const std::string& name() const { return m_name; }
    const Value& object() const { return m_object; }
    const std::optional<Dictionary>& userInfo() const { return m_userInfo; }

private:
    std::string m_name;
    Value m_object;
    std::optional<Dictionary> m_userInfo;
};

} // namespace base
