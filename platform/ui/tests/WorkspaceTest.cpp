/*
 * Checks how the shared Workspace opens addresses and files, launches and tracks applications,
 * posts notifications and finds the handlers of a URL scheme, and how beeps are counted. Many
 * tests use real child processes: a small shell script, found first on PATH, writes its arguments
 * to a file in the temporary directory, and the test reads them back. Others install a callback
 * that takes the place of the process and records what it is asked. The workspace and the
 * environment are shared by the whole test program, so changes to PATH are undone after each test.
 */
#include "ui/Workspace.h"
#include "ui/Beep.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "base/test/PlatformTest.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

class WorkspaceTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, which a std::string can't be built from. The
        // value is copied because a later setenv may invalidate the pointer.
        m_oldPath = path ? path : "";
    }
    void TearDown() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        PlatformTest::TearDown();
    }

    static Workspace& workspace() { return *Workspace::sharedWorkspace(); }

    // A fake opener program first on PATH that writes its arguments, each
    // followed by a NUL, to a file.
    void installFakeOpener(const char* program = Workspace::kOpenerProgram)
    {
        fs::create_directories(tempDir() / "bin");
        fs::path script = tempDir() / "bin" / program;
        // The shell's printf repeats its format for each argument, so "launch" and "/x" are
        // written as launch, NUL, /x, NUL. NUL can't occur inside an argument, which makes the
        // split exact even with spaces or newlines. The temporary stream closes the file at the
        // end of this statement, before the script can be run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << recordPath().string() << "'\n";
        // Without the execute bit the search along PATH would pass the script over.
        chmod(script.c_str(), 0755);
        // The script's folder goes in front so that it wins over an installed program of the same
        // name; the old PATH stays behind it for everything else.
        setenv("PATH", ((tempDir() / "bin").string() + ":" + m_oldPath).c_str(), 1);
    }
    fs::path recordPath() const { return tempDir() / "argv"; }

    // Waits for the opener child to end, then reads the arguments it got.
    std::vector<std::string> openerArguments()
    {
        // Takes the status of whichever child ends first, so it has to be called once after each
        // successful open, with no other child running. Waiting before reading also makes sure
        // that the script has finished writing.
        int status = 0;
        EXPECT_GT(waitpid(-1, &status, 0), 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream in(recordPath(), std::ios::binary);
        std::vector<std::string> arguments;
        // Each argument ends with a NUL, so the last one leaves no empty string behind it, while
        // an argument that is itself empty is kept.
        for (std::string argument; std::getline(in, argument, '\0');)
            arguments.push_back(argument);
        return arguments;
    }

    // Installs a recording opener.
    std::vector<OpenRequest>& recordRequests()
    {
        // Takes the place of the opener process. Returning true makes the request count as opened.
        // The returned list is the fixture's own, so a test can take the reference first and see
        // later requests in it.
        workspace().setOpener([this](const OpenRequest& r) {
            m_requests.push_back(r);
            return true;
        });
        return m_requests;
    }

private:
    std::string m_oldPath;
    std::vector<OpenRequest> m_requests;
};

TEST_F(WorkspaceTest, OpenUrlHandsTheAddressToXdgOpenAsOneArgumentWithoutAShell)
{
    installFakeOpener();
    // Spaces, quotes, semicolons, backquotes and $( ) would be split or run by a shell, so an
    // unchanged single argument shows that none was involved. The last address has no slashes
    // after its scheme and must pass as well.
    const char* urls[] = {
        "https://example.com/a b; $(rm -rf x) 'quote'",
        "mailto:someone@example.com?subject=Hi & \"you\" `id` | cat > /tmp/nothing",
        "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture",
    };
    for (const char* url : urls) {
        // A failed open ends the test here, since openerArguments would have no child to wait for.
        // Each round reaps its child before the next starts, and the script overwrites the record,
        // so rounds don't mix.
        ASSERT_TRUE(workspace().openURL(url)) << url;
        EXPECT_EQ(openerArguments(), std::vector<std::string> { url });
    }
}

