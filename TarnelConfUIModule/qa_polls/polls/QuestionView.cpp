/*
 * Builds, lays out, draws and drives one poll question whose answers are picked on the control or
 * anywhere on the row. Controls, row rectangles and answers are parallel lists in the order of
 * shownAnswers, so one row index addresses all three. A frame change recomputes the rectangles,
 * which drawRect and the hit tests then read. A click on a control or on a row ends in the same
 * two handlers, which save the choice through PollingMgr and then tell the delegate.
 */
#include "qa_polls/polls/QuestionView.h"

#include <algorithm>
#include <string>

#include "qa_polls/PollingMgr.h"
#include "qa_polls/polls/ChoiceButton.h"
#include "qa_polls/polls/PollRowStyle.h"
#include "qa_polls/polls/PollText.h"
#include "qa_polls/polls/PollingUtility.h"
#include "ui/BindAction.h"
#include "ui/GraphicsContext.h"

namespace {

using poll_rows::kMargin;

constexpr double kLabelToRows = 16;
constexpr double kRowGap = 4;
constexpr double kMinRowHeight = 40;
// Twice kAnswerTextVertical, the space drawRect leaves above and below the text, so the two change
// together.
constexpr double kRowTextPadding = 20;
constexpr double kBottomMargin = 16;
// The answer text sits this far inside its row; the control at (12, 12).
constexpr double kAnswerTextLeft = 38;
constexpr double kAnswerTextRight = 10;
constexpr double kAnswerTextVertical = 10;
constexpr double kControlInset = 12;
constexpr double kControlSize = 16;

double textHeight(const std::string& text, double width, const ui::TextAttributes& attributes)
{
    return PollingUtility::calculateStringHeightWithWidth(text, width, attributes).height;
}

// A row's height for an answer's text at the view's width.
double rowHeight(const std::string& answer, double width)
{
    // Text 30 high gives a row of 50; text 16 high would give 36 and is raised to the minimum of
    // 40.
    return std::max(kMinRowHeight, textHeight(answer, width - 2 * kMargin - 2 * kMargin, poll_rows::answerAttributes()) + kRowTextPadding);
}

bool hasText(const PollingQuestionRef& question) { return question && !question->questionContent.empty(); }

} // namespace

std::shared_ptr<QuestionView> QuestionView::create(const PollingQuestionRef& question, int32_t index)
{
    // The shared_ptr has to own the view before init runs, because init asks for self() to bind
    // the actions and the tracking area.
    std::shared_ptr<QuestionView> view(new QuestionView(question, index));
    view->init();
    return view;
}

// Answers without text are dropped here for controls, rows and drawing alike; filtering in just
// one of those places would shift the indexes against each other.
std::vector<PollingAnswerRef> QuestionView::shownAnswers() const
{
    std::vector<PollingAnswerRef> shown;
    if (!m_question)
        return shown;
    for (const auto& answer : m_question->answers())
        if (!answer->answerContent.empty())
            shown.push_back(answer);
    return shown;
}

void QuestionView::init()
{
    auto me = self<QuestionView>();
    for (const auto& answer : shownAnswers()) {
        auto control = ChoiceButton::create(ui::Rect(0, 0, kControlSize, kControlSize));
        control->setChoiceID(answer->answerID);
        // drawRect paints the answer text, so the control has no title and carries the text as its
        // accessibility description instead.
        control->setTitle({});
        control->setAccessibilityDescription(answer->answerContent);
        // Controls start disabled to match m_enableReply, which is false until enableReply is
        // called.
        control->setEnabled(false);
        if (m_question->questionType == 0) {
            control->setButtonType(ui::ButtonType::Radio);
            ui::bindAction(control, me, &QuestionView::onRadioButtonClicked, "onRadioButtonClicked:");
        } else if (m_question->questionType == 1) {
            control->setButtonType(ui::ButtonType::Switch);
            ui::bindAction(control, me, &QuestionView::onCheckBoxClicked, "onCheckBoxClicked:");
        }
        addSubview(control);
        m_btnAnswers.push_back(control);
    }
    layoutRows();
    replaceTrackingArea();
}

