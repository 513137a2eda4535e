#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace base {

// Which applications of the user run, by application identifier
// ("org.example.Viewer"): a running application holds a lock on a file named
// after its identifier in a folder private to the user, and any process of
// the user can ask whether that lock is held. The system releases the lock
// with the process that holds it, however the process ends, so an application
// that crashed never seems to run. A query takes no lock itself, so it never
// keeps an application from acquiring its own.
//
// The lock belongs to the open file: a child forked without exec shares it
// with its parent until either lets go. The lock files stay in the folder
// (empty files); removing one could split a later holder from a later asker.
class ApplicationInstanceLock {
public:
    // The user's folder of lock files.
    static std::filesystem::path directory();

    // Holds the lock for `identifier` until the object goes. Null, with the
    // reason logged, when the identifier is not a single file name (empty,
    // "." or "..", with "/" or NUL, too long), when the folder is not private
    // to the user, or when the lock is held already (by another process or by
    // another holder in this one).
    static std::unique_ptr<ApplicationInstanceLock> acquire(std::string_view identifier);
    // True while some holder has the lock for `identifier`; false for an
    // identifier that acquire() refuses.
    static bool isRunning(std::string_view identifier);

    ~ApplicationInstanceLock();
    ApplicationInstanceLock(const ApplicationInstanceLock&) = delete;
    ApplicationInstanceLock& operator=(const ApplicationInstanceLock&) = delete;

    const std::string& identifier() const { return m_identifier; }

private:
    ApplicationInstanceLock(std::string identifier, int fd);

    std::string m_identifier;
    int m_fd;
};

} // namespace base
