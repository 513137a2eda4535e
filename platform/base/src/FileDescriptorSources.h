#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace base {

// The file descriptors a run loop watches beside its timers and posted work
// (a display server's connection, a pipe): each has a callback that runs on
// the loop's thread when it can be read. Waiting blocks in poll() on all of
// them and on an event descriptor that wake() signals from any thread.
class FileDescriptorSources {
public:
    FileDescriptorSources();
    ~FileDescriptorSources();
    FileDescriptorSources(const FileDescriptorSources&) = delete;
    FileDescriptorSources& operator=(const FileDescriptorSources&) = delete;

    uint64_t add(int fd, std::function<void()> onReadable, std::function<bool()> hasBuffered);
    void remove(uint64_t id);
    bool empty() const { return m_sources.empty(); }

    // True when a source says data it already read waits to be handled.
    bool anyBuffered() const;
    // Runs the callback of every source that can be read now or has data
    // buffered; a callback may add or remove sources.
    void dispatchReady();
    // Waits up to `timeoutMs` (-1: without limit) for a source to become
    // readable or for wake(); answers at once when one is already.
    void wait(int timeoutMs);
    // Thread-safe: ends a wait (the next one when none is running).
    void wake();

private:
    struct Source {
        int fd;
        std::function<void()> onReadable;
        std::function<bool()> hasBuffered;
    };
    void drainWake();

    std::map<uint64_t, std::shared_ptr<Source>> m_sources;
    uint64_t m_nextId { 1 };
    int m_wakeFd { -1 };
};

} // namespace base
