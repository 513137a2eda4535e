/*
 * Asks for a server domain, hands it to the business layer and restarts the client so that it
 * takes effect. loadWindow creates the views with empty texts and binds the button, windowDidLoad
 * fills the texts in, and showSelf places the window and brings it to the front. A click on the
 * button then runs the whole change: set the domain, launch a new instance, end this one.
 */
#include "signin/VMOnpremChangeDomainWindowController.h"

#include "base/CodeBundle.h"
#include "business/ITNPTAppAPI.h"
#include "core/VMPTHelper.h"
#include "signin/web/WebSignInPages.h"
#include "signin/login/SignInHelpers.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

using signin_helpers::localized;

constexpr double kDomainWidth = 420;
constexpr double kDomainHeight = 170;

} // namespace

std::shared_ptr<VMOnpremChangeDomainWindowController> VMOnpremChangeDomainWindowController::create()
{
    return std::shared_ptr<VMOnpremChangeDomainWindowController>(new VMOnpremChangeDomainWindowController());
}

void VMOnpremChangeDomainWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kDomainWidth, kDomainHeight),
                                     ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    window->setReleasedWhenClosed(false);
    m_tipTextField = ui::TextField::wrappingLabelWithString({});
    m_tipTextField->setFrame(ui::Rect(20, 100, kDomainWidth - 40, 50));
    m_domainText = ui::TextField::labelWithString({});
    m_domainText->setFrame(ui::Rect(20, 66, 70, 22));
    m_inputDomainTextField = ui::TextField::textFieldWithString({});
    // The field starts 5 points after the label, which ends at 90, and is 420 - 115 = 305 wide, so
    // it ends at 400 and leaves a margin of 20.
    m_inputDomainTextField->setFrame(ui::Rect(95, 64, kDomainWidth - 115, 24));
    m_changeButton = ui::Button::buttonWithTitle({});
    m_changeButton->setFrame(ui::Rect(kDomainWidth - 110, 15, 90, 32));
    for (const ui::ViewRef& view : { ui::ViewRef(m_tipTextField), ui::ViewRef(m_domainText),
                                     ui::ViewRef(m_inputDomainTextField), ui::ViewRef(m_changeButton) })
        window->contentView()->addSubview(view);
    setWindow(window);
    ui::bindAction(m_changeButton, self<VMOnpremChangeDomainWindowController>(),
                   &VMOnpremChangeDomainWindowController::onClickChangeDomain, "onClickChangeDomain:");
}

void VMOnpremChangeDomainWindowController::windowDidLoad()
{
    window()->setTitle(localized("Change Domain"));
    m_tipTextField->setStringValue(
        localized("Once domain is changed, Meeting Client will restart to make the new domain take effect."));
    m_domainText->setStringValue(localized("Domain:"));
    m_changeButton->setTitle(localized("Change"));
}

void VMOnpremChangeDomainWindowController::showSelf()
{
    // Only the origin is replaced. It is worked out from the current size on each call, so a
    // window the user has moved returns to the centre.
    ui::Rect frame = window()->frame();
    frame.origin = web_sign_in::centredOnMainScreen(frame.size);
    window()->setFrame(frame, true);
    window()->makeKeyAndOrderFront();
}

// The domain goes to the business layer as typed: the server decides what it
// accepts, and the new instance reads it from there.
void VMOnpremChangeDomainWindowController::onClickChangeDomain()
{
    // The order matters: the domain is set before the new instance starts, because that instance
    // may read it at once, and terminate comes last because this process has to do the launching.
    if (ITNPTAppAPI* app = VMPTHelper::getPTAppApi())
        app->schedulingOperations()->SetOnPremDomain(Qor::CStringT<char>(m_inputDomainTextField->stringValue()));
    relaunch();
    if (ui::Application* application = ui::Application::sharedApplication())
        application->terminate();
}

// A new instance of this application, started before this one quits.
void VMOnpremChangeDomainWindowController::relaunch()
{
    const std::filesystem::path bundle = base::CodeBundle::mainBundlePath();
    const std::filesystem::path executable = base::CodeBundle::executablePath(bundle);
    // An empty path means that no executable was found in the bundle, so there is nothing to
    // launch.
    if (executable.empty())
        return;
    ui::Workspace::sharedWorkspace()->launchApplication(executable, {}, base::CodeBundle::bundleIdentifier(bundle));
}

void VMOnpremChangeDomainWindowController::cleanup()
{
    // A window that was never loaded has nothing to close, and the test keeps window() from being
    // called just for that.
    if (isWindowLoaded())
        window()->close();
}
