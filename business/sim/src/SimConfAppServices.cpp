// The simulated conference's services: the recording service's status
// reports and the caption stream (the typist role and the caption lines).
#include "sim/SimConfApp.h"

#include <string>
#include <vector>

#include "sim/LaterReport.h"

namespace sim {

namespace {

// HandleUserCmd's answer to a refused typist change.
constexpr int kCommandRefused = 1;

} // namespace

void SimConfApp::reportLater(std::function<void(IQorConfUIAPI&)> report)
{
    reportLaterTo(kReportDelay, m_liveness, m_confUISink, std::move(report));
}

void SimConfApp::serveLocalRecordings(SimLocalRecording::Meeting meeting, std::unique_ptr<SimTemporaryFolder> recordPath)
{
    m_record.serveLocalRecordings(std::move(meeting), std::move(recordPath), [this] {
        reportLater([](IQorConfUIAPI& sink) { sink.OnConfStatusEvent(kRecordStatusEvent, 0); });
    });
}

int SimConfApp::changeTypist(int32_t cmd, uint32_t userId)
{
    // Read without a logged call: the log holds the module's calls only.
    SimUser* me = m_myUserId ? user(*m_myUserId) : nullptr;
    SimUser* target = m_meetingRunning ? user(userId) : nullptr;
    if (!me || !me->info().host || !target)
        return kCommandRefused;
    const bool assign = cmd == kAssignTypistCmd;
    if (target->info().ccEditor == assign)
        return m_commandResult;
    std::vector<uint32_t> changed;
    if (assign) {
        for (SimUser* other : m_roster) {
            if (other->info().ccEditor) {
                other->info().ccEditor = false;
                changed.push_back(other->userId());
            }
        }
    }
    target->info().ccEditor = assign;
    changed.push_back(userId);
    reportLater([changed](IQorConfUIAPI& sink) {
        for (uint32_t id : changed)
            sink.OnUserEvent(kCaptionTypistEvent, id);
    });
    return m_commandResult;
}

bool SimConfApp::sendCaptionLine(const QorString& text)
{
    SimUser* me = m_myUserId ? user(*m_myUserId) : nullptr;
    if (!m_meetingRunning || text.IsEmpty() || !me || !me->info().ccEditor)
        return false;
    addCaptionLine(text.str());
    const std::string messageId = "cc-" + std::to_string(m_captionHistory.size());
    reportLater([messageId, line = text.str()](IQorConfUIAPI& sink) {
        sink.OnClosedCaptionMessage(QorString(messageId), QorString(line));
    });
    return true;
}

} // namespace sim
