/*
 * Puts the menu bar built by loadMainMenu in place of the application's current one, keeps its
 * items up to date and carries out their actions. create leads to initMgr, which builds the items,
 * sets their first visibility and only then swaps the bars; cleanUp, which the destructor also
 * runs, swaps them back once. validateMenuItem derives titles, visibility and check marks from the
 * present state, so the actions need not touch the items themselves. The actions look up the login
 * controller, chat manager or helper at the moment of use and pass over one that is absent.
 */
#include "core/VPPTMainMenuMgr.h"

#include <filesystem>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/CodeBundle.h"
#include "base/NotificationCenter.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"
#include "ui/Workspace.h"

namespace {
// The settings entry behind "Always show meeting controls": validateMenuItem reads it for the
// check mark and onToggleMeetingControls inverts it.
constexpr const char* kMeetingControlsKey = "VelaAccessibilityNotAllowAutoHidden";
constexpr const char* kUninstallerName = "PeltoUninstaller.app";
constexpr const char* kSupportAddress = "http://support.vela.us/";

// Usage codes of the menu's actions in the usage log.
constexpr int kUsageSignedIn = 0;
constexpr int kUsageSignedOut = 1;
constexpr int kUsageJoin = 2;
constexpr int kUsageSettings = 5;
constexpr int kUsageHelp = 6;
constexpr int kUsageAbout = 7;
constexpr int kUsageFeedback = 11;

// The bridge event that tells the in-meeting module the setting changed.
constexpr int kMeetingControlsEventType = 5;
constexpr int kMeetingControlsEventSubType = 8;

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

// Gives a plain pointer without ownership, possibly null. Callers test it and fetch it anew for
// each use instead of storing it.
VPLoginWindowController* loginController()
{
    return ptmanagers::loginController().get();
}

// The edition's feedback or support page: the first edition that holds wins.
std::string feedbackPageForEdition()
{
    if (VMProductBuildMgr::isBuildForMerrin())
        return "http://support.merrin.net/";
    if (VMProductBuildMgr::isBuildForLarkspan())
        return "http://success.larkspan.com/";
    if (VMProductBuildMgr::isBuildForOX())
        return "https://cloudphone.ox.net/";
    if (VMProductBuildMgr::isBuildForBrisan())
        return "http://www.brisan.com/en/business/bundles-business-connect-support/toolbox";
    return "http://www.facebook.com/velaus";
}
} // namespace

// Setup is a separate step once the shared_ptr exists: addItem binds actions through
// self<VPPTMainMenuMgr>(), and initUIPSO is virtual, so neither belongs in the constructor.
std::shared_ptr<VPPTMainMenuMgr> VPPTMainMenuMgr::create()
{
    std::shared_ptr<VPPTMainMenuMgr> manager(new VPPTMainMenuMgr());
    manager->initMgr();
    return manager;
}

VPPTMainMenuMgr::~VPPTMainMenuMgr() { cleanUp(); }

void VPPTMainMenuMgr::initMgr()
{
    loadMainMenu();
    awakeFromNib();
    // Without an application the menu is built but not installed; m_installed stays false and
    // cleanUp then leaves the menu bar alone.
    if (ui::Application* application = ui::Application::sharedApplication()) {
        // Must be read before setMainMenu, or the bar to restore would be lost.
        m_previousMainMenu = application->mainMenu();
        application->setMainMenu(m_ptMainMenu);
        m_installed = true;
    }
}

// Sets the visibility that depends on the login and the edition. It must follow loadMainMenu,
// which fills the members used here.
void VPPTMainMenuMgr::awakeFromNib()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // Shown only for a Facebook login; a missing helper counts as none, so the item is then
    // hidden.
    m_recommendToFriends->setHidden(!(app && app->isLoginFacebook()));
    if (!VMProductBuildMgr::isBuildForVelaUs()) {
        m_checkForUpdates->setHidden(false);
        m_switchAccountMenu->setHidden(false);
    }
    // Comes last, so that an override can change what was set above.
    initUIPSO();
}

