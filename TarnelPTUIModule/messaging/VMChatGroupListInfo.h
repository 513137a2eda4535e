/*
 * Pairs a shared contact with an administrator flag as plain data; a new row has no contact and
 * the flag off.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VPFriend;

// A member row of a group's member list.
class VMChatGroupListInfo : public base::Object {
public:
    static std::shared_ptr<VMChatGroupListInfo> init()
    {
        // std::make_shared cannot reach the protected constructor, hence the plain new.
        return std::shared_ptr<VMChatGroupListInfo>(new VMChatGroupListInfo());
    }

    // Null until set; copy the pointer to keep the contact past a later setFriendInfo.
    const std::shared_ptr<VPFriend>& friendInfo() const { return m_friendInfo; }
    void setFriendInfo(std::shared_ptr<VPFriend> value) { m_friendInfo = std::move(value); }
    // The member administers the group.
    bool isAdmin() const { return m_isAdmin; }
    void setIsAdmin(bool value) { m_isAdmin = value; }

protected:
    VMChatGroupListInfo() = default;

private:
    std::shared_ptr<VPFriend> m_friendInfo;
    bool m_isAdmin { false };
};
