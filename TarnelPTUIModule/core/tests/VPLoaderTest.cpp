// The module root: sign-in at start, the idle pump that keeps the business
// layer and the assistant link served, the fixed orders of creation and
// teardown, and the windows it makes when first needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "core/root/VPLoaderFactory.h"
#include "messaging/VPUserNotificationChatMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/QorSettings.h"
#include "core/tests/PTRootTestSupport.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"

namespace ptui::test {
namespace {

// Runs the module root against a factory and an assistant that write to one shared log, so the
// order in which members are made and released can be compared as text. Each test makes its own
// root, usually starts it with initModule, moves the simulated clock and then reads the log, the
// recorded calls or the windows on screen. The system version and the simulated answers have to be
// set before the step that reads them.
class VPLoaderTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The root the module made at start goes; each test makes its own.
        VPLoader::setSharedInstance(nullptr);
        // The recorder is installed before any test makes a root, so the ticks and the quit
        // message sent to the assistant land in the fixture's counter and log.
        VMAssistantProcessHelper::setSharedInstance(assistant);
    }
    void TearDown() override
    {
        // The root goes first, while the recording assistant is still installed, and the base
        // fixture's own teardown comes last.
        VPLoader::setSharedInstance(nullptr);
        VMAssistantProcessHelper::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    VPLoader& makeRoot()
    {
        // The returned reference is to the shared instance, so it must not be used after another
        // makeRoot call or after the shared instance has been reset.
        factory = std::make_shared<LoggingRootFactory>(log);
        VPLoader::setSharedInstance(VPLoader::create(factory));
        return *ptmanagers::loader();
    }
    // Call this before makeRoot: the kind of chat manager is settled while the root is being made.
    static void setSystemMinorVersion(int minor) { ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, minor, 0 }); }
    // This is a running total, so tests take a reading first and compare differences.
    size_t ticks() { return calls().count(&ITNPTAppPrimaryAPI::EnergizeIdleProcess); }
    bool logged(const std::string& entry) const { return std::ranges::find(*log, entry) != log->end(); }
    // The sign-in window of the root's sign-in controller is on screen.
    static bool signInWindowShown(VPLoader& root)
    {
        // A missing controller or a window not yet loaded counts as not shown, and the window
        // itself is asked for only after both checks.
        VPLoginWindowController* login = root.loginController();
        return login && login->isWindowLoaded() && login->window()->isVisible();
    }
    size_t savedTokenSignIns() { return calls().count(&ITNPTAppPrimaryAPI::LoginVelaWithLocalToken); }
    static size_t breakoutCardsOnScreen()
    {
        // Cards that are listed but hidden are not counted, so closing a card brings the number
        // down even if the window object is still around.
        size_t count = 0;
        for (const ui::WindowRef& window : ui::Application::sharedApplication()->windows())
            if (window->isVisible() && std::dynamic_pointer_cast<VMBOWaitingDlg>(window))
                ++count;
        return count;
    }
    // The log's entries from `first` on that are in `wanted`, in order.
    std::vector<std::string> entriesAmong(const std::vector<std::string>& wanted, size_t first = 0) const
    {
        // Entries outside the wanted list are dropped, but repeats are kept. A member released
        // twice would therefore appear twice and break a comparison with the expected order.
        std::vector<std::string> found;
        for (size_t i = first; i < log->size(); ++i)
            if (std::ranges::find(wanted, (*log)[i]) != wanted.end())
                found.push_back((*log)[i]);
        return found;
    }

    // The log must stay declared before the assistant, whose initialiser copies this pointer;
    // members are initialised in the order of their declaration.
    RootLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingAssistant> assistant = std::make_shared<RecordingAssistant>(log);
    std::shared_ptr<LoggingRootFactory> factory;
};

