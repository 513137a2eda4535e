/*
 * Holds the state of one chats-list row as plain values: init() hands out a row with no contact
 * and all flags off, and the setters fill it in one by one, without checks or change notices.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VPFriend;

// A row of the chats list.
class VMChatsItemInfo : public base::Object {
public:
    static std::shared_ptr<VMChatsItemInfo> init()
    {
        // The constructor is protected, so std::make_shared could not reach it; a member function
        // can call new.
        return std::shared_ptr<VMChatsItemInfo>(new VMChatsItemInfo());
    }

    // The contact or group.
    const std::shared_ptr<VPFriend>& friendInfo() const { return m_friendInfo; }
    void setFriendInfo(std::shared_ptr<VPFriend> value) { m_friendInfo = std::move(value); }
    bool isE2E() const { return m_isE2E; }
    void setIsE2E(bool value) { m_isE2E = value; }
    // The row's notification state.
    bool isNoitfied() const { return m_isNoitfied; }
    void setIsNoitfied(bool value) { m_isNoitfied = value; }
    // The contact-request entry.
    bool isRequest() const { return m_isRequest; }
    void setIsRequest(bool value) { m_isRequest = value; }
    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool value) { m_isGroup = value; }
    // The mouse is inside the row.
    bool isEntered() const { return m_isEntered; }
    void setIsEntered(bool value) { m_isEntered = value; }
    int64_t unreadCount() const { return m_unreadCount; }
    void setUnreadCount(int64_t value) { m_unreadCount = value; }

protected:
    VMChatsItemInfo() = default;

private:
    // Null until setFriendInfo is called, so test it before use; the row shares ownership of the
    // contact.
    std::shared_ptr<VPFriend> m_friendInfo;
    bool m_isE2E { false };
    bool m_isNoitfied { false };
    bool m_isRequest { false };
    bool m_isGroup { false };
    bool m_isEntered { false };
    // Signed and stored as given, so a negative count is kept.
    int64_t m_unreadCount { 0 };
};
