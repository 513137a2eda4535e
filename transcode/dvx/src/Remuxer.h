#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace dvx {

class OutputFile;

// Copies the audio and video streams of a recording into an MP4 container,
// packet by packet, without re-encoding. Runs on the caller's thread.
class Remuxer {
public:
    // A conversion that was cancelled reports this in place of an error code.
    static constexpr int32_t kCancelled = -1;
    // Told the share of the recording read so far, 0 to 99.
    using Progress = std::function<void(int32_t percentage)>;

    Remuxer(const std::filesystem::path& recording, OutputFile& output, Progress progress, const std::atomic<bool>& cancelled);

    // 0 on success, kCancelled, or one of the conversion error codes.
    int32_t run();

private:
    struct Contexts;

    int32_t openInput(Contexts& c);
    int32_t openOutput(Contexts& c);
    int32_t copyPackets(Contexts& c);
    // The error code of a failure to write: a full disk, another write
    // failure, or else data the muxer refused, which means a damaged recording.
    int32_t writeFailure() const;
    // `size` is the recording's size in bytes, read once: asking the input
    // for it costs a system call.
    void reportProgress(Contexts& c, int64_t size);

    const std::filesystem::path& m_recording;
    OutputFile& m_output;
    Progress m_progress;
    const std::atomic<bool>& m_cancelled;
    int32_t m_lastPercentage { -1 };
};

} // namespace dvx
