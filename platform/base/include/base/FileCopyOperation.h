#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "base/Object.h"

namespace base {

class RunLoop;
class Timer;

// Copies a file or a folder, with everything in it, into a destination folder
// under its own name, on a worker thread, the way the platform's asynchronous
// file operations do: the operation is scheduled on a run loop in a mode, and
// its status reaches the callback there, at most once per status interval
// while the copy runs and once at its end. Destroying the operation cancels
// the copy and waits for the worker; a cancelled copy reports nothing more.
class FileCopyOperation : public Object {
public:
    enum class Stage { Undefined, Running, Complete };
    struct Status {
        Stage stage { Stage::Undefined };
        int error { 0 }; // errno of the failure that ended the copy, 0 when none
        double bytesCompleted { 0 };
        double totalBytes { 0 };
    };
    using StatusCallback = std::function<void(const Status&)>;

    static std::shared_ptr<FileCopyOperation> create();
    ~FileCopyOperation() override;

    // 0, or an errno value when the run loop is missing.
    long scheduleWithRunLoop(RunLoop* runLoop, std::string mode);
    // 0 once the copy runs, else an errno value: not scheduled (EINVAL), a
    // missing source (ENOENT), a destination that is not a folder (ENOTDIR)
    // or that already holds an entry of the source's name (EEXIST).
    long copyObjectAsync(const std::filesystem::path& source, const std::filesystem::path& destinationFolder,
                         double statusInterval, StatusCallback callback);
    void cancel();

    // The bytes of the regular files at `path`, the folder's contents included.
    static uint64_t contentSize(const std::filesystem::path& path);

private:
    FileCopyOperation() = default;

    void run(std::weak_ptr<FileCopyOperation> weak, std::filesystem::path source, std::filesystem::path target);
    int copyTree(const std::filesystem::path& source, const std::filesystem::path& target);
    int copyFile(const std::filesystem::path& source, const std::filesystem::path& target);
    void reportRunning();
    void reportEnd();
    Status currentStatus(Stage stage) const;

    RunLoop* m_runLoop { nullptr };
    std::string m_mode;
    StatusCallback m_callback;
    std::shared_ptr<Timer> m_statusTimer;
    std::thread m_worker;
    std::atomic<bool> m_cancelled { false };
    std::atomic<uint64_t> m_bytesCompleted { 0 };
    uint64_t m_totalBytes { 0 };
    std::atomic<int> m_error { 0 };
    bool m_ended { false };
};

} // namespace base
