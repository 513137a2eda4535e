// The question block's action bar: its controls, what each does, and the
// answer field's limits and keys.
#include "qa_polls/qa/VMQAView.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAQuestion.h"
#include "core/MeetingManagers.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/QAControlLooks.h"
#include "qa_polls/qa/VMAnswerInputView.h"
#include "qa_polls/qa/VMQAInputTextView.h"
#include "qa_polls/qa/VMQAItemView.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

// The tag getQuestionView() searches for. The question row has to carry the same number, or the
// row and the buttons looked up inside it come back as null.
constexpr long kQAViewBarQuestionTag = 1405;
constexpr double kQAViewBarMaxButtonWidth = 127;
// A line count from which the bar no longer grows.
constexpr int64_t kQAViewBarScrollingLines = 9;

// Sets what the bar's four push buttons have in common. Colours, action and width are left to the
// caller, who runs qaViewBarFitButton once the title is in place.
std::shared_ptr<VMButton> qaViewBarButton(long tag, const std::string& title, bool hidden)
{
    auto button = VMButton::create();
    button->setTag(tag);
    button->setTitle(title);
    button->setFont(ui::Font::boldSystemFontOfSize(11));
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(8);
    button->setBorderWidth(1);
    // The left margin is the one that gives, so the button keeps its distance from the bar's right
    // edge when the bar widens.
    button->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    button->setHidden(hidden);
    return button;
}

// Fitted to the title, at most 127 wide (the title then becomes the
// tooltip) and at least `minWidth`.
void qaViewBarFitButton(VMButton& button, double minWidth)
{
    // The width is measured from the title and font, so both must be set before this.
    button.sizeToFit();
    const double fitted = button.frame().size.width;
    button.setToolTip(fitted > kQAViewBarMaxButtonWidth ? button.title() : std::string());
    ui::Rect frame = button.frame();
    // The minimum is applied last and wins. With a minimum of 88, a title that fits in 60 gives
    // 88, one of 100 stays at 100 and one of 150 is held at 127.
    frame.size.width = std::max(std::min(fitted, kQAViewBarMaxButtonWidth), minWidth);
    button.setFrame(frame);
}

} // namespace

void VMQAView::initInputView()
{
    const double width = bounds().size.width;
    // A margin of 13 on both sides: a view 400 wide gets a bar of 374. WidthSizable keeps the
    // margins when the view is resized.
    auto bar = VMAnswerInputView::create(ui::Rect(13, 13, width - 26, 35));
    bar->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addActionBarButtons(*bar);
    addAnswerField(*bar);
    addSubview(bar);
}

