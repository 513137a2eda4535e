/*
 * Presents a list of participants that it doesn't store. Each query is logged and then put to the
 * callbacks in m_source, so the list follows whatever they return at that moment. A callback that
 * wasn't supplied reads as an empty list or a null user, which lets one class serve sources that
 * know only part of this.
 */
#include "sim/SimUserList.h"

#include "sim/SimUser.h"

namespace sim {

SimUserList::SimUserList(CallLog& log, std::string object, Source source)
    : m_recorder(log, std::move(object))
    , m_source(std::move(source))
{
}

const std::vector<SimUser*>& SimUserList::members() const
{
    // Static because the function returns a reference, which must outlive the call even when there
    // is no callback.
    static const std::vector<SimUser*> none;
    return m_source.members ? m_source.members() : none;
}

int32_t SimUserList::GetUserCount()
{
    m_recorder.log<&IQorUserList::GetUserCount>();
    return static_cast<int32_t>(members().size());
}

IQorUser* SimUserList::GetUserAt(int32_t index)
{
    m_recorder.log<&IQorUserList::GetUserAt>(index);
    const auto& users = members();
    // The sign is tested before the cast, since -1 would otherwise turn into a huge index. With
    // two members, 0 and 1 are valid and 2 gives null.
    return index >= 0 && static_cast<size_t>(index) < users.size() ? users[index] : nullptr;
}

IQorUser* SimUserList::GetLeftUserById(uint32_t userId)
{
    m_recorder.log<&IQorUserList::GetLeftUserById>(userId);
    return m_source.leftUser ? m_source.leftUser(userId) : nullptr;
}

IQorUser* SimUserList::GetMySelf()
{
    m_recorder.log<&IQorUserList::GetMySelf>();
    return m_source.mySelf ? m_source.mySelf() : nullptr;
}

IQorUser* SimUserList::GetPeerUser(int32_t arg1, int32_t arg2, int32_t arg3)
{
    m_recorder.log<&IQorUserList::GetPeerUser>(arg1, arg2, arg3);
    const auto& users = members();
    IQorUser* me = m_source.mySelf ? m_source.mySelf() : nullptr;
    // A peer exists only in a meeting of exactly two. With {me, B} the first entry is me, so B is
    // returned; with {A, me} it is A. The arguments are logged but don't affect the choice.
    if (users.size() != 2)
        return nullptr;
    return users[0] == me ? users[1] : users[0];
}

bool SimUserList::HasTelephonyUser()
{
    m_recorder.log<&IQorUserList::HasTelephonyUser>();
    // Looks at the current audio type in each record and stops at the first match; an empty list
    // gives false.
    for (SimUser* member : members())
        if (member->info().audioStatus.audioType == 1)
            return true;
    return false;
}

IQorUser* SimUserList::GetUserByID(uint32_t userId)
{
    m_recorder.log<&IQorUserList::GetUserByID>(userId);
    for (SimUser* member : members())
        if (member->userId() == userId)
            return member;
    return nullptr;
}

IQorUser* SimUserList::GetBOControllerUser()
{
    m_recorder.log<&IQorUserList::GetBOControllerUser>();
    return m_source.boController ? m_source.boController() : nullptr;
}

IQorUser* SimUserList::GetUserByGUID(const Qor::CStringT<char>& guid)
{
    m_recorder.log<&IQorUserList::GetUserByGUID>(guid);
    // An empty guid must not match, or it would find the first participant whose guid was never
    // set.
    if (guid.IsEmpty())
        return nullptr;
    for (SimUser* member : members())
        if (member->info().guid == guid)
            return member;
    return nullptr;
}

} // namespace sim
