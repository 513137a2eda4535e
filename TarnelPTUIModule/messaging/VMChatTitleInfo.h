#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// A section title of a chat list.
class VMChatTitleInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMChatTitleInfo> init()
    {
        return std::shared_ptr<VMChatTitleInfo>(new VMChatTitleInfo());
    }

    // The session the section belongs to.
    const Text& sessionID() const { return m_sessionID; }
    void setSessionID(Text value) { m_sessionID = std::move(value); }
    const Text& title() const { return m_title; }
    void setTitle(Text value) { m_title = std::move(value); }
    // The section kind the list gives it.
    uint64_t type() const { return m_type; }
    void setType(uint64_t value) { m_type = value; }
    // Items in the section.
    int64_t count() const { return m_count; }
    void setCount(int64_t value) { m_count = value; }
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool value) { m_isExpanded = value; }

protected:
    VMChatTitleInfo() = default;

private:
    Text m_sessionID;
    Text m_title;
    uint64_t m_type { 0 };
    int64_t m_count { 0 };
    bool m_isExpanded { false };
};
