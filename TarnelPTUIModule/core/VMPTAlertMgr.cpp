/*
 * Puts up text alerts and certificate questions through a single alert slot, plus a separate
 * screen-recording panel that is kept between calls. Each alert is made by newAlert(), which
 * empties the slot first, and its button clicks come back to buttonDidClickedWithAlertType(),
 * which passes the trust decision to the security manager. Closing always goes through
 * closeAlert(), so a timed close never outlives the alert it was set for.
 */
#include "core/VMPTAlertMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/VPLoader.h"
#include "ui/Screen.h"
#include "ui/Workspace.h"

namespace {
constexpr const char* kScreenRecordingSettingsURL =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture";

VMSecurityMgr* securityMgr()
{
    return ptmanagers::securityMgr().get();
}
} // namespace

std::shared_ptr<VMPTAlertMgr> VMPTAlertMgr::create() { return std::shared_ptr<VMPTAlertMgr>(new VMPTAlertMgr()); }

VMPTAlertMgr* VMPTAlertMgr::sharedAlertMgr()
{
    return ptmanagers::alertMgr().get();
}

VMPTAlertMgr::~VMPTAlertMgr() { cleanUp(); }

std::shared_ptr<VPAlert> VMPTAlertMgr::newAlert(int alertType)
{
    closeAlert();
    m_alert = VPAlert::create();
    m_alert->setActionDelegate(self<VMPTAlertMgr>());
    m_alert->setAlertType(alertType);
    return m_alert;
}

void VMPTAlertMgr::showAlertWithInfo(const std::string& text, int alertType)
{
    if (text.empty())
        return;
    const auto alert = newAlert(alertType);
    alert->setAlertContent(text);
    alert->addButtonWithTitle(VPBundleHelper::localizedString("OK"), 0, true);
    alert->show();
}

void VMPTAlertMgr::showAlertWithInfo(const std::string& text, int seconds, int alertType)
{
    // Tested here as well as in the call below: otherwise an empty text would show nothing yet
    // still set a timer that closes whatever alert is already up.
    if (text.empty())
        return;
    showAlertWithInfo(text, alertType);
    // The timer must be set after the alert is made, because newAlert() runs closeAlert(), which
    // cancels every pending close. With 0 or a negative number the alert stays until something
    // else closes it.
    if (seconds > 0)
        m_pendingClose.afterDelay(seconds, [this] { closeAlert(); });
}

void VMPTAlertMgr::showSecurityAlertWithAttributeInfo(const ui::AttributedString& details, int alertType)
{
    // Only the same visible question is left alone; if type 3 is showing and type 4 is asked, the
    // old one is replaced.
    if (m_alert && m_alert->isVisible() && m_alert->alertType() == alertType)
        return;
    const auto alert = newAlert(alertType);
    alert->setAttributedAlertContent(details, VPBundleHelper::localizedString("LN_Security_NNot_Verified_Title_42898"));
    // The tags 0 and 1 given here are what buttonDidClickedWithAlertType() reads back, so both
    // places must change together.
    alert->addButtonWithTitle(VPBundleHelper::localizedString("LN_Security_Do_Not_Trust"), 0, true);
    if (alertType == kSecurityAlertTrustAllowed)
        alert->addButtonWithTitle(VPBundleHelper::localizedString("LN_Security_Trust_Anyway"), 1);
    alert->show();
}

void VMPTAlertMgr::buttonDidClickedWithAlertType(int alertType, long buttonTag)
{
    VMSecurityMgr* security = securityMgr();
    if (!security)
        return;
    // Type 4 offers no way to trust, so any tag means refusal there; type 3 goes by the tag. Plain
    // alerts, such as type 0, match neither branch.
    if (alertType == kSecurityAlertTrustNotAllowed || (alertType == kSecurityAlertTrustAllowed && buttonTag == 0))
        security->onNotTrust();
    else if (alertType == kSecurityAlertTrustAllowed && buttonTag == 1)
        security->onTrust();
}

void VMPTAlertMgr::closeAlert()
{
    // The pending block holds a bare this, so it is cancelled here; the destructor gets here
    // through cleanUp().
    m_pendingClose.cancelAll();
    if (m_alert)
        m_alert->cleanUp();
    m_alert.reset();
}

void VMPTAlertMgr::closeAlertWithType(int alertType)
{
    if (m_alert && m_alert->isVisible() && m_alert->alertType() == alertType)
        closeAlert();
}

void VMPTAlertMgr::showPopAlertWithTitle(const std::string& title, const std::string& content,
                                         const std::string& confirmTitle, bool, const std::function<void()>&)
{
    if (!m_unableScreenRecordingAlert)
        buildScreenRecordingPanel(title, content, confirmTitle);
    VMAlertPanel& panel = *m_unableScreenRecordingAlert;
    panel.layoutIfNeeded();
    if (auto screen = panel.screen()) {
        // The screen's origin is added because it need not be zero: a 1920 by 1080 screen at
        // (1440, 0) has its centre at (2400, 540).
        const ui::Rect frame = screen->frame();
        panel.setFrameCenter(ui::Point(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2));
    }
    panel.makeKeyAndOrderFront();
}

void VMPTAlertMgr::buildScreenRecordingPanel(const std::string& title, const std::string& content,
                                             const std::string& confirmTitle)
{
    m_unableScreenRecordingAlert = VMAlertPanel::create();
    VMAlertPanel& panel = *m_unableScreenRecordingAlert;
    panel.setMessageText(title);
    panel.setInfomationText(content);
    panel.addButtonWithTitle(
        confirmTitle,
        [](bool& shouldClose) {
            ui::Workspace::sharedWorkspace()->openURL(kScreenRecordingSettingsURL);
            shouldClose = true;
        },
        true, VMAlertPanel::kLayoutFromRight);
    panel.addButtonWithTitle(VPBundleHelper::localizedString("Cancel"), [](bool& shouldClose) { shouldClose = true; });
    panel.setEscBlock([](bool& shouldClose) { shouldClose = true; });
}

void VMPTAlertMgr::cleanUp()
{
    closeAlert();
    // Once the panel is dropped, the next showPopAlertWithTitle() builds a new one with the texts
    // of that call.
    if (m_unableScreenRecordingAlert)
        m_unableScreenRecordingAlert->cleanUp();
    m_unableScreenRecordingAlert.reset();
}