TEST_F(WorkspaceTest, OpenFileAndRevealGiveTheFileOrItsFolder)
{
    installFakeOpener();
    fs::create_directories(tempDir() / "my folder");
    fs::path file = tempDir() / "my folder" / "report; rm -rf ~.txt";
    std::ofstream(file) << "x";

    ASSERT_TRUE(workspace().openFile(file));
    EXPECT_EQ(openerArguments(), std::vector<std::string> { file.string() });
    // Revealing hands over the parent folder, not the file itself.
    ASSERT_TRUE(workspace().selectFile(file));
    EXPECT_EQ(openerArguments(), std::vector<std::string> { (tempDir() / "my folder").string() });
}

TEST_F(WorkspaceTest, OpenFileWithAnApplicationLaunchesItsDesktopEntryOnTheFile)
{
    installFakeOpener(Workspace::kApplicationOpenerProgram);
    const fs::path dataHome = tempDir() / "data";
    fs::create_directories(dataHome / "applications");
    const fs::path entry = dataHome / "applications" / "org.example.Mail.desktop";
    // The identifier given to openFile is this entry's file name without ".desktop", looked up in
    // the "applications" folder of the data directory.
    std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=Mail\nExec=mail %f\n";
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    const char* oldDirs = std::getenv("XDG_DATA_DIRS");
    // Copied before the setenv calls below, which may invalidate the pointers. Those are later
    // compared with null only, to tell a variable that was unset from one that was empty.
    const std::string savedHome = oldHome ? oldHome : "", savedDirs = oldDirs ? oldDirs : "";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    // Points at a folder that doesn't exist, so that entries installed on the machine can't be
    // found and change the result.
    setenv("XDG_DATA_DIRS", (tempDir() / "none").c_str(), 1);
    fs::path file = tempDir() / "invite $(id).ics";
    std::ofstream(file) << "x";

    ASSERT_TRUE(workspace().openFile(file, "org.example.Mail"));
    EXPECT_EQ(openerArguments(), (std::vector<std::string> { "launch", entry.string(), file.string() }));
    // Neither refusal starts a child, so there is nothing to wait for after these two calls.
    EXPECT_FALSE(workspace().openFile(file, "org.example.Missing")) << "not installed";
    EXPECT_FALSE(workspace().openFile(tempDir() / "gone.ics", "org.example.Mail")) << "no file";

    auto& requests = recordRequests();
    // No desktop entry exists for this identifier, yet the call succeeds: an installed opener gets
    // the request without the lookup that failed for the missing application above.
    EXPECT_TRUE(workspace().openFile(file, "org.example.Other"));
    EXPECT_EQ(requests, (std::vector<OpenRequest> { { OpenRequest::Kind::File, file.string(), "org.example.Other" } }));
    oldHome ? setenv("XDG_DATA_HOME", savedHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldDirs ? setenv("XDG_DATA_DIRS", savedDirs.c_str(), 1) : unsetenv("XDG_DATA_DIRS");
}

TEST_F(WorkspaceTest, MissingOpenerProgramFailsWithAnError)
{
    fs::create_directories(tempDir() / "empty");
    // PATH is replaced, not extended, so that an xdg-open installed on the machine isn't found.
    // The failed start must show in the return value of openURL itself, not just in the log.
    setenv("PATH", (tempDir() / "empty").c_str(), 1);
    EXPECT_FALSE(workspace().openURL("https://example.com"));
    EXPECT_TRUE(log().contains("cannot start xdg-open"));
}

TEST_F(WorkspaceTest, RecorderSeesRequestsAndBadTargetsAreRefused)
{
    auto& requests = recordRequests();
    std::ofstream(tempDir() / "a.txt") << "a";
    EXPECT_TRUE(workspace().openURL("https://example.com/?q=1"));
    // The "." in the path has to be gone from the request: the expected list holds the plain path.
    EXPECT_TRUE(workspace().openFile(tempDir() / "." / "a.txt"));
    EXPECT_TRUE(workspace().selectFile(tempDir() / "a.txt"));
    // In turn: empty, no colon, a scheme that starts with a dash and so could be read as an
    // option, one that starts with a digit, and an empty scheme. They must be refused before the
    // opener is asked, which is why the list below holds just the three good requests.
    for (const char* bad : { "", "not an address", "-e:x", "1http://x", "://x" })
        EXPECT_FALSE(workspace().openURL(bad)) << bad;
    EXPECT_FALSE(workspace().openFile(tempDir() / "missing.txt"));
    EXPECT_FALSE(workspace().selectFile(""));

    std::vector<OpenRequest> expected {
        { OpenRequest::Kind::URL, "https://example.com/?q=1" },
        { OpenRequest::Kind::File, (tempDir() / "a.txt").string() },
        { OpenRequest::Kind::Reveal, (tempDir() / "a.txt").string() },
    };
    EXPECT_EQ(requests, expected);
}

TEST_F(WorkspaceTest, LaunchedApplicationIsARealChildProcess)
{
    auto app = workspace().launchApplication("/bin/sh", { "-c", "exit 3" });
    ASSERT_TRUE(app);
    EXPECT_GT(app->processIdentifier(), 0);
    // With no identifier given, the program's file name serves: "/bin/sh" gives "sh".
    EXPECT_EQ(app->bundleIdentifier(), "sh");
    // This is the raw wait status, not the exit code, so it has to go through the W macros before
    // it is compared with 3.
    int status = app->waitUntilExit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    EXPECT_TRUE(app->isTerminated());
    // Once a child has been waited for, the system may give its process number to another process,
    // and a signal would then hit the wrong one.
    EXPECT_FALSE(app->terminate()) << "an ended process is never signalled";
}

TEST_F(WorkspaceTest, RunningApplicationsByIdentifierUntilTheyEnd)
{
    // Sleeps long enough to be still running during the lookups; the test ends it itself and
    // doesn't wait out the 30 seconds.
    auto app = workspace().launchApplication("/bin/sleep", { "30" }, "com.example.helper");
    ASSERT_TRUE(app);
    auto found = workspace().runningApplicationsWithBundleIdentifier("com.example.helper");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], app);
    EXPECT_TRUE(workspace().runningApplicationsWithBundleIdentifier("com.example.other").empty());

    EXPECT_TRUE(app->terminate());
    // The status shows that terminate sent SIGTERM. The application leaves the running list once
    // its end has been waited for.
    int status = app->waitUntilExit();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_TRUE(workspace().runningApplicationsWithBundleIdentifier("com.example.helper").empty());
}