// The flag is cleared before the swap, so a second call, such as the destructor's after an
// explicit one, returns at once and cannot overwrite a menu bar installed since.
void VPPTMainMenuMgr::cleanUp()
{
    if (!m_installed)
        return;
    m_installed = false;
    if (ui::Application* application = ui::Application::sharedApplication())
        application->setMainMenu(m_previousMainMenu);
    m_previousMainMenu.reset();
}

// Returns whether the item is enabled and refreshes its appearance on the way. Known selectors are
// tried first, then two items by identity, and the rest go to the application's own validation.
// Titles are looked up on each call, so they follow what the translation gives at that time.
bool VPPTMainMenuMgr::validateMenuItem(ui::MenuItem& item)
{
    const std::string& action = item.action();
    if (action == "joinVideoCall:") {
        auto root = ptmanagers::loader();
        return root && root->canJoinByIDNow();
    }
    if (action == "signFB:") {
        VPLoginWindowController* login = loginController();
        // Without a login controller the state counts as logged out and the title becomes "Log
        // In".
        item.setTitle(localized(login && login->logged() ? "Log Out" : "Log In"));
        return true;
    }
    if (action == "switchAccount:") {
        // Only ever hides the item; showing it is left to awakeFromNib.
        if (VMProductBuildMgr::isBuildForKWM())
            item.setHidden(true);
        return true;
    }
    if (action == "provideVelaFeedback:") {
        item.setHidden(VPPTUtilHelper::sharedHelper() && VPPTUtilHelper::sharedHelper()->isFeedbackOff());
        item.setTitle(localized("Provide Vela Feedback..."));
        return true;
    }
    if (action == "about:" || action == "onQuitVela:" || action == "onHideVela:") {
        item.setTitle(localized(action == "about:" ? "About Vela" : action == "onQuitVela:" ? "Quit Vela" : "Hide Vela"));
        // For "about:" and "onQuitVela:" the first operand is already true, so they stay enabled;
        // for "onHideVela:" the application decides.
        return action != "onHideVela:" || ui::Menu::validateWithApplication(item);
    }
    if (action == "setting:")
        return true;
    if (&item == m_menuItemMeetingControls.get()) {
        item.setTitle(localized("Always show meeting controls"));
        VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
        // With no helper the check mark is off and the item is disabled, since there is no setting
        // to change.
        item.setState(util && util->getSettingsItemValueForKey(kMeetingControlsKey) ? ui::ControlState::On
                                                                                     : ui::ControlState::Off);
        return util != nullptr;
    }
    if (&item == m_editScreenshot.get()) {
        item.setTitle(localized("Screenshot"));
        auto chat = ptmanagers::chatMgr();
        const bool toChat = chat && chat->shouldShowScreenShot();
        // Hidden and disabled together, so the item is not left in the menu greyed out.
        item.setHidden(!toChat);
        return toChat;
    }
    return ui::Menu::validateWithApplication(item);
}

// With the item's key "w", true gives Command-W and false gives Command-Shift-W. Before the menu
// is built the call has no effect.
void VPPTMainMenuMgr::updateWindowCloseMenuItemKeyEquivalent(bool commandOnly)
{
    if (m_windowCloseMenu)
        m_windowCloseMenu->setKeyEquivalentModifierMask(commandOnly ? ui::Modifier::Command
                                                                    : ui::Modifier::Command | ui::Modifier::Shift);
}

// Without a log adapter the code is dropped and the action itself is unaffected.
void VPPTMainMenuMgr::logUsage(int code)
{
    if (VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance())
        log->iconTray(code, {});
}

void VPPTMainMenuMgr::about()
{
    if (VPLoginWindowController* login = loginController())
        login->showAboutDialog();
    logUsage(kUsageAbout);
}

// Checking for updates shows the about window, which offers the update.
void VPPTMainMenuMgr::check4Updates() { about(); }

void VPPTMainMenuMgr::setting()
{
    if (VPLoginWindowController* login = loginController())
        login->openSettingWindow(1);
    logUsage(kUsageSettings);
}

