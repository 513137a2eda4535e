#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VPFriend;

// A contact row of the chat lists.
class VMChatContactItemInfo : public base::Object {
public:
    static std::shared_ptr<VMChatContactItemInfo> init()
    {
        return std::shared_ptr<VMChatContactItemInfo>(new VMChatContactItemInfo());
    }

    const std::shared_ptr<VPFriend>& friendInfo() const { return m_friendInfo; }
    void setFriendInfo(std::shared_ptr<VPFriend> value) { m_friendInfo = std::move(value); }
    // The mouse is inside the row.
    bool isEntered() const { return m_isEntered; }
    void setIsEntered(bool value) { m_isEntered = value; }
    // The presence or state the list gives the row.
    uint64_t status() const { return m_status; }
    void setStatus(uint64_t value) { m_status = value; }
    // Shown in list style.
    bool isListType() const { return m_isListType; }
    void setIsListType(bool value) { m_isListType = value; }
    // An administrator of the group shown.
    bool isAdmin() const { return m_isAdmin; }
    void setIsAdmin(bool value) { m_isAdmin = value; }

protected:
    VMChatContactItemInfo() = default;

private:
    std::shared_ptr<VPFriend> m_friendInfo;
    bool m_isEntered { false };
    uint64_t m_status { 0 };
    bool m_isListType { false };
    bool m_isAdmin { false };
};
