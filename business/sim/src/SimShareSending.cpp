// The user's own share as the service answers it: started, then reported
// sending a moment later; paused and resumed while sending; stopped, then
// reported stopped.
#include "sim/SimShare.h"

#include "sim/LaterReport.h"
#include "sim/SimPTApp.h"

namespace sim {

namespace {

constexpr int32_t kStatusIdle = 0;
constexpr int32_t kStatusStarting = 1;
constexpr int32_t kStatusSending = 2;

} // namespace

void SimShare::reportLater(std::function<void(IQorShareEventSink&)> report)
{
    reportLaterTo(SimPTApp::kReportDelay, m_liveness, m_eventSink, std::move(report));
}

int32_t SimShare::StartShare(int32_t reserved)
{
    m_recorder.log<&IQorShareAPI::StartShare>(reserved);
    if (m_startRefused)
        return 0;
    m_shareStatus = kStatusStarting;
    if (m_answersSending)
        reportLater([this](IQorShareEventSink& sink) {
            // A stop asked for meanwhile wins.
            if (m_shareStatus != kStatusStarting)
                return;
            m_shareStatus = kStatusSending;
            sink.OnStartSendShare();
        });
    return 1;
}

int SimShare::StopShare()
{
    m_recorder.log<&IQorShareAPI::StopShare>();
    const bool wasSending = m_shareStatus == kStatusSending;
    m_shareStatus = kStatusIdle;
    m_paused = false;
    if (m_answersSending && wasSending)
        reportLater([](IQorShareEventSink& sink) { sink.OnStopSendShare(); });
    return 0;
}

// Only a share that is sending can be paused.
int SimShare::PauseShare()
{
    m_recorder.log<&IQorShareAPI::PauseShare>();
    if (m_shareStatus == kStatusSending)
        m_paused = true;
    return 0;
}

int SimShare::ResumeShare()
{
    m_recorder.log<&IQorShareAPI::ResumeShare>();
    m_paused = false;
    return 0;
}

// An answer a test set wins over the share's own pause state.
bool SimShare::IsSharePaused(uint8_t* paused)
{
    m_recorder.log<&IQorShareAPI::IsSharePaused>(paused);
    const bool* set = m_answers.answerSet(&IQorShareAPI::IsSharePaused);
    const bool answer = set ? *set : m_paused;
    if (paused)
        *paused = answer ? 1 : 0;
    return answer;
}

// While the user's share is sending, nobody controls it (nor waits to) unless
// a test set another record; there is no record before it sends.
const ShareRemoteControlStatus_s* SimShare::GetMyShareRemoteControlStatus()
{
    m_recorder.log<&IQorShareAPI::GetMyShareRemoteControlStatus>();
    if (const auto* set = m_answers.answerSet(&IQorShareAPI::GetMyShareRemoteControlStatus))
        return *set;
    return m_shareStatus == kStatusSending ? &m_myRemoteControlStatus : nullptr;
}

} // namespace sim
