/*
 * Checks that a lock named after an application identifier has one holder at a time, within a
 * process and between processes. A forked helper takes the lock in another process and reports
 * over one pipe whether it got it; closing a second pipe, or SIGKILL, ends it. The tests ask and
 * acquire from their own process before, during and after the helper's life. The last two cover
 * refused identifiers and the state of the folder the locks lie in.
 */
#include "base/ApplicationInstanceLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr const char* kViewer = "org.example.Viewer";

// Another process that tries to acquire the lock for an identifier, says over
// a pipe whether it got it, and holds it until it is told to end (or killed).
class LockHolderProcess {
public:
    // A killed holder runs no release code, so its lock has to come free through the end of the
    // process alone.
    enum class End { ReleasesAndExits, IsKilled };

    explicit LockHolderProcess(const char* identifier)
    {
        // Both pipes must exist before the fork, which is how the child inherits them. On failure
        // m_pid stays -1 and started() is false.
        if (::pipe2(m_answer, O_CLOEXEC) != 0 || ::pipe2(m_end, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        // The parent then closes the child's ends. If it kept the write end of m_answer,
        // acquired() would block forever on a child that died without answering.
        if (m_pid == 0)
            runChild(identifier);
        ::close(m_answer[1]);
        ::close(m_end[0]);
    }
    ~LockHolderProcess()
    {
        // The check also keeps -1 away from kill(), where it means all processes the user may
        // signal.
        if (m_pid > 0)
            end(End::IsKilled);
        ::close(m_answer[0]);
    }

    bool started() const { return m_pid > 0; }
    // True when the other process holds the lock, false when it was refused.
    bool acquired()
    {
        // The child writes a single byte, so ask once: a second read would wait until the child is
        // gone and then give false.
        char answer = 0;
        return ::read(m_answer[0], &answer, 1) == 1 && answer == 'y';
    }
    // Ends the other process and waits until it has gone.
    void end(End how)
    {
        // The signal precedes the close; otherwise the child could see the end of the pipe first
        // and release the lock in the orderly way.
        if (how == End::IsKilled)
            ::kill(m_pid, SIGKILL);
        ::close(m_end[1]);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    // The child must close its own copy of m_end[1], because a pipe reports its end only once all
    // write ends are closed. Leaving through _exit() skips the exit handlers and buffered output
    // copied from the parent.
    [[noreturn]] void runChild(const char* identifier)
    {
        ::close(m_answer[0]);
        ::close(m_end[1]);
        auto lock = ApplicationInstanceLock::acquire(identifier);
        const char answer = lock ? 'y' : 'n';
        if (::write(m_answer[1], &answer, 1) != 1)
            ::_exit(1);
        // Until the test closes its end of the pipe.
        char ignored;
        while (::read(m_end[0], &ignored, 1) > 0) {
        }
        // _exit() runs no destructors, so the release has to be explicit.
        lock.reset();
        ::_exit(0);
    }

    pid_t m_pid { -1 };
    int m_answer[2] { -1, -1 };
    int m_end[2] { -1, -1 };
};

class ApplicationInstanceLockTest : public test::PlatformTest { };

TEST_F(ApplicationInstanceLockTest, AnotherProcessRunsWhileItHoldsTheLockAndNotOnceItHasEnded)
{
    for (auto how : { LockHolderProcess::End::ReleasesAndExits, LockHolderProcess::End::IsKilled }) {
        const bool killed = how == LockHolderProcess::End::IsKilled;
        EXPECT_FALSE(ApplicationInstanceLock::isRunning(kViewer));
        LockHolderProcess viewer(kViewer);
        ASSERT_TRUE(viewer.started());
        ASSERT_TRUE(viewer.acquired());
        EXPECT_TRUE(ApplicationInstanceLock::isRunning(kViewer)) << "killed: " << killed;
        EXPECT_TRUE(ApplicationInstanceLock::isRunning(kViewer)) << "asking takes nothing from the holder";
        EXPECT_FALSE(ApplicationInstanceLock::acquire(kViewer)) << "a second instance is refused";
        EXPECT_FALSE(ApplicationInstanceLock::isRunning("org.example.Other"));

        viewer.end(how);
        EXPECT_FALSE(ApplicationInstanceLock::isRunning(kViewer)) << "killed: " << killed;
        // The acquired lock is a temporary, released when the statement ends, so the next round
        // starts with the identifier free.
        EXPECT_TRUE(ApplicationInstanceLock::acquire(kViewer)) << "free again";
    }
}

TEST_F(ApplicationInstanceLockTest, AnotherProcessCannotAcquireWhatThisOneHolds)
{
    auto lock = ApplicationInstanceLock::acquire(kViewer);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->identifier(), kViewer);
    LockHolderProcess second(kViewer);
    ASSERT_TRUE(second.started());
    EXPECT_FALSE(second.acquired());
    // The child was forked while this process held the lock; its exit must not take that lock
    // away.
    second.end(LockHolderProcess::End::ReleasesAndExits);
    EXPECT_TRUE(ApplicationInstanceLock::isRunning(kViewer));
}

TEST_F(ApplicationInstanceLockTest, HoldersInOneProcessExcludeEachOtherUntilReleased)
{
    auto first = ApplicationInstanceLock::acquire(kViewer);
    ASSERT_TRUE(first);
    EXPECT_FALSE(ApplicationInstanceLock::acquire(kViewer));
    EXPECT_TRUE(log().contains("org.example.Viewer runs already"));
    auto other = ApplicationInstanceLock::acquire("org.example.Other");
    EXPECT_TRUE(other) << "identifiers are independent";
    first.reset();
    EXPECT_FALSE(ApplicationInstanceLock::isRunning(kViewer));
    EXPECT_TRUE(ApplicationInstanceLock::isRunning("org.example.Other"));
    EXPECT_TRUE(ApplicationInstanceLock::acquire(kViewer));
}

TEST_F(ApplicationInstanceLockTest, RefusesIdentifiersThatAreNoSingleFileName)
{
    // The explicit length 3 keeps the zero byte inside the string, and 300 letters exceed the 255
    // bytes Linux file systems usually allow in a name.
    const std::string cases[] = { "", ".", "..", "org/example", "../escape", std::string("a\0b", 3), std::string(300, 'a') };
    for (const auto& identifier : cases) {
        log().clear();
        EXPECT_FALSE(ApplicationInstanceLock::acquire(identifier)) << identifier;
        EXPECT_FALSE(ApplicationInstanceLock::isRunning(identifier)) << identifier;
        EXPECT_TRUE(log().contains("not an application identifier")) << identifier;
    }
    EXPECT_FALSE(fs::exists(ApplicationInstanceLock::directory().parent_path() / "escape"));
}

TEST_F(ApplicationInstanceLockTest, UsesOnlyAFolderPrivateToTheUser)
{
    auto folder = ApplicationInstanceLock::directory();
    fs::create_directories(tempDir() / "elsewhere");
    // This throws if the path exists, so directory() must name the folder without creating it.
    fs::create_directory_symlink(tempDir() / "elsewhere", folder);
    EXPECT_FALSE(ApplicationInstanceLock::acquire(kViewer));
    EXPECT_FALSE(ApplicationInstanceLock::isRunning(kViewer));
    EXPECT_TRUE(log().contains("not a private folder"));
    EXPECT_TRUE(fs::is_empty(tempDir() / "elsewhere"));

    // Removes the link itself, not the folder it points to. A real folder with mode 0777 follows,
    // which acquire() accepts after narrowing it to 0700.
    fs::remove(folder);
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
    EXPECT_TRUE(ApplicationInstanceLock::acquire(kViewer));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "narrowed to the user";
}

} // namespace
} // namespace base