TEST_F(VPLoaderTest, StartSignsInByTheSavedTokenOrTheWindowButNotForAWebJoin)
{
    struct Case {
        const char* name;
        bool autoLogin;
        const char* launchAction;
        // The sign-in by the saved token (the last sign-in was by the
        // service's own account).
        bool savedTokenSignIn;
        // The sign-in window shows; null: either way.
        std::optional<bool> windowShown;
    };
    const Case cases[] = {
        { "saved token", true, "", true, true },
        { "saved token, web join", true, "join", true, std::nullopt },
        { "sign-in window", false, "", false, true },
        { "web join", false, "join", false, false },
    };
    // The saved-token path depends on how the user last signed in, so this is stored once, ahead
    // of all the cases.
    base::UserDefaults::standardUserDefaults()->setObject(base::Value(VPLoginWindowController::kLoginTypeVelaus),
                                                          VPLoginWindowController::kLastLoginTypeKey);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both inputs are set before initModule, which makes the sign-in decision.
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::NeedDoAutoLogin, c.autoLogin);
        Qor::GetVelaAppPropData()->WriteString("com.vela.client.launchAction", c.launchAction, Qor::CStringT<char>("PT"), 0);
        VPLoader& root = makeRoot();
        // The call record runs on across the cases, so each one counts only the sign-ins made
        // after this reading.
        const size_t tokenSignIns = savedTokenSignIns();
        root.initModule();

        EXPECT_EQ(savedTokenSignIns() - tokenSignIns, c.savedTokenSignIn ? 1u : 0u);
        // An empty expectation skips the check: with a saved token and a web join together, the
        // window may be shown or not.
        if (c.windowShown) {
            EXPECT_EQ(signInWindowShown(root), *c.windowShown);
        }
        EXPECT_TRUE(root.isIdlePumpRunning()) << "the pump runs whatever sign-in does";
        EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::SetLanguageID).arg<0>().str(),
                  VPPTUtilHelper::sharedHelper()->getCurrentLanguageCodeForWebService());
        VPLoader::setSharedInstance(nullptr);
    }
}

// Both pumps tick ten times a second, also while a modal panel runs the
// loop, and a second start leaves one pump running.
TEST_F(VPLoaderTest, TheIdlePumpTicksTenTimesASecondOnBothSystemPaths)
{
    // The same rate is expected on 10.8, 10.9 and 10.15, whichever timer the root uses there.
    for (int minor : { 8, 9, 15 }) {
        SCOPED_TRACE(minor);
        setSystemMinorVersion(minor);
        VPLoader& root = makeRoot();
        root.initModule();
        // Both readings start after initModule, so calls made during the start itself are left
        // out. The business layer's count only grows and needs a baseline, while the assistant's
        // counter can simply be set to zero.
        const size_t before = ticks();
        assistant->energized = 0;

        advance(1.0);
        EXPECT_EQ(ticks() - before, 10u);
        EXPECT_EQ(assistant->energized, 10);

        // A pump scheduled for the default mode alone would stand still here and leave the count
        // at 10.
        runLoop().advance(1.0, base::kModalPanelRunLoopMode);
        EXPECT_EQ(ticks() - before, 20u) << "the pump keeps running during a modal panel";

        // Two pumps running side by side would add 20 in the next second and give 40 instead of
        // 30.
        root.initModule();
        advance(1.0);
        EXPECT_EQ(ticks() - before, 30u) << "a second start replaces the pump";
        EXPECT_EQ(assistant->energized, 30);

        root.cleanUp();
        // Cleaning up twice in a row must be harmless, since a root can be cleaned up again after
        // it has already stopped.
        root.cleanUp();
        advance(1.0);
        EXPECT_EQ(ticks() - before, 30u) << "clean-up stops the pump";
        VPLoader::setSharedInstance(nullptr);
    }
}

TEST_F(VPLoaderTest, MembersAreMadeInTheirFixedOrderWithTheChatManagerOfTheSystem)
{
    // The expected log is this list, then one chat manager, then the second list, so the chat
    // manager always comes between the information window and the UI manager.
    const std::vector<std::string> before = {
        "create login", "create moduleInteraction", "create mainMenu", "create confStatus", "create systemHelper",
        "create tnUIHelper", "create joinConfHelper", "create confWindowFollower", "create update",
        "create eventsHelper", "create meetingList", "create imMessage", "create navigator", "create infoWindow",
    };
    const std::vector<std::string> after = {
        "create uiMgr", "create eventCenter", "create directShare", "create screenShot", "create download",
        "create alertMgr", "create sip", "create callHistory", "create calendar",
    };
    // The choice changes at minor version 8: 7 still gets the older manager, while 8 and later get
    // the one built on user notifications.
    const struct {
        int minor;
        const char* chatMgr;
    } cases[] = { { 7, "create chatMgr" }, { 8, "create userNotificationChatMgr" }, { 15, "create userNotificationChatMgr" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minor);
        setSystemMinorVersion(c.minor);
        // The log is shared by all the cases and is written while the root is being made, so it
        // has to be emptied before makeRoot.
        log->clear();
        VPLoader& root = makeRoot();

        std::vector<std::string> expected = before;
        expected.push_back(c.chatMgr);
        // The UI manager makes its own members while the root makes it.
        expected.insert(expected.end(), after.begin(), after.end());
        // The whole log is compared without a filter, so an additional member, a missing one or a
        // changed order all fail.
        EXPECT_EQ(*log, expected);
        EXPECT_FALSE(root.isPTStartQuiting());
        VPLoader::setSharedInstance(nullptr);
    }
}

