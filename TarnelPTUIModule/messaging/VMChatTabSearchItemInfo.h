#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

// A row of the chat search results list; the kinds 0 and 1 are drawn as
// section rows, the others are the list's own.
class VMChatTabSearchItemInfo : public base::Object {
public:
    static std::shared_ptr<VMChatTabSearchItemInfo> init()
    {
        return std::shared_ptr<VMChatTabSearchItemInfo>(new VMChatTabSearchItemInfo());
    }

    uint64_t type() const { return m_type; }
    void setType(uint64_t value) { m_type = value; }

protected:
    VMChatTabSearchItemInfo() = default;

private:
    uint64_t m_type { 0 };
};
