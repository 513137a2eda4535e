#include "sim/SimShare.h"

namespace sim {

namespace {

// What the share answers from its own state.
const OwnAnswers& simShareOwnAnswers()
{
    static const OwnAnswers table("share", {
        answeredByField<&IQorShareAPI::GetShareStatus>("setShareStatus(...)"),
        answeredByField<&IQorShareAPI::GetShareSourceByUserId>("setSharing(...)"),
    });
    return table;
}

} // namespace

SimShare::SimShare(CallLog& log)
    : m_recorder(log)
    , m_answers(simShareOwnAnswers())
{
}

SimShare::~SimShare() = default;

int32_t SimShare::GetShareStatus()
{
    m_recorder.log<&IQorShareAPI::GetShareStatus>();
    return m_shareStatus;
}

IQorShareSource* SimShare::GetShareSourceByUserId(int32_t userId)
{
    m_recorder.log<&IQorShareAPI::GetShareSourceByUserId>(userId);
    const auto found = m_sources.find(userId);
    return found == m_sources.end() ? nullptr : found->second.get();
}

void SimShare::setSharing(int32_t userId, bool sharing)
{
    if (!sharing)
        m_sources.erase(userId);
    else if (!m_sources.contains(userId))
        m_sources.emplace(userId, std::make_unique<SimShareSource>(m_recorder.callLog()));
}

uint32_t SimShare::GetSharingUserId()
{
    return logAndAnswer<&IQorShareAPI::GetSharingUserId>(m_recorder, m_answers);
}

uint32_t SimShare::GetPureComputerAudioSharingUserId()
{
    return logAndAnswer<&IQorShareAPI::GetPureComputerAudioSharingUserId>(m_recorder, m_answers);
}

SimShareSource* SimShare::source(int32_t userId)
{
    const auto found = m_sources.find(userId);
    return found == m_sources.end() ? nullptr : found->second.get();
}

int32_t SimShare::IsReceivingShare()
{
    return logAndAnswer<&IQorShareAPI::IsReceivingShare>(m_recorder, m_answers);
}

bool SimShare::IsSharePaused(uint8_t* paused)
{
    const bool answer = logAndAnswer<&IQorShareAPI::IsSharePaused>(m_recorder, m_answers, paused);
    if (paused)
        *paused = answer ? 1 : 0;
    return answer;
}

bool SimShare::IsRemoteController(uint32_t userId)
{
    return logAndAnswer<&IQorShareAPI::IsRemoteController>(m_recorder, m_answers, userId);
}

bool SimShare::IsSendingComputerAudio()
{
    return logAndAnswer<&IQorShareAPI::IsSendingComputerAudio>(m_recorder, m_answers);
}

bool SimShare::IsReceivingComputerAudio()
{
    return logAndAnswer<&IQorShareAPI::IsReceivingComputerAudio>(m_recorder, m_answers);
}

} // namespace sim
