#include "sim/SimRecord.h"

namespace sim {

namespace {

// What the recording answers from its own state.
const OwnAnswers& simRecordOwnAnswers()
{
    static const OwnAnswers table("recording", {
        answeredByField<&IQorRecordAPI::IsTranscodeOk>("setTranscoded(...)"),
        answeredByCall<&IQorRecordAPI::SetActiveVideoUser>(),
    });
    return table;
}

} // namespace

SimRecord::SimRecord(CallLog& log)
    : m_recorder(log)
    , m_answers(simRecordOwnAnswers())
{
}

bool SimRecord::IsTranscodeOk(const QorString& path, bool& hasAudioFile)
{
    m_recorder.log<&IQorRecordAPI::IsTranscodeOk>(path);
    const auto found = m_transcoded.find(std::string(path.c_str()));
    if (found == m_transcoded.end())
        return false;
    hasAudioFile = found->second;
    return true;
}

int SimRecord::SetActiveVideoUser(uint32_t userId)
{
    m_recorder.log<&IQorRecordAPI::SetActiveVideoUser>(userId);
    m_activeVideoUser = userId;
    return 0;
}

int32_t SimRecord::GetMyRecordingStatus()
{
    return logAndAnswer<&IQorRecordAPI::GetMyRecordingStatus>(m_recorder, m_answers);
}

bool SimRecord::IsMeetingRecording()
{
    return logAndAnswer<&IQorRecordAPI::IsMeetingRecording>(m_recorder, m_answers);
}

bool SimRecord::CanRecord()
{
    return logAndAnswer<&IQorRecordAPI::CanRecord>(m_recorder, m_answers);
}

const Qor::CStringT<char>& SimRecord::GetRecordPath()
{
    return logAndAnswer<&IQorRecordAPI::GetRecordPath>(m_recorder, m_answers);
}

} // namespace sim
