/*
 * Runs a form that takes a text, hands it to the app helper and shows the outcome. create loads
 * and binds the controls, initFeedbackTab sets the button and support texts and lines them up, and
 * updateFeedbackTab fills in the heading and turns the support text into a link. sendFeedback
 * locks the form and sendFeedbackCompleteNotification unlocks it, so the two work as a pair. The
 * outcome then takes the place of the input until hideResultField swaps them back.
 */
#include "settings/feedback/SettingsFeedbackTab.h"

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Log.h"
#include "base/Notification.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "settings/VMSettingWindowController.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr const char* kFeedbackSendTitle = "Send Feedback";
constexpr const char* kFeedbackFailed = "Failed to send your feedback. Please try again later.";
constexpr const char* kFeedbackThanks =
    "Thanks for your feedback!\r\n\r\nYour feedback is very important to us, and we're working hard to improve our "
    "service.";
constexpr double kFeedbackButtonExtraWidth = 35;
// The UI command log's code of a feedback sent from the Settings window.
constexpr int kFeedbackLogCommand = 25;
// The business layer's URL kind of the support page.
constexpr int kFeedbackSupportURLType = 0;

std::string feedbackText(std::string_view key) { return VPBundleHelper::localizedString(key); }

} // namespace

std::shared_ptr<SettingsFeedbackTab> SettingsFeedbackTab::create(const std::shared_ptr<VMSettingWindowController>& owner)
{
    // The constructor is private, out of reach of std::make_shared, so the tab is made with new.
    std::shared_ptr<SettingsFeedbackTab> tab(new SettingsFeedbackTab());
    tab->m_owner = owner;
    // The control members start out null, so they have to be loaded before the delegate and the
    // action are attached to them.
    tab->loadControls();
    auto me = tab->self<SettingsFeedbackTab>();
    tab->m_feedbackField->setDelegate(me);
    tab->m_feedbackField->setAccessibilityDescription(feedbackText(
        "Please enter your feedback. While we won't respond to your comments directly, we will use the infomation "
        "you provide to imporve our support resources."));
    ui::bindAction(tab->m_sendButton, me, &SettingsFeedbackTab::sendFeedback, "sendFeedback:");
    return tab;
}

void SettingsFeedbackTab::initFeedbackTab()
{
    m_sendButton->setTitle(feedbackText(kFeedbackSendTitle));
    const ui::Rect frame = m_sendButton->frame();
    // The button grows to the left and keeps its right edge. With a frame from 500 to 600 and a
    // fitting width of 85, the new width is 120 and the button starts at 480.
    const double width = m_sendButton->fittingSize().width + kFeedbackButtonExtraWidth;
    m_sendButton->setFrame(ui::Rect(frame.maxX() - width, frame.origin.y, width, frame.size.height));
    m_supportField->setStringValue(feedbackText("For technical support, please visit "));
    m_supportField->sizeToFit();
    m_supportLinkTextField->setStringValue(feedbackText("Support."));
    m_supportLinkTextField->sizeToFit();
    // Both fields have shrunk to their texts by now, so the link starts right where the sentence
    // ends, however long the translation is.
    m_supportLinkTextField->setFrameOrigin(
        ui::Point(m_supportField->frame().maxX(), m_supportLinkTextField->frame().origin.y));
    m_supportField->setHidden(false);
    m_supportLinkTextField->setHidden(false);
}

// Without a support address from the business layer the text stays plain:
// a link to nowhere would open nothing.
void SettingsFeedbackTab::updateFeedbackTab()
{
    m_feedbackTitleInfo->setStringValue(feedbackText(
        "We also welcome your ideas, requests or comments about Vela.\nPlease enter your feedback here:"));
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // A missing helper and a missing address both end up as an empty string.
    const std::string url = app ? app->getURLByType(kFeedbackSupportURLType).value_or("") : std::string();
    base::Log::info("settings", "supportUrlString:" + url);
    m_supportLinkTextField->setSelectable(true);
    const std::string text = m_supportLinkTextField->stringValue();
    if (url.empty())
        return;
    // The link is laid over the text the field already holds, so initFeedbackTab has to set that
    // text first.
    if (auto link = VPPTUtilHelper::hyperlinkFromString(text, url))
        m_supportLinkTextField->setAttributedStringValue(*link);
}

void SettingsFeedbackTab::layoutFeedBackView(double width)
{
    const ui::Rect frame = m_feedbackView->frame();
    m_feedbackView->setFrame(ui::Rect(frame.origin.x, frame.origin.y, width, frame.size.height));
}

void SettingsFeedbackTab::sendFeedback()
{
    const std::string text = m_feedbackField->string();
    // An empty text ends here, before the form is locked, so the button stays usable.
    if (text.empty())
        return;
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->sendFeedback(text);
    if (VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance())
        log->settingDlg(kFeedbackLogCommand, text);
    // The lock keeps a second click from sending the same text again while the first is on its
    // way.
    m_sendButton->setEnabled(false);
    m_feedbackField->setEditable(false);
    m_sendButton->setTitle(feedbackText("Sending..."));
}

void SettingsFeedbackTab::sendFeedbackCompleteNotification(const base::Notification& notification)
{
    m_sendButton->setEnabled(true);
    m_feedbackField->setEditable(true);
    m_sendButton->setTitle(feedbackText(kFeedbackSendTitle));
    m_feedbackInputContainer->setHidden(true);
    m_resultField->setHidden(false);
    const base::Value result = VPPTSinkEventHandler::parseNotify(notification);
    // Success is the number 0. Any other number, and a value that is not a number, counts as a
    // failure.
    const bool sent = result.isNumber() && result.intValue() == 0;
    const std::string message = feedbackText(sent ? kFeedbackThanks : kFeedbackFailed);
    m_resultField->setStringValue(message);
    // After a failure the text stays in the field, so the user can send it again once the input is
    // back.
    if (sent)
        m_feedbackField->setString("");
    VMSpeecher::speakString(message);
    m_subscriptions.afterDelay(kResultShowTime, [this] { hideResultField(); });
}

void SettingsFeedbackTab::hideResultField()
{
    m_feedbackInputContainer->setHidden(false);
    m_resultField->setHidden(true);
}

bool SettingsFeedbackTab::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    // Returning false leaves a command to the text view; returning true for Tab keeps it from also
    // typing a tab character.
    if (selector != "insertTab:")
        return false;
    if (auto window = textView.window())
        window->selectNextKeyView();
    return true;
}
