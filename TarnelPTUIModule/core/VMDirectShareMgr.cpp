/*
 * Runs a direct share when no main window exists. A start passes the phone-call warning and the
 * screen-recording check, announces itself to the meeting side and opens either the key-entry or
 * the connecting page. From then on the share helper does the work, and the status callbacks move
 * the login window and control panel along. The two windows are created lazily and kept until
 * clean-up, so status handling and starting share the same instances.
 */
#include "core/VMDirectShareMgr.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Value.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPDirectShareControlPanel.h"
#include "mainwindow/VPDirectShareLoginWindow.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ui/SystemInfo.h"
#include "ui/Workspace.h"

namespace {
constexpr int kDirectShareEventType = 4;
constexpr int kDirectShareAboutToStart = 11;
constexpr int kDirectShareStarted = 12;
constexpr int kDirectShareStopped = 13;
constexpr const char* kScreenCapturePrivacyURL =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture";

// Sends the event without data; the subtype alone tells whether a share is about to start, has
// started or has stopped.
void tellMeetingAboutDirectShare(int subType)
{
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kDirectShareEventType, subType,
                                                                          base::Value());
}
} // namespace

std::shared_ptr<VMDirectShareMgr> VMDirectShareMgr::create()
{
    return std::shared_ptr<VMDirectShareMgr>(new VMDirectShareMgr());
}

// A virtual call in a destructor runs this class's version, so a subclass that overrides cleanUp
// must do its own part in its own destructor.
VMDirectShareMgr::~VMDirectShareMgr() { cleanUp(); }

VPMainWindowController* VMDirectShareMgr::mainWindow()
{
    return ptmanagers::mainWindowController().get();
}

// Without a call helper or its dialog controller there is nothing to warn about, and the share
// goes on at once. On true the caller must return, as the continue action resumes the share later.
bool VMDirectShareMgr::showPhoneCallWarning()
{
    auto sip = ptmanagers::sipCallHelper();
    VMSIPWarningDlgController* warning = sip ? sip->sipWarningDlgMgr() : nullptr;
    if (!warning)
        return false;
    // The callback holds the manager weakly, so a dialog still open neither keeps it alive nor
    // calls into a destroyed one.
    std::weak_ptr<VMDirectShareMgr> weak = self<VMDirectShareMgr>();
    return warning->try2ShowDlgBeforeEnterMeeting(
        this,
        [weak] {
            if (auto manager = weak.lock())
                manager->drectShareAction();
        },
        true);
}

void VMDirectShareMgr::onDirectShare()
{
    if (showPhoneCallWarning())
        return;
    if (VPMainWindowController* main = mainWindow())
        return main->onDirectShare();
    // Without a share helper no share can be known to run, so the click counts as a start.
    if (VPPTUtilHelper::sharedHelper() && VPPTUtilHelper::sharedHelper()->isInPresentSharing())
        stopDirectShare();
    else
        startDirectShare();
}

void VMDirectShareMgr::startDirectShare()
{
    // Tested before the main window is asked, so a missing permission ends in the alert on both
    // paths.
    if (!ui::SystemInfo::shared()->isScreenRecordingPermitted())
        return showUnableScreenRecordingAlert();
    if (VPMainWindowController* main = mainWindow())
        return main->onDirectShare();
    // Needed for callers that come here directly; after onDirectShare it is simply asked a second
    // time.
    if (showPhoneCallWarning())
        return;
    beginShare();
}

// Common end of the normal start and of the warning's continue action. The meeting side is told
// first, before the detection begins.
void VMDirectShareMgr::beginShare()
{
    tellMeetingAboutDirectShare(kDirectShareAboutToStart);
    VPDirectShareLoginWindow* window = getShareLoginWindow();
    // The window is reused between shares, so a number typed last time has to be removed.
    if (window)
        window->clearMeetingNumber();
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // With ultrasound off the room cannot be detected, so the user types a key. The same flag goes
    // to the helper and selects the page, which keeps the two in step.
    const bool keyEntry = util && util->IsUltraSonicDisabled();
    if (util)
        util->tryDirectShareWithUltraSoundDetect(keyEntry);
    if (!window)
        return;
    if (keyEntry)
        window->showWindowLogin(true);
    else
        window->showWindowConnecting(true);
}

void VMDirectShareMgr::stopDirectShare()
{
    if (VPMainWindowController* main = mainWindow())
        return main->onDirectShare();
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (util && util->isInPresentSharing())
        stopRunningShare();
}

// A share already connected to a conference ends by leaving it; one still being set up is only
// cancelled.
void VMDirectShareMgr::stopRunningShare()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!util)
        return;
    if (util->isInPresentSharing_connectedToConf())
        util->forceLeavingCurrentConference();
    else
        util->cancelDirectShare();
}

