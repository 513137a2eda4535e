/*
 * Lays out the answer bar according to the state of its subviews. Editing is not stored as a flag
 * but read from the visibility of the answer field's scroll view, so after showing or hiding that
 * view a caller has to run relayout() for the bar to follow. relayout() picks the row's offset for
 * the mode, placeButtons() lines up whichever tagged controls exist, and while editing
 * placeAnswerField() sizes the field from its text and stretches the bar around it.
 */
#include "qa_polls/qa/VMAnswerInputView.h"

#include <algorithm>
#include <cmath>

#include "qa_polls/qa/BezierPathQuartzUtilities.h"
#include "qa_polls/qa/QAViewTeardown.h"
#include "ui/AttributedString.h"
#include "ui/Control.h"
#include "ui/TextMeasurer.h"
#include "ui/TextView.h"

namespace {

constexpr double kAnswerBarRowHeight = 35;
constexpr double kAnswerBarButtonHeight = 24;
constexpr double kAnswerBarMinButtonWidth = 88;
constexpr int kAnswerBarMaxVisibleLines = 7;

// Sizes the control to its content, then keeps its width between the limits.
double answerBarFitWidth(ui::Control& control, double maxWidth, double minWidth)
{
    control.sizeToFit();
    // The minimum is applied last and so wins over the limit: with a limit of 294 and a minimum of
    // 88, a fitted width of 500 becomes 294 and one of 60 becomes 88.
    return std::max(std::min(control.frame().size.width, maxWidth), minWidth);
}

// The height of the text in that font at that width, rounded up; an empty
// text is one line high.
double answerBarTextHeight(const std::string& text, const ui::FontRef& font, double width)
{
    ui::TextAttributes attributes;
    attributes.font = font;
    const double height = text.empty() ? ui::TextMeasurer::shared()->sizeOfString(text, font).height
                                       : ui::TextMeasurer::shared()->heightForWidth(ui::AttributedString(text, attributes), width);
    return std::ceil(height);
}

} // namespace

std::shared_ptr<VMAnswerInputView> VMAnswerInputView::create(const ui::Rect& frame)
{
    // The inherited constructor is protected, so std::make_shared could not reach it; hence the
    // plain new.
    std::shared_ptr<VMAnswerInputView> view(new VMAnswerInputView(frame));
    view->setTag(kBarTag);
    return view;
}

std::shared_ptr<ui::ScrollView> VMAnswerInputView::getInputScrollView() const
{
    for (const auto& view : subviews()) {
        if (auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(view))
            return scroll;
    }
    return nullptr;
}

bool VMAnswerInputView::isEditing() const
{
    auto scroll = getInputScrollView();
    return scroll && !scroll->isHidden();
}

void VMAnswerInputView::relayout()
{
    const bool editing = isEditing();
    // Only the idle height is set here. While editing, the height depends on the typed text, and
    // placeAnswerField() sets it.
    if (!editing) {
        ui::Rect frame = this->frame();
        frame.size.height = kAnswerBarRowHeight;
        setFrame(frame);
    }
    const double y0 = editing ? 10 : 0;
    placeButtons(y0);
    if (editing)
        placeAnswerField(y0 + 34);
}

