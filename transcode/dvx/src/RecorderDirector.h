#pragma once

#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TranscodeJob.h"
#include "dvx/ttn_transcode.h"

namespace dvx {

// The bundle's director: starts one conversion per recording folder, answers
// file-information requests, and at each heartbeat hands what the workers
// did to the sink, on the caller's (main) thread. A conversion that ends asks
// the main queue for an extra round at once, so its end reaches the sink
// without waiting for the next heartbeat.
class RecorderDirector final : public ttn_recorder_director_it,
                               public ttn_transcode_it,
                               public std::enable_shared_from_this<RecorderDirector> {
public:
    // Read when a conversion starts: writes of the converted file fail with
    // ENOSPC once this many bytes went through (for tests of a full disk).
    static constexpr const char* kFailWritesAfterBytesVariable = "DVX_FAIL_WRITES_AFTER_BYTES";

    RecorderDirector() = default;
    ~RecorderDirector();

    int32_t GetDirectorVersion() override { return 1; }
    int32_t AttachSink(int32_t reserved, ttn_transcoding_sink_it* sink, int32_t flags) override;
    int32_t DetachSink() override;

    int32_t Init() override;
    int32_t Uninit() override;
    int32_t StartTranscoding(const char* path, int32_t length) override;
    int32_t StopTranscoding(const char* path, int32_t length) override;
    int32_t GetFileInfo(int32_t reserved, ttn_transcode_info* info, int32_t size) override;

    void heartBeat();

private:
    // The text of a path argument whose length counts its terminating NUL;
    // nullopt when the two disagree or the path is empty.
    static std::optional<std::string> pathArgument(const char* path, int32_t length);
    static uint64_t failWritesAfterBytes();
    // Called on a worker's thread when its conversion ends.
    std::function<void()> endedCallback();

    ttn_transcoding_sink_it* m_sink { nullptr };
    std::map<std::string, std::unique_ptr<TranscodeJob>> m_jobs;
    // The converted names handed out, kept so that their texts outlive the request.
    std::map<std::string, std::string> m_fileNames;
};

} // namespace dvx