void VPPTMainMenuMgr::provideVelaFeedback()
{
    if (VPLoginWindowController* login = loginController())
        login->openSettingWindow(3);
    logUsage(kUsageFeedback);
}

// Opens the edition's web page instead of the settings window, yet logs the same code as
// provideVelaFeedback, so the log cannot tell the two apart.
void VPPTMainMenuMgr::giveFeedback()
{
    ui::Workspace::sharedWorkspace()->openURL(feedbackPageForEdition());
    logUsage(kUsageFeedback);
}

// Only announces the request, with this manager as the notification's sender; the joining is up to
// whoever observes the name.
void VPPTMainMenuMgr::joinVideoCall()
{
    base::NotificationCenter::defaultCenter()->post("Noti_PTDockMenuItemJoinByID", base::Value(self<VPPTMainMenuMgr>()));
    logUsage(kUsageJoin);
}

void VPPTMainMenuMgr::signFB() { signOutOrShowSignIn(false); }

void VPPTMainMenuMgr::switchAccount() { signOutOrShowSignIn(true); }

// Shared by both account items. While logged in it posts "Noti_SignOut" with the flag and logs
// code 1; the early return keeps the login window from opening as well. Otherwise the flag is
// unused, the window is shown and code 0 is logged, which therefore records the request and not a
// successful login.
void VPPTMainMenuMgr::signOutOrShowSignIn(bool switchingAccount)
{
    VPLoginWindowController* login = loginController();
    if (login && login->logged()) {
        VPPTSinkEventHandler::notifyObject("Noti_SignOut", base::Value(switchingAccount));
        logUsage(kUsageSignedOut);
        return;
    }
    if (login)
        login->showWindow();
    logUsage(kUsageSignedIn);
}

void VPPTMainMenuMgr::onHideVela()
{
    if (ui::Application* application = ui::Application::sharedApplication())
        application->hide();
}

void VPPTMainMenuMgr::onQuitVela()
{
    if (ui::Application* application = ui::Application::sharedApplication())
        application->terminate();
}

// The uninstaller lies among the main bundle's private frameworks.
void VPPTMainMenuMgr::uninstallVela()
{
    const std::filesystem::path bundle = base::CodeBundle::privateFrameworksPath(base::CodeBundle::mainBundlePath()) / kUninstallerName;
    // With an error_code the exists calls report failure as false instead of throwing, so an
    // unreadable path ends the action quietly, like a missing one.
    std::error_code error;
    if (!std::filesystem::exists(bundle, error))
        return;
    const std::filesystem::path executable = base::CodeBundle::executablePath(bundle);
    if (executable.empty() || !std::filesystem::exists(executable, error))
        return;
    ui::Workspace::sharedWorkspace()->launchApplication(executable, {});
}

void VPPTMainMenuMgr::onToggleMeetingControls()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!util)
        return;
    // The new value is stored first, so the settings window and the in-meeting module are told
    // only once it is in place.
    util->setSettingsItemBoolValueForKey(kMeetingControlsKey, !util->getSettingsItemValueForKey(kMeetingControlsKey));
    VPLoginWindowController* login = loginController();
    if (VMSettingWindowController* settings = login ? login->settingWindowController() : nullptr)
        settings->updateAccessibilityButton();
    // The payload is a fixed 0; the event says that the setting changed, not what it changed to.
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kMeetingControlsEventType,
                                                                          kMeetingControlsEventSubType, base::Value(0));
}

void VPPTMainMenuMgr::startScreenshot()
{
    if (auto chats = ptmanagers::chatMgr())
        chats->onScreenShot();
}

// A translation may point the support address elsewhere.
void VPPTMainMenuMgr::help()
{
    ui::Workspace::sharedWorkspace()->openURL(VPBundleHelper::localizedString(kSupportAddress, kSupportAddress));
    logUsage(kUsageHelp);
}

void VPPTMainMenuMgr::tellYourFriends()
{
    if (VPLoginWindowController* login = loginController())
        login->showTellYourFirends();
}
