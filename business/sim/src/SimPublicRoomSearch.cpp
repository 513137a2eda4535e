/*
 * Plays a public-room search whose results are supplied by hand. Search only stores the key,
 * empties the results and marks a search as running; setResults then provides the rooms that
 * GetResultCount and GetResultAt read. The sink is stored but not called by the methods here.
 */
#include "sim/SimPublicRoomSearch.h"

namespace sim {

namespace {

const OwnAnswers& simRoomSearchOwnAnswers()
{
    static const OwnAnswers table("public-room search", {
        answeredByCall<&IVelaPublicRoomSearch::Search>(),
        answeredByField<&IVelaPublicRoomSearch::GetResultCount>("setResults(...)"),
        answeredByField<&IVelaPublicRoomSearch::GetResultAt>("setResults(...)"),
        answeredByField<&IVelaPublicRoomSearch::GetSearchKey>("setResults(...)"),
        answeredByField<&IVelaPublicRoomSearch::IsSearching>("setSearching(...)"),
    });
    return table;
}

} // namespace

SimPublicRoomSearch::SimPublicRoomSearch(CallLog& log)
    : m_recorder(log, "public-room search")
    , m_answers(simRoomSearchOwnAnswers())
{
}

void SimPublicRoomSearch::setResults(const QorString& key, std::vector<PublicRoomInfo_s> rooms)
{
    // Replaces the key and the rooms together, discarding earlier rooms. It leaves m_searching
    // alone, so ending the search is a separate step through setSearching.
    m_key = key;
    m_rooms = std::move(rooms);
}

void SimPublicRoomSearch::SetSink(ns_vela_messager::IVelaPublicRoomSearchSink* sink)
{
    m_recorder.log<&IVelaPublicRoomSearch::SetSink>(sink);
    m_sink = sink;
}

bool SimPublicRoomSearch::Search(const QorString& key, int32_t pageSize)
{
    m_recorder.log<&IVelaPublicRoomSearch::Search>(key, pageSize);
    // Old rooms are dropped at once, so between Search and setResults the count is 0 and every
    // index is refused. The page size is logged but doesn't limit the results.
    m_key = key;
    m_rooms.clear();
    m_searching = true;
    return true;
}

bool SimPublicRoomSearch::GetNextPage()
{
    return logAndAnswer<&IVelaPublicRoomSearch::GetNextPage>(m_recorder, m_answers);
}

uint32_t SimPublicRoomSearch::GetResultCount()
{
    m_recorder.log<&IVelaPublicRoomSearch::GetResultCount>();
    return static_cast<uint32_t>(m_rooms.size());
}

bool SimPublicRoomSearch::GetResultAt(uint32_t index, PublicRoomInfo_s& room)
{
    m_recorder.log<&IVelaPublicRoomSearch::GetResultAt>(index);
    // The index is unsigned, so an upper check is enough. On failure room is left as it was.
    if (index >= m_rooms.size())
        return false;
    room = m_rooms[index];
    return true;
}

SimPublicRoomSearch::QorString SimPublicRoomSearch::GetSearchKey()
{
    m_recorder.log<&IVelaPublicRoomSearch::GetSearchKey>();
    return m_key;
}

bool SimPublicRoomSearch::IsSearching()
{
    m_recorder.log<&IVelaPublicRoomSearch::IsSearching>();
    return m_searching;
}

bool SimPublicRoomSearch::JoinRoom(const QorString& roomJID)
{
    return logAndAnswer<&IVelaPublicRoomSearch::JoinRoom>(m_recorder, m_answers, roomJID);
}

} // namespace sim
