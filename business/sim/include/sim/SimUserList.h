#pragma once

#include <functional>
#include <string>

#include "business/IQorUserList.h"
#include "sim/Recorder.h"

namespace sim {

// A participant list of the running meeting; it finds the local user
// through its owner.
class SimUserList final : public IQorUserList {
public:
    SimUserList(CallLog& log, std::string object, std::function<IQorUser*()> mySelf);

    IQorUser* GetMySelf() override;

private:
    Recorder m_recorder;
    std::function<IQorUser*()> m_mySelf;
};

} // namespace sim