// Creates the controls without keeping any of them in a member. The tag is the only way the
// getters below find a control again, so it must be unique within the bar. The frames set here
// give sizes, not places.
void VMQAView::addActionBarButtons(VMAnswerInputView& bar)
{
    auto owner = self<VMQAView>();
    auto upvote = ui::Button::create(ui::Rect(0, 0, 24, 24));
    upvote->setTag(VMAnswerInputView::kUpvoteButtonTag);
    // A toggle, because onPraiseButtonClick tells an upvote from its withdrawal by the button's
    // state.
    upvote->setButtonType(ui::ButtonType::PushOnPushOff);
    upvote->setState(ui::ControlState::Off);
    upvote->setImage(VPBundleHelper::getImageByName("qa_praise_normal"));
    // Shown while the state is On, so the picture follows the toggle without further code.
    upvote->setAlternateImage(VPBundleHelper::getImageByName("qa_praise_pressed"));
    upvote->setImagePosition(ui::ImagePosition::ImageOnly);
    // The button shows only a picture, so this text is what a screen reader has to go by.
    upvote->setAccessibilityDescription(VPBundleHelper::localizedString("Upvote"));
    ui::bindAction(upvote, owner, &VMQAView::onPraiseButtonClick, "onPraiseButtonClick:");
    bar.addSubview(upvote);

    auto count = ui::TextField::create(ui::Rect(0, 0, 24, 15));
    count->setTag(VMAnswerInputView::kUpvoteCountTag);
    count->setFont(ui::Font::systemFontOfSize(12));
    count->setTextColor(qaLookColor(114, 114, 135));
    count->setIntegerValue(0);
    // With border, bezel, background and editing switched off, the text field acts as a plain
    // label.
    count->setBordered(false);
    count->setBezeled(false);
    count->setDrawsBackground(false);
    count->setEditable(false);
    bar.addSubview(count);

    // The bar starts in its state before typing: the two answer buttons are visible, while Send,
    // Cancel, the private box and the answer field are created hidden.
    auto byText = qaViewBarButton(VMAnswerInputView::kAnswerByTextTag, VPBundleHelper::localizedString("LN_Meeting_QA_Type_Answer_40651"), false);
    byText->setNormalTitleColor(qaLookColor(12, 112, 234));
    byText->setBackgroundColor(ui::Color::whiteColor());
    byText->setBorderColor(qaLookColor(46, 140, 255));
    byText->setHoverTitleColor(qaLookColor(12, 102, 217));
    byText->setHoverBorderColor(qaLookColor(12, 102, 217));
    byText->setPressBackgoundColor(qaLookColor(237, 237, 244));
    ui::bindAction(byText, owner, &VMQAView::onAnswerByTextButtonClicked, "onAnswerByTextButtonClicked:");
    qaViewBarFitButton(*byText, 88);
    bar.addSubview(byText);

    auto live = qaViewBarButton(VMAnswerInputView::kAnswerLiveTag, VPBundleHelper::localizedString("Answer Live"), false);
    qaLookMakeGreyButton(*live);
    ui::bindAction(live, owner, &VMQAView::onAnswerByLiveButtonClicked, "onAnswerByLiveButtonClicked:");
    qaViewBarFitButton(*live, 88);
    bar.addSubview(live);

    auto send = qaViewBarButton(VMAnswerInputView::kSendTag, VPBundleHelper::localizedString("Send"), true);
    // Stays off until textDidChange finds text in the field.
    send->setEnabled(false);
    // Takes back the border of 1 that qaViewBarButton has set.
    send->setBorderWidth(0);
    qaLookMakeSendButton(*send);
    ui::bindAction(send, owner, &VMQAView::onAnswerSubmitButtonClicked, "onAnswerSubmitButtonClicked:");
    qaViewBarFitButton(*send, 80);
    bar.addSubview(send);

    auto cancel = qaViewBarButton(VMAnswerInputView::kCancelTag, VPBundleHelper::localizedString("Cancel"), true);
    qaLookMakeGreyButton(*cancel);
    ui::bindAction(cancel, owner, &VMQAView::onAnswerCancelButtonClicked, "onAnswerCancelButtonClicked:");
    qaViewBarFitButton(*cancel, 80);
    bar.addSubview(cancel);

    auto privately = ui::Button::create();
    privately->setTag(VMAnswerInputView::kSendPrivatelyTag);
    privately->setButtonType(ui::ButtonType::Switch);
    privately->setBordered(false);
    privately->setState(ui::ControlState::Off);
    privately->setHidden(true);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(13);
    attributes.foregroundColor = qaLookColor(114, 114, 135);
    privately->setAttributedTitle(ui::AttributedString(VPBundleHelper::localizedString("Send privately"), attributes));
    privately->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    privately->sizeToFit();
    const double fitted = privately->frame().size.width;
    privately->setToolTip(fitted > 170 ? privately->title() : std::string());
    // The same rule as for the push buttons, with limits of 80 and 170 and the fitted height kept.
    // A title of 200 is shown at 170, truncated at its end, and is given in full as the tooltip.
    privately->setFrame(ui::Rect(0, 0, std::max(std::min(fitted, 170.0), 80.0), privately->frame().size.height));
    bar.addSubview(privately);
}

