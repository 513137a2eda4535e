/*
 * Plays one past meeting for its callers: most getters look up a stored answer through read, with
 * the interface method itself as the key. The participant methods log their call and then work
 * from m_participants instead, and the table of own answers names those two. The constructor
 * stores just the history ID.
 */
#include "sim/SimMeetingHistoryItem.h"

namespace sim {

using History = ITNMeetingHistoryItem;

namespace {

const OwnAnswers& simMeetingHistoryOwnAnswers()
{
    // A function-local static, so the table is built on the first call and then shared by all
    // items.
    static const OwnAnswers table("meeting history item", {
        answeredByField<&History::GetParticipantCount>("addParticipant(...)"),
        answeredByField<&History::GetParticipantAt>("addParticipant(...)"),
    });
    return table;
}

} // namespace

SimMeetingHistoryItem::SimMeetingHistoryItem(CallLog& log, int64_t historyId)
    : m_recorder(log, "history " + std::to_string(historyId))
    , m_answers(simMeetingHistoryOwnAnswers())
{
    m_answers.set(&History::GetHistoryID, historyId);
}

int32_t SimMeetingHistoryItem::GetType() { return read<&History::GetType>(); }
int64_t SimMeetingHistoryItem::GetMeetingNumber() { return read<&History::GetMeetingNumber>(); }
const History::QorString& SimMeetingHistoryItem::GetMeetingTopic() { return read<&History::GetMeetingTopic>(); }
int64_t SimMeetingHistoryItem::GetJoinedTime() { return read<&History::GetJoinedTime>(); }
uint32_t SimMeetingHistoryItem::GetDurationInMinutes() { return read<&History::GetDurationInMinutes>(); }

uint32_t SimMeetingHistoryItem::GetParticipantCount()
{
    m_recorder.log<&History::GetParticipantCount>();
    return static_cast<uint32_t>(m_participants.size());
}

bool SimMeetingHistoryItem::GetParticipantAt(uint32_t index, MeetingHistoryParticipant_s& participant)
{
    m_recorder.log<&History::GetParticipantAt>(index);
    // The index counts from zero: with two participants, 0 and 1 succeed, while 2 returns false
    // and leaves the caller's struct untouched. An empty list refuses every index.
    if (index >= m_participants.size())
        return false;
    participant = m_participants[index];
    return true;
}

int64_t SimMeetingHistoryItem::GetHistoryID() { return read<&History::GetHistoryID>(); }
bool SimMeetingHistoryItem::HasRecording() { return read<&History::HasRecording>(); }
const History::QorString& SimMeetingHistoryItem::GetRecordingPath() { return read<&History::GetRecordingPath>(); }
bool SimMeetingHistoryItem::IsCMR() { return read<&History::IsCMR>(); }

} // namespace sim
