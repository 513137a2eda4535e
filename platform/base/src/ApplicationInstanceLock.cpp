#include "base/ApplicationInstanceLock.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/StandardPaths.h"

namespace base {

namespace {

constexpr const char* kLogCategory = "application-lock";
constexpr const char* kFolderName = "application-locks";

// The whole file, for a lock that belongs to the open file (not to the
// process), so that two holders in one process exclude each other as two
// processes do.
struct flock wholeFileLock(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

// The lock file of `identifier` in the user's private folder; nullopt, with
// the reason logged, when there is none. A folder that another user could
// have made is never trusted, not even for a question.
std::optional<std::filesystem::path> lockFile(std::string_view identifier)
{
    if (!StandardPaths::isSingleName(identifier)) {
        Log::error(kLogCategory, "not an application identifier: \"" + std::string(identifier) + "\"");
        return std::nullopt;
    }
    auto folder = ApplicationInstanceLock::directory();
    std::string error;
    if (!StandardPaths::preparePrivateFolder(folder, error)) {
        Log::error(kLogCategory, error);
        return std::nullopt;
    }
    return folder / identifier;
}

std::string errnoText(int error) { return std::strerror(error); }

} // namespace

std::filesystem::path ApplicationInstanceLock::directory() { return StandardPaths::userRuntimeFolder(kFolderName); }

std::unique_ptr<ApplicationInstanceLock> ApplicationInstanceLock::acquire(std::string_view identifier)
{
    auto file = lockFile(identifier);
    if (!file)
        return nullptr;
    int fd = ::open(file->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::error(kLogCategory, "cannot open " + file->string() + ": " + errnoText(errno));
        return nullptr;
    }
    auto lock = wholeFileLock(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        int reason = errno;
        ::close(fd);
        if (reason == EAGAIN || reason == EACCES)
            Log::info(kLogCategory, std::string(identifier) + " runs already");
        else
            Log::error(kLogCategory, "cannot lock " + file->string() + ": " + errnoText(reason));
        return nullptr;
    }
    return std::unique_ptr<ApplicationInstanceLock>(new ApplicationInstanceLock(std::string(identifier), fd));
}

bool ApplicationInstanceLock::isRunning(std::string_view identifier)
{
    auto file = lockFile(identifier);
    if (!file)
        return false;
    int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    auto lock = wholeFileLock(F_WRLCK);
    bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

ApplicationInstanceLock::ApplicationInstanceLock(std::string identifier, int fd)
    : m_identifier(std::move(identifier))
    , m_fd(fd)
{
}

// Closing the file releases the lock.
ApplicationInstanceLock::~ApplicationInstanceLock() { ::close(m_fd); }

} // namespace base
