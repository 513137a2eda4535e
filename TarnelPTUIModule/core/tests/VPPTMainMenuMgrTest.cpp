// The pre-meeting menu bar: installed in place of the host's and given back,
// its items shown, enabled and retitled at every validation, and its actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "core/VMOrderFrontByShortcuts.h"
#include "core/VPLoader.h"
#include "core/VPPTMainMenuMgr.h"
#include "core/VPPTUtilHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "core/PTManagers.h"
#include "mainwindow/VPAboutWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "core/tests/PTRootTestSupport.h"
#include "ui/Application.h"
#include "ui/Window.h"
#include "ui/WindowController.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// Exercises the pre-meeting menu bar by validating its menus and sending item actions, then reads
// the effects from recorded API calls, posted notifications, a shared log, the events sent to the
// meeting side and the key window. The fixture puts a host menu in place before it creates the
// menu manager, so that there is something to give back at clean-up. Item titles, visibility and
// ticks are refreshed by validation, so tests call openMenus() after each change of state and
// before they look. The later tests use the same fixture to walk the key focus through windows.
class RecordingMeetingSide final : public VMUIInterfaceBridgeDataProtocol {
public:
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        // Each event becomes one text of type, subtype and integer value, so type 5, subtype 8 and
        // value 0 read "5 8 0".
        events.push_back(std::to_string(type) + " " + std::to_string(subType) + " " + std::to_string(param.intValue()));
    }
    std::vector<std::string> events;
};

// A window controller whose answer to the shortcut question is fixed at creation. The focus walk
// meets it through the window it is attached to.
class ShortcutController final : public ui::WindowController, public VMOrderFrontByShortcuts {
public:
    static std::shared_ptr<ShortcutController> create(bool can)
    {
        auto controller = std::shared_ptr<ShortcutController>(new ShortcutController());
        controller->m_can = can;
        return controller;
    }
    bool canOrderFrontByShortcuts() override { return m_can; }

private:
    bool m_can { true };
};

class VPPTMainMenuMgrTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        hostMenu = ui::Menu::create("host");
        // The host's menu must be the main menu before the manager is created below, since this is
        // the one that cleanUp() has to bring back.
        app().setMainMenu(hostMenu);
        login().setSettingWindowController(settings);
        // The sign-in window the module showed at start goes out of the way.
        if (ui::WindowRef window = login().window())
            window->orderOut();
        menus = VPPTMainMenuMgr::create();
        // Entries written during set-up are dropped, so that a test can compare the whole log with
        // what its own action caused.
        log->clear();
    }
    void TearDown() override
    {
        // The manager goes first, while the application whose menu bar it replaced is still there.
        menus.reset();
        // The edition is set through a static call and would outlast the test, so the one that
        // sets "KWM" must not leave it to the next.
        VMProductBuildMgr::setEdition("base");
        PreMeetingTest::TearDown();
    }

    // The module's own sign-in controller; its settings window, not built
    // yet, is a recording one.
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    // Signs in as far as the main window, or (false) not.
    void setSignedIn(bool signedIn)
    {
        // Creating the main window is what makes logged() true. With false nothing is changed: the
        // assertion below merely demands that an earlier step has already signed out.
        if (signedIn && !login().logged())
            login().createMainWindow();
        ASSERT_EQ(login().logged(), signedIn);
    }
    bool signInWindowShown()
    {
        // There may be no window at all, which counts as not shown.
        ui::WindowRef window = login().window();
        return window && window->isVisible();
    }
    ui::MenuItem& item(const std::string& key)
    {
        auto found = menus->itemForKey(key);
        EXPECT_NE(found, nullptr) << key;
        return *found;
    }
    // Validates every menu as an opening does.
    void openMenus()
    {
        for (const auto& top : menus->ptMainMenu()->items())
            if (top->hasSubmenu())
                top->submenu()->update();
    }
    size_t usage(int32_t code)
    {
        // A call counts when its first argument is the code and its second is an empty text. One
        // with the same code and some text is left out.
        size_t count = 0;
        for (const auto& call : calls().calls(&ITNPTAppUICommandLogAPI::IconTray))
            if (call.arg<0>() == code && call.arg<1>().str().empty())
                ++count;
        return count;
    }
    // A new window titled `title`, made key.
    ui::WindowRef window(const char* title)
    {
        // Windows made one after another each take the key state, so after A, B and C the key
        // window is C until a test changes it.
        auto made = makeWindow();
        made->setTitle(title);
        made->makeKeyAndOrderFront();
        return made;
    }
    std::string keyTitle() { return app().keyWindow() ? app().keyWindow()->title() : std::string("none"); }

    // Declared before the settings recorder, whose initialiser takes this log. Members are
    // initialised in the order of declaration, so swapping the two would hand over an empty
    // pointer.
    RootLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>(log, "settings");
    ui::MenuRef hostMenu;
    std::shared_ptr<VPPTMainMenuMgr> menus;
};

