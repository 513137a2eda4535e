/*
 * Plays a chat group whose calls are recorded and whose replies are prepared beforehand. Plain
 * properties go through read<>, keyed by the interface method itself, while the member queries log
 * the call and then reply from fields of the group. The count and the lookup by index share
 * m_members, but the JID list comes from the separate m_memberJIDs, so a test that needs both
 * views has to fill both.
 */
#include "sim/SimGroup.h"

namespace sim {

using ISimGroup = IVelaGroup;

namespace {

// What the group answers from its own state.
const OwnAnswers& simGroupOwnAnswers()
{
    // Built on the first call and then shared by the groups. The entries match the three methods
    // below that reply from fields, and the text names the call that fills the field.
    static const OwnAnswers table("group", {
        answeredByField<&IVelaGroup::GetBuddyCount>("setMembers(...)"),
        answeredByField<&IVelaGroup::GetBuddyAt>("setMembers(...)"),
        answeredByField<&IVelaGroup::GetBuddyJIDs>("setMemberJIDs(...)"),
    });
    return table;
}

} // namespace

SimGroup::SimGroup(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
    , m_answers(simGroupOwnAnswers())
{
}

const SimGroup::QorString& SimGroup::GetGroupID() { return read<&ISimGroup::GetGroupID>(); }

const SimGroup::QorString& SimGroup::GetGroupName() { return read<&ISimGroup::GetGroupName>(); }

const SimGroup::QorString& SimGroup::GetOwnerJID() { return read<&ISimGroup::GetOwnerJID>(); }

bool SimGroup::IsForceE2E() { return read<&ISimGroup::IsForceE2E>(); }

bool SimGroup::IsRoom() { return read<&ISimGroup::IsRoom>(); }

const std::vector<SimGroup::QorString>& SimGroup::GetAdmins() { return read<&ISimGroup::GetAdmins>(); }

bool SimGroup::AmIInGroup() { return read<&ISimGroup::AmIInGroup>(); }

bool SimGroup::IsSearchable() { return read<&ISimGroup::IsSearchable>(); }

bool SimGroup::IsRestrictSameOrg() { return read<&ISimGroup::IsRestrictSameOrg>(); }

bool SimGroup::IsPublicRoom() { return read<&ISimGroup::IsPublicRoom>(); }

bool SimGroup::IsPrivateRoom() { return read<&ISimGroup::IsPrivateRoom>(); }

bool SimGroup::IsNewMUC() { return read<&ISimGroup::IsNewMUC>(); }

uint32_t SimGroup::GetOptionFlags() { return read<&ISimGroup::GetOptionFlags>(); }

bool SimGroup::GetBuddyJIDs(std::vector<QorString>& jids)
{
    m_recorder.log<&IVelaGroup::GetBuddyJIDs>();
    // An unset list empties jids and returns false; a list set to empty also leaves jids empty but
    // returns true.
    jids = m_memberJIDs.value_or(std::vector<QorString> {});
    return m_memberJIDs.has_value();
}

uint32_t SimGroup::GetBuddyCount()
{
    m_recorder.log<&IVelaGroup::GetBuddyCount>();
    return static_cast<uint32_t>(m_members.size());
}

IVelaBuddy* SimGroup::GetBuddyAt(uint32_t index)
{
    m_recorder.log<&IVelaGroup::GetBuddyAt>(index);
    // With two members, indexes 0 and 1 are answered and 2 gives null.
    return index < m_members.size() ? m_members[index] : nullptr;
}

} // namespace sim