// Makes the text view the document of a scroll view, so that a long answer scrolls inside the bar.
// getInputTextView() follows the same nesting from bar to scroll view to document.
void VMQAView::addAnswerField(VMAnswerInputView& bar)
{
    auto scroll = VMAnswerInputScrollView::create(ui::Rect(0, 0, bar.bounds().size.width - 20, 30));
    scroll->setBorderType(ui::BorderType::NoBorder);
    scroll->setHasVerticalScroller(true);
    scroll->setHasHorizontalScroller(false);
    scroll->setAutohidesScrollers(true);
    scroll->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    scroll->setHidden(true);
    // Read after the border and scrollers are set, since these decide how much room is left for
    // the document.
    const ui::Size content = scroll->contentSize();
    auto field = VMQAInputTextView::create(ui::Rect(0, 0, content.width, content.height));
    field->setFont(ui::Font::systemFontOfSize(13));
    field->setVerticallyResizable(true);
    field->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // Keeps the field at least as tall as the visible area, so that a click below a short text
    // still lands in it.
    field->setMinSize(ui::Size(0, content.height));
    // Lines wrap at the field's width, as there is no horizontal scroller to reach longer ones.
    field->textContainer()->setWidthTracksTextView(true);
    // Routes the field's changes and key commands to textDidChange and doCommandBySelector below.
    field->setDelegate(std::static_pointer_cast<ui::TextViewDelegate>(self<VMQAView>()));
    // Both have to stop drawing: behind a transparent field the scroll view would still paint its
    // own background.
    if (!isAttendee()) {
        scroll->setDrawsBackground(false);
        field->setDrawsBackground(false);
    }
    scroll->setDocumentView(field);
    bar.addSubview(scroll);
}

// ---- The parts, by tag ----

std::shared_ptr<VMAnswerInputView> VMQAView::getInputView() const
{
    return std::dynamic_pointer_cast<VMAnswerInputView>(const_cast<VMQAView*>(this)->viewWithTag(VMAnswerInputView::kBarTag));
}

std::shared_ptr<ui::ScrollView> VMQAView::getInputScrollView() const
{
    auto bar = getInputView();
    return bar ? bar->getInputScrollView() : nullptr;
}

// Null if the bar, the scroll view or the field is missing, so a caller has a single pointer to
// test.
std::shared_ptr<VMQAInputTextView> VMQAView::getInputTextView() const
{
    auto scroll = getInputScrollView();
    return scroll ? std::dynamic_pointer_cast<VMQAInputTextView>(scroll->documentView()) : nullptr;
}

namespace {

// A null holder, an unknown tag and a part of another type all give null, so one getter's result
// can be passed in here unchecked.
template <class Part>
std::shared_ptr<Part> qaViewPart(const std::shared_ptr<ui::View>& holder, long tag)
{
    return holder ? std::dynamic_pointer_cast<Part>(holder->viewWithTag(tag)) : nullptr;
}

} // namespace

// These getters search the view tree anew on each call; keep the result in a local when it is
// needed more than once.
std::shared_ptr<VMButton> VMQAView::getAnswerByTextButton() const { return qaViewPart<VMButton>(getInputView(), VMAnswerInputView::kAnswerByTextTag); }
std::shared_ptr<VMButton> VMQAView::getAnswerByLiveButton() const { return qaViewPart<VMButton>(getInputView(), VMAnswerInputView::kAnswerLiveTag); }
std::shared_ptr<VMButton> VMQAView::getSubmitButton() const { return qaViewPart<VMButton>(getInputView(), VMAnswerInputView::kSendTag); }
std::shared_ptr<VMButton> VMQAView::getCancelButton() const { return qaViewPart<VMButton>(getInputView(), VMAnswerInputView::kCancelTag); }
std::shared_ptr<ui::Button> VMQAView::getAnswerPrivateCheckBox() const { return qaViewPart<ui::Button>(getInputView(), VMAnswerInputView::kSendPrivatelyTag); }
std::shared_ptr<ui::Button> VMQAView::getPraiseButton() const { return qaViewPart<ui::Button>(getInputView(), VMAnswerInputView::kUpvoteButtonTag); }
std::shared_ptr<ui::TextField> VMQAView::getPraiseTextfield() const { return qaViewPart<ui::TextField>(getInputView(), VMAnswerInputView::kUpvoteCountTag); }

