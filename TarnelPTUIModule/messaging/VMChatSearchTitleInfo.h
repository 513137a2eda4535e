#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// A section title of the chat search results.
class VMChatSearchTitleInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMChatSearchTitleInfo> init()
    {
        return std::shared_ptr<VMChatSearchTitleInfo>(new VMChatSearchTitleInfo());
    }

    const Text& title() const { return m_title; }
    void setTitle(Text value) { m_title = std::move(value); }
    // The section lists contacts.
    bool isContacts() const { return m_isContacts; }
    void setIsContacts(bool value) { m_isContacts = value; }
    // The title shows its loading animation.
    bool hasAnimation() const { return m_hasAnimation; }
    void setHasAnimation(bool value) { m_hasAnimation = value; }

protected:
    VMChatSearchTitleInfo() = default;

private:
    Text m_title;
    bool m_isContacts { false };
    bool m_hasAnimation { false };
};
