/*
 * Copies a file or a folder tree on a worker thread and reports progress and the end on a run
 * loop. scheduleWithRunLoop must come first; copyObjectAsync then checks the paths, measures the
 * source, and starts a repeating timer and the worker. The timer reports the byte count that the
 * worker raises. When done, the worker posts the end to the loop, where the timer is stopped, the
 * thread joined and the callback called with the final status. A worker that finds itself
 * cancelled posts no end.
 */
#include "base/FileCopyOperation.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/RunLoop.h"
#include "base/Timer.h"
#include "base/WriteAll.h"

namespace base {

namespace fs = std::filesystem;

namespace {
// Cancelling and progress take effect once per chunk, so this size sets how fine both are.
constexpr size_t kChunkSize = 1 << 20;
constexpr const char* kEndKey = "copyDidEnd";
} // namespace

std::shared_ptr<FileCopyOperation> FileCopyOperation::create() { return std::shared_ptr<FileCopyOperation>(new FileCopyOperation()); }

// The worker uses a raw pointer to this object, so it must be joined before anything is destroyed.
FileCopyOperation::~FileCopyOperation()
{
    cancel();
    if (m_runLoop)
        m_runLoop->cancelPerforms(this);
}

void FileCopyOperation::cancel()
{
    // Set before the join, which would otherwise wait for the whole copy.
    m_cancelled = true;
    if (m_worker.joinable())
        m_worker.join();
    if (m_statusTimer)
        m_statusTimer->invalidate();
}

long FileCopyOperation::scheduleWithRunLoop(RunLoop* runLoop, std::string mode)
{
    if (!runLoop)
        return EINVAL;
    m_runLoop = runLoop;
    m_mode = std::move(mode);
    return 0;
}

// Links inside a folder are not counted, because the copy recreates them instead of following
// them.
uint64_t FileCopyOperation::contentSize(const fs::path& path)
{
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(path, error)))
        return fs::file_size(path, error);
    uint64_t total = 0;
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !it->is_symlink(error))
            total += it->file_size(error);
    return total;
}

long FileCopyOperation::copyObjectAsync(const fs::path& sourcePath, const fs::path& destinationFolder, double statusInterval,
                                        StatusCallback callback)
{
    // A folder given with a trailing "/" is still copied under its own name.
    fs::path source = sourcePath.has_filename() ? sourcePath : sourcePath.parent_path();
    std::error_code error;
    // A joinable worker means that a copy is running or that its end has not been reported yet.
    if (!m_runLoop || m_worker.joinable())
        return EINVAL;
    // The link itself is examined, not what it points to, so a dangling link can be copied. One at
    // the target counts as existing.
    if (!fs::exists(fs::symlink_status(source, error)))
        return ENOENT;
    if (!fs::is_directory(destinationFolder, error))
        return ENOTDIR;
    auto target = destinationFolder / source.filename();
    if (fs::exists(fs::symlink_status(target, error)))
        return EEXIST;
    m_callback = std::move(callback);
    m_totalBytes = contentSize(source);
    // Weak, because the operation owns the timer and a strong pointer in its callback would keep
    // both alive.
    std::weak_ptr<FileCopyOperation> weak = self<FileCopyOperation>();
    m_statusTimer = Timer::create(statusInterval, true, [weak](Timer&) {
        if (auto operation = weak.lock())
            operation->reportRunning();
    });
    m_runLoop->addTimer(m_statusTimer, { m_mode });
    m_worker = std::thread([this, weak, source, target] { run(weak, source, target); });
    return 0;
}

void FileCopyOperation::run(std::weak_ptr<FileCopyOperation> weak, fs::path source, fs::path target)
{
    m_error = copyTree(source, target);
    if (m_cancelled)
        return;
    // Copied, since the posted work may run after the operation is gone.
    RunLoop* loop = m_runLoop;
    std::string mode = m_mode;
    // The end is told in the operation's own mode, like its progress.
    loop->post([weak, loop, mode] {
        // Registered under the operation's address, the same key that the destructor passes to
        // cancelPerforms.
        if (auto operation = weak.lock())
            loop->performAfterDelay(operation.get(), kEndKey, {}, 0, [weak] {
                if (auto operation = weak.lock())
                    operation->reportEnd();
            }, { mode });
    });
}

// Returns 0 or an errno value. It stops at the first failure and leaves what was already copied in
// place.
int FileCopyOperation::copyTree(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    // A link to a folder goes to copyFile, so the walk cannot run in circles through links.
    if (!fs::is_directory(fs::symlink_status(source, error)))
        return copyFile(source, target);
    // False without an error means that the folder already exists; that is refused, so two trees
    // are not merged.
    if (!fs::create_directory(target, error))
        return error ? error.value() : EEXIST;
    for (const auto& entry : fs::directory_iterator(source, error)) {
        if (m_cancelled)
            return ECANCELED;
        int failure = copyTree(entry.path(), target / entry.path().filename());
        if (failure)
            return failure;
    }
    return error.value();
}

int FileCopyOperation::copyFile(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(source, error))) {
        fs::copy_symlink(source, target, error);
        return error.value();
    }
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    struct stat info {};
    fstat(in, &info);
    // O_EXCL refuses a file that appeared after the earlier check. The mask drops the special
    // bits: 04755 becomes 0755.
    int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777);
    if (out < 0) {
        int failure = errno;
        ::close(in);
        return failure;
    }
    std::vector<char> buffer(kChunkSize);
    int failure = 0;
    while (!failure && !m_cancelled) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            break;
        // An interrupted read is no failure: n is -1, nothing is counted, and the loop reads
        // again.
        failure = n < 0 ? (errno == EINTR ? 0 : errno) : writeAll(out, std::string_view(buffer.data(), static_cast<size_t>(n)));
        if (!failure && n > 0)
            m_bytesCompleted += static_cast<uint64_t>(n);
    }
    ::close(in);
    // A delayed write error may show up only at close, but an earlier failure takes precedence.
    if (::close(out) != 0 && !failure)
        failure = errno;
    return m_cancelled ? ECANCELED : failure;
}

FileCopyOperation::Status FileCopyOperation::currentStatus(Stage stage) const
{
    return Status { stage, m_error.load(), static_cast<double>(m_bytesCompleted.load()), static_cast<double>(m_totalBytes) };
}

void FileCopyOperation::reportRunning()
{
    if (m_ended || !m_callback)
        return;
    // The callback may drop the owner's last reference, so this one holds the object until it
    // returns.
    auto keepAlive = self<FileCopyOperation>();
    m_callback(currentStatus(Stage::Running));
}

void FileCopyOperation::reportEnd()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_statusTimer)
        m_statusTimer->invalidate();
    // The worker posted the end as its last step, so this wait is short.
    if (m_worker.joinable())
        m_worker.join();
    auto keepAlive = self<FileCopyOperation>();
    if (m_callback)
        m_callback(currentStatus(Stage::Complete));
}

} // namespace base
