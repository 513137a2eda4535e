/*
 * Answers what was kept for a notification name since the last clear, or nothing for an unknown
 * name.
 */
#include "host/NotificationsSinceStep.h"

namespace host {

void NotificationsSinceStep::clear()
{
    m_first.clear();
    m_names.clear();
}

std::optional<std::string> NotificationsSinceStep::find(const std::string& name) const
{
    auto found = m_first.find(name);
    return found != m_first.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace host
