/*
 * Answers the buddy group interface from two sources: the buddy count and the buddies come from
 * m_members, and the remaining getters go through read by method.
 */
#include "sim/SimBuddyGroup.h"

namespace sim {

using ISimBuddyGroup = IVelaBuddyGroup;

namespace {

// What the buddy group answers from its own state.
const OwnAnswers& simBuddyGroupOwnAnswers()
{
    // Built once on first use and shared by all groups. Each entry ties a method to the setter
    // that feeds it, so a method that starts answering from a field needs an entry here.
    static const OwnAnswers table("buddy group", {
        answeredByField<&IVelaBuddyGroup::GetBuddyCount>("setMembers(...)"),
        answeredByField<&IVelaBuddyGroup::GetBuddyAt>("setMembers(...)"),
    });
    return table;
}

} // namespace

SimBuddyGroup::SimBuddyGroup(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
    , m_answers(simBuddyGroupOwnAnswers())
{
}

SimBuddyGroup::QorString SimBuddyGroup::GetGroupID() { return read<&ISimBuddyGroup::GetGroupID>(); }

const SimBuddyGroup::QorString& SimBuddyGroup::GetGroupName() { return read<&ISimBuddyGroup::GetGroupName>(); }

int32_t SimBuddyGroup::GetType() { return read<&ISimBuddyGroup::GetType>(); }

bool SimBuddyGroup::CanEdit() { return read<&ISimBuddyGroup::CanEdit>(); }

SimBuddyGroup::QorString SimBuddyGroup::GetXmppID() { return read<&ISimBuddyGroup::GetXmppID>(); }

bool SimBuddyGroup::IsDirectoryGroup() { return read<&ISimBuddyGroup::IsDirectoryGroup>(); }

uint32_t SimBuddyGroup::GetBuddyCount()
{
    m_recorder.log<&IVelaBuddyGroup::GetBuddyCount>();
    return static_cast<uint32_t>(m_members.size());
}

IVelaBuddy* SimBuddyGroup::GetBuddyAt(uint32_t index)
{
    m_recorder.log<&IVelaBuddyGroup::GetBuddyAt>(index);
    // The members are plain pointers handed out as stored; an index at or past the count gives
    // null.
    return index < m_members.size() ? m_members[index] : nullptr;
}

} // namespace sim
