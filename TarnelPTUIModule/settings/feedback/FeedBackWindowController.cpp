/*
 * Runs a feedback window with two pages, Good/Bad and reasons, and a timer that submits by itself.
 * The page now in the window's content view is the state: sendFeedback reads the quality from it,
 * so switching pages changes what is sent. Bad and Back switch the page and restart the timer.
 * Good, Submit and the timer send first and then go through onCloseButtonClick, which cancels the
 * timer and closes.
 */
#include "settings/FeedBackWindowController.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMGradientButton.h"
#include "business/AccountRecords.h"
#include "business/ITNPTAppAPI.h"
#include "core/VPAppAdapterBase.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "settings/feedback/VMFeedbackWindow.h"
#include "ui/Color.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

// The quality code each reason adds, in the order of the boxes.
constexpr const char* kFeedbackReasonCodes[] = { "8", ",9", ",10", ",11", ",2", ",1" };

// A box that does not exist yet counts as off.
bool feedbackBoxIsOn(const ui::ButtonRef& box) { return box && box->state() == ui::ControlState::On; }

} // namespace

std::shared_ptr<FeedBackWindowController> FeedBackWindowController::create()
{
    return std::shared_ptr<FeedBackWindowController>(new FeedBackWindowController());
}

FeedBackWindowController::~FeedBackWindowController()
{
    // The delayed call holds a plain this pointer, so it must not outlive the controller.
    m_autoSubmit.cancelAll();
    m_feedbackString.reset();
}

bool FeedBackWindowController::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }

void FeedBackWindowController::windowDidLoad()
{
    ui::WindowRef shown = window();
    shown->setOpaque(false);
    shown->setBackgroundColor(ui::Color::clearColor());
    // One level above normal windows, so the feedback window stays in front of them.
    shown->setLevel(ui::WindowLevel::Normal + 1);
    shown->setMovableByWindowBackground(true);
    shown->recalculateKeyViewLoop();
    showEvaluateView();
}

void FeedBackWindowController::center()
{
    window()->center();
}

void FeedBackWindowController::showWindow()
{
    showEvaluateView();
    ui::WindowController::showWindow();
    scheduleAutoSubmit();
}

void FeedBackWindowController::close()
{
    // Asking first keeps a close from loading a window that was never shown.
    if (isWindowLoaded())
        ui::WindowController::close();
}

void FeedBackWindowController::scheduleAutoSubmit()
{
    // Dropping the pending call first means the delay counts from the latest step and only one
    // submit is waiting.
    m_autoSubmit.cancelAll();
    m_autoSubmit.afterDelay(kAutoSubmitDelay, [this] { autoSubmitAndClose(); });
}

void FeedBackWindowController::showEvaluateView()
{
    showPage(m_evaluateView);
    // Without this a button could come back still drawn as hovered from the last time the page was
    // up.
    m_goodButton->setHovered(false);
    m_badButton->setHovered(false);
}

void FeedBackWindowController::showFeedBackView()
{
    showPage(m_feedBackView);
    updateSubmitButton();
}

// One page at a time fills the window; the window keeps its top edge.
void FeedBackWindowController::showPage(const ui::ViewRef& page)
{
    // Asked for before the pages are used, because loading the window is what creates them.
    ui::WindowRef shown = window();
    ui::ViewRef content = shown->contentView();
    for (const ui::ViewRef& other : { m_evaluateView, m_feedBackView })
        if (other != page && other->superview() == content)
            other->removeFromSuperview();
    if (page->superview() != content)
        content->addSubview(page);
    // The page's size drives the window, so this comes after the page is in place; its origin is
    // then set back to the corner.
    adjustWindowFrameWithViewRect(page->frame());
    page->setFrameOrigin(ui::Point(0, 0));
}

void FeedBackWindowController::adjustWindowFrameWithViewRect(const ui::Rect& rect)
{
    ui::WindowRef shown = window();
    const ui::Rect old = shown->frame();
    ui::Rect frame = shown->frameRectForContentRect(ui::Rect(0, 0, rect.size.width, rect.size.height));
    // With y running upwards, a fixed top edge means moving the origin. A frame at y 400 and 200
    // high has its top at 600; at a height of 300 the new y is 300.
    frame.origin = ui::Point(old.origin.x, old.maxY() - frame.size.height);
    shown->setFrame(frame, true);
}

void FeedBackWindowController::onGoodButtonClick()
{
    sendFeedback();
    onCloseButtonClick();
}

void FeedBackWindowController::onBadButtonClick()
{
    showFeedBackView();
    scheduleAutoSubmit();
}

void FeedBackWindowController::onBackButtonClick()
{
    showEvaluateView();
    scheduleAutoSubmit();
}

void FeedBackWindowController::onSubmitButtonClick()
{
    sendFeedback();
    onCloseButtonClick();
}

void FeedBackWindowController::onCloseButtonClick()
{
    m_autoSubmit.cancelAll();
    close();
}

void FeedBackWindowController::autoSubmitAndClose()
{
    m_autoSubmit.cancelAll();
    sendFeedback();
    onCloseButtonClick();
}

void FeedBackWindowController::updateSubmitButton()
{
    bool any = false;
    // One ticked reason is enough; with none Submit stays disabled.
    for (const ui::ButtonRef& box : m_reasons)
        any = any || feedbackBoxIsOn(box);
    m_submitButton->setEnabled(any);
}

void FeedBackWindowController::resetCheckBoxes()
{
    // Called for its effect: loading the window creates the boxes the loop needs.
    window();
    for (const ui::ButtonRef& box : m_reasons)
        box->setState(ui::ControlState::Off);
}

void FeedBackWindowController::sendFeedback()
{
    const std::string comment = m_feedbackString.value_or("");
    std::optional<std::string> quality;
    const ui::ViewRef content = isWindowLoaded() ? window()->contentView() : nullptr;
    if (content && m_evaluateView->superview() == content) {
        quality = "GOOD";
    } else if (content && m_feedBackView->superview() == content) {
        quality = "NOT GOOD|";
        // With the first and third boxes ticked the result is "NOT GOOD|8,10".
        for (size_t index = 0; index < m_reasons.size(); ++index)
            if (feedbackBoxIsOn(m_reasons[index]))
                *quality += kFeedbackReasonCodes[index];
    }
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    // Without the app API nothing is sent, but the callers still close the window.
    if (!app)
        return;
    FeedbackFields fields;
    if (quality)
        fields[Qor::CStringT<char>("quality")] = Qor::CStringT<char>(*quality);
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const std::string email = profile ? profile->getEmail().value_or("") : std::string();
    if (!email.empty())
        fields[Qor::CStringT<char>("email")] = Qor::CStringT<char>(email);
    // GOOD with the comment "ok" gives "GOOD", a line break and "ok". With neither page showing,
    // the text is empty and the quality field is left out.
    const std::string text = quality ? *quality + "\r\n" + comment : std::string();
    app->SendFeedback(Qor::CStringT<char>(text), true, fields);
}
