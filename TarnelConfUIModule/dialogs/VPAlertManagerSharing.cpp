// The alert catalogue: screen sharing.
#include "dialogs/VPAlertManager.h"

#include "VCommonUI/VMAlertPanel.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "dialogs/alerts/AlertMessageBuilder.h"
#include "dialogs/alerts/VMAlert.h"
#include "sharing/VMShareMgr.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

// Showing and closing the sharing error must use the same identifier, as it is what the close call
// finds the alert by.
constexpr const char* kComputerAudioErrorIdentifier = "kVMComputerAudioError";
// Opens the Screen Recording list in the Privacy pane of the macOS system settings.
constexpr const char* kScreenCapturePrivacySettings
    = "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture";
// Serves as both the message and the mark by which isShareInProgressAlert4AttendeeShowing
// recognises its alert.
constexpr const char* kShareInProgressText = "You cannot start screen share while the other participant is sharing.";
// The code for a screen share refused because computer audio is being shared. The next one is the
// reverse: audio refused because a share is being sent.
constexpr int32_t kShareErrorBySharingAudio = 2;
constexpr int32_t kAudioErrorBySendingShare = 1;

// Does nothing when there is no share manager, so it can run from an alert's button whatever state
// the meeting is in by then.
void alertOpenShareSelection()
{
    if (auto share = managers::shareMgr())
        share->showSelections(0);
}

} // namespace

void VPAlertManager::showLockShareAlertWithString(const std::string& text)
{
    placeAndShow(prepareFieldAlert(AlertField::LockShare, 4, text, "OK", "Cancel"), Placement::Centred, false);
}

bool VPAlertManager::isLockeShareAlertShowing() const { return isFieldShowing(AlertField::LockShare); }

void VPAlertManager::closeLockShareAlert() { closeField(AlertField::LockShare); }

// Passes a single button title, since the alert informs and leaves nothing to choose.
void VPAlertManager::showShareLockedAlert()
{
    placeAndShow(prepareFieldAlert(AlertField::ShareByHostLocked, 36, alertText("Host disabled attendee screen sharing."), "OK", {}),
                 Placement::Centred, false);
}

bool VPAlertManager::isShareLockedAlertShowing() const { return isFieldShowing(AlertField::ShareByHostLocked); }

void VPAlertManager::closeShareLockedAlert() { closeField(AlertField::ShareByHostLocked); }

void VPAlertManager::showShareInProgressAlert4Attendee() { showOneBtnAlertWithContextText(alertText(kShareInProgressText), {}); }

// The one-button alert serves other messages too, so a showing field is not enough and the text is
// compared as well. The field is tested first, so oneBtnAlert() is not dereferenced unless that
// alert is showing.
bool VPAlertManager::isShareInProgressAlert4AttendeeShowing() const
{
    return isFieldShowing(AlertField::OneButton)
        && oneBtnAlert()->contentTextField()->stringValue() == alertText(kShareInProgressText);
}

void VPAlertManager::showStopOtherShareAlert()
{
    VMAlert& shown = prepareFieldAlert(AlertField::StopOtherShare, 12,
                                       alertText("This will stop other's screen sharing. Do you want to continue?"), "Continue",
                                       "Cancel");
    // The window title is set separately, because prepareFieldAlert is given just the content text
    // and the button titles.
    shown.window()->setTitle(alertText("Start Share"));
    placeAndShow(shown, Placement::Centred, false);
}

void VPAlertManager::showMulti2SingleShareAlert(int32_t settingType)
{
    AlertMessageBuilder message;
    message.append(alertText("More than 2 participants are sharing,switch will stop all sharings, do you want to continue?"),
                   AlertMessageBuilder::bold13());
    VMAlert& shown = prepareFieldAlert(AlertField::Multi2SingleShare, 35, message.message(), "Yes", "No");
    // The alert concerns no single participant, hence user id 0. The setting asked for is kept on
    // the alert itself as its integer parameter, and both are set again on each call.
    shown.setUserId(0);
    shown.setIParam(settingType);
    shown.window()->setTitle(alertText("Switch to single participant share"));
    shown.logoImageView()->setImage(VPBundleHelper::resBundleImageForResource("warningIcon", "png"));
    placeAndShow(shown, Placement::Centred, false);
}