TEST_F(WorkspaceTest, ActivatingARunningApplicationIsAnnouncedUntilItEnds)
{
    // Listens on the workspace's own notification centre, where activations are posted.
    base::test::NotificationRecorder activations({ RunningApplication::kDidActivateNotification }, nullptr,
                                                 &workspace().notificationCenter());
    auto app = workspace().launchApplication("/bin/sleep", { "30" });
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->activateWithOptions(RunningApplication::kActivateAllWindows));
    // Has to hold before the first notification is read on the next line.
    ASSERT_EQ(activations.count(), 1u);
    const base::Dictionary info = *activations.notifications()[0].userInfo();
    EXPECT_EQ(info[RunningApplication::kApplicationKey].objectAs<RunningApplication>(), app);
    EXPECT_EQ(info[RunningApplication::kActivationOptionsKey].longLongValue(), 1);

    app->forceTerminate();
    // The signal only asks for the end; waiting makes sure that the application has ended before
    // it is activated again.
    app->waitUntilExit();
    EXPECT_FALSE(app->activateWithOptions(RunningApplication::kActivateAllWindows));
    EXPECT_EQ(activations.count(), 1u) << "an ended application is not activated";
}

// An application's end says whether it succeeded: status 0 does, another
// status or a signal does not; before its end there is no answer.
TEST_F(WorkspaceTest, AnEndedApplicationSaysWhetherItExitedSuccessfully)
{
    auto succeeding = workspace().launchApplication("/bin/sh", { "-c", "exit 0" });
    auto failing = workspace().launchApplication("/bin/sh", { "-c", "exit 3" });
    auto killed = workspace().launchApplication("/bin/sleep", { "30" });
    ASSERT_TRUE(succeeding && failing && killed);
    // Asked of the sleeping child alone: the two shells may have ended by now, so their answer at
    // this point would depend on timing.
    EXPECT_EQ(killed->exitedSuccessfully(), std::nullopt);
    succeeding->waitUntilExit();
    failing->waitUntilExit();
    killed->forceTerminate();
    killed->waitUntilExit();
    EXPECT_EQ(succeeding->exitedSuccessfully(), true);
    EXPECT_EQ(failing->exitedSuccessfully(), false);
    EXPECT_EQ(killed->exitedSuccessfully(), false);
}

