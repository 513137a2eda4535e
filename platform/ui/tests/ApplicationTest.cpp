/*
 * Drives the shared application through modal sessions, activation, hiding, termination, screen
 * changes and attention requests. A recording delegate notes the callbacks in order, and
 * notification recorders do the same for what observers see. Modal tests end their sessions with a
 * timer in the modal mode or with a modal script, since runModalForWindow blocks until something
 * answers. Two tests also set the main bundle path, which they put back at their end, and one asks
 * from a forked process whether the application counts as running.
 */
#include "ui/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WindowTestSupport.h"
#include "base/ApplicationInstanceLock.h"
#include "base/CodeBundle.h"
#include "base/RunLoop.h"
#include "base/Timer.h"
#include "ui/Panel.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using test::namesWithPrefix;
using Names = std::vector<std::string>;

// All callbacks but applicationOpenFile write to one list, so a test can compare their order as
// well as their number. `reply` is what the next termination request is answered with; a test may
// change it between requests.
class RecordingAppDelegate : public ApplicationDelegate {
public:
    std::vector<std::string> calls;
    std::vector<std::string> openedFiles;
    TerminateReply reply { TerminateReply::Now };

    TerminateReply applicationShouldTerminate(Application&) override
    {
        calls.push_back("shouldTerminate");
        return reply;
    }
    void applicationWillTerminate(Application&) override { calls.push_back("willTerminate"); }
    void applicationDidBecomeActive(Application&) override { calls.push_back("didBecomeActive"); }
    void applicationDidResignActive(Application&) override { calls.push_back("didResignActive"); }
    void applicationDidChangeScreenParameters(Application&) override { calls.push_back("didChangeScreenParameters"); }
    bool applicationOpenFile(Application&, const std::string& path) override
    {
        openedFiles.push_back(path);
        return true;
    }
};

class ApplicationTest : public test::UITest {
protected:
    void SetUp() override
    {
        // The base class resets the application, so the delegate has to be set after it.
        UITest::SetUp();
        delegate = std::make_shared<RecordingAppDelegate>();
        app().setDelegate(delegate);
    }
    std::shared_ptr<RecordingAppDelegate> delegate;
};

TEST_F(ApplicationTest, ModalSessionRunsInModalPanelModeUntilStoppedWithACode)
{
    auto window = makeWindow();
    bool defaultTimerFired = false;
    // Due at 0.5, before the stopper at 1.0, so it is overdue when the session ends. That it has
    // not fired shows that the session does not run the default mode.
    auto defaultTimer = base::Timer::scheduled(0.5, false, [&](base::Timer&) { defaultTimerFired = true; });
    std::string modeSeen;
    WindowRef modalSeen;
    auto stopper = base::Timer::create(1.0, false, [&](base::Timer&) {
        modeSeen = base::RunLoop::main()->currentMode();
        modalSeen = app().modalWindow();
        app().stopModalWithCode(42);
    });
    // This timer is what ends the session. Registered for the default mode it would not fire
    // during the session, and runModalForWindow would not return.
    base::RunLoop::main()->addTimer(stopper, { base::kModalPanelRunLoopMode });

    EXPECT_EQ(app().runModalForWindow(window), 42);
    EXPECT_EQ(modeSeen, base::kModalPanelRunLoopMode);
    EXPECT_EQ(modalSeen, window);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_FALSE(defaultTimerFired);
    EXPECT_EQ(app().modalWindow(), nullptr);

    // The default-mode timer fires once the loop is back in the default mode.
    advance(0);
    // No time needs to pass, as the timer is already overdue.
    EXPECT_TRUE(defaultTimerFired);
}

