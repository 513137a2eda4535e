/*
 * Runs convertRecording on a worker thread and hands its state over through atomics. The worker
 * writes m_progress, m_result and m_finished; takeStatus reads them and notes what it has already
 * reported in two plain fields, so it must stay on one thread.
 */
#include "TranscodeJob.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "RecordingConversion.h"
#include "Remuxer.h"
#include "dvx/ttn_transcode.h"

namespace dvx {

TranscodeJob::TranscodeJob(std::string folder, uint64_t failWritesAfterBytes, std::function<void()> ended)
    : m_folder(std::move(folder))
    , m_failWritesAfterBytes(failWritesAfterBytes)
    , m_ended(std::move(ended))
{
}

TranscodeJob::~TranscodeJob() { cancel(); }

void TranscodeJob::start()
{
    if (!m_worker.joinable())
        m_worker = std::thread([this] { run(); });
}

void TranscodeJob::cancel()
{
    // Set before the join, which would otherwise wait for the whole conversion.
    m_cancelled = true;
    if (m_worker.joinable())
        m_worker.join();
}

void TranscodeJob::run()
{
    m_result = convert();
    // Stored after m_result, so that takeStatus, on seeing it true, reads the final result.
    m_finished = true;
    if (m_ended && !m_cancelled)
        m_ended();
}

int32_t TranscodeJob::convert()
{
    return convertRecording(m_folder, m_failWritesAfterBytes, [this](int32_t p) { m_progress = p; }, m_cancelled);
}

std::optional<TranscodeJob::Status> TranscodeJob::takeStatus()
{
    if (m_endReported)
        return std::nullopt;
    if (m_finished) {
        m_endReported = true;
        int32_t result = m_result;
        if (result == Remuxer::kCancelled)
            return std::nullopt;
        // A failure before any progress was taken finds m_lastReported at -1 and reports 0.
        return result == 0 ? Status { 100, 0 } : Status { std::max(m_lastReported, 0), result };
    }
    int32_t progress = m_progress;
    if (progress == m_lastReported)
        return std::nullopt;
    m_lastReported = progress;
    return Status { progress, 0 };
}

} // namespace dvx
