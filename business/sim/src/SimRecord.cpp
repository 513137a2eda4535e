#include "sim/SimRecord.h"

namespace sim {

SimRecord::SimRecord(CallLog& log)
    : m_recorder(log)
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

} // namespace sim