void QuestionView::enableReply(bool enable)
{
    m_enableReply = enable;
    for (const auto& control : m_btnAnswers)
        control->setEnabled(enable);
}

// Adds up the same parts as layoutRows without needing a view, so a change to the spacing in one
// belongs in the other too.
double QuestionView::calculateViewHeight(const PollingQuestionRef& question, double width)
{
    if (!hasText(question))
        return 0;
    double height = kMargin + textHeight("01." + question->questionContent, width - 2 * kMargin, poll_rows::questionAttributes()) + kLabelToRows;
    bool first = true;
    for (const auto& answer : question->answers()) {
        if (answer->answerContent.empty())
            continue;
        // The gap goes between rows only: two rows of 40 add 40 + 4 + 40 = 84.
        height += (first ? 0 : kRowGap) + rowHeight(answer->answerContent, width);
        first = false;
    }
    return height + kBottomMargin;
}

// Works from the current bounds and leaves the rectangles as they are when the question has no
// text. The label frame comes first because the rows start below its measured height.
void QuestionView::layoutRows()
{
    if (!hasText(m_question))
        return;
    const double width = bounds().size.width;
    const std::string text = pollText("%d. %@", { std::to_string(m_index + 1), m_question->questionContent });
    m_rcQuestion = ui::Rect(kMargin, kMargin, width - 2 * kMargin, textHeight(text, width - 2 * kMargin, poll_rows::questionAttributes()));
    const auto& label = questionLabel();
    label->setStringValue(text);
    label->setFrame(m_rcQuestion);
    m_rcAnswers.clear();
    double y = m_rcQuestion.origin.y + m_rcQuestion.size.height + kLabelToRows;
    for (const auto& answer : shownAnswers()) {
        const ui::Rect row(kMargin, y, width - 2 * kMargin, rowHeight(answer->answerContent, width));
        m_rcAnswers.push_back(row);
        y = row.origin.y + row.size.height + kRowGap;
    }
    // Controls are made once in init while rectangles are rebuilt each time, so the loop stops at
    // the shorter list. A row starting at y 100 puts its control at y 112.
    for (size_t i = 0; i < m_btnAnswers.size() && i < m_rcAnswers.size(); ++i)
        m_btnAnswers[i]->setFrame(ui::Rect(m_rcAnswers[i].origin.x + kControlInset, m_rcAnswers[i].origin.y + kControlInset, kControlSize, kControlSize));
    setNeedsDisplay(true);
}

// The area is created from the bounds of the moment, so each frame change needs a new one. The old
// one is removed first, or both would report the pointer.
void QuestionView::replaceTrackingArea()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    using namespace ui::TrackingOption;
    m_trackingArea = ui::TrackingArea::create(bounds(), MouseEnteredAndExited | MouseMoved | ActiveAlways, self<QuestionView>());
    addTrackingArea(m_trackingArea);
}

void QuestionView::frameDidChange(const ui::Rect& oldFrame)
{
    PollQuestionRowView::frameDidChange(oldFrame);
    layoutRows();
    replaceTrackingArea();
}

void QuestionView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const auto answers = shownAnswers();
    for (size_t row = 0; row < m_rcAnswers.size() && row < answers.size(); ++row) {
        const ui::Rect& rect = m_rcAnswers[row];
        // The hovered row is slightly darker than the others.
        const double grey = static_cast<int32_t>(row) == m_hoverAnswerRow ? 0.918 : 0.973;
        context->setFillColor(ui::Color::colorWithCalibratedWhite(grey, 1));
        context->fillRect(rect);
        const ui::Rect textRect(rect.origin.x + kAnswerTextLeft, rect.origin.y + kAnswerTextVertical,
                                rect.size.width - kAnswerTextLeft - kAnswerTextRight, rect.size.height - 2 * kAnswerTextVertical);
        context->drawText(answers[row]->answerContent, textRect);
    }
}

// Points on an edge or in the gap between rows belong to no row: a row from y 100 with height 40
// accepts 101 and 139 but neither 100 nor 140.
int32_t QuestionView::rowAtPoint(ui::Point point) const
{
    for (size_t row = 0; row < m_rcAnswers.size(); ++row) {
        const ui::Rect& r = m_rcAnswers[row];
        if (point.x > r.origin.x && point.x < r.origin.x + r.size.width && point.y > r.origin.y && point.y < r.origin.y + r.size.height)
            return static_cast<int32_t>(row);
    }
    return kNoRow;
}

