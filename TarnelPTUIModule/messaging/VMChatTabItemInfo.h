#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VPFriend;

// A row of the chat list: a chat or a section heading.
class VMChatTabItemInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMChatTabItemInfo> init()
    {
        return std::shared_ptr<VMChatTabItemInfo>(new VMChatTabItemInfo());
    }

    // 0 a recent chat, 1 a group under the groups heading, 2 "New Chat",
    // 3 "New Group", 4 "RECENT CHATS", 5 "GROUPS", 6 "CONTENTS" (8 and 9 are
    // titled "GROUPS" and "CONTENTS" too); 4 and 5 are drawn as section rows.
    uint64_t tabType() const { return m_tabType; }
    void setTabType(uint64_t value) { m_tabType = value; }
    // 0 a one-to-one chat, 1 a room, 2 a group chat that is no room, 3 a
    // group whose chats are end-to-end encrypted.
    uint64_t groupType() const { return m_groupType; }
    void setGroupType(uint64_t value) { m_groupType = value; }
    // The contact or group; a one-to-one row shows its name, or its e-mail
    // when the name is empty.
    const std::shared_ptr<VPFriend>& friendInfo() const { return m_friendInfo; }
    void setFriendInfo(std::shared_ptr<VPFriend> value) { m_friendInfo = std::move(value); }
    const Text& title() const { return m_title; }
    void setTitle(Text value) { m_title = std::move(value); }
    const Text& sessionID() const { return m_sessionID; }
    void setSessionID(Text value) { m_sessionID = std::move(value); }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool value) { m_isSelected = value; }
    // A heading row is expanded.
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool value) { m_isExpanded = value; }
    int64_t unreadCount() const { return m_unreadCount; }
    void setUnreadCount(int64_t value) { m_unreadCount = value; }
    bool isPublicGroup() const { return m_isPublicGroup; }
    void setIsPublicGroup(bool value) { m_isPublicGroup = value; }
    bool isDisableFileTransfer() const { return m_isDisableFileTransfer; }
    void setIsDisableFileTransfer(bool value) { m_isDisableFileTransfer = value; }

protected:
    VMChatTabItemInfo() = default;

private:
    uint64_t m_tabType { 0 };
    uint64_t m_groupType { 0 };
    std::shared_ptr<VPFriend> m_friendInfo;
    Text m_title;
    Text m_sessionID;
    bool m_isSelected { false };
    bool m_isExpanded { false };
    int64_t m_unreadCount { 0 };
    bool m_isPublicGroup { false };
    bool m_isDisableFileTransfer { false };
};