TEST_F(WorkspaceTest, ALauncherIsAskedInsteadOfStartingAProcessUntilRemoved)
{
    std::vector<std::string> launched;
    // The callback holds a reference to the local list, so it must be removed before this test
    // returns. Its null result is what launchApplication hands back.
    workspace().setLauncher([&](const std::filesystem::path& path, const std::vector<std::string>& arguments,
                                const std::string& identifier) -> RunningApplicationRef {
        launched.push_back(path.string() + " " + std::to_string(arguments.size()) + " " + identifier);
        return nullptr;
    });
    EXPECT_EQ(workspace().launchApplication("/bin/sh", { "-c", "exit 3" }), nullptr);
    EXPECT_EQ(workspace().launchApplication("/bin/sleep", { "30" }, "com.example.helper"), nullptr);
    // Each record is path, number of arguments and identifier. The first launch gave no
    // identifier, so "sh" shows that the default is filled in before the launcher is asked.
    EXPECT_EQ(launched, (std::vector<std::string> { "/bin/sh 2 sh", "/bin/sleep 1 com.example.helper" }));
    EXPECT_TRUE(workspace().runningApplications().empty()) << "nothing was started";

    workspace().setLauncher(nullptr);
    auto app = workspace().launchApplication("/bin/sh", { "-c", "exit 0" });
    ASSERT_TRUE(app);
    app->waitUntilExit();
    // Still two: the real launch after the removal didn't go through the callback.
    EXPECT_EQ(launched.size(), 2u);
}

TEST_F(WorkspaceTest, LaunchingAMissingProgramFails)
{
    // A program that can't be started gives null at once, not an application that ends with an
    // error status.
    EXPECT_EQ(workspace().launchApplication(tempDir() / "no-such-program", {}), nullptr);
    EXPECT_TRUE(log().contains("cannot launch"));
}

TEST_F(WorkspaceTest, WorkspaceNotificationsStayOnItsOwnCentre)
{
    // An empty list of names records every notification posted on this centre, so an extra one
    // would show up in the comparison too.
    base::test::NotificationRecorder onWorkspace({}, nullptr, &workspace().notificationCenter());
    base::test::NotificationRecorder onDefault;
    for (const char* name : { kWorkspaceWillPowerOffNotification, kWorkspaceDidWakeNotification, kWorkspaceActiveSpaceDidChangeNotification })
        workspace().notificationCenter().post(name);
    EXPECT_EQ(onWorkspace.names(), (std::vector<std::string> { "NSWorkspaceWillPowerOffNotification", "NSWorkspaceDidWakeNotification",
                                                               "NSWorkspaceActiveSpaceDidChangeNotification" }));
    EXPECT_TRUE(onDefault.empty());
}

