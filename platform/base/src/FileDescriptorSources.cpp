/*
 * Watches a set of file descriptors for a run loop and runs a callback for those that can be read.
 * wait() blocks until something happens, and dispatchReady() then polls again without blocking and
 * makes the calls. The map has no lock, so apart from wake() the methods belong on one thread.
 */
#include "FileDescriptorSources.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace base {

FileDescriptorSources::FileDescriptorSources()
    : m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

FileDescriptorSources::~FileDescriptorSources()
{
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

uint64_t FileDescriptorSources::add(int fd, std::function<void()> onReadable, std::function<bool()> hasBuffered)
{
    // 0 marks refusal and cannot be a real id, since ids start at 1.
    if (fd < 0 || !onReadable)
        return 0;
    uint64_t id = m_nextId++;
    m_sources.emplace(id, std::make_shared<Source>(Source { fd, std::move(onReadable), std::move(hasBuffered) }));
    return id;
}

void FileDescriptorSources::remove(uint64_t id) { m_sources.erase(id); }

bool FileDescriptorSources::anyBuffered() const
{
    for (const auto& [id, source] : m_sources)
        if (source->hasBuffered && source->hasBuffered())
            return true;
    return false;
}

void FileDescriptorSources::dispatchReady()
{
    if (m_sources.empty())
        return;
    // Callbacks may change m_sources, so the loop works on a copy whose shared pointers keep a
    // source alive while it removes itself. fds[i] belongs to sources[i].
    std::vector<std::pair<uint64_t, std::shared_ptr<Source>>> sources(m_sources.begin(), m_sources.end());
    std::vector<pollfd> fds;
    for (const auto& [id, source] : sources)
        fds.push_back({ source->fd, POLLIN, 0 });
    if (poll(fds.data(), fds.size(), 0) < 0)
        return;
    for (size_t i = 0; i < sources.size(); ++i) {
        const auto& [id, source] = sources[i];
        // A hang-up or an error also counts, so that the callback gets to notice it.
        bool ready = (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        // A callback before this one may have removed the source.
        if (m_sources.count(id) && (ready || (source->hasBuffered && source->hasBuffered())))
            source->onReadable();
    }
}

void FileDescriptorSources::wait(int timeoutMs)
{
    std::vector<pollfd> fds;
    if (m_wakeFd >= 0)
        fds.push_back({ m_wakeFd, POLLIN, 0 });
    for (const auto& [id, source] : m_sources)
        fds.push_back({ source->fd, POLLIN, 0 });
    // Only a wait without limit is resumed after a signal; resuming a limited one would start its
    // full time again.
    int result;
    do
        result = poll(fds.data(), fds.size(), timeoutMs);
    while (result < 0 && errno == EINTR && timeoutMs < 0);
    drainWake();
}

void FileDescriptorSources::wake()
{
    if (m_wakeFd < 0)
        return;
    uint64_t one = 1;
    [[maybe_unused]] auto written = write(m_wakeFd, &one, sizeof one);
}

void FileDescriptorSources::drainWake()
{
    if (m_wakeFd < 0)
        return;
    // One read resets the counter, so several wakes before it end just one wait.
    uint64_t count = 0;
    [[maybe_unused]] auto got = read(m_wakeFd, &count, sizeof count);
}

} // namespace base
