/*
 * Lays out the mail service buttons and sends the invitation through the chosen one. The default
 * service goes through sendDefaultMail, which collects the text and join URL for m_scriptObject;
 * Gmail and Yahoo Mail go through navigateMailVendor with a vendor number.
 * updateInviteByEmailTabView must set the visibility before the layout runs, because the layout
 * counts the buttons that are not hidden. The send methods finish with clickCancel, except that
 * clickDefaultMailButton stops early without a meeting ID.
 */
#include "mainwindow/VPHangoutWindow2Controller.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/invite/HangoutServices.h"
#include "mainwindow/invite/HangoutWindowOutlets.h"
#include "mainwindow/invite/VPHangoutScriptObject.h"

// The Email tab: the invitation goes to the default mail application, to
// Gmail or to Yahoo Mail.
namespace {

constexpr double kServiceButtonSize = 88;
// Measured from left edge to left edge, so the gap between two buttons is 178 - 88 = 90.
constexpr double kServiceButtonStep = 178;
constexpr double kServiceButtonY = 116;
constexpr double kServiceLabelY = 96;
constexpr int kUsageSendEmail = 10;
// These numbers go to navigateVendorURL and are unrelated to the row numbers that sendEmail reads.
constexpr int kVendorGmail = 1;
constexpr int kVendorYahooMail = 2;

void navigateMailVendor(int action)
{
    if (VPMeetingHelperAdapter* meetings = hangout::meetingHelper())
        meetings->navigateVendorURL(hangout::currentMeetingID(), action);
}

// The three images share one base name: "defaultEmail" also needs "defaultEmailHover" and
// "defaultEmailPress" in the bundle.
void setMailServiceImages(VMButton& button, const char* name, const char* description)
{
    const std::string base(name);
    button.setNormalImage(VPBundleHelper::getImageByName(base));
    button.setHoverImage(VPBundleHelper::getImageByName(base + "Hover"));
    button.setPressImage(VPBundleHelper::getImageByName(base + "Press"));
    button.setAccessibilityDescription(VPBundleHelper::localizedString(description));
}

} // namespace

void VPHangoutWindow2Controller::initEmailTabLook()
{
    const HangoutWindowOutlets& o = *m_outlets;
    o.inviteByEmailTitleInfo->setStringValue(VPBundleHelper::localizedString("Choose your email service to send invitation"));
    o.inviteByEmailDefaultEmail->setStringValue(VPBundleHelper::localizedString("Default Email"));
    // The localised text can be of any length; fitting the label to it gives the layout a true
    // width to centre under the button.
    o.inviteByEmailDefaultEmail->sizeToFit();
    o.inviteByEmailGmail->setStringValue(VPBundleHelper::localizedString("Gmail"));
    o.inviteByEmailYahooMail->setStringValue(VPBundleHelper::localizedString("Yahoo Mail"));
    setMailServiceImages(*o.sendDefaultMailButton, "defaultEmail", "Default Email");
    setMailServiceImages(*o.sendGmailButton, "inviteMailGmail", "Gmail");
    setMailServiceImages(*o.sendYahooMailButton, "inviteMailYahooMail", "Yahoo Mail");
}

// Despite its name it sets nothing: it reads the policy on each call. Without the helper the
// answer is false and all the services are offered.
bool VPHangoutWindow2Controller::setIsInviteUserByEmailOnlyPSO()
{
    VPPTUtilHelper* util = hangout::utilHelper();
    return util && util->isInviteUserByDefaultEmailOnly();
}

void VPHangoutWindow2Controller::updateInviteByEmailTabView()
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    const bool defaultOnly = setIsInviteUserByEmailOnlyPSO();
    // Each button is hidden together with its label, since the layout looks at the button alone
    // and skips both.
    for (const ui::ViewRef& view : { ui::ViewRef(o.sendGmailButton), ui::ViewRef(o.sendYahooMailButton),
                                     ui::ViewRef(o.inviteByEmailGmail), ui::ViewRef(o.inviteByEmailYahooMail) })
        view->setHidden(defaultOnly);
    relayoutInviteByEmailTabView();
}

void VPHangoutWindow2Controller::relayoutInviteByEmailTabView()
{
    const HangoutWindowOutlets& o = *m_outlets;
    const std::pair<std::shared_ptr<VMButton>, ui::TextFieldRef> services[] = {
        { o.sendDefaultMailButton, o.inviteByEmailDefaultEmail },
        { o.sendGmailButton, o.inviteByEmailGmail },
        { o.sendYahooMailButton, o.inviteByEmailYahooMail },
    };
    int shown = 0;
    for (const auto& service : services)
        shown += service.first->isHidden() ? 0 : 1;
    const ui::ViewRef row = o.inviteByEmailTitleInfo->superview();
    if (shown == 0 || !row)
        return;
    // Three buttons take 3 * 88 + 2 * 90 = 444. In a row 500 wide they start at x = 28, 206 and
    // 384, which leaves 28 on either side. A single button takes 88 and starts at 206.
    const double rowWidth = shown * kServiceButtonSize + (shown - 1) * (kServiceButtonStep - kServiceButtonSize);
    double x = (row->bounds().size.width - rowWidth) / 2;
    for (const auto& [button, label] : services) {
        // Skipping without moving x closes the gap, so the visible buttons stay next to each
        // other.
        if (button->isHidden())
            continue;
        button->setFrame(ui::Rect(x, kServiceButtonY, kServiceButtonSize, kServiceButtonSize));
        // Centres the label under its button: a label 60 wide under the button at 28 starts at 28
        // + (88 - 60) / 2 = 42.
        label->setFrameOrigin(ui::Point(x + (kServiceButtonSize - label->frame().size.width) / 2, kServiceLabelY));
        x += kServiceButtonStep;
    }
}

void VPHangoutWindow2Controller::clickDefaultMailButton()
{
    const auto meetingID = hangout::currentMeetingID();
    // Without a meeting there is nothing to send, and the window stays open.
    if (!meetingID || meetingID->empty())
        return;
    sendDefaultMail(meetingID);
    clickCancel();
}

void VPHangoutWindow2Controller::sendDefaultMail(const std::optional<std::string>& meetingID)
{
    VPMeetingHelperAdapter* meetings = hangout::meetingHelper();
    // Without the meeting helper both values are empty, and the script object is still called with
    // them.
    const auto body = meetings ? meetings->getEmailInvitationBodyByMeetingID(meetingID) : std::nullopt;
    const auto url = meetings ? meetings->getJoinURLByMeetingID(meetingID) : std::nullopt;
    if (m_scriptObject)
        m_scriptObject->sendEmail(hangout::activeMeetingNumber(), url, body);
}

void VPHangoutWindow2Controller::clickGmailButton()
{
    navigateMailVendor(kVendorGmail);
    clickCancel();
}

void VPHangoutWindow2Controller::clickYahooMailButton()
{
    navigateMailVendor(kVendorYahooMail);
    clickCancel();
}

// Sends with the choice group; its "mail" cell only closes the window.
void VPHangoutWindow2Controller::sendEmail()
{
    hangout::logUsage(kUsageSendEmail, 0, 0);
    const auto meetingID = hangout::currentMeetingID();
    const HangoutWindowOutlets* o = m_outlets.get();
    // With no outlets the row is -1, which matches no service, so the method just logs and closes.
    const long row = o ? o->radioGroup->selectedRow() : -1;
    if (row == 0)
        sendDefaultMail(meetingID);
    else if (row == 3)
        navigateMailVendor(kVendorGmail);
    else if (row == 2)
        navigateMailVendor(kVendorYahooMail);
    clickCancel();
}