TEST_F(VPPTMainMenuMgrTest, TheMenuBarIsTheModulesUntilCleanUpGivesTheHostsBackOnce)
{
    EXPECT_EQ(app().mainMenu(), menus->ptMainMenu());
    menus->cleanUp();
    EXPECT_EQ(app().mainMenu(), hostMenu);
    // The bar is emptied so that a second restore by the destructor would show, as the host's menu
    // would be back.
    app().setMainMenu(nullptr);
    menus.reset();
    EXPECT_EQ(app().mainMenu(), nullptr) << "the release does not put it back a second time";
}

TEST_F(VPPTMainMenuMgrTest, SignOutAndSwitchAccountWhileSignedInOrSignedOut)
{
    // The title column is that of the "Log Out" item in each row, also where "Switch Account" is
    // the item sent. The posted "param" tells the two apart while signed in: false for a plain
    // sign-out, true for a switch. Signed out, both post nothing and are counted under code 0
    // instead of 1.
    const struct {
        bool signedIn;
        const char* key;
        const char* title;
        std::vector<base::Dictionary> posted;
        int usageCode;
    } cases[] = {
        { true, "Log Out", "Log Out", { base::Dictionary { { "param", false } } }, 1 },
        { true, "Switch Account", "Log Out", { base::Dictionary { { "param", true } } }, 1 },
        { false, "Log Out", "Log In", {}, 0 },
        { false, "Switch Account", "Log In", {}, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.signedIn ? " signed in" : " signed out"));
        // The signed-in rows come first. The action of the second one signs out, which the third
        // row relies on because setSignedIn(false) does not do it.
        setSignedIn(c.signedIn);
        // Put out of sight first, so that a visible sign-in window afterwards can be credited to
        // the action.
        if (ui::WindowRef window = login().window())
            window->orderOut();
        openMenus();
        EXPECT_EQ(item("Log Out").title(), c.title);
        // Made right before the action, so that it hears no earlier sign-out.
        base::test::NotificationRecorder signOut({ "Noti_SignOut" });
        // Rows share their codes and the recorded calls pile up, so the row is judged by the
        // increase: exactly one more.
        const size_t before = usage(c.usageCode);

        item(c.key).sendAction();
        std::vector<base::Dictionary> posted;
        for (const auto& notification : signOut.notifications())
            posted.push_back(*notification.userInfo());
        EXPECT_EQ(posted, c.posted);
        // Signed in, the posted sign-out brings the sign-in window back itself.
        if (!c.signedIn) {
            EXPECT_TRUE(signInWindowShown()) << "signed out, the sign-in window shows";
        }
        EXPECT_EQ(usage(c.usageCode), before + 1);
    }
}

TEST_F(VPPTMainMenuMgrTest, ItemsFollowEditionPolicyAndCallStatusAtEveryOpening)
{
    VMProductBuildMgr::setEdition("KWM");
    // Shown by hand first. If it is hidden after the opening, the validation did that and not the
    // construction of the menu.
    item("Switch Account").setHidden(false);
    openMenus();
    EXPECT_TRUE(item("Switch Account").isHidden()) << "KWM hides it at every opening";

    openMenus();
    EXPECT_FALSE(item("Provide Vela Feedback...").isHidden());
    ptApp().setPolicies(true, false, false);
    openMenus();
    EXPECT_TRUE(item("Provide Vela Feedback...").isHidden()) << "policy switched feedback off";

    // Call status 2 disables joining and 0 enables it again, which shows that the status is asked
    // afresh at each opening rather than remembered.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 2 });
    openMenus();
    EXPECT_FALSE(item("Join Meeting...").isEnabled());
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 0 });
    openMenus();
    EXPECT_TRUE(item("Join Meeting...").isEnabled());
    EXPECT_FALSE(item("Screenshot").isEnabled()) << "no chat in front";
}

