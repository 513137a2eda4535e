#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>

struct AVPacket;

namespace dvx {

class OutputFile;

// Copies the audio and video streams of a recording into an MP4 container,
// packet by packet, without re-encoding. Runs on the caller's thread.
//
// The input is read only as the Matroska container that the meeting client
// records into: no probing (a playlist, an image sequence or a network
// format named like a recording is refused as damaged), the local file
// protocol only, so nothing the file names is ever opened. The output file
// is opened only once the input has been read as a recording, so a refused
// input writes nothing.
class Remuxer {
public:
    // A conversion that was cancelled reports this in place of an error code.
    static constexpr int32_t kCancelled = -1;
    // Told the share of the recording read so far, 0 to 99.
    using Progress = std::function<void(int32_t percentage)>;

    Remuxer(const std::filesystem::path& recording, OutputFile& output, Progress progress, const std::atomic<bool>& cancelled);

    // 0 on success, kCancelled, or one of the conversion error codes. A
    // recording that yields no packet at all is damaged.
    int32_t run();

    // What the recording spans, in seconds: its container's duration, or
    // past it the end of the last packet read; 0 before run().
    double inputSeconds() const { return m_inputSeconds; }
    // The input format the recording is read as.
    static constexpr const char* kRecordingFormat = "matroska";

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
    void notePacketEnd(const Contexts& c, const AVPacket& packet);

    const std::filesystem::path& m_recording;
    OutputFile& m_output;
    Progress m_progress;
    const std::atomic<bool>& m_cancelled;
    int32_t m_lastPercentage { -1 };
    int64_t m_packetsWritten { 0 };
    double m_inputSeconds { 0 };
};

} // namespace dvx