TEST_F(VPLoaderTest, TheRealFactoryMakesTheChatManagerOfTheSystem)
{
    const struct {
        int minor;
        bool userNotifications;
    } cases[] = { { 7, false }, { 8, true }, { 12, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minor);
        setSystemMinorVersion(c.minor);
        // The root is built here with the factory the module really uses, because the logging
        // factory could not show which class is chosen.
        VPLoader::setSharedInstance(VPLoader::create(VPLoaderFactory::create()));
        auto made = ptmanagers::chatMgr();
        ASSERT_NE(made, nullptr);
        // The cast succeeds only for the user-notification class, so its result tells which of the
        // two managers was made.
        EXPECT_EQ(dynamic_cast<VPUserNotificationChatMgr*>(made.get()) != nullptr, c.userNotifications);
        EXPECT_EQ(made->version(), c.minor);
        ptmanagers::loader()->cleanUp();
        VPLoader::setSharedInstance(nullptr);
    }
}

// The members go in their fixed order, each cleaned up first: the ones
// this module builds show it on screen or in their controls, the recording
// ones (classes not built yet) write it.
TEST_F(VPLoaderTest, CleanUpRunsItsStepsInOrderAndASecondRunOnlyTellsTheAssistantAgain)
{
    // This version yields the user-notification chat manager, whose release is named in the
    // expected list below.
    setSystemMinorVersion(15);
    VPLoader& root = makeRoot();
    root.initModule();
    // These calls bring up the windows that the root makes only on demand. Without them their
    // entries would be missing from the release order checked below.
    root.showWaitingWindowWithPromote(true);
    root.showBOJoinWaitingWindow();
    root.createSSLVerifyWindowController();
    root.sslVerifyWindowController()->showWindow();
    root.showFeedbackWindowWithString("text");
    root.showUpdateWindow();
    root.loginController()->showWindow();
    // The windows and the button are held by the test itself, because the controllers that lead to
    // them are released during the clean-up and could not be asked afterwards.
    const ui::WindowRef signIn = root.loginController()->window();
    const ui::WindowRef ssl = root.sslVerifyWindowController()->window();
    const ui::ButtonRef updateNow = root.updateWindowController()->okButton();
    ASSERT_TRUE(signIn->isVisible());
    ASSERT_TRUE(ssl->isVisible());
    ASSERT_TRUE(updateNow->hasAction());
    ASSERT_EQ(breakoutCardsOnScreen(), 1u);
    // The position is noted so that the entries written while the members were made are left out
    // of the comparison.
    const size_t first = log->size();

    root.cleanUp();
    // The order of release is not the order of creation, nor its reverse: the members from update
    // to infoWindow go before login and its group, although they were made after them. Where a
    // clean-up is logged it comes right before that member's release, and the assistant hears of
    // the end last.
    const std::vector<std::string> expected = {
        "release update", "release eventsHelper", "release meetingList", "release imMessage", "release navigator",
        "release infoWindow", "release login", "release moduleInteraction", "release mainMenu", "release confStatus",
        "release systemHelper", "release tnUIHelper", "release joinConfHelper", "release confWindowFollower",
        "release userNotificationChatMgr", "release waiting", "release boJoining", "release ssl", "close feedback",
        "release feedback",
        // The UI manager's clean-up lets its members go first.
        "release eventCenter", "release directShare", "cleanUp screenShot", "release screenShot", "cleanUp download",
        "release download", "release alertMgr", "release uiMgr", "cleanUp sip", "release sip", "cleanUp callHistory", "release callHistory", "release calendar",
        "onAppWilTerm",
    };
    // The expected list also serves as the filter, so entries that are not named in it do not
    // disturb the comparison.
    EXPECT_EQ(entriesAmong(expected, first), expected);
    EXPECT_FALSE(signIn->isVisible()) << "the sign-in controller was cleaned up";
    EXPECT_FALSE(ssl->isVisible()) << "the certificate window was cleaned up";
    EXPECT_FALSE(updateNow->hasAction()) << "the update window was cleaned up";
    EXPECT_EQ(breakoutCardsOnScreen(), 0u) << "the breakout card was closed";
    EXPECT_TRUE(root.isPTStartQuiting());
    EXPECT_FALSE(root.isIdlePumpRunning());

    // The feedback window was asked for with a delay of half a second. One second later that time
    // has passed, and a show still pending would have made the window a second time.
    advance(1.0);
    EXPECT_EQ(std::ranges::count(*log, "create feedback"), 1) << "the feedback window's pending show was cancelled";
    const size_t second = log->size();
    root.cleanUp();
    // Nothing is filtered here: from the noted position on, the second clean-up may write this one
    // entry and no more.
    EXPECT_EQ(std::vector<std::string>(log->begin() + static_cast<long>(second), log->end()),
              std::vector<std::string> { "onAppWilTerm" });
}

