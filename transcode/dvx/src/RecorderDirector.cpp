/*
 * Keeps one conversion job per folder path and carries the jobs' statuses to the attached sink.
 * Starting, stopping and asking about a folder all pass through the same path check, and the path
 * text is the key to the job. The job map has no lock, so a worker that ends does not touch it but
 * posts a heartbeat to the main queue.
 */
#include "RecorderDirector.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "OutputFile.h"
#include "base/Dispatch.h"
#include "RecordingFolder.h"

namespace dvx {

namespace {
constexpr int32_t kFailure = -1;
constexpr int32_t kMaxPathLength = 4096;
} // namespace

RecorderDirector::~RecorderDirector() { Uninit(); }

int32_t RecorderDirector::AttachSink(int32_t, ttn_transcoding_sink_it* sink, int32_t)
{
    // Borrowed, not owned: the sink must outlive its attachment.
    m_sink = sink;
    return 0;
}

int32_t RecorderDirector::DetachSink()
{
    m_sink = nullptr;
    return 0;
}

int32_t RecorderDirector::Init() { return 0; }

int32_t RecorderDirector::Uninit()
{
    // Destroying a job cancels it and waits for its worker.
    m_jobs.clear();
    return 0;
}

std::optional<std::string> RecorderDirector::pathArgument(const char* path, int32_t length)
{
    // The shortest valid length is 2, one character and its NUL; the longest is 4097.
    if (!path || length < 2 || length > kMaxPathLength + 1)
        return std::nullopt;
    const void* end = std::memchr(path, '\0', static_cast<size_t>(length));
    // The first NUL must be the last counted byte: "/a" passes with length 3, while 2 (no NUL
    // found) and 4 (NUL too early) fail.
    if (end != path + length - 1)
        return std::nullopt;
    return std::string(path, static_cast<size_t>(length - 1));
}

uint64_t RecorderDirector::failWritesAfterBytes()
{
    const char* text = std::getenv(kFailWritesAfterBytesVariable);
    if (!text || !*text)
        return OutputFile::kNoLimit;
    char* end = nullptr;
    unsigned long long bytes = std::strtoull(text, &end, 10);
    // Trailing characters void the whole value: "100" sets a limit, "100x" sets none.
    return *end == '\0' ? static_cast<uint64_t>(bytes) : OutputFile::kNoLimit;
}

int32_t RecorderDirector::StartTranscoding(const char* path, int32_t length)
{
    auto folder = pathArgument(path, length);
    if (!folder)
        return kFailure;
    auto found = m_jobs.find(*folder);
    // Starting a folder that is still converting succeeds without a second job; a finished job is
    // replaced by a new one.
    if (found != m_jobs.end() && !found->second->isFinished())
        return 0;
    auto job = std::make_unique<TranscodeJob>(*folder, failWritesAfterBytes(), endedCallback());
    job->start();
    m_jobs[*folder] = std::move(job);
    return 0;
}

int32_t RecorderDirector::StopTranscoding(const char* path, int32_t length)
{
    auto folder = pathArgument(path, length);
    if (!folder)
        return kFailure;
    // Moved out first: the job's destructor waits for its worker.
    auto found = m_jobs.find(*folder);
    // Stopping a folder that has no job counts as success.
    if (found == m_jobs.end())
        return 0;
    auto job = std::move(found->second);
    m_jobs.erase(found);
    return 0;
}

int32_t RecorderDirector::GetFileInfo(int32_t, ttn_transcode_info* info, int32_t size)
{
    if (!info || size < static_cast<int32_t>(sizeof(ttn_transcode_info)))
        return kFailure;
    auto path = pathArgument(info->path, info->path_length);
    auto folder = path ? RecordingFolder::inspect(*path) : std::nullopt;
    if (!folder || (folder->recording.empty() && folder->converted.empty()))
        return kFailure;
    info->error_code = 0;
    info->file_name = nullptr;
    info->percentage = 0;
    // A converted file settles the answer at 100. Otherwise a job supplies its percentage, and
    // without one it stays 0.
    if (!folder->converted.empty()) {
        // The caller gets a pointer into this map entry, so a later request for the same folder
        // may overwrite the text.
        auto& name = m_fileNames[*path] = folder->converted.filename().string();
        info->file_name = name.c_str();
        info->percentage = 100;
    } else if (auto job = m_jobs.find(*path); job != m_jobs.end()) {
        info->percentage = job->second->percentage();
    }
    return 0;
}

std::function<void()> RecorderDirector::endedCallback()
{
    // The round runs on the main thread; a director gone by then (the bundle
    // ended) is not called.
    std::weak_ptr<RecorderDirector> director = weak_from_this();
    // Holds only a weak pointer, so a pending callback does not keep the director alive. It can be
    // locked only if a shared_ptr owns the director.
    return [director] {
        base::dispatch::mainAsync([director] {
            if (auto alive = director.lock())
                alive->heartBeat();
        });
    };
}

void RecorderDirector::heartBeat()
{
    // Collected first: the sink may start and stop conversions, or detach.
    std::vector<std::pair<std::string, TranscodeJob::Status>> due;
    for (auto& [folder, job] : m_jobs)
        if (auto status = job->takeStatus())
            due.emplace_back(folder, *status);
    for (const auto& [folder, status] : due) {
        // Checked before each call, because the previous one may have detached the sink.
        if (!m_sink)
            return;
        ttn_transcode_info info {};
        info.error_code = status.errorCode;
        // Points into the local list, so the sink must copy the path to keep it. The length counts
        // the NUL: "/rec" gives 5.
        info.path = folder.c_str();
        info.path_length = static_cast<int32_t>(folder.size() + 1);
        info.percentage = status.percentage;
        m_sink->OnTranscodeStatus(this, &info);
    }
}

} // namespace dvx
