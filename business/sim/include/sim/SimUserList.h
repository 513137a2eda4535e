#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "business/IQorUserList.h"
#include "sim/Recorder.h"

namespace sim {

class SimUser;

// A participant list of the running meeting: its members, in the order they
// joined, the local user and the users who left come from its owner.
class SimUserList final : public IQorUserList {
public:
    struct Source {
        std::function<IQorUser*()> mySelf;
        std::function<const std::vector<SimUser*>&()> members;
        std::function<IQorUser*(uint32_t)> leftUser;
        // The user who controls the breakout rooms; none when not given.
        std::function<IQorUser*()> boController;
    };

    SimUserList(CallLog& log, std::string object, Source source);

    int32_t GetUserCount() override;
    IQorUser* GetUserAt(int32_t index) override;
    IQorUser* GetLeftUserById(uint32_t userId) override;
    IQorUser* GetMySelf() override;
    // In a meeting of two, the member that is not the local user; else null.
    IQorUser* GetPeerUser(int32_t arg1, int32_t arg2, int32_t arg3) override;
    // A member whose audio status says telephone (audio type 1).
    bool HasTelephonyUser() override;
    IQorUser* GetUserByID(uint32_t userId) override;
    IQorUser* GetBOControllerUser() override;
    IQorUser* GetUserByGUID(const Qor::CStringT<char>& guid) override;

private:
    const std::vector<SimUser*>& members() const;

    Recorder m_recorder;
    Source m_source;
};

} // namespace sim
