/*
 * Confirms one of two mute actions and carries it out on OK. Both alerts go through showForm(),
 * which records the chosen form, sets its texts and loads the check box from the audio manager.
 * onOKButtonClicked() then reads the check box and the recorded form to decide what to send. One
 * window serves both forms, so each showing has to set everything that differs between them.
 */
#include "participants/VPMuteAllWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "participants/VPHCWindowController.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr int32_t maKConfCmdAllowUnmuteSelf = 83;
constexpr int32_t maKConfCmdDisallowUnmuteSelf = 84;
constexpr int32_t maKUserCmdMuteAll = 48;
constexpr uint32_t maKAllUsers = 0xFFFFFFFFu;

} // namespace

// The check box must exist before windowDidLoad() runs, since that sets its title and takes the
// window width from it; without one it returns early.
std::shared_ptr<VPMuteAllWindowController> VPMuteAllWindowController::create()
{
    std::shared_ptr<VPMuteAllWindowController> controller(new VPMuteAllWindowController());
    controller->buildWindow();
    controller->m_checkButton = ui::Button::create(ui::Rect(100, 20 + 32, 200, 18));
    controller->m_checkButton->setButtonType(ui::ButtonType::Switch);
    controller->m_checkButton->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    controller->window()->contentView()->addSubview(controller->m_checkButton);
    ui::bindAction(controller->m_checkButton, controller, &VPMuteAllWindowController::onCheckButtonClicked, "onCheckButtonClicked:");
    controller->windowDidLoad();
    return controller;
}

void VPMuteAllWindowController::windowDidLoad()
{
    VPConfirmWindowController::windowDidLoad();
    auto shown = window();
    if (shown)
        shown->setTitle(VPBundleHelper::localizedString("Mute All"));
    contentTextField()->setStringValue(VPBundleHelper::localizedString("Current and new participants will be muted"));
    okButton()->setTitle(VPBundleHelper::localizedString("Continue"));
    if (!m_checkButton || !shown)
        return;
    m_checkButton->setTitle(VPBundleHelper::localizedString("Allow participants to unmute themselves"));
    m_checkButton->sizeToFit();
    // The window is as wide as the check box needs.
    ui::Rect frame = shown->frame();
    // The width follows the localized title: a check box at x 100 that fits in 270 points gives a
    // window 380 wide. The height is left alone.
    frame.size.width = m_checkButton->frame().origin.x + m_checkButton->frame().size.width + 10;
    shown->setFrame(frame, true);
}

// Prepares the shared window for one form and shows it. The type is stored because the OK handler
// has no other way to tell the forms apart.
void VPMuteAllWindowController::showForm(int32_t type, const char* titleKey, const char* textKey)
{
    m_warningType = type;
    if (auto shown = window())
        shown->setTitle(VPBundleHelper::localizedString(titleKey));
    contentTextField()->setStringValue(VPBundleHelper::localizedString(textKey));
    auto audio = managers::audioMgr();
    // Read from the audio manager on each showing, so a tick that was changed and then cancelled
    // does not carry over. Without an audio manager the box starts unticked.
    m_checkButton->setState(audio && audio->isAllowParticipantUnmuteSelf() ? ui::ControlState::On : ui::ControlState::Off);
    if (auto shown = window())
        shown->center();
    showWindow();
}

void VPMuteAllWindowController::showMuteAllAlert()
{
    showForm(kMuteAllWarning, "Mute All", "Current and new participants will be muted");
}

void VPMuteAllWindowController::showMuteOnEntryAlert()
{
    showForm(kMuteOnEntryWarning, "LN_Mute_On_Entry_Alert_Title_35357", "LN_Mute_On_Entry_Alert_Content_35357");
}

// Without a conference API nothing is sent and the dialog stays open. Otherwise it closes at the
// end, whatever the single steps returned.
void VPMuteAllWindowController::onOKButtonClicked(ui::Button&)
{
    IQorConfMgrAPI* conf = getConfApi();
    if (!conf)
        return;
    const bool allow = m_checkButton->state() == ui::ControlState::On;
    // Sent for both forms and before the mute, so the rule on unmuting is already given when
    // participants are muted. An unticked box sends the disallow command; it does not leave the
    // setting as it was.
    conf->HandleConfCmd(allow ? maKConfCmdAllowUnmuteSelf : maKConfCmdDisallowUnmuteSelf);
    if (m_warningType == kMuteAllWarning) {
        // One command addressed to all users at once. The status tip appears only for a nonzero
        // result and only if the participant panel exists.
        if (conf->HandleUserCmd(maKUserCmdMuteAll, maKAllUsers) != 0)
            if (auto panel = managers::plistMgr())
                panel->showMuteAllStatusTip();
    } else if (m_warningType == kMuteOnEntryWarning) {
        // This form changes the setting for those who join and sends no mute command to those
        // already present.
        if (auto audio = managers::audioMgr())
            audio->setMuteOnEntry(true);
    }
    close();
}

// The base does not know the check box, so it is detached here before the base cleans up the rest.
void VPMuteAllWindowController::cleanUp()
{
    if (m_checkButton) {
        m_checkButton->setTarget(nullptr);
        m_checkButton->setAction(nullptr);
    }
    VPConfirmWindowController::cleanUp();
}
