/*
 * Tests starting a program, learning of its end and signalling programs by name, first with real
 * processes and then with a fake backend the test controls. In both cases the end arrives as a
 * notification on the main run loop, so a test has to run the loop before it looks at the
 * recorder. The termination status has the form waitpid() gives and is read with the same macros.
 */
#include "base/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/test/FakeChildProcesses.h"
#include "base/test/NotificationRecorder.h"
#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"

namespace {

using base::ChildProcess;

class ChildProcessTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Created after the base set-up and destroyed before the base tear-down, so the recorder
        // exists only while the platform fixture is up.
        m_ends = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> { base::kChildProcessDidTerminateNotification });
    }
    void TearDown() override
    {
        m_ends.reset();
        PlatformTest::TearDown();
    }
    std::unique_ptr<base::test::NotificationRecorder> m_ends;
};

TEST_F(ChildProcessTest, AProgramThatExitsIsSeenToEndOnTheMainRunLoopWithItsStatus)
{
    auto process = ChildProcess::create("/bin/sh", { "-c", "exit 3" });
    ASSERT_TRUE(process->launch());
    EXPECT_GT(process->processIdentifier(), 0);

    // The program ends in its own time, so the loop is run until the notification is there; one
    // pass might be too early.
    ASSERT_TRUE(base::test::runUntil([&] { return m_ends->count() == 1; }));
    // The notification carries the process object itself, which lets an observer tell several
    // processes apart.
    EXPECT_EQ(m_ends->last()->object().identity(), process.get());
    ASSERT_TRUE(process->terminationStatus());
    EXPECT_TRUE(WIFEXITED(*process->terminationStatus()));
    EXPECT_EQ(WEXITSTATUS(*process->terminationStatus()), 3);
    EXPECT_FALSE(process->isRunning());
    // Once a process has been reaped, the system may give its number to another one.
    EXPECT_FALSE(process->terminate()) << "an ended process is never signalled";
}

TEST_F(ChildProcessTest, AMissingProgramDoesNotLaunch)
{
    auto process = ChildProcess::create(tempDir() / "nothing-here", {});
    EXPECT_FALSE(process->launch());
    EXPECT_EQ(process->processIdentifier(), 0);
    EXPECT_FALSE(process->isRunning());
    // Gives a notification posted by mistake the chance to arrive before the recorder is checked.
    runLoop().runPending();
    EXPECT_TRUE(m_ends->empty());
}

// The program runs under a name of its own, so that no other process of the
// user (another test's, another program's) is touched.
TEST_F(ChildProcessTest, TerminatingByNameSignalsOnlyTheUsersProcessesOfThatName)
{
    // Three letters and at most six digits stay within the 15 bytes Linux keeps of a process's
    // command name.
    const std::string name = "vct" + std::to_string(::getpid() % 1000000);
    const auto program = tempDir() / name;
    std::filesystem::copy_file("/bin/sleep", program);
    auto process = ChildProcess::create(program, { "60" });
    ASSERT_TRUE(process->launch());
    // The new process has its name once it has started the program.
    ASSERT_TRUE(base::test::runUntil([&] { return !ChildProcess::backend().processesNamed(name).empty(); }));

    // The count is of processes signalled. The end comes later, by SIGTERM and not by an exit
    // code; after it the same call finds none.
    EXPECT_EQ(ChildProcess::terminateProcessesNamed(name), 1);
    ASSERT_TRUE(base::test::runUntil([&] { return m_ends->count() == 1; }));
    ASSERT_TRUE(process->terminationStatus());
    EXPECT_TRUE(WIFSIGNALED(*process->terminationStatus()));
    EXPECT_EQ(WTERMSIG(*process->terminationStatus()), SIGTERM);
    EXPECT_EQ(ChildProcess::terminateProcessesNamed(name), 0);
    EXPECT_EQ(ChildProcess::terminateProcessesNamed(""), 0);
}

TEST_F(ChildProcessTest, AFakeProcessEndsWhenTheTestSaysOnTheNextPassOfTheRunLoop)
{
    auto fake = base::test::FakeChildProcesses::install();
    auto process = ChildProcess::create("/opt/Tool", { "" });
    ASSERT_TRUE(process->launch());
    ASSERT_EQ(fake->launches().size(), 1u);
    EXPECT_EQ(fake->launches()[0].program, "/opt/Tool");
    EXPECT_EQ(fake->launches()[0].arguments, std::vector<std::string> { "" });
    EXPECT_EQ(process->processIdentifier(), fake->lastPid());

    // The plain code 2 passed in is wrapped into a wait status, which WEXITSTATUS unpacks again
    // below.
    fake->exit(process->processIdentifier(), 2);
    EXPECT_TRUE(m_ends->empty()) << "the end is posted, not told from inside the test's call";
    runLoop().runPending();
    ASSERT_EQ(m_ends->count(), 1u);
    EXPECT_EQ(WEXITSTATUS(*process->terminationStatus()), 2);
}

TEST_F(ChildProcessTest, AFakeProcessTerminatedByNameEndsBySignalAndAFailingLaunchGivesNoProcess)
{
    auto fake = base::test::FakeChildProcesses::install();
    auto tool = ChildProcess::create("/opt/Tool", {});
    auto other = ChildProcess::create("/opt/Other", {});
    ASSERT_TRUE(tool->launch());
    ASSERT_TRUE(other->launch());

    // The name is compared with the last part of the program's path, so /opt/Tool matches and
    // /opt/Other keeps running.
    EXPECT_EQ(ChildProcess::terminateProcessesNamed("Tool"), 1);
    runLoop().runPending();
    EXPECT_EQ(fake->signalsOf(tool->processIdentifier()), std::vector<int> { SIGTERM });
    EXPECT_TRUE(WIFSIGNALED(*tool->terminationStatus()));
    EXPECT_TRUE(other->isRunning());

    // Affects launches from here on; a refused one leaves the process number at 0, as for a
    // missing program.
    fake->setLaunchesFail(true);
    auto failing = ChildProcess::create("/opt/Tool", {});
    EXPECT_FALSE(failing->launch());
    EXPECT_EQ(failing->processIdentifier(), 0);
}

TEST_F(ChildProcessTest, AProcessObjectGoneBeforeItsEndPostsNothing)
{
    auto fake = base::test::FakeChildProcesses::install();
    auto process = ChildProcess::create("/opt/Tool", {});
    ASSERT_TRUE(process->launch());
    // The number has to be saved first, because the fake process outlives the object that is
    // dropped on the next line.
    const pid_t pid = process->processIdentifier();
    process.reset();
    fake->exit(pid);
    runLoop().runPending();
    EXPECT_TRUE(m_ends->empty());
}

} // namespace