// Goes straight to beginShare, because passing through onDirectShare would ask for the warning
// again. The sharing state is read anew, as it may have changed while the dialog was open.
void VMDirectShareMgr::drectShareAction()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (util && util->isInPresentSharing())
        stopRunningShare();
    else
        beginShare();
}

void VMDirectShareMgr::shareStautsChanged(uint32_t status)
{
    // With a main window the status is passed on whole, and this manager's own windows are not
    // touched or created.
    if (VPMainWindowController* main = mainWindow())
        return main->presentToRoomStatusUpdate(static_cast<int>(status));
    VPDirectShareLoginWindow* window = getShareLoginWindow();
    // 0 and 50 end the share, 1 and 15 show progress, 2 asks for a key, 16 means sharing runs, 20
    // takes the key page away, and 23 to 27 reopen it with an error. Other values change nothing
    // on the screen.
    switch (status) {
    case 0:
    case 50:
        // The getter creates the panel if there is none yet, even when it is only to be hidden.
        if (VPDirectShareControlPanel* panel = getShareControlPanel())
            panel->orderOut();
        if (window)
            window->showWindowConnecting(false);
        tellMeetingAboutDirectShare(kDirectShareStopped);
        break;
    case 1:
    case 15:
        if (window)
            window->showWindowConnecting(true);
        break;
    case 2:
        if (window)
            window->showWindowLogin(true);
        break;
    case 16:
        if (VPDirectShareControlPanel* panel = getShareControlPanel())
            panel->showWindow(true);
        if (window)
            window->showWindowConnecting(false);
        tellMeetingAboutDirectShare(kDirectShareStarted);
        break;
    case 20:
        if (window)
            window->showWindowLogin(false);
        break;
    case 23:
    case 24:
        showKeyEntryWithError("Network error, please try later.");
        break;
    case 25:
    case 26:
        showKeyEntryWithError("Please enter a valid sharing key or meeting ID.");
        break;
    case 27:
        showKeyEntryWithError(
            "Cannot connect to Vela Rooms. Please enter the meeting ID or select Presentation on iPad controller.");
        break;
    default:
        break;
    }
}

void VMDirectShareMgr::showKeyEntryWithError(const char* text)
{
    VPDirectShareLoginWindow* window = getShareLoginWindow();
    if (!window)
        return;
    window->showWindowLogin(true);
    window->showErrorInfo(VPBundleHelper::localizedString(text));
}

std::shared_ptr<VPDirectShareLoginWindow> VMDirectShareMgr::makeShareLoginWindow()
{
    return VPDirectShareLoginWindow::create();
}

std::shared_ptr<VPDirectShareControlPanel> VMDirectShareMgr::makeShareControlPanel()
{
    return VPDirectShareControlPanel::create();
}

// Returns a plain pointer that the manager still owns; it becomes invalid after cleanUp, so
// callers should not store it.
VPDirectShareLoginWindow* VMDirectShareMgr::getShareLoginWindow()
{
    if (!m_directShareLoginWindow)
        m_directShareLoginWindow = makeShareLoginWindow();
    return m_directShareLoginWindow.get();
}

VPDirectShareControlPanel* VMDirectShareMgr::getShareControlPanel()
{
    if (!m_directShareControlPanel)
        m_directShareControlPanel = makeShareControlPanel();
    return m_directShareControlPanel.get();
}

// The confirm action opens the Screen Recording pane of the macOS privacy settings, where the user
// can grant access.
void VMDirectShareMgr::showUnableScreenRecordingAlert()
{
    auto alerts = ptmanagers::alertMgr();
    if (!alerts)
        return;
    alerts->showPopAlertWithTitle(VPBundleHelper::localizedString("LN_Share_Screen_NoAccess_Alert_Title_105449"),
                                  VPBundleHelper::localizedString("LN_Share_Screen_NoAccess_Alert_Content_105449"),
                                  VPBundleHelper::localizedString("LN_Share_Screen_NoAccess_Alert_Confirm_105449"),
                                  true, [] { ui::Workspace::sharedWorkspace()->openURL(kScreenCapturePrivacyURL); });
}

// Reads the members directly, since the getters would create windows just to close them. A visible
// panel is the sign of a share to cancel. Both pointers end up empty, so a second call does
// nothing and a later share makes new windows.
void VMDirectShareMgr::cleanUp()
{
    if (m_directShareControlPanel && m_directShareControlPanel->isVisible()) {
        if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
            util->cancelDirectShare();
        m_directShareControlPanel->orderOut();
    }
    m_directShareControlPanel.reset();
    if (m_directShareLoginWindow)
        m_directShareLoginWindow->showWindowConnecting(false);
    m_directShareLoginWindow.reset();
}
