/*
 * Puts a file descriptor behind libavformat's buffered output. Once open() has made both, the
 * muxer's bytes and position changes come back through the two callbacks into write() and seek(),
 * and close() flushes what is left. The first errno noted sticks: later writes are refused with
 * it, and close() reports failure.
 */
#include "OutputFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avio.h>
#include <libavformat/version.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace dvx {

namespace {

constexpr int kBufferSize = 256 * 1024;

// The write callback took a non-const buffer before libavformat 61.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
int writePacket(void* opaque, const uint8_t* data, int size)
#else
int writePacket(void* opaque, uint8_t* data, int size)
#endif
{
    return static_cast<OutputFile*>(opaque)->write(data, size);
}

int64_t seekPacket(void* opaque, int64_t offset, int whence) { return static_cast<OutputFile*>(opaque)->seek(offset, whence); }

} // namespace

OutputFile::OutputFile(std::filesystem::path path, uint64_t failWritesAfterBytes)
    : m_path(std::move(path))
    , m_limit(failWritesAfterBytes)
{
}

OutputFile::~OutputFile()
{
    // Bytes still buffered are dropped here; only close() flushes them.
    freeContext();
    if (m_fd >= 0)
        ::close(m_fd);
}

void OutputFile::noteError(int error)
{
    if (!m_error)
        m_error = error;
}

bool OutputFile::open()
{
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        noteError(errno);
        return false;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    m_context = buffer ? avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, &writePacket, &seekPacket) : nullptr;
    if (!m_context) {
        // No context took over the buffer, so it is freed here; av_free accepts null.
        av_free(buffer);
        noteError(ENOMEM);
        return false;
    }
    return true;
}

bool OutputFile::close()
{
    if (m_context) {
        // The flush ends in write(), so it must run while the descriptor is still open.
        avio_flush(m_context);
        freeContext();
    }
    if (m_fd >= 0) {
        if (::close(m_fd) != 0)
            noteError(errno);
        m_fd = -1;
    }
    return m_error == 0;
}

void OutputFile::remove()
{
    freeContext();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    ::unlink(m_path.c_str());
}

void OutputFile::freeContext()
{
    if (!m_context)
        return;
    // Freed through the context, since libavformat may have replaced the buffer that open()
    // allocated, and avio_context_free leaves it alone.
    av_freep(&m_context->buffer);
    avio_context_free(&m_context);
}

int OutputFile::write(const uint8_t* data, int size)
{
    if (m_error)
        return AVERROR(m_error);
    // A block that would cross the limit is refused whole: with a limit of 100 and 80 written, 30
    // more bytes fail and none reach the file.
    if (m_written + static_cast<uint64_t>(size) > m_limit) {
        noteError(ENOSPC);
        return AVERROR(ENOSPC);
    }
    int done = 0;
    while (done < size) {
        ssize_t n = ::write(m_fd, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A short write goes round the loop again, but zero bytes counts as EIO, or the loop might
        // never end.
        if (n <= 0) {
            noteError(n < 0 ? errno : EIO);
            return AVERROR(m_error);
        }
        done += static_cast<int>(n);
    }
    m_written += static_cast<uint64_t>(size);
    return size;
}

int64_t OutputFile::seek(int64_t offset, int whence)
{
    if (whence & AVSEEK_SIZE) {
        struct stat info {};
        return fstat(m_fd, &info) == 0 ? static_cast<int64_t>(info.st_size) : AVERROR(errno);
    }
    // AVSEEK_FORCE is libavformat's own flag and must be masked out before lseek sees whence.
    off_t position = lseek(m_fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : static_cast<int64_t>(position);
}

} // namespace dvx
