// The About window's update check, its buttons and its life.
#include "mainwindow/VPAboutWindowController.h"

#include "VCommonUI/VMUtil.h"
#include "core/KWMPartnerLinks.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Window.h"

std::shared_ptr<VPAboutWindowController> VPAboutWindowController::create()
{
    return std::shared_ptr<VPAboutWindowController>(new VPAboutWindowController());
}

// The qualified call names this class's own cleanUp, which is the version a destructor would run
// in any case.
VPAboutWindowController::~VPAboutWindowController() { VPAboutWindowController::cleanUp(); }

void VPAboutWindowController::showAbout()
{
    showWindow();
    adjustWindowPosition();
    checkForUpdate();
}

// The loaded test comes first so that asking about visibility does not fetch a window that has not
// been built.
bool VPAboutWindowController::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }

void VPAboutWindowController::windowDidLoad()
{
    adjustWindowInfo();
    checkForUpdate();
}

void VPAboutWindowController::adjustWindowInfo() { window()->setLevel(VMUtil::getNormalWindowLevel()); }

// Centred over the meeting window when there is one, else over the main screen.
void VPAboutWindowController::adjustWindowPosition()
{
    auto root = ptmanagers::loader();
    ui::WindowRef about = window();
    // Just the origin of the calculated rectangle is used; the window keeps its size. With no
    // loader it stays where it is.
    if (root && about)
        about->setFrameOrigin(root->calcWindowInitialRect(about).origin);
}

// The tab stays on "checking" until the sign-in controller reports the
// outcome, unless the business layer answers at once that a version is ready.
void VPAboutWindowController::checkForUpdate()
{
    // Going back to this page first clears the result of an earlier check when the window is
    // opened again.
    selectTab(kCheckingTab);
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    if (app && app->checkforUpdates())
        selectTab(kNewVersionTab);
}

void VPAboutWindowController::selectTab(const char* identifier)
{
    // Before the window is loaded there is no tab view, and the request is dropped.
    if (m_tabView)
        m_tabView->selectTabViewItemWithIdentifier(base::Value(identifier));
}

// Returns an empty string when there is no tab view, no selected page or an identifier that is not
// a string.
std::string VPAboutWindowController::selectedTab() const
{
    ui::TabViewItemRef item = m_tabView ? m_tabView->selectedTabViewItem() : nullptr;
    return item && item->identifier().isString() ? item->identifier().stringValue() : std::string();
}

void VPAboutWindowController::clickUpdateButton()
{
    // A download already under way is brought forward instead of a second one being started. The
    // About window closes in both cases.
    if (!UpdateNowAction::bringRunningDownloadForward())
        m_updateNow.startUpdate();
    close();
}

void VPAboutWindowController::clickWhatNewButton()
{
    // The window closes even when there is no login controller to show the update window.
    close();
    if (auto login = ptmanagers::loginController())
        login->showUpdateWindow();
}

void VPAboutWindowController::clickPrivacyPolicyButton() { kwm_partner::openPrivacyPage(); }

void VPAboutWindowController::clickCopyrightTermsButton() { kwm_partner::openTermsPage(); }

// Also called by the destructor, so after an explicit call it runs a second time and has to
// tolerate that.
void VPAboutWindowController::cleanUp()
{
    m_updateNow.cleanUp();
    close();
}