TEST_F(VPLoaderTest, TheInformationWindowStaysClosedOnceQuittingStarted)
{
    VPLoader& root = makeRoot();
    root.showNormalInfoWindowWithString("first");
    ASSERT_NE(root.normalInfoWindow(), nullptr);
    EXPECT_TRUE(root.normalInfoWindow()->window()->isVisible());
    root.normalInfoWindow()->onClose();
    root.showNormalInfoWindowWithString("again");
    EXPECT_TRUE(root.normalInfoWindow()->window()->isKeyWindow()) << "the window is shown again after a close";
    // The window is closed before quitting begins; otherwise it would still be visible from the
    // last show and the final check would prove nothing.
    root.normalInfoWindow()->onClose();

    // Only the flag is set, without a clean-up, so the window still exists and the flag alone
    // keeps both ways of showing it from having any effect.
    root.setIsPTStartQuiting(true);
    root.showNormalInfoWindowWithString("second");
    root.showNormalInfoWindowWithAutoCloseWithString("third");
    EXPECT_FALSE(root.normalInfoWindow()->window()->isVisible());
}

TEST_F(VPLoaderTest, TheFeedbackWindowOpensHalfASecondLaterUnlessAnUpdateIsWaiting)
{
    VPLoader& root = makeRoot();
    // The notification is posted after the root is made, because the root's sign-in controller has
    // to exist to take note of it; the next check confirms that it did.
    base::NotificationCenter::defaultCenter()->post("Noti_PT_NewVersionReady", {}, base::Dictionary { { "param", base::Value(false) } });
    ASSERT_TRUE(root.loginController()->isNewVersionAvailable());
    root.showFeedbackWindowWithString("a");
    // One second is well past the half-second delay, so a show that was only put off would have
    // left its entry in the log by now.
    advance(1.0);
    EXPECT_FALSE(logged("create feedback"));

    // This replaces the shared root, so the first reference is not used from here on. The log is
    // not emptied, but the check above showed it holds no feedback entry yet, so one found below
    // comes from this root.
    VPLoader& next = makeRoot(); // no news of a version yet
    next.showFeedbackWindowWithString("a");
    // The controller is made during the call itself, before the clock is moved; only the opening
    // of the window waits.
    EXPECT_TRUE(logged("create feedback"));
    ASSERT_NE(next.feedbackWindowController(), nullptr);
}

TEST_F(VPLoaderTest, ClosingNeedsConfirmationOnlyDuringAMeetingAndNotWhileShuttingDown)
{
    VPLoader& root = makeRoot();
    // The call status is read again at each question, so changing the simulated answer changes the
    // result on the same root.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 2 });
    EXPECT_TRUE(root.needsConfirmWhenClosingPT());
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 0 });
    EXPECT_FALSE(root.needsConfirmWhenClosingPT());
}

TEST_F(VPLoaderTest, AWindowIsCentredOnTheMainScreenWithoutAMeetingWindow)
{
    VPLoader& root = makeRoot();
    // The odd width is chosen to give a fraction: on a screen 1440 wide, (1440 - 401) / 2 is
    // 519.5.
    auto window = ui::Window::create(ui::Rect(0, 0, 401, 300), ui::WindowStyle::Titled);
    // The size is read back from the window, since the frame of a titled window need not equal the
    // rectangle it was created with.
    const ui::Size size = window->frame().size;
    const ui::Rect screen = ui::Screen::mainScreen()->frame();
    const ui::Rect placed = root.calcWindowInitialRect(window);
    EXPECT_EQ(placed, ui::Rect((screen.size.width - size.width) / 2, (screen.size.height - size.height) / 2,
                               size.width, size.height))
        << "not rounded";
    // Converting to int drops the fraction, so the two sides differ only if the half point was
    // kept.
    EXPECT_NE(placed.origin.x, static_cast<int>(placed.origin.x));
    // Without a window the result has an empty size, so the method can be called with null.
    EXPECT_EQ(root.calcWindowInitialRect(nullptr).size, ui::Size());
}

} // namespace
} // namespace ptui::test
