// The simulated recording service: local recordings into folders of their
// own, with the statuses the service answers while one runs, is paused and
// after it stops.
#include "sim/SimRecord.h"

#include <string>
#include <system_error>

#include "base/RunLoop.h"

namespace sim {

namespace {

// GetLocalRecordStatus: none, recording, paused.
constexpr int32_t kLocalNone = 0;
constexpr int32_t kLocalRecording = 1;
constexpr int32_t kLocalPaused = 2;

// A new folder of that name in the parent, made with the parent when
// missing; a name taken already (two recordings within one second) gets
// " (2)", " (3)" ... Empty when none can be made.
std::filesystem::path makeRecordingFolder(const std::string& parent, const std::string& name)
{
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error)
        return {};
    for (int copy = 1; copy < 100; ++copy) {
        const std::filesystem::path folder
            = std::filesystem::path(parent) / (copy == 1 ? name : name + " (" + std::to_string(copy) + ")");
        if (std::filesystem::create_directory(folder, error))
            return folder;
        if (error)
            return {};
    }
    return {};
}

} // namespace

void SimRecord::serveLocalRecordings(SimLocalRecording::Meeting meeting, std::unique_ptr<SimTemporaryFolder> recordPath,
                                     std::function<void()> reportStatus)
{
    m_meeting = std::move(meeting);
    m_recordPath = std::move(recordPath);
    m_reportStatus = std::move(reportStatus);
    m_answers.set(&IQorRecordAPI::GetRecordPath, QorString(m_recordPath->path().string() + "/"));
    m_answers.set(&IQorRecordAPI::CanRecord, true);
    m_answers.set(&IQorRecordAPI::CanStartLocalRecord, true);
    m_answers.set(&IQorRecordAPI::CanStartCloudRecord, false);
    answerStatus(kLocalNone);
}

std::filesystem::path SimRecord::recordPath() const { return m_recordPath ? m_recordPath->path() : std::filesystem::path(); }

double SimRecord::wallNow()
{
    auto* loop = base::RunLoop::main();
    return loop ? loop->clock().wallSeconds() : 0;
}

void SimRecord::answerStatus(int32_t localStatus)
{
    const bool recording = localStatus != kLocalNone;
    m_answers.set(&IQorRecordAPI::GetMyRecordingStatus, recording ? 1 : 0);
    m_answers.set(&IQorRecordAPI::GetMyLocalRecordState, recording ? 1 : 0);
    m_answers.set(&IQorRecordAPI::GetLocalRecordStatus, localStatus);
    m_answers.set(&IQorRecordAPI::IsLocalRecordPaused, localStatus == kLocalPaused);
    m_answers.set(&IQorRecordAPI::IsMeetingRecording, recording);
}

// A local start names the folder to record into; an empty one asks for the
// cloud, which the service does not offer.
bool SimRecord::startServed(const QorString& folder)
{
    if (m_running || folder.IsEmpty())
        return false;
    SimLocalRecording recording;
    recording.meeting = m_meeting;
    recording.startedAt = wallNow();
    recording.folder = makeRecordingFolder(folder.str(), SimLocalRecording::folderName(m_meeting, recording.startedAt));
    if (recording.folder.empty())
        return false;
    m_running = std::move(recording);
    answerStatus(kLocalRecording);
    if (m_reportStatus)
        m_reportStatus();
    return true;
}

bool SimRecord::pauseServed(bool pause)
{
    if (!m_running)
        return false;
    const bool paused = !m_running->pauses.empty() && m_running->pauses.back().second == 0;
    if (pause == paused)
        return false;
    if (pause)
        m_running->pauses.emplace_back(wallNow(), 0);
    else
        m_running->pauses.back().second = wallNow();
    answerStatus(pause ? kLocalPaused : kLocalRecording);
    if (m_reportStatus)
        m_reportStatus();
    return true;
}

bool SimRecord::stopServed()
{
    if (!m_running)
        return false;
    SimLocalRecording recording = std::move(*m_running);
    m_running.reset();
    recording.stoppedAt = wallNow();
    if (!recording.pauses.empty() && recording.pauses.back().second == 0)
        recording.pauses.back().second = recording.stoppedAt;
    if (m_writer)
        m_writer(recording);
    m_finished.push_back(std::move(recording));
    answerStatus(kLocalNone);
    if (m_reportStatus)
        m_reportStatus();
    return true;
}

} // namespace sim
