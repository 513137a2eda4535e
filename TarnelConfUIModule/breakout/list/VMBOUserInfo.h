#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One participant as the breakout dialogs list it: built by the breakout
// manager for the participant pool, for each room's users and for user-list
// changes, and kept by the rows. Rows and records are matched by GUID.
//
// Actions: 0 inside the room, 1 assigned and not joined, 2 left, 3 not listed
// in the room, 4 none reported yet.
class VMBOUserInfo {
public:
    static std::shared_ptr<VMBOUserInfo> create() { return std::make_shared<VMBOUserInfo>(); }

    bool isUserSupportSwith() const { return m_isUserSupportSwith; }
    void setIsUserSupportSwith(bool supports) { m_isUserSupportSwith = supports; }
    int32_t boUserAction() const { return m_boUserAction; }
    void setBoUserAction(int32_t action) { m_boUserAction = action; }
    // 1 an ordinary participant, 2 one treated like the host.
    int32_t boUserType() const { return m_boUserType; }
    void setBoUserType(int32_t type) { m_boUserType = type; }
    bool isHost() const { return m_isHost; }
    void setIsHost(bool host) { m_isHost = host; }
    const std::string& userName() const { return m_userName; }
    void setUserName(std::string name) { m_userName = std::move(name); }
    const std::string& GUID() const { return m_GUID; }
    void setGUID(std::string guid) { m_GUID = std::move(guid); }

private:
    bool m_isUserSupportSwith { false };
    int32_t m_boUserAction { 4 };
    int32_t m_boUserType { 1 };
    bool m_isHost { false };
    std::string m_userName;
    std::string m_GUID;
};

using VMBOUserInfoRef = std::shared_ptr<VMBOUserInfo>;
