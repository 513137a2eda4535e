#include "sim/SimUserList.h"

namespace sim {

SimUserList::SimUserList(CallLog& log, std::string object, std::function<IQorUser*()> mySelf)
    : m_recorder(log, std::move(object))
    , m_mySelf(std::move(mySelf))
{
}

IQorUser* SimUserList::GetMySelf()
{
    m_recorder.log<&IQorUserList::GetMySelf>();
    return m_mySelf ? m_mySelf() : nullptr;
}

} // namespace sim
