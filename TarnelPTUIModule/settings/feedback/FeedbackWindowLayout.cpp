// The post-meeting feedback window's layout: its window and background, the
// Good/Bad page and the reasons page, and their texts and looks.
#include <utility>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "settings/FeedBackWindowController.h"
#include "settings/feedback/VMFeedbackWindow.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Gradient.h"
#include "ui/Image.h"

namespace {

// Both pages are 360 wide, so going from one to the other changes only the height, by 100.
const ui::Rect kFeedbackEvaluatePage { 0, 0, 360, 200 };
const ui::Rect kFeedbackReasonsPage { 0, 0, 360, 300 };
// Paired by position with kFeedbackReasonCodes in the controller: the first text goes with "8",
// the fifth with ",2". Reordering one list alone would report the wrong reasons.
constexpr const char* kFeedbackReasonTexts[] = { "Others could not hear me", "I could not hear others",
                                                 "Others could not see me",  "I could not see others",
                                                 "Poor audio quality",       "Poor video quality" };

// The English text itself is the lookup key, so changing a text here also changes which
// translation is found.
std::string feedbackWindowText(std::string_view key) { return VPBundleHelper::localizedString(key); }

ui::ImageRef feedbackWindowImage(const std::string& name)
{
    return VPBundleHelper::resBundleImageForResource(name, "png");
}

ui::ColorRef feedbackWindowRGB(double red, double green, double blue)
{
    // Turns channels of 0 to 255 into the 0 to 1 range the color takes: 57 becomes about 0.224.
    // The parameters are doubles, so nothing is cut off by the division.
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

// A button of the three images "<prefix>_normal", "_hover" and "_press".
std::shared_ptr<VMButton> feedbackImageButton(const ui::Rect& frame, const std::string& prefix)
{
    auto button = VMButton::create(frame);
    button->setNormalImage(feedbackWindowImage(prefix + "_normal"));
    button->setHoverImage(feedbackWindowImage(prefix + "_hover"));
    button->setPressImage(feedbackWindowImage(prefix + "_press"));
    return button;
}

ui::TextFieldRef feedbackHeading(const ui::Rect& frame, const char* text, ui::TextAlignment alignment)
{
    ui::TextFieldRef field = ui::TextField::labelWithString(feedbackWindowText(text));
    field->setFrame(frame);
    field->setFont(ui::Font::boldSystemFontOfSize(18));
    field->setAlignment(alignment);
    return field;
}

} // namespace

void FeedBackWindowController::loadWindow()
{
    auto shown = VMFeedbackWindow::create(kFeedbackEvaluatePage);
    // The controller keeps the window after a close, so it can be shown again without building the
    // pages anew.
    shown->setReleasedWhenClosed(false);
    // The controller owns the window and the window keeps this handler, so a strong reference
    // would tie the two in a cycle that is never freed.
    std::weak_ptr<FeedBackWindowController> weak = self<FeedBackWindowController>();
    shown->setCancelHandler([weak] {
        if (auto me = weak.lock())
            me->onCloseButtonClick();
    });
    shown->setContentView(VMFeedBackView::create(kFeedbackEvaluatePage));
    // The order counts: the pages must exist before awakeFromNib styles their controls and
    // bindActions connects them, and setWindow must come before awakeFromNib, which asks for
    // window().
    loadPages();
    setWindow(shown);
    awakeFromNib();
    bindActions();
}

void FeedBackWindowController::loadPages()
{
    // Neither page is put into the window here; showPage attaches the one to show.
    m_evaluateView = ui::View::create(kFeedbackEvaluatePage);
    m_titleField = feedbackHeading(ui::Rect(20, 150, 320, 24), "How was your meeting experience?", ui::TextAlignment::Center);
    m_evaluateViewCloseButton = feedbackImageButton(ui::Rect(332, 172, 16, 16), "feedback_close");
    // Good covers x 70 to 160 and Bad 200 to 290, so the pair is centered with 70 points free on
    // each side. Their tops at 130 stay below the title at 150.
    m_goodButton = feedbackImageButton(ui::Rect(70, 30, 90, 100), "feedback_positive");
    m_badButton = feedbackImageButton(ui::Rect(200, 30, 90, 100), "feedback_negative");
    for (const ui::ViewRef& view : { ui::ViewRef(m_titleField), ui::ViewRef(m_evaluateViewCloseButton),
                                     ui::ViewRef(m_goodButton), ui::ViewRef(m_badButton) })
        m_evaluateView->addSubview(view);

    m_feedBackView = ui::View::create(kFeedbackReasonsPage);
    m_issueField = feedbackHeading(ui::Rect(20, 250, 300, 24), "What went wrong?", ui::TextAlignment::Left);
    m_feedBackViewCloseButton = feedbackImageButton(ui::Rect(332, 272, 16, 16), "feedback_close");
    // The size of m_reasons sets the number of boxes, so it must not exceed the six texts.
    for (size_t index = 0; index < m_reasons.size(); ++index) {
        m_reasons[index] = ui::Button::checkboxWithTitle(feedbackWindowText(kFeedbackReasonTexts[index]));
        // Each box sits 28 points below the one before: the first at y 214, the sixth at 74, still
        // clear of the buttons, which end at 46.
        m_reasons[index]->setFrame(ui::Rect(24, 214 - 28.0 * static_cast<double>(index), 310, 18));
        m_feedBackView->addSubview(m_reasons[index]);
    }
    m_backButton = VMButton::create(ui::Rect(20, 16, 90, 30));
    m_submitButton = VMGradientButton::create(ui::Rect(240, 16, 100, 30));
    for (const ui::ViewRef& view : { ui::ViewRef(m_issueField), ui::ViewRef(m_feedBackViewCloseButton),
                                     ui::ViewRef(m_backButton), ui::ViewRef(m_submitButton) })
        m_feedBackView->addSubview(view);
}

void FeedBackWindowController::awakeFromNib()
{
    window()->setTitle(feedbackWindowText("How was your meeting experience?"));
    for (const auto& close : { m_evaluateViewCloseButton, m_feedBackViewCloseButton }) {
        // The title is emptied and the image shown alone, so the button is nothing but its 16
        // point picture.
        close->setTitle("");
        close->setImagePosition(ui::ImagePosition::ImageOnly);
    }
    // The arrow belongs to the lookup key as well as to the text shown.
    m_backButton->setTitle(feedbackWindowText("❮ Back"));
    m_backButton->setNormalTitleColor(feedbackWindowRGB(57, 147, 255));
    m_submitButton->setTitle(feedbackWindowText("Submit"));
    m_submitButton->setNormalTitleColor(ui::Color::whiteColor());
    m_submitButton->setNormalGradient(ui::Gradient::create(feedbackWindowRGB(38, 134, 255), feedbackWindowRGB(36, 115, 254)));
    m_submitButton->setGradientAngle(90);
    m_submitButton->setPressBackgoundColor(feedbackWindowRGB(40, 136, 255));
    // Seen while no reason is ticked, when updateSubmitButton has disabled the button.
    m_submitButton->setDisableBackgroundColor(ui::Color::grayColor());
    m_submitButton->setButtonStyle(VMButton::kStyleRounded);
    // The literals differ in length, but std::pair deduces both as const char*, so the two entries
    // share a type and can form one list.
    for (const auto& [button, title] : { std::pair { m_goodButton, "Good" }, std::pair { m_badButton, "Bad" } }) {
        button->setTitle(feedbackWindowText(title));
        button->setNormalTitleColor(ui::Color::blackColor());
        button->setImagePosition(ui::ImagePosition::ImageAbove);
    }
}

void FeedBackWindowController::bindActions()
{
    auto me = self<FeedBackWindowController>();
    ui::bindAction(m_goodButton, me, &FeedBackWindowController::onGoodButtonClick, "onGoodButtonClick:");
    ui::bindAction(m_badButton, me, &FeedBackWindowController::onBadButtonClick, "onBadButtonClick:");
    ui::bindAction(m_backButton, me, &FeedBackWindowController::onBackButtonClick, "onBackButtonClick:");
    ui::bindAction(m_submitButton, me, &FeedBackWindowController::onSubmitButtonClick, "onSubmitButtonClick:");
    // Both close buttons lead to the handler the window's cancel also uses, so closing either way
    // stops the timer and sends nothing.
    for (const auto& close : { m_evaluateViewCloseButton, m_feedBackViewCloseButton })
        ui::bindAction(close, me, &FeedBackWindowController::onCloseButtonClick, "onCloseButtonClick:");
    // A click on any box runs the check over all of them again, so unticking the last one disables
    // Submit.
    for (const ui::ButtonRef& box : m_reasons)
        ui::bindAction(box, me, &FeedBackWindowController::updateSubmitButton, "updateSubmitButton:");
}
