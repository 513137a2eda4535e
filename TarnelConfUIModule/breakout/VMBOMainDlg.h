#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "breakout/list/VMBOUserInfo.h"

// The breakout host's main dialog: every room with its participants.
//
// Not built yet: only what the breakout manager asks of it is declared, doing
// nothing and answering NO or 0; create makes none, so the manager holds none.
class VMBOMainDlg : public base::Object {
public:
    using UserInfos = std::vector<VMBOUserInfoRef>;

    // Not built yet: makes none.
    static std::shared_ptr<VMBOMainDlg> create() { return nullptr; }

    virtual void showWindow(bool /*show*/) { }
    virtual bool isVisible() const { return false; }
    virtual void updateAllUserInfoArray(const UserInfos& /*pool*/) { }
    virtual void setIsCohost(bool /*coHost*/) { }
    virtual int32_t getSessionCount() const { return 0; }
    virtual void setBoStatus(int32_t /*status*/) { }
    virtual void recoverSession(const std::string& /*name*/, const std::string& /*bid*/,
                                const std::vector<std::string>& /*guids*/, bool /*hasHost*/) { }
    virtual void updateUserActionStutasByInfoArray(const UserInfos& /*users*/, const std::string& /*bid*/) { }
    virtual void addNewUserByInfoArray(const UserInfos& /*users*/) { }
    virtual void removeUserByInfoArray(const UserInfos& /*users*/) { }
    virtual void modifyUserNameByInfoArray(const UserInfos& /*users*/) { }
    virtual void updateRemainSeconds(int32_t /*seconds*/) { }
    virtual void updateRemainSecondsByselfTick(int32_t /*seconds*/) { }

protected:
    VMBOMainDlg() = default;
};
