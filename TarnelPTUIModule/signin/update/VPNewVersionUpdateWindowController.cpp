/*
 * Adds a title to the shared update prompt and shows it once a new version is reported, setting
 * the availability flag before the window appears.
 */
#include "signin/VPNewVersionUpdateWindowController.h"

#include "signin/login/SignInHelpers.h"
#include "ui/View.h"
#include "ui/Window.h"

using signin_helpers::localized;

namespace {
constexpr ui::Size kNewVersionWindowSize { 520, 340 };
}

std::shared_ptr<VPNewVersionUpdateWindowController> VPNewVersionUpdateWindowController::create()
{
    std::shared_ptr<VPNewVersionUpdateWindowController> prompt(new VPNewVersionUpdateWindowController());
    prompt->initPrompt();
    return prompt;
}

void VPNewVersionUpdateWindowController::loadWindow()
{
    ui::WindowRef window = makePromptWindow(kNewVersionWindowSize, "Release Notes:");
    m_updateTitle = makeLabel(ui::Rect(104, kNewVersionWindowSize.height - 44, 200, 22));
    window->contentView()->addSubview(m_updateTitle);
    setWindow(window);
    m_updateTitle->setStringValue(localized("Vela Update"));
    // The 200 points given above are only a starting width; the label shrinks or grows to its
    // localized text.
    m_updateTitle->sizeToFit();
    imageView()->setAccessibilityDescription(localized("Vela Logo"));
    awakeFromNib();
}

void VPNewVersionUpdateWindowController::newVersionReady()
{
    setIsNewVersionAvailable(true);
    showWindow();
}

void VPNewVersionUpdateWindowController::cleanUp()
{
    // The buttons exist only after loadWindow, and makePromptWindow creates both together, so
    // testing one covers the other.
    if (m_yesButton) {
        m_yesButton->setTargetAction({});
        m_noButton->setTargetAction({});
    }
    cleanUpPrompt();
}