TEST_F(ApplicationTest, StopModalAndAbortModalAnswerThePlatformCodes)
{
    struct Case {
        std::function<void(Application&)> stop;
        ModalResponse expected;
    };
    const Case cases[] = {
        { [](Application& a) { a.stopModal(); }, ModalResponseCode::Stop },
        { [](Application& a) { a.abortModal(); }, ModalResponseCode::Abort },
    };
    for (const auto& c : cases) {
        // Capturing `c` by reference is fine here: the timer fires inside runModalForWindow,
        // before the loop moves on to the next case.
        auto timer = base::Timer::create(0.1, false, [&](base::Timer&) { c.stop(app()); });
        base::RunLoop::main()->addTimer(timer, { base::kModalPanelRunLoopMode });
        EXPECT_EQ(app().runModalForWindow(makeWindow()), c.expected);
    }
}

TEST_F(ApplicationTest, ModalScriptAnswersWithoutRunningTheLoop)
{
    auto window = makeWindow();
    window->setTitle("Question");
    std::string asked;
    app().setModalScript([&](Window& w) -> std::optional<ModalResponse> {
        asked = w.title();
        return ModalResponseCode::OK;
    });
    // Any turn of the loop in the modal mode long enough to reach 0.1 seconds would set this flag.
    bool modalTimerFired = false;
    auto timer = base::Timer::create(0.1, false, [&](base::Timer&) { modalTimerFired = true; });
    base::RunLoop::main()->addTimer(timer, { base::kModalPanelRunLoopMode });

    EXPECT_EQ(app().runModalForWindow(window), ModalResponseCode::OK);
    EXPECT_EQ(asked, "Question");
    EXPECT_FALSE(modalTimerFired);
}

TEST_F(ApplicationTest, ModalScriptMayStopTheSessionItself)
{
    app().setModalScript([&](Window&) -> std::optional<ModalResponse> {
        // The stop comes from within the script, and nullopt then leaves its code 1001 to stand as
        // the result.
        app().stopModalWithCode(1001);
        return std::nullopt;
    });
    EXPECT_EQ(app().runModalForWindow(makeWindow()), 1001);
    // Without a window there is no session: the script is not what answers, and the call returns
    // Abort and logs why.
    EXPECT_EQ(app().runModalForWindow(nullptr), ModalResponseCode::Abort);
    EXPECT_TRUE(log().contains("without a window"));
}

TEST_F(ApplicationTest, EventsToOtherWindowsAreHeldBackDuringAModalSession)
{
    auto other = makeWindow();
    other->makeKeyAndOrderFront();
    int clicks = 0;
    // Counts the clicks that reach a view. It accepts the first mouse so that a click counts in a
    // window that is not key too; otherwise a missing click could be due to that and not to the
    // modal session.
    class Counter : public View {
    public:
        explicit Counter(int* n) : View(Rect(0, 0, 400, 300)), count(n) { }
        void mouseDown(const Event&) override { ++*count; }
        bool acceptsFirstMouse(const Event*) override { return true; }
        int* count;
    };
    other->contentView()->addSubview(std::shared_ptr<Counter>(new Counter(&clicks)));
    auto modal = makeWindow();
    auto worksWhenModal = Panel::create(Rect(0, 0, 400, 300), WindowStyle::Titled);
    worksWhenModal->setWorksWhenModal(true);
    worksWhenModal->orderFront();
    worksWhenModal->contentView()->addSubview(std::shared_ptr<Counter>(new Counter(&clicks)));
    app().setModalScript([&](Window&) -> std::optional<ModalResponse> {
        // The click on `other` is held back and the one on the panel goes through, because the
        // panel works when modal. That makes one click out of two.
        click(other, { 50, 50 });
        click(worksWhenModal, { 50, 50 });
        return 0;
    });
    app().runModalForWindow(modal);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ApplicationTest, ActivationPostsNotificationsAndHidesPanels)
{
    base::test::NotificationRecorder notes;
    auto panel = Panel::create(Rect(0, 0, 100, 100), WindowStyle::Titled);
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    panel->orderFront();
    EXPECT_TRUE(app().isActive());

    app().deactivate();
    EXPECT_FALSE(app().isActive());
    // The panel leaves the screen with the application's active state, while the ordinary window
    // stays but is no longer key.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(app().keyWindow(), nullptr);

    app().activateIgnoringOtherApps(true);
    EXPECT_TRUE(panel->isVisible());
    // Activation gives the key state back to the window that had it before.
    EXPECT_EQ(app().keyWindow(), window);
    EXPECT_EQ(namesWithPrefix(notes, "NSApplication"),
              (Names { "NSApplicationWillResignActiveNotification", "NSApplicationDidResignActiveNotification",
                       "NSApplicationWillBecomeActiveNotification", "NSApplicationDidBecomeActiveNotification" }));
    EXPECT_EQ(delegate->calls, (Names { "didResignActive", "didBecomeActive" }));
}