// One row: upvote and count at the left, the answer buttons at the right;
// while editing "Send privately" at the left and Cancel, Send at the right.
void VMAnswerInputView::placeButtons(double y0)
{
    const double width = bounds().size.width;
    // Gives null for a tag that is absent or is not on a control, and the matching block below is
    // then skipped.
    auto control = [this](long tag) { return std::dynamic_pointer_cast<ui::Control>(viewWithTag(tag)); };
    auto upvote = viewWithTag(kUpvoteButtonTag);
    if (upvote)
        upvote->setFrame(ui::Rect(2, y0, 24, 24));
    auto count = viewWithTag(kUpvoteCountTag);
    if (count)
        count->setFrame(ui::Rect(upvote ? 26 : 24, y0 + 5, 50, count->frame().size.height));
    const bool countShown = count && !count->isHidden();
    const double countEnd = countShown ? count->frame().origin.x + count->frame().size.width : 0;
    // A visible count takes room from the answer buttons: on a bar 400 wide with the count at 26
    // to 76, the limit is 400 - 76 - 30 = 294. With no count shown it is 370, and the live button
    // gets half of that, 185.
    const double answerLimit = countShown ? width - countEnd - 30 : width - 30;
    const double liveLimit = countShown ? answerLimit : (width - 30) / 2;

    // Answer buttons are placed from the right edge leftwards. On a bar 400 wide, a 100 wide text
    // button starts at 300, and a 120 wide live button then starts at 300 - 10 - 120 = 170.
    double answerX = width;
    if (auto byText = control(kAnswerByTextTag)) {
        const double buttonWidth = answerBarFitWidth(*byText, answerLimit, kAnswerBarMinButtonWidth);
        answerX = width - buttonWidth;
        byText->setFrame(ui::Rect(answerX, y0, buttonWidth, kAnswerBarButtonHeight));
    }
    if (auto live = control(kAnswerLiveTag)) {
        const double buttonWidth = answerBarFitWidth(*live, liveLimit, kAnswerBarMinButtonWidth);
        live->setFrame(ui::Rect(answerX - 10 - buttonWidth, y0, buttonWidth, kAnswerBarButtonHeight));
    }
    // Send and Cancel take at most a third of the bar each.
    auto thirdOrMore = [width](ui::Control& button) {
        button.sizeToFit();
        const double fitted = button.frame().size.width;
        return fitted > width / 3 ? width / 3 : std::max(fitted, kAnswerBarMinButtonWidth);
    };
    double sendX = width - 15;
    if (auto send = control(kSendTag)) {
        const double buttonWidth = thirdOrMore(*send);
        sendX = width - buttonWidth - 15;
        send->setFrame(ui::Rect(sendX, y0, buttonWidth, kAnswerBarButtonHeight));
    }
    // Cancel is measured from Send's left edge, so Send has to be placed first. On a bar 600 wide
    // with an 88 wide Send at 497, a 100 wide Cancel starts at 387.
    double cancelX = sendX;
    if (auto cancel = control(kCancelTag)) {
        const double buttonWidth = thirdOrMore(*cancel);
        cancelX = sendX - 10 - buttonWidth;
        cancel->setFrame(ui::Rect(cancelX, y0, buttonWidth, kAnswerBarButtonHeight));
    }
    if (auto privately = control(kSendPrivatelyTag)) {
        privately->sizeToFit();
        const double fitted = privately->frame().size.width;
        // A title wider than the space before Cancel is cut to end 5 short of it: with Cancel at
        // 387 the box is 372 wide and runs from 10 to 382.
        const double boxWidth = fitted > cancelX ? cancelX - 15 : std::max(fitted, kAnswerBarMinButtonWidth);
        privately->setFrame(ui::Rect(10, y0, boxWidth, privately->frame().size.height));
    }
}

// The field shows one spare line under the text and grows with it up to
// seven lines, then scrolls.
void VMAnswerInputView::placeAnswerField(double y1)
{
    // Must run only while editing, because the scroll view is used below without a null check;
    // isEditing() has then already proved that it exists.
    auto scroll = getInputScrollView();
    auto textView = scroll ? std::dynamic_pointer_cast<ui::TextView>(scroll->documentView()) : nullptr;
    const double fieldWidth = bounds().size.width - 20;
    const double measuringWidth = std::floor(fieldWidth) - 10;
    const ui::FontRef font = textView && textView->font() ? textView->font() : ui::Font::systemFontOfSize(13);
    const std::string text = textView ? textView->string() : std::string();
    // Measuring an empty text gives the height of one line, the unit for both the seven-line limit
    // and the spare line.
    const double line = answerBarTextHeight(std::string(), font, measuringWidth);
    const double textHeight = answerBarTextHeight(text, font, measuringWidth);
    const double visible = std::min(kAnswerBarMaxVisibleLines * line, textHeight);

    ui::Rect frame = this->frame();
    frame.size.height = y1 + visible + 10 + line;
    setFrame(frame);
    scroll->setFrame(ui::Rect(10, y1, fieldWidth, visible + line));
    // The check on line also guards the division. Past seven lines the text view's frame is left
    // alone here while the scroll view stays at eight lines.
    if (textView && line > 0 && textHeight / line <= kAnswerBarMaxVisibleLines)
        textView->setFrame(ui::Rect(0, 0, scroll->contentSize().width, line + textHeight));
}

void VMAnswerInputView::drawRect(const ui::Rect&)
{
    if (isEditing())
        drawQAInputOutline(bounds(), true);
}

void VMAnswerInputView::cleanUp()
{
    // The scroll view goes too, so isEditing() answers false from here on.
    removeQASubviewsDisarmingControls(*this);
}
