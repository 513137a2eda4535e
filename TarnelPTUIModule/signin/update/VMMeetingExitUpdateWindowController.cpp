/*
 * Extends the shared update prompt with a line of text from the caller and a checkbox whose state
 * is kept in the user defaults. loadWindow adds both to the common window before the shared setup
 * runs. Declining the update closes the prompt and, in one case, also starts quitting the client.
 */
#include "signin/VMMeetingExitUpdateWindowController.h"

#include "base/UserDefaults.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "signin/VPLoginWindowController.h"
#include "signin/login/SignInHelpers.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/Window.h"

using signin_helpers::localized;

namespace {
constexpr ui::Size kExitPromptWindowSize { 520, 380 };
}

std::shared_ptr<VMMeetingExitUpdateWindowController> VMMeetingExitUpdateWindowController::create()
{
    std::shared_ptr<VMMeetingExitUpdateWindowController> prompt(new VMMeetingExitUpdateWindowController());
    prompt->initPrompt();
    return prompt;
}

void VMMeetingExitUpdateWindowController::loadWindow()
{
    ui::WindowRef window = makePromptWindow(kExitPromptWindowSize, "Release Notes:");
    // Lines up with the shared text column: it starts at 104 and is 520 - 124 = 396 wide.
    m_meetingInfo = makeLabel(ui::Rect(104, kExitPromptWindowSize.height - 44, kExitPromptWindowSize.width - 124, 22));
    m_notRemindMe = ui::Button::checkboxWithTitle(localized("Don't remind me again"));
    m_notRemindMe->setFrameOrigin(ui::Point(20, 26));
    window->contentView()->addSubview(m_meetingInfo);
    window->contentView()->addSubview(m_notRemindMe);
    ui::bindAction(m_notRemindMe, self<VMMeetingExitUpdateWindowController>(), &VMMeetingExitUpdateWindowController::onNotRemind,
                   "onNotRemind:");
    setWindow(window);
    window->setTitle(localized("Leave Meeting"));
    awakeFromNib();
    // The key holds the state of the box itself: true ticks it here, and onNotRemind writes true
    // when it is ticked.
    const bool remind = base::UserDefaults::standardUserDefaults()->boolForKey(kExitMeetingRemindKey);
    m_notRemindMe->setState(remind ? ui::ControlState::On : ui::ControlState::Off);
}

void VMMeetingExitUpdateWindowController::showExitAndUpdateWindow(const std::string& text)
{
    // Showing comes first because loading the window creates the label that the next line fills.
    showWindow();
    m_meetingInfo->setStringValue(text);
}

void VMMeetingExitUpdateWindowController::onNotRemind()
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setBool(m_notRemindMe->state() == ui::ControlState::On, kExitMeetingRemindKey);
    defaults->synchronize();
}

// A client launched only to join from a web page, with nobody signed in, has
// nothing left to show once the prompt is gone.
void VMMeetingExitUpdateWindowController::onNO()
{
    UpdatePromptWindowController::onNO();
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    // A missing helper counts as nobody signed in, so a client that joined by web quits then too.
    if (!VPPTUtilHelper::sharedHelper()->isPTJoinByWeb() || (app && app->canAccessVelaWebservice()))
        return;
    if (auto login = ptmanagers::loginController())
        login->startQuittingPT();
}

void VMMeetingExitUpdateWindowController::cleanup() { cleanUpPrompt(); }
