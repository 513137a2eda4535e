// The user's own share as the service answers it: started, then reported
// sending a moment later; stopped, then reported stopped.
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
    if (m_answersSending && wasSending)
        reportLater([](IQorShareEventSink& sink) { sink.OnStopSendShare(); });
    return 0;
}

} // namespace sim