// Hovering follows the pointer only if replies were enabled when it came in; mouseMoved relies on
// this flag.
void QuestionView::mouseEntered(const ui::Event&) { m_mouseInside = m_enableReply; }

void QuestionView::mouseExited(const ui::Event&)
{
    m_mouseInside = false;
    if (m_hoverAnswerRow != kNoRow) {
        m_hoverAnswerRow = kNoRow;
        setNeedsDisplay(true);
    }
}

void QuestionView::mouseMoved(const ui::Event& event)
{
    if (!m_mouseInside)
        return;
    const int32_t row = rowAtWindowPoint(event.locationInWindow());
    // Moves within one row end here, so a redraw is requested only when the hovered row changes.
    if (row == m_hoverAnswerRow)
        return;
    m_hoverAnswerRow = row;
    setNeedsDisplay(true);
}

void QuestionView::scrollWheel(const ui::Event& event)
{
    PollQuestionRowView::scrollWheel(event);
    // Scrolling moves the rows under a resting pointer, so the remembered row may no longer be the
    // one below it; the next mouse move finds it again.
    m_hoverAnswerRow = kNoRow;
    setNeedsDisplay(true);
}

void QuestionView::mouseDown(const ui::Event& event) { m_mouseDownPoint = event.locationInWindow(); }

// A click counts only when press and release fall in the same row, so pressing on one answer and
// letting go on another changes nothing. The press point is kept in window coordinates and
// converted only here.
void QuestionView::mouseUp(const ui::Event& event)
{
    if (!m_enableReply)
        return;
    const int32_t pressed = rowAtWindowPoint(m_mouseDownPoint);
    const int32_t released = rowAtWindowPoint(event.locationInWindow());
    if (pressed == kNoRow || pressed != released || static_cast<size_t>(pressed) >= m_btnAnswers.size())
        return;
    auto control = m_btnAnswers[static_cast<size_t>(pressed)];
    if (m_question->questionType == 0) {
        // A click beside the control does not change its state by itself, so the state is set
        // first and the handler called directly; the handlers read or build on that state.
        control->setState(ui::ControlState::On);
        onRadioButtonClicked(*control);
    } else {
        control->setState(control->state() == ui::ControlState::On ? ui::ControlState::Off : ui::ControlState::On);
        onCheckBoxClicked(*control);
    }
}

// Needs a question. That holds for calls from the handlers, since controls exist only for the
// answers of one.
void QuestionView::writeChoice(const ChoiceButton& control, bool chosen) const
{
    if (auto* polls = PollingMgr::sharedInstance())
        polls->saveAnswerResult(m_question->pollingID, m_question->questionID, control.choiceID(), chosen);
}

void QuestionView::tellDelegate(bool answered) const
{
    if (auto delegate = m_delegate.lock())
        delegate->onAnswered(answered, m_question->questionID);
}

void QuestionView::onRadioButtonClicked(ui::Button& sender)
{
    // Clears the other controls before the first save, so the buttons already show the new choice
    // when the manager is called.
    for (const auto& control : m_btnAnswers)
        if (control.get() != &sender)
            control->setState(ui::ControlState::Off);
    for (const auto& control : m_btnAnswers)
        writeChoice(*control, control.get() == &sender);
    tellDelegate(true);
}

void QuestionView::onCheckBoxClicked(ui::Button& sender)
{
    // The action passes a plain button, but the answer's ID is known only to ChoiceButton.
    auto* control = dynamic_cast<ChoiceButton*>(&sender);
    if (control)
        writeChoice(*control, control->state() == ui::ControlState::On);
    // Looks at all boxes, not just the sender: clearing one of two checked boxes still reports the
    // question as answered, clearing the last one does not.
    const bool any = std::ranges::any_of(m_btnAnswers, [](const auto& c) { return c->state() == ui::ControlState::On; });
    tellDelegate(any);
}
