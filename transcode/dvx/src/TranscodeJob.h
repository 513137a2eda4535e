#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace dvx {

// The conversion of one recording folder on a worker thread of its own. The
// worker only publishes its progress and its end; the director takes them on
// the main thread at each heartbeat, and when the worker ends it says so
// through `ended` (on the worker's thread) so that the end need not wait for
// the next heartbeat.
class TranscodeJob {
public:
    struct Status {
        int32_t percentage;
        int32_t errorCode;
    };

    TranscodeJob(std::string folder, uint64_t failWritesAfterBytes, std::function<void()> ended = {});
    // Cancels the conversion and waits for the worker.
    ~TranscodeJob();
    TranscodeJob(const TranscodeJob&) = delete;
    TranscodeJob& operator=(const TranscodeJob&) = delete;

    void start();
    // Stops the worker; a partial file is removed and nothing more is reported.
    void cancel();

    // Main thread: what is new since the last call: the first progress, each
    // change of it, and once the end (100, or the error code with the last
    // progress); nullopt when nothing changed.
    std::optional<Status> takeStatus();
    int32_t percentage() const { return m_progress.load(); }
    bool isFinished() const { return m_finished.load(); }

private:
    void run();
    int32_t convert();

    std::string m_folder;
    uint64_t m_failWritesAfterBytes;
    std::function<void()> m_ended;
    std::thread m_worker;
    std::atomic<bool> m_cancelled { false };
    std::atomic<int32_t> m_progress { 0 };
    std::atomic<int32_t> m_result { 0 };
    std::atomic<bool> m_finished { false };
    int32_t m_lastReported { -1 };
    bool m_endReported { false };
};

} // namespace dvx