std::shared_ptr<VMQuestionView> VMQAView::getQuestionView() const
{
    return std::dynamic_pointer_cast<VMQuestionView>(const_cast<VMQAView*>(this)->viewWithTag(kQAViewBarQuestionTag));
}

// These three sit in the question row, not in the bar, so they are null without a row even if the
// bar exists.
std::shared_ptr<VMButton> VMQAView::getDismissButton() const { return qaViewPart<VMButton>(getQuestionView(), VMQAItemView::kDismissButtonTag); }
std::shared_ptr<VMButton> VMQAView::getFeedBackButton() const { return qaViewPart<VMButton>(getQuestionView(), VMQAItemView::kAnswersToggleTag); }
std::shared_ptr<VMButton> VMQAView::getLiveAnswerView() const { return qaViewPart<VMButton>(getQuestionView(), VMQAItemView::kLiveNoticeTag); }

// ---- Actions ----

void VMQAView::onAnswerByTextButtonClicked()
{
    // The button has three meanings, tested in this order: a host who is answering live ends that
    // answer, a host on a dismissed question reopens it, and in all other cases typing starts. A
    // missing question falls into the last case.
    IVelaQAQuestion* question = getQuestion();
    auto qa = managers::qaMgr();
    const bool host = !isAttendee();
    if (host && question && question->AmILiveAnswering()) {
        m_isTyping = false;
        if (qa)
            qa->endLivingReplyWithQuestionId(m_questionId);
    } else if (host && question && question->IsDismissed()) {
        // dismissQuestion() is a toggle; the question is known to be dismissed here, so this
        // reopens it.
        dismissQuestion();
    } else {
        m_isTyping = true;
        refreshWindow();
    }
}

void VMQAView::onAnswerByLiveButtonClicked()
{
    if (auto qa = managers::qaMgr())
        qa->startLivingReplyWithQuesionId(m_questionId);
    refreshWindow();
}

// The typed text stays for the next time the field opens.
void VMQAView::onAnswerCancelButtonClicked()
{
    m_isTyping = false;
    IVelaQAQuestion* question = getQuestion();
    auto qa = managers::qaMgr();
    auto controller = qa ? qa->qaWindowController() : nullptr;
    // The answered views are removed only if this question is itself marked as answered. Without a
    // question, manager or controller, Cancel just ends the typing and refreshes.
    if (question && question->IsMarkedAsAnswered() && controller)
        controller->removeAllAnsweredQAViewInOpenTab();
    refreshWindow();
}

void VMQAView::onAnswerSubmitButtonClicked()
{
    m_isTyping = false;
    auto field = getInputTextView();
    // Blanks and line breaks go at both ends and stay inside the text: "  Yes \n" is sent as
    // "Yes". A missing field gives an empty text, so everything after the return below can rely on
    // `field`.
    const std::string text = field ? base::stringByTrimmingCharactersInSet(field->string(), base::CharacterSet::whitespaceAndNewlineCharacterSet()) : std::string();
    if (text.empty())
        return;
    // Switched off before the answer goes out, so that a second click cannot send it again.
    if (auto send = getSubmitButton())
        send->setEnabled(false);
    auto privately = getAnswerPrivateCheckBox();
    const bool toAsker = privately && privately->state() == ui::ControlState::On;
    auto qa = managers::qaMgr();
    // The asker's id goes along only when the box is ticked; otherwise no recipient is named.
    if (qa)
        qa->sendAnswerWithText(text, m_questionId, toAsker ? getQuestionSenderId() : std::nullopt);
    refreshWindow();
    field->setString("");
    // Reset along with the text, because textDidChange compares the next line count with this one.
    m_currentLineNumber = 0;
}