TEST_F(VPPTMainMenuMgrTest, AlwaysShowMeetingControlsFlipsTheSettingAndTellsTheMeeting)
{
    auto meeting = std::make_shared<RecordingMeetingSide>();
    // The bridge is shared by the whole process, so the recorder is taken out again at the end of
    // the test.
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(meeting);
    VPPTUtilHelper& util = *VPPTUtilHelper::sharedHelper();
    // The stored value is not assumed. Both expectations below derive from it: if it was false,
    // the action makes it true and the item must be ticked.
    const bool before = util.getSettingsItemValueForKey("VelaAccessibilityNotAllowAutoHidden");

    item("Always show meeting controls").sendAction();
    EXPECT_EQ(util.getSettingsItemValueForKey("VelaAccessibilityNotAllowAutoHidden"), !before);
    EXPECT_EQ(*log, std::vector<std::string> { "updateAccessibilityButton settings" });
    EXPECT_EQ(meeting->events, std::vector<std::string> { "5 8 0" });
    // The tick is read after a validation, which brings the item in line with the changed setting.
    openMenus();
    EXPECT_EQ(item("Always show meeting controls").state(), before ? ui::ControlState::Off : ui::ControlState::On);
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(nullptr);
}

TEST_F(VPPTMainMenuMgrTest, CloseKeyEquivalentUpdatesAndSmallActions)
{
    // With true the item closes on Command alone, and with false Shift is added to it.
    menus->updateWindowCloseMenuItemKeyEquivalent(true);
    EXPECT_EQ(menus->windowCloseMenu()->keyEquivalentModifierMask(), ui::Modifier::Command);
    menus->updateWindowCloseMenuItemKeyEquivalent(false);
    EXPECT_EQ(menus->windowCloseMenu()->keyEquivalentModifierMask(), ui::Modifier::Command | ui::Modifier::Shift);

    item("Check for Updates...").sendAction();
    ASSERT_NE(login().aboutWindowController(), nullptr);
    ASSERT_TRUE(login().aboutWindowController()->window());
    EXPECT_TRUE(login().aboutWindowController()->window()->isVisible()) << "checking shows the about window";
    EXPECT_EQ(usage(7), 1u);

    // Starting an uninstaller would add a running application, so an unchanged number shows that
    // nothing was launched.
    const size_t running = ui::Workspace::sharedWorkspace()->runningApplications().size();
    menus->uninstallVela();
    EXPECT_EQ(ui::Workspace::sharedWorkspace()->runningApplications().size(), running) << "no uninstaller, no launch";
}

// The walk of the focus through the windows, on the same fixture.
using MoveFocusTest = VPPTMainMenuMgrTest;

// The sheet S hangs on B, so the walk starts as if B were key: C comes next, then it wraps to A,
// then B. S is never chosen although it is a visible window.
TEST_F(MoveFocusTest, FromASheetTheWalkGoesOnFromItsParentAndNeverChoosesASheet)
{
    auto a = window("A");
    auto b = window("B");
    auto c = window("C");
    auto sheet = makeWindow(ui::Rect(0, 0, 200, 100));
    sheet->setTitle("S");
    b->beginSheet(sheet);
    sheet->makeKeyAndOrderFront();
    ASSERT_EQ(keyTitle(), "S");

    menus->onSwitchWindow();
    EXPECT_EQ(keyTitle(), "C");
    menus->onSwitchWindow();
    EXPECT_EQ(keyTitle(), "A");
    menus->onSwitchWindow();
    EXPECT_EQ(keyTitle(), "B") << "the sheet is skipped";
}

TEST_F(MoveFocusTest, ASingleWindowWrapsToItselfAndAMinimisedOneComesBack)
{
    auto a = window("A");
    menus->onSwitchWindow();
    EXPECT_EQ(keyTitle(), "A");

    auto b = window("B");
    // Making B took the key state, so A has to get it back for the walk to start there and arrive
    // at the minimised B.
    a->makeKeyAndOrderFront();
    b->miniaturize();
    menus->onSwitchWindow();
    EXPECT_EQ(keyTitle(), "B");
    EXPECT_FALSE(b->isMiniaturized());
}

TEST_F(MoveFocusTest, AWindowWhoseControllerRefusesIsSkipped)
{
    auto a = window("A");
    auto b = window("B");
    auto c = window("C");
    auto refusing = ShortcutController::create(false);
    // Attaching the controller to B is what lets the walk find its refusal. From A the next window
    // would be B, and the walk goes on to C instead.
    refusing->setWindow(b);
    a->makeKeyAndOrderFront();

    menus->onSwitchWindow();
    EXPECT_EQ(keyTitle(), "C");
}

} // namespace
} // namespace ptui::test