// The alert sound is counted, so that callers can tell it sounded.
TEST(BeepTest, EachBeepCountsOnceAndTheCountResets)
{
    // The count is shared by the whole program, so beeps from earlier tests have to be cleared
    // first.
    resetBeepCount();
    beep();
    beep();
    EXPECT_EQ(beepCount(), 2u);
    resetBeepCount();
    EXPECT_EQ(beepCount(), 0u);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// xdg-mime is asked with the scheme's MIME type as one argument; its answer's
// desktop entries come back; a failing or missing xdg-mime and a text that is
// not a scheme answer none (and the latter never reaches xdg-mime).
TEST_F(WorkspaceTest, ApplicationsForASchemeComeFromXdgMime)
{
    fs::create_directories(tempDir() / "bin");
    const fs::path script = tempDir() / "bin" / Workspace::kMimeQueryProgram;
    // The script records its arguments, then answers by the third one: "talk" gets a desktop
    // entry, "bad" exits with 2, and another scheme such as "silent" gets no output and status 0.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << recordPath().string() << "'\n"
                          << "case \"$3\" in x-scheme-handler/talk) printf 'org.example.Talk.desktop\\n' ;;"
                          << " x-scheme-handler/bad) exit 2 ;; esac\n";
    chmod(script.c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    setenv("PATH", ((tempDir() / "bin").string() + ":" + (oldPath ? oldPath : "")).c_str(), 1);

    EXPECT_EQ(workspace().applicationsForURLScheme("talk"), std::vector<std::string> { "org.example.Talk.desktop" });
    // The record is read without waiting for a child first: the query needs the program's output
    // for its answer, so it has already finished.
    std::ifstream in(recordPath(), std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(in, argument, '\0');)
        arguments.push_back(argument);
    EXPECT_EQ(arguments, (std::vector<std::string> { "query", "default", "x-scheme-handler/talk" }));
    EXPECT_TRUE(workspace().applicationsForURLScheme("silent").empty()) << "nothing registered";
    EXPECT_TRUE(workspace().applicationsForURLScheme("bad").empty()) << "xdg-mime failed";

    // Removed so that a record found after the loop could only come from a bad scheme that was
    // passed on.
    fs::remove(recordPath());
    for (const char* notAScheme : { "", "talk; rm -rf x", "-talk", "1talk", "ta lk", "talk:" })
        EXPECT_TRUE(workspace().applicationsForURLScheme(notAScheme).empty()) << notAScheme;
    EXPECT_FALSE(fs::exists(recordPath())) << "xdg-mime was never asked about a bad scheme";

    fs::remove(script);
    EXPECT_TRUE(workspace().applicationsForURLScheme("talk").empty());
    EXPECT_TRUE(log().contains("cannot ask xdg-mime"));
}

TEST_F(WorkspaceTest, ASchemeHandlerQueryIsAskedInsteadUntilRemoved)
{
    std::vector<std::string> asked;
    // Stands in for xdg-mime and keeps each scheme it is asked about. It refers to the local list,
    // so it too must be removed before the test ends.
    workspace().setSchemeHandlerQuery([&](std::string_view scheme) {
        asked.emplace_back(scheme);
        return std::vector<std::string> { "a.desktop", "b.desktop" };
    });
    // Digits, plus, dot and dash are allowed after the first letter. The text with a space is
    // refused before the callback is asked, so one scheme is recorded.
    EXPECT_EQ(workspace().applicationsForURLScheme("x-talk+v1.2").size(), 2u);
    EXPECT_TRUE(workspace().applicationsForURLScheme("no scheme").empty());
    EXPECT_EQ(asked, std::vector<std::string> { "x-talk+v1.2" });
    workspace().setSchemeHandlerQuery(nullptr);
    fs::create_directories(tempDir() / "empty");
    // With the callback gone the query turns to xdg-mime again; a PATH with just an empty folder
    // keeps an installed one from answering.
    setenv("PATH", (tempDir() / "empty").c_str(), 1);
    EXPECT_TRUE(workspace().applicationsForURLScheme("x-talk").empty());
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
} // namespace ui