// The button has already flipped; the count changes when the business layer
// reports the upvote.
void VMQAView::onPraiseButtonClick()
{
    auto* qa = getQAComponent();
    auto button = getPraiseButton();
    if (!qa || !button)
        return;
    const Qor::CStringT<char> questionId(m_questionId);
    // On means that this click has just set the upvote, Off that it has taken it back.
    if (button->state() == ui::ControlState::On)
        qa->UpvoteQuestion(questionId);
    else
        qa->RevokeUpvoteQuestion(questionId);
}

void VMQAView::dismissQuestion()
{
    if (!isAttendee()) {
        m_isTyping = false;
        IVelaQAQuestion* question = getQuestion();
        if (auto qa = managers::qaMgr()) {
            // A toggle for hosts. A question that cannot be found counts as not dismissed and is
            // sent for dismissal. For an attendee only the relayout below happens.
            if (question && question->IsDismissed())
                qa->reopenQuestionWithQuestionId(m_questionId);
            else
                qa->dismissQuestionWithQuestionId(m_questionId);
        }
    }
    relayout();
}

// The name has no colon here, unlike the actions bound above. Keep this list in step with
// performAction.
bool VMQAView::respondsToAction(std::string_view selector) const { return selector == "dismissQuestion"; }

void VMQAView::performAction(std::string_view selector)
{
    if (selector == "dismissQuestion")
        dismissQuestion();
}

// ---- The answer field ----

// At most 1024 UTF-16 units, cut at the last whole character so that an
// emoji across the limit is not split.
void VMQAView::textDidChange(ui::TextView& textView)
{
    auto field = getInputTextView();
    // Ignores other text views that report here, and also a missing field, since null never equals
    // the address of a reference.
    if (field.get() != &textView)
        return;
    const std::string text = field->string();
    // An emoji outside the basic plane takes two units. After 1023 units of text it would end at
    // 1025, so it is dropped whole and 1023 units remain.
    if (base::utf16Length(text) > kMaxAnswerLength)
        field->setString(base::substringWithRange(text, base::Range { 0, kMaxAnswerLength }));
    // Asks the field again instead of using `text`, which is out of date if the answer has just
    // been cut.
    if (auto send = getSubmitButton())
        send->setEnabled(!field->string().empty());
    // Set before the lines are counted, because the font decides where they wrap.
    field->setFont(ui::Font::systemFontOfSize(13));
    // Counts lines as laid out, so one long paragraph may count several times. An empty field is 0
    // without asking the layout manager.
    const int64_t lines = field->string().empty() ? 0 : static_cast<int64_t>(field->layoutManager()->numberOfLineFragments());
    if (qaLineCountChangeNeedsLayout(m_currentLineNumber, lines, kQAViewBarScrollingLines))
        refreshWindow();
    // Stored only after the comparison above, which needs the previous count to notice a change.
    m_currentLineNumber = lines;
}

// Tab and Shift-Tab leave the field; Return adds a line and never sends.
bool VMQAView::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    if (selector == "insertTab:" || selector == "insertBacktab:") {
        if (auto owner = window())
            selector == "insertTab:" ? owner->selectNextKeyView() : owner->selectPreviousKeyView();
        // True reports the key as handled, so no tab character ends up in the answer.
        return true;
    }
    if (selector == "insertNewline:" || selector == "deleteBackward:") {
        // The edit is carried out first so that the refresh works with the new text. Returning
        // true then keeps the text view from making the same edit twice.
        textView.performCommand(selector);
        refreshWindow();
        return true;
    }
    return false;
}
