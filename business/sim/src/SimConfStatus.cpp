#include "sim/SimConfStatus.h"

#include <algorithm>

namespace sim {

SimConfStatus::SimConfStatus(CallLog& log)
    : m_recorder(log)
{
}

bool SimConfStatus::IsMyself(uint32_t userId)
{
    m_recorder.log<&IQorConfStatus::IsMyself>(userId);
    return same(userId, m_myUserId);
}

bool SimConfStatus::IsSameUser(uint32_t userId, uint32_t otherId)
{
    m_recorder.log<&IQorConfStatus::IsSameUser>(userId, otherId);
    return same(userId, otherId);
}

void SimConfStatus::linkSameUser(uint32_t userId, uint32_t otherId)
{
    m_links.insert(std::minmax(userId, otherId));
}

bool SimConfStatus::same(uint32_t userId, uint32_t otherId) const
{
    return userId == otherId || m_links.contains(std::minmax(userId, otherId));
}

} // namespace sim