TEST_F(ApplicationTest, HideAndUnhideBringBackTheWindowsInOrder)
{
    auto a = makeWindow(), b = makeWindow();
    a->orderFront();
    b->orderFront();
    app().hide();
    EXPECT_TRUE(app().isHidden());
    EXPECT_FALSE(app().isActive());
    EXPECT_TRUE(app().orderedWindows().empty());
    app().unhide();
    EXPECT_TRUE(app().isActive());
    // The list runs front to back: `b` was ordered front last, so it comes first, before hiding
    // and after.
    EXPECT_EQ(app().orderedWindows(), (std::vector<WindowRef> { b, a }));
}

TEST_F(ApplicationTest, TerminateFollowsTheDelegateAnswer)
{
    int handlerRuns = 0;
    app().setTerminationHandler([&] { ++handlerRuns; });

    delegate->reply = ApplicationDelegate::TerminateReply::Cancel;
    app().terminate();
    EXPECT_FALSE(app().isTerminated());

    delegate->reply = ApplicationDelegate::TerminateReply::Later;
    app().terminate();
    app().terminate(); // already waiting for the answer: not asked again
    EXPECT_FALSE(app().isTerminated());
    app().replyToApplicationShouldTerminate(true);
    EXPECT_TRUE(app().isTerminated());
    EXPECT_EQ(handlerRuns, 1);
    // Three requests, but two questions: one answered Cancel and one answered Later. The repeated
    // request during the wait adds none, and willTerminate comes once, after the positive reply.
    EXPECT_EQ(delegate->calls, (Names { "shouldTerminate", "shouldTerminate", "willTerminate" }));
}

TEST_F(ApplicationTest, TerminateLaterCanBeCancelled)
{
    delegate->reply = ApplicationDelegate::TerminateReply::Later;
    app().terminate();
    // A negative reply also ends the waiting, so the next terminate asks the delegate again and
    // takes its new answer.
    app().replyToApplicationShouldTerminate(false);
    EXPECT_FALSE(app().isTerminated());
    delegate->reply = ApplicationDelegate::TerminateReply::Now;
    app().terminate();
    EXPECT_TRUE(app().isTerminated());
}

// Asks in another process whether an application with `identifier` runs.
bool runsAsSeenFromAnotherProcess(const std::string& identifier)
{
    // Carries the child's one-byte answer back. If the pipe or the read fails the function returns
    // false, the same as for "not running".
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return false;
    pid_t child = ::fork();
    if (child == 0) {
        // The child leaves with _exit, so it runs neither the rest of the test nor the exit
        // handlers and destructors copied from the parent.
        const char seen = base::ApplicationInstanceLock::isRunning(identifier) ? 'y' : 'n';
        ::_exit(::write(answer[1], &seen, 1) == 1 ? 0 : 1);
    }
    ::close(answer[1]);
    char seen = 0;
    // The parent has closed its own write end first. So if the child ends without writing, read
    // returns 0 here instead of blocking.
    const bool read = ::read(answer[0], &seen, 1) == 1;
    ::close(answer[0]);
    // Waiting for the child keeps it from staying behind as a zombie; its status is not looked at.
    int status = 0;
    ::waitpid(child, &status, 0);
    return read && seen == 'y';
}

