/*
 * Decides whether a meeting window may close and swaps its minimise button's action. The caller
 * owns the saved action: redirectMinimizeButton fills it, and performSavedMinimize later sends it.
 */
#include "meetingwindow/window/MeetingWindowClosing.h"

#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "ui/Button.h"
#include "ui/Window.h"

namespace meetingWindowButtons {

bool shouldCloseMeetingWindow()
{
    auto* loader = VPConfUILoader::sharedInstance();
    if (loader && loader->canLeaveConferencNow())
        return true;
    // Reached only when leaving is not yet allowed; the alerts merely ask, so the answer stays
    // false.
    auto breakout = managers::BOMgr();
    if (breakout && breakout->isBOSession()) {
        if (auto alerts = managers::alertManager())
            alerts->showLeaveBOAlert();
    } else if (loader) {
        loader->showLeaveConfConfirmWindow();
    }
    return false;
}

void redirectMinimizeButton(ui::Window& window, ui::Control::Action& saved, const std::string& selector,
                            const std::shared_ptr<base::Object>& target, std::function<void()> onClick)
{
    auto button = window.standardWindowButton(ui::WindowButton::Miniaturize);
    if (!button || button->action() == selector)
        return;
    // Must precede setAction, or the redirected action would be saved in place of the former one.
    saved = button->targetAction();
    button->setAction([onClick = std::move(onClick)](ui::Control&) { onClick(); }, selector);
    button->setTarget(target);
}

bool performSavedMinimize(ui::Window& window, const ui::Control::Action& saved)
{
    if (!saved.hasAction())
        return false;
    if (auto button = window.standardWindowButton(ui::WindowButton::Miniaturize))
        saved.send(*button);
    // True means an action was saved, even if the window has no minimise button to send it.
    return true;
}

} // namespace meetingWindowButtons