void VPAlertManager::closeMulti2SingleShareAlert() { closeField(AlertField::Multi2SingleShare); }

void VPAlertManager::showSharingErrorAlert(int32_t code)
{
    // Other codes are ignored without an alert.
    if (code != kShareErrorBySharingAudio && code != kAudioErrorBySendingShare)
        return;
    const bool sharingAudio = code == kShareErrorBySharingAudio;
    AlertMessageBuilder message;
    message.append(alertText(sharingAudio ? "LN_Share_Screen_Error_By_Share_Auido_21795" : "LN_Share_Audio_Error_By_Send_Share_21795"),
                   AlertMessageBuilder::titleStyle());
    // Stays empty for the audio error. Code 2 thus gives "Continue", which opens the share
    // selection, and "Cancel"; code 1 gives "OK" with no action and an empty cancel title.
    Block onContinue;
    if (sharingAudio)
        onContinue = [](const std::shared_ptr<base::Object>&, ui::Button&) { alertOpenShareSelection(); };
    showCommonAlertWithId(kComputerAudioErrorIdentifier, {}, message.message(), nullptr,
                          alertText(sharingAudio ? "Continue" : "OK"), std::move(onContinue),
                          sharingAudio ? alertText("Cancel") : std::string(), nullptr, nullptr, nullptr);
}

void VPAlertManager::closeSharingErrorAlert() { closeCommonAlertWithIdentifier(kComputerAudioErrorIdentifier); }

void VPAlertManager::showUnableScreenRecordingAlert()
{
    // The panel is built on first use and kept, so later calls just place it again and bring it to
    // the front. Its texts stay as they were looked up the first time.
    if (!m_unableScreenRecordingAlert) {
        auto panel = VMAlertPanel::create();
        panel->setImageIcon(nullptr);
        panel->setMessageText(alertText("LN_Share_Screen_NoAccess_Alert_Title_105449"));
        panel->setInfomationText(alertText("LN_Share_Screen_NoAccess_Alert_Content_105449"));
        // The panel asks to be closed even when there is no shared workspace to open the settings
        // with.
        panel->addButtonWithTitle(alertText("LN_Share_Screen_NoAccess_Alert_Confirm_105449"), [](bool& shouldClose) {
            if (auto* workspace = ui::Workspace::sharedWorkspace())
                workspace->openURL(kScreenCapturePrivacySettings);
            shouldClose = true;
        }, true, VMAlertPanel::kLayoutFromRight);
        panel->addButtonWithTitle(alertText("Cancel"), [](bool& shouldClose) { shouldClose = true; });
        // Escape does the same as the Cancel button.
        panel->setEscBlock([](bool& shouldClose) { shouldClose = true; });
        m_unableScreenRecordingAlert = panel;
    }
    // Laid out before centring, so that the centre is worked out from the panel's final size.
    m_unableScreenRecordingAlert->layoutIfNeeded();
    // A panel that is on no screen is not moved, but still ordered front.
    if (auto screen = m_unableScreenRecordingAlert->screen()) {
        const ui::Rect area = screen->frame();
        // The origin is added because a second screen does not start at 0: one at (1440, 0) of
        // 1920 by 1080 has its centre at (2400, 540).
        m_unableScreenRecordingAlert->setFrameCenter(
            ui::Point(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2));
    }
    m_unableScreenRecordingAlert->makeKeyAndOrderFront();
}

void VPAlertManager::showNotSupportAnnotationUserJoinAlert()
{
    showNormalAlertWithString(alertText(
        "Because annotation is disabled, your participants need to upgrade to the latest version of Vela to share their screen."));
}