TEST_F(ApplicationTest, ARunningApplicationIsKnownByItsBundleIdentifierUntilItTerminates)
{
    constexpr const char* kIdentifier = "org.example.Viewer";
    const auto bundle = tempDir() / "Viewer.app";
    std::filesystem::create_directories(bundle / "Contents");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the bundle is used.
    std::ofstream(bundle / "Contents" / "Info.json") << R"({"CFBundleIdentifier": "org.example.Viewer"})";
    base::CodeBundle::setMainBundlePath(bundle);
    // The bundle alone does not make the application count as running; finishLaunching does.
    EXPECT_FALSE(runsAsSeenFromAnotherProcess(kIdentifier));

    app().finishLaunching();
    EXPECT_EQ(app().runningIdentifier(), kIdentifier);
    EXPECT_TRUE(runsAsSeenFromAnotherProcess(kIdentifier));
    // The identifier can be held once, so a second acquire fails even in the process that holds
    // it.
    EXPECT_FALSE(base::ApplicationInstanceLock::acquire(kIdentifier)) << "held by the application";

    app().terminate();
    EXPECT_TRUE(app().runningIdentifier().empty());
    EXPECT_FALSE(runsAsSeenFromAnotherProcess(kIdentifier));
    // The path is set for the whole process, so it is put back for the tests that follow.
    base::CodeBundle::resetMainBundlePath();
}

TEST_F(ApplicationTest, AnApplicationWithoutABundleIdentifierHoldsNone)
{
    // This bundle is not created on disk, so there is no Info.json to take an identifier from.
    base::CodeBundle::setMainBundlePath(tempDir() / "Plain.app");
    app().finishLaunching();
    EXPECT_TRUE(app().runningIdentifier().empty());
    // Without an identifier not even the lock directory is made.
    EXPECT_FALSE(std::filesystem::exists(base::ApplicationInstanceLock::directory()));
    base::CodeBundle::resetMainBundlePath();
}

TEST_F(ApplicationTest, OpenFilesGoToTheDelegateOneByOne)
{
    app().openFiles({ "/tmp/a.txt", "/tmp/b.txt" });
    EXPECT_EQ(delegate->openedFiles, (Names { "/tmp/a.txt", "/tmp/b.txt" }));
}

TEST_F(ApplicationTest, ScreenChangeIsToldToDelegateAndObservers)
{
    base::test::NotificationRecorder notes;
    useTwoScreens();
    // Setting both screens at once counts as one change: one delegate call and one notification.
    EXPECT_EQ(delegate->calls, (Names { "didChangeScreenParameters" }));
    EXPECT_EQ(namesWithPrefix(notes, "NSApplication"),
              (Names { "NSApplicationDidChangeScreenParametersNotification" }));
}

TEST_F(ApplicationTest, DockBadgeAndAttentionRequests)
{
    app().dockTile().setBadgeLabel("3");
    EXPECT_EQ(app().dockTile().badgeLabel(), "3");
    EXPECT_EQ(app().requestUserAttention(true), 0); // active: nothing to ask
    app().deactivate();
    // An inactive application gets a nonzero request number, and becoming active ends the request
    // without a cancel.
    long request = app().requestUserAttention(false);
    EXPECT_NE(request, 0);
    EXPECT_TRUE(app().hasUserAttentionRequest());
    app().activateIgnoringOtherApps(true);
    EXPECT_FALSE(app().hasUserAttentionRequest());
}

TEST_F(ApplicationTest, MainScreenIsTheScreenOfTheKeyWindow)
{
    useTwoScreens();
    // With no key window the main screen is the first in the list.
    EXPECT_EQ(Screen::mainScreen(), Screen::screens()[0]);
    // The content spans x from -1000 to -700, which lies on the second screen (-1920 to 0).
    auto window = makeWindow(Rect(-1000, 100, 300, 200));
    window->makeKeyAndOrderFront();
    EXPECT_EQ(Screen::mainScreen(), Screen::screens()[1]);
}

} // namespace
} // namespace ui
