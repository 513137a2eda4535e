/*
 * Answers the breakout manager interface from rooms and users held in memory. The manager owns its
 * rooms and each room owns its users, so pointers handed out last only until that entry is removed
 * or replaced. Interface methods record the call first and then answer, while internal helpers
 * such as findRoom, findUser and addUser work on the lists without recording. StartBO and StopBO
 * return scripted results and leave the status and the rooms alone.
 */
#include "sim/SimBOMgr.h"

#include <algorithm>
#include <string>

namespace sim {

// The recorder's label is built from guid, so m_recorder has to be declared before m_guid, whose
// initialiser moves the string away.
SimBOUser::SimBOUser(CallLog& log, QorString guid, int32_t status, int32_t type)
    : m_recorder(log, "breakout entry " + guid.str())
    , m_guid(std::move(guid))
    , m_status(status)
    , m_type(type)
{
}

SimBOUser::QorString SimBOUser::GetUserGUID()
{
    m_recorder.log<&IQorBOUser::GetUserGUID>();
    return m_guid;
}

int32_t SimBOUser::GetStatus()
{
    m_recorder.log<&IQorBOUser::GetStatus>();
    return m_status;
}

int32_t SimBOUser::GetUserType()
{
    m_recorder.log<&IQorBOUser::GetUserType>();
    return m_type;
}

// The log is kept as well as given to the recorder, because addUser passes it on to each user it
// creates. The label needs bid before it is moved.
SimBOObject::SimBOObject(CallLog& log, QorString bid, QorString name)
    : m_log(log)
    , m_recorder(log, "breakout room " + bid.str())
    , m_bid(std::move(bid))
    , m_name(std::move(name))
{
}

SimBOObject::QorString SimBOObject::GetBID()
{
    m_recorder.log<&IQorBOObject::GetBID>();
    return m_bid;
}

SimBOObject::QorString SimBOObject::GetBOName()
{
    m_recorder.log<&IQorBOObject::GetBOName>();
    return m_name;
}

uint32_t SimBOObject::GetUserCount()
{
    m_recorder.log<&IQorBOObject::GetUserCount>();
    return static_cast<uint32_t>(m_users.size());
}

IQorBOUser* SimBOObject::GetUserAt(uint32_t index)
{
    m_recorder.log<&IQorBOObject::GetUserAt>(index);
    // The bound check makes an index equal to the count return null: with two users, 0 and 1 are
    // valid and 2 is not.
    return index < m_users.size() ? m_users[index].get() : nullptr;
}

IQorBOUser* SimBOObject::GetUserByGUID(const QorString& guid)
{
    m_recorder.log<&IQorBOObject::GetUserByGUID>(guid);
    return findUser(guid);
}

SimBOUser& SimBOObject::addUser(const QorString& guid, int32_t status, int32_t type)
{
    // Removing first keeps one entry per GUID. Adding a known user therefore moves the entry to
    // the end, replaces its status and type, and leaves earlier pointers to it dangling.
    removeUser(guid);
    m_users.push_back(std::make_unique<SimBOUser>(m_log, guid, status, type));
    return *m_users.back();
}

void SimBOObject::removeUser(const QorString& guid)
{
    std::erase_if(m_users, [&](const auto& user) { return user->guid() == guid; });
}

SimBOUser* SimBOObject::findUser(const QorString& guid) const
{
    for (const auto& user : m_users)
        if (user->guid() == guid)
            return user.get();
    return nullptr;
}

SimBOMgr::SimBOMgr(CallLog& log, std::function<IQorUserList*()> masterList)
    : m_log(log)
    , m_recorder(log)
    , m_masterList(std::move(masterList))
{
}

bool SimBOMgr::SetEventSink(IQorBOEventSink* sink)
{
    m_recorder.log<&IQorBOMgrAPI::SetEventSink>(sink);
    m_sink = sink;
    return true;
}

uint32_t SimBOMgr::GetBOCount()
{
    m_recorder.log<&IQorBOMgrAPI::GetBOCount>();
    return static_cast<uint32_t>(m_rooms.size());
}

IQorBOObject* SimBOMgr::GetBOByIndex(uint32_t index)
{
    m_recorder.log<&IQorBOMgrAPI::GetBOByIndex>(index);
    return index < m_rooms.size() ? m_rooms[index].get() : nullptr;
}

// Searches the rooms in order for the user whose GUID is m_myGUID and returns the first room that
// has it. The out parameter is written on every path, so it never keeps a caller's old pointer.
SimBOObject* SimBOMgr::myRoom(IQorBOUser*& user) const
{
    user = nullptr;
    // Without this test, an unset GUID could match an entry added with an empty one.
    if (m_myGUID.IsEmpty())
        return nullptr;
    for (const auto& room : m_rooms)
        if (SimBOUser* entry = room->findUser(m_myGUID)) {
            user = entry;
            return room.get();
        }
    return nullptr;
}

IQorBOObject* SimBOMgr::GetMyBOByType(IQorBOUser*& user, int32_t type)
{
    m_recorder.log<&IQorBOMgrAPI::GetMyBOByType>(type);
    SimBOObject* room = myRoom(user);
    // Type 2 has an answer only while m_inBOMeeting is set; other types return the user's room
    // either way. myRoom may already have filled user, so it is cleared to match the null room.
    if (type == 2 && !m_inBOMeeting) {
        user = nullptr;
        return nullptr;
    }
    return room;
}

IQorBOObject* SimBOMgr::GetMyBO(IQorBOUser*& user)
{
    m_recorder.log<&IQorBOMgrAPI::GetMyBO>();
    return myRoom(user);
}

int32_t SimBOMgr::IsInBOMeeting()
{
    m_recorder.log<&IQorBOMgrAPI::IsInBOMeeting>();
    return m_inBOMeeting ? 1 : 0;
}

int32_t SimBOMgr::GetBOStatus()
{
    m_recorder.log<&IQorBOMgrAPI::GetBOStatus>();
    return m_status;
}

bool SimBOMgr::IsBOHost()
{
    m_recorder.log<&IQorBOMgrAPI::IsBOHost>();
    return m_boHost;
}

int32_t SimBOMgr::CanCoHostManageBO()
{
    m_recorder.log<&IQorBOMgrAPI::CanCoHostManageBO>();
    return m_canCoHostManage ? 1 : 0;
}

IQorUserList* SimBOMgr::GetMasterConfUserList()
{
    m_recorder.log<&IQorBOMgrAPI::GetMasterConfUserList>();
    // The list is asked for on every call and not cached, so the answer follows whatever the
    // supplied function returns at that moment.
    return m_masterList ? m_masterList() : nullptr;
}

int32_t SimBOMgr::IsBOControllerInThisBO()
{
    m_recorder.log<&IQorBOMgrAPI::IsBOControllerInThisBO>();
    return m_controllerInThisBO ? 1 : 0;
}

bool SimBOMgr::IsBOModerator()
{
    m_recorder.log<&IQorBOMgrAPI::IsBOModerator>();
    return m_boModerator;
}

IQorBOObject* SimBOMgr::CreateBO(const tagQorBOInfo& info)
{
    m_recorder.log<&IQorBOMgrAPI::CreateBO>(info);
    // The counter is raised before use, so the first room is "bo-1" and the second "bo-2". Rooms
    // added directly through addRoom do not advance it.
    SimBOObject& room = addRoom(QorString(("bo-" + std::to_string(++m_roomsMade)).c_str()), info.name);
    for (const QorString& guid : info.members)
        room.addUser(guid);
    return &room;
}

bool SimBOMgr::UpdateBO(const QorString& bid, const tagQorBOInfo& info)
{
    m_recorder.log<&IQorBOMgrAPI::UpdateBO>(bid, info);
    SimBOObject* room = findRoom(bid);
    if (!room)
        return false;
    room->setName(info.name);
    // Members are only added. Users absent from the list stay, and those already present are
    // skipped because addUser would reset their status and type.
    for (const QorString& guid : info.members)
        if (!room->findUser(guid))
            room->addUser(guid);
    return true;
}

bool SimBOMgr::DeleteBO(const QorString& bid)
{
    m_recorder.log<&IQorBOMgrAPI::DeleteBO>(bid);
    return std::erase_if(m_rooms, [&](const auto& room) { return room->bid() == bid; }) > 0;
}

// Takes the next scripted result from the front and falls back to success when none is left. A
// script of false, true gives false, true, and then true on every later call.
bool SimBOMgr::nextAnswer(std::deque<bool>& script)
{
    if (script.empty())
        return true;
    const bool answer = script.front();
    script.pop_front();
    return answer;
}

bool SimBOMgr::StartBO()
{
    m_recorder.log<&IQorBOMgrAPI::StartBO>();
    return nextAnswer(m_startAnswers);
}

bool SimBOMgr::StopBO(int32_t seconds)
{
    m_recorder.log<&IQorBOMgrAPI::StopBO>(seconds);
    return nextAnswer(m_stopAnswers);
}

bool SimBOMgr::ResetBO()
{
    m_recorder.log<&IQorBOMgrAPI::ResetBO>();
    // Only the numbering and the status restart here; emptying m_rooms is the work of DeleteAllBO,
    // which in turn leaves the counter alone.
    m_roomsMade = 0;
    m_status = 1;
    return true;
}

bool SimBOMgr::HandleHelpRequest(const QorString& guid, int32_t result)
{
    m_recorder.log<&IQorBOMgrAPI::HandleHelpRequest>(guid, result);
    return true;
}

int32_t SimBOMgr::GetNextBOIndex()
{
    m_recorder.log<&IQorBOMgrAPI::GetNextBOIndex>();
    // Previews the number CreateBO will use without consuming it: after two creations this is 3,
    // however often it is asked.
    return m_roomsMade + 1;
}

bool SimBOMgr::DeleteAllBO()
{
    m_recorder.log<&IQorBOMgrAPI::DeleteAllBO>();
    m_rooms.clear();
    return true;
}

bool SimBOMgr::AssignUsersToBO(const QorString& bid, const std::vector<QorString>& guids)
{
    m_recorder.log<&IQorBOMgrAPI::AssignUsersToBO>(bid, guids);
    SimBOObject* room = findRoom(bid);
    if (!room)
        return false;
    // Users are not taken out of other rooms here, unlike in SwitchUserToBO.
    for (const QorString& guid : guids)
        room->addUser(guid);
    return true;
}

bool SimBOMgr::SwitchUserToBO(const QorString& bid, const QorString& guid)
{
    m_recorder.log<&IQorBOMgrAPI::SwitchUserToBO>(bid, guid);
    SimBOObject* room = findRoom(bid);
    if (!room)
        return false;
    // The target was looked up first, so an unknown room ID leaves the user where they were. The
    // user then leaves every room before joining, which keeps them in one room.
    for (const auto& other : m_rooms)
        other->removeUser(guid);
    room->addUser(guid);
    return true;
}

bool SimBOMgr::BroadcastMessage(const QorString& text)
{
    m_recorder.log<&IQorBOMgrAPI::BroadcastMessage>(text);
    return true;
}

bool SimBOMgr::JoinBO(const QorString& bid, int32_t switching)
{
    m_recorder.log<&IQorBOMgrAPI::JoinBO>(bid, switching);
    // Success means only that the room exists; m_inBOMeeting and the room's users do not change.
    return findRoom(bid) != nullptr;
}

bool SimBOMgr::LeaveBO()
{
    m_recorder.log<&IQorBOMgrAPI::LeaveBO>();
    return true;
}

bool SimBOMgr::RequestForHelp()
{
    m_recorder.log<&IQorBOMgrAPI::RequestForHelp>();
    return true;
}

bool SimBOMgr::SwitchToBO(const QorString& bid)
{
    m_recorder.log<&IQorBOMgrAPI::SwitchToBO>(bid);
    return findRoom(bid) != nullptr;
}

SimBOObject& SimBOMgr::addRoom(const QorString& bid, const QorString& name)
{
    // Rooms sit behind unique_ptr, so the returned reference stays valid when the vector grows.
    m_rooms.push_back(std::make_unique<SimBOObject>(m_log, bid, name));
    return *m_rooms.back();
}

SimBOObject* SimBOMgr::findRoom(const QorString& bid) const
{
    for (const auto& room : m_rooms)
        if (room->bid() == bid)
            return room.get();
    return nullptr;
}

} // namespace sim
