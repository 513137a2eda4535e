#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"

// One person offered or chosen as an alternative host: a dictionary with the
// keys "name" (may be empty), "jid" and "email".
namespace alternate_host_entry {

inline base::Dictionary make(std::string name, std::string jid, std::string email)
{
    return base::Dictionary { { "name", base::Value(std::move(name)) }, { "jid", base::Value(std::move(jid)) },
                              { "email", base::Value(std::move(email)) } };
}

// The text under the key; "" when it is absent or no text.
inline std::string textOf(const base::Dictionary& entry, std::string_view key)
{
    const base::Value* value = entry.find(key);
    const std::string* text = value ? value->string() : nullptr;
    return text ? *text : std::string();
}

} // namespace alternate_host_entry
