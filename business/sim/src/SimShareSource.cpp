/*
 * Answers queries about one participant's share and logs each of them. The user id and sharing
 * type come from the object's own fields, while the other queries go through logAndAnswer and the
 * answers held in m_answers.
 */
#include "sim/SimShareSource.h"

namespace sim {

namespace {

const OwnAnswers& simShareSourceOwnAnswers()
{
    // Built on first use and shared by all sources; it names, for each field-backed query, where
    // its value comes from.
    static const OwnAnswers table("share source", {
        answeredByField<&IQorShareSource::GetUserId>("the user id the source was made for"),
        answeredByField<&IQorShareSource::GetSharingType>("setSharingType(...)"),
    });
    return table;
}

} // namespace

SimShareSource::SimShareSource(CallLog& log, uint32_t userId)
    : m_recorder(log, "share source")
    , m_answers(simShareSourceOwnAnswers())
    , m_userId(userId)
{
}

uint32_t SimShareSource::GetUserId()
{
    m_recorder.log<&IQorShareSource::GetUserId>();
    return m_userId;
}

int32_t SimShareSource::GetSharingType()
{
    m_recorder.log<&IQorShareSource::GetSharingType>();
    return m_sharingType;
}

uint32_t SimShareSource::GetRemoteControlPrivilegeHolder()
{
    return logAndAnswer<&IQorShareSource::GetRemoteControlPrivilegeHolder>(m_recorder, m_answers);
}

int32_t SimShareSource::GetContentState()
{
    return logAndAnswer<&IQorShareSource::GetContentState>(m_recorder, m_answers);
}

bool SimShareSource::IsCursorFollowSupported()
{
    return logAndAnswer<&IQorShareSource::IsCursorFollowSupported>(m_recorder, m_answers);
}

// The return value and the state written out have separate origins, so participantStartsSharing
// has to set both.
bool SimShareSource::IsReceivingFromSource(int32_t* state)
{
    const bool answer = logAndAnswer<&IQorShareSource::IsReceivingFromSource>(m_recorder, m_answers, state);
    if (state)
        *state = m_receivingState;
    return answer;
}

} // namespace sim
