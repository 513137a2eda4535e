#include "sim/SimBOMgr.h"

namespace sim {

SimBOMgr::SimBOMgr(CallLog& log)
    : m_recorder(log)
{
}

bool SimBOMgr::IsInBOSession()
{
    m_recorder.log<&IQorBOMgrAPI::IsInBOSession>();
    return m_inBOSession;
}

} // namespace sim
